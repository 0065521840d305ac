// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

// Lets a held key act once. A key that acts in the window (Enter or
// Return, which checks in an answer box and presses a focused button;
// Space, which presses a focused button or ticks a bit box; F2; F4; Escape; and
// every key pressed with Alt, the mnemonics) acts on its first press only,
// however long it is held: a pupil who leans on Enter, or a stuck key,
// must not run dozens of checks. Every key that only types goes on
// repeating as the platform makes it.
//
// The platforms repeat a held key in three ways, and Qt marks the repeats
// as such (QKeyEvent::isAutoRepeat) reliably on only one of them:
// - Windows sends a release and a press for each repeat, both marked;
// - a browser sends only presses, none marked by Qt 6.4;
// - X11 sends a release and a press with the same server time for each
//   repeat; Qt marks them only when the press is already queued as the
//   release is read, which under load is often not the case.
// So a press is a repeat when it is marked, or when its key is still down
// (no release since its last press), or when it has the time stamp of its
// key's last release. A key whose release
// went astray (the focus went to another window meanwhile) is let go when
// the window loses the focus, and when its last press is older than any
// platform's delay before the first repeat.
//
// With a screen reader on Linux, Qt's bridge to it holds every key press
// and release back until the screen reader has seen it, then delivers a
// copy of it without its time stamp: the copy of a press judged already
// keeps that press's verdict, and the copies of releases only tell that
// the key is up. With the releases hidden so, a press that comes sooner
// after the key's last press than a finger can let a key go and press it
// again is a repeat too (programs that send keys are quicker than that, so
// this holds only there).
//
// Installed on the application, so that it sees the keys before any
// widget of the window and before Qt looks for a mnemonic (in the shortcut
// override that comes first); a repeat is swallowed there and then.
class HeldKeyFilter : public QObject
{
    Q_OBJECT

public:
    explicit HeldKeyFilter(QWidget *window);
    ~HeldKeyFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct KeyState
    {
        bool down = false;
        quint64 pressedAt = 0;
        quint64 releasedAt = 0;
        // The last press that came with a time stamp, and its verdict.
        quint64 judgedAt = 0;
        bool judgedRepeat = false;
        // The last release came through the screen reader's bridge, which
        // hides the platform's own.
        bool releaseHidden = false;
    };
    // The press being delivered: Qt delivers one press as a shortcut
    // override and then a key press, each again to every parent that does
    // not take it, and all of them share one verdict.
    struct Press
    {
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint64 timestamp = 0;
        bool autoRepeat = false;
        bool repeat = false;
    };

    static bool Acts(const QKeyEvent &event);
    bool InWindow(QObject *watched) const;
    bool IsRepeat(const QKeyEvent &event);
    void Released(const QKeyEvent &event);

    QPointer<QWidget> m_window;
    QHash<int, KeyState> m_keys;
    Press m_press;
};

// Tells, once, that input has come to the window: just before the first
// click, key, tap or wheel turn reaches the window or any of its controls,
// however it came there (without a window manager a click can reach a
// window that was never activated). Installed on the application, which
// sees each event before its widget; it removes itself once it has told.
class FirstInput : public QObject
{
    Q_OBJECT

public:
    explicit FirstInput(QWidget *window);
    ~FirstInput() override;

Q_SIGNALS:
    void arrived();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
};
