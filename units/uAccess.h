// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;

// Speaks to a screen reader, whatever has the focus. Much of what the drill
// says is shown only in labels and colours (the task, the right answers,
// the score, the grade), and labels take no focus, so a pupil who cannot see
// the window would never hear them. This widget is shown to screen readers
// as a notification, which they speak as soon as it appears: each message
// becomes its name, and it appears anew. It is one pixel under every other
// control, paints nothing and takes neither the focus nor the mouse, so
// nothing on the screen changes.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &message);

Q_SIGNALS:
    void announced(const QString &message);
};

// What a screen reader is told about the window and its coloured panels,
// where Qt's default misleads. A plain top-level QWidget is shown as a
// "filler", so screen readers do not know it as a window and do not say
// its title when it comes to the front: it is shown as a window. A plain
// QFrame is shown as a "frame", the role of a top-level window, so every
// panel would be announced like a window of its own; the panels only paint
// a background behind the controls and are shown as unnamed generic panes,
// which screen readers pass over. The page stack under the tabs would be
// announced as a "layered pane" on every page change, before the page's
// own controls: it is a pane too. The announcer is a notification.
// Everything else is left to Qt (nullptr).
// Installed with QAccessible::installFactory before the window is asked for.
QAccessibleInterface *FormAccessible(const QString &className, QObject *object);
