// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uClearView.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <memory>

const QColor ClearWrongOnLight(0x80, 0x00, 0x00);
const QColor ClearWrongOnDark(0xff, 0x80, 0xc0);

namespace {

// Each sRGB channel is made linear before weighting. The weights add up to 1, so black gives 0 and
// white 1, the range ContrastRatio counts on.
double Luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Black on a light panel, white on a dark one.
QColor EdgeOn(const QColor &panel)
{
    // The choice turns at a luminance of about 0.18, where black and white contrast equally; a tie
    // goes to black.
    return ContrastRatio(Qt::black, panel) >= ContrastRatio(Qt::white, panel) ? QColor(Qt::black) : QColor(Qt::white);
}

// The focus ring must stand out from the panel and from the box's white
// inside: black does on a light panel; on a dark one an amber does (3.6:1
// on white, 4.1:1 on the U2 page's dark blue).
QColor FocusOn(const QColor &panel)
{
    const QColor black(Qt::black);
    // Black reaches 3:1 from a luminance of 0.10 up, since (0.10 + 0.05) / 0.05 = 3. A panel
    // between 0.10 and 0.18 therefore gets a white edge but a black ring.
    return ContrastRatio(black, panel) >= 3.0 ? black : QColor(0xe0, 0x60, 0x00);
}

// Read from the parent at every paint, so a recoloured panel is followed; a box with no parent is
// its own panel.
QColor PanelOf(const QWidget *box)
{
    const QWidget *panel = box->parentWidget() ? box->parentWidget() : box;
    return panel->palette().color(QPalette::Window);
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double one = Luminance(a);
    const double other = Luminance(b);
    // The lighter colour goes on top whatever the argument order, so the result is never below 1;
    // white and black give 1.05 / 0.05 = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QPalette LayoutPalette(const QStyle *style)
{
    const auto serves = [](const QPalette &palette) {
        const auto darkOnLight = [](const QColor &text, const QColor &back) {
            // The ratio is the same both ways round, so white on black would pass with 21; the
            // luminance test is what turns it down.
            return Luminance(text) < Luminance(back) && ContrastRatio(text, back) >= 4.5;
        };
        return darkOnLight(palette.color(QPalette::WindowText), palette.color(QPalette::Window))
            && darkOnLight(palette.color(QPalette::Text), palette.color(QPalette::Base));
    };
    QPalette standard = QApplication::palette();
    if (!serves(standard))
        standard = style->standardPalette();
    if (!serves(standard)) {
        // The caller owns a style made by the factory. It can go at the end of this block because
        // the palette is returned by value.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        standard = fusion->standardPalette();
    }
    // Filled role by role instead of copied: setBrush marks each role as set here, and Qt does not
    // replace such roles with inherited ones.
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            // NoRole lies inside the range counted by NColorRoles but stands for no brush.
            if (role == QPalette::NoRole)
                continue;
            const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(colourGroup, colourRole, standard.brush(colourGroup, colourRole));
        }
    }
    return palette;
}

void PaintClearEdge(QPainter &painter, const QRect &box, const QColor &panel, bool focused, int unit)
{
    const int width = (focused ? 3 : 1) * std::max(unit, 1);
    const QColor colour = focused ? FocusOn(panel) : EdgeOn(panel);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Four bands inside the box, so that nothing is drawn beyond it.
    painter.drawRect(QRect(box.left(), box.top(), box.width(), width));
    // QRect's bottom() is the last row inside, hence the + 1: for rows 0 to 19 and a width of 3,
    // the band starts at 17 and covers 17 to 19.
    painter.drawRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width));
    painter.drawRect(QRect(box.left(), box.top(), width, box.height()));
    painter.drawRect(QRect(box.right() - width + 1, box.top(), width, box.height()));
    painter.restore();
}

BitBox::BitBox(QWidget *parent)
    : QCheckBox(parent)
{ }

void BitBox::setClearView(bool on)
{
    if (on == m_clearView)
        return;
    m_clearView = on;
    update();
}

void BitBox::setEdgeUnit(int pixels)
{
    m_edgeUnit = pixels;
    update();
}

QRect BitBox::indicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
}

void BitBox::paintEvent(QPaintEvent *event)
{
    // The normal control is painted first, so that the edge lies over it.
    QCheckBox::paintEvent(event);
    if (!m_clearView)
        return;
    QPainter painter(this);
    PaintClearEdge(painter, indicatorRect(), PanelOf(this), hasFocus(), m_edgeUnit);
}

AnswerBox::AnswerBox(QWidget *parent)
    : QLineEdit(parent)
{ }

void AnswerBox::setClearView(bool on)
{
    if (on == m_clearView)
        return;
    m_clearView = on;
    update();
}

void AnswerBox::setEdgeUnit(int pixels)
{
    m_edgeUnit = pixels;
    update();
}

void AnswerBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_clearView)
        return;
    QPainter painter(this);
    PaintClearEdge(painter, rect(), PanelOf(this), hasFocus(), m_edgeUnit);
}
