// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uControls.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

PauseTimer::PauseTimer(QObject *parent)
    : QObject(parent)
{
    // A coarse timer may shift a pause by 5 %; the countdown should be what it says.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PauseTimer::timeout);
}

void PauseTimer::setEnabled(bool enabled)
{
    if (enabled == m_timer.isActive())
        return;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

void PauseTimer::setInterval(std::chrono::milliseconds interval)
{
    if (interval == m_timer.intervalAsDuration())
        return;
    // QTimer restarts an active timer here, which is exactly what a new
    // interval should do.
    m_timer.setInterval(interval);
}

AutoSizeLabel::AutoSizeLabel(QWidget *parent)
    : QLabel(parent)
{ }

void AutoSizeLabel::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    adjustSize();
    Q_EMIT captionChanged();
}

void AutoSizeLabel::setMark(Mark mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    adjustSize();
    update();
}

int AutoSizeLabel::markSide() const
{
    // About the height of a digit, which is what it stands beside.
    return std::max(9, qRound(fontMetrics().ascent() * 0.8));
}

int AutoSizeLabel::markGap() const
{
    return std::max(3, fontMetrics().horizontalAdvance(QLatin1Char(' ')));
}

QRect AutoSizeLabel::markRect() const
{
    if (m_mark == Mark::None)
        return {};
    const QRect contents = contentsRect();
    const int side = markSide();
    // On the caption's base line, as a digit stands.
    const QFontMetrics metrics = fontMetrics();
    const int baseline = contents.top() + (contents.height() - metrics.height()) / 2 + metrics.ascent();
    return {contents.left() + metrics.horizontalAdvance(text()) + markGap(), baseline - side, side, side};
}

QSize AutoSizeLabel::sizeHint() const
{
    const QSize size = QLabel::sizeHint();
    return m_mark == Mark::None ? size : size + QSize(markGap() + markSide() + 1, 0);
}

QSize AutoSizeLabel::minimumSizeHint() const
{
    const QSize size = QLabel::minimumSizeHint();
    return m_mark == Mark::None ? size : size + QSize(markGap() + markSide() + 1, 0);
}

void AutoSizeLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_mark == Mark::None)
        return;
    const QRectF square = markRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = std::max(2.0, square.width() / 6.0);
    painter.setPen(QPen(palette().color(foregroundRole()), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Inside the square by half the pen, so the strokes stay in it.
    const QRectF inside = square.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const auto at = [&inside](qreal x, qreal y) {
        return QPointF(inside.left() + x * inside.width(), inside.top() + y * inside.height());
    };
    QPainterPath path;
    if (m_mark == Mark::Right) {
        path.moveTo(at(0.0, 0.55));
        path.lineTo(at(0.35, 0.95));
        path.lineTo(at(1.0, 0.05));
    } else {
        path.moveTo(at(0.1, 0.1));
        path.lineTo(at(0.9, 0.9));
        path.moveTo(at(0.9, 0.1));
        path.lineTo(at(0.1, 0.9));
    }
    painter.drawPath(path);
}
