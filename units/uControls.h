// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QObject>
#include <QTimer>

#include <chrono>

// A timer whose Enabled and Interval behave as the drill's pauses need.
// QTimer restarts a running countdown on every setInterval() and start(),
// even with unchanged values; here writing the current value changes
// nothing, a new interval restarts a running countdown, and enabling a
// stopped timer starts a fresh one. While enabled it fires after every
// interval; the drill stops it in the handler.
class PauseTimer : public QObject
{
    Q_OBJECT

public:
    explicit PauseTimer(QObject *parent = nullptr);

    bool enabled() const { return m_timer.isActive(); }
    void setEnabled(bool enabled);

    std::chrono::milliseconds interval() const { return m_timer.intervalAsDuration(); }
    void setInterval(std::chrono::milliseconds interval);

    // Milliseconds left in a running countdown, -1 when stopped.
    int remainingTime() const { return m_timer.remainingTime(); }

Q_SIGNALS:
    void timeout();

private:
    // A child, so that the window's object tree holds every timer it runs
    // and a look through the tree finds a running pause.
    QTimer m_timer {this};
};

// A label that sizes itself to its caption, as the layout's labels do.
// A QLabel outside a layout keeps its size when its text changes, which
// would leave the grade labels off-centre and clip longer texts.
//
// It can also mark its caption right or wrong, with a tick or a cross drawn
// after it in the caption's colour, so that the verdict does not rest on
// the colour alone. The mark is drawn, not written: the caption stays what
// the drill compares and what a screen reader reads, which says the
// verdict itself, and no font is needed for the signs.
class AutoSizeLabel : public QLabel
{
    Q_OBJECT

public:
    enum class Mark { None, Right, Wrong };

    explicit AutoSizeLabel(QWidget *parent = nullptr);

    // Sets the text and the size to fit it; emits captionChanged only on a
    // real change, so handlers that write the current text end their chain.
    void setCaption(const QString &caption);

    Mark mark() const { return m_mark; }
    // Draws the mark after the caption, or none, and makes room for it.
    void setMark(Mark mark);
    // Where the mark is drawn, in the label's coordinates; empty without one.
    QRect markRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void captionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The mark's square and the gap before it, for the label's font.
    int markSide() const;
    int markGap() const;

    Mark m_mark = Mark::None;
};
