// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZoom.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 7> ZoomSteps {100, 125, 150, 175, 200, 250, 300};

bool InLayout(const QLayout *layout, const QWidget *widget)
{
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        if (item->widget() == widget || (item->layout() && InLayout(item->layout(), widget)))
            return true;
    }
    return false;
}

// The layout file places a control itself, unless one of its layouts does
// (the pages, the panels in them), or the control is inside another whose
// owner places it (the tab widget's stack and tab bar, what is inside a
// box); it is then placed where its parent is the window, a panel or a page.
bool PlacedByTheLayout(const QWidget *widget, const QWidget *window)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent || (parent->layout() && InLayout(parent->layout(), widget)))
        return false;
    if (parent == window)
        return true;
    if (qobject_cast<const QStackedWidget *>(parent))
        return false;
    const bool panel = qobject_cast<const QFrame *>(parent) && !qobject_cast<const QLabel *>(parent);
    const bool page = qobject_cast<const QStackedWidget *>(parent->parentWidget());
    return panel || page;
}

QFont Scaled(QFont font, qreal factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * factor));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

} // namespace

int NextZoom(int percent, int direction)
{
    if (direction > 0) {
        const auto next = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
        return next == ZoomSteps.end() ? std::max(percent, LargestZoom) : *next;
    }
    const auto next = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
    return next == ZoomSteps.begin() ? std::min(percent, SmallestZoom) : *std::prev(next);
}

bool IsZoomKey(const QKeyEvent &event)
{
    if (!event.modifiers().testFlag(Qt::ControlModifier) || event.modifiers().testFlag(Qt::AltModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_0:
        return true;
    default:
        return false;
    }
}

ZoomStyle::ZoomStyle(QStyle *base, qreal factor)
    : QProxyStyle(base)
    , m_factor(factor)
{ }

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    return pixels > 0 ? qRound(pixels * m_factor) : pixels;
}

WindowZoom::WindowZoom(QWidget &window)
    : m_window(window)
    , m_windowFont(window.font())
    , m_windowOwnFont(window.testAttribute(Qt::WA_SetFont))
{
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        m_controls.push_back({widget, widget->geometry(), PlacedByTheLayout(widget, &window), widget->minimumSize(),
            widget->maximumSize(), widget->font(), widget->testAttribute(Qt::WA_SetFont)});
    }
}

WindowZoom::~WindowZoom()
{
    delete m_style;
}

int WindowZoom::scaled(int pixels) const
{
    return pixels * m_percent / 100;
}

QSize WindowZoom::scaled(QSize size) const
{
    return size * m_percent / 100;
}

void WindowZoom::setPercent(int percent)
{
    percent = std::clamp(percent, SmallestZoom, LargestZoom);
    if (percent == m_percent)
        return;
    m_percent = percent;
    const qreal factor = percent / 100.0;
    // A new style for the new sizes; the old one goes once no control
    // uses it. At 100 % the controls take the application's again.
    ZoomStyle *old = m_style;
    m_style = nullptr;
    if (percent != SmallestZoom) {
        QStyle *base = QStyleFactory::create(QApplication::style()->name());
        m_style = new ZoomStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")), factor);
    }
    m_window.setStyle(m_style);
    if (percent == SmallestZoom && !m_windowOwnFont)
        m_window.setFont(QFont());
    else
        m_window.setFont(percent == SmallestZoom ? m_windowFont : Scaled(m_windowFont, factor));
    for (const Control &control : m_controls) {
        if (!control.widget)
            continue;
        control.widget->setStyle(m_style);
        if (control.ownFont)
            control.widget->setFont(percent == SmallestZoom ? control.font : Scaled(control.font, factor));
        // A bound of none (0) or no bound (the largest size) stays so.
        const auto bound = [factor](int pixels) {
            return pixels == 0 || pixels == QWIDGETSIZE_MAX ? pixels : qRound(pixels * factor);
        };
        control.widget->setMinimumSize(bound(control.minimum.width()), bound(control.minimum.height()));
        control.widget->setMaximumSize(bound(control.maximum.width()), bound(control.maximum.height()));
        if (control.placed) {
            // Edges rounded, not sizes, so that controls that meet still meet.
            const QRect &from = control.geometry;
            const QPoint topLeft(qRound(from.left() * factor), qRound(from.top() * factor));
            const QPoint end(qRound((from.right() + 1) * factor), qRound((from.bottom() + 1) * factor));
            control.widget->setGeometry(QRect(topLeft, end - QPoint(1, 1)));
        }
    }
    delete old;
}
