// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uControls.h"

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
