// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QAccessibleInterface;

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
class AutoSizeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit AutoSizeLabel(QWidget *parent = nullptr);

    // Sets the text and the size to fit it; emits captionChanged only on a
    // real change, so handlers that write the current text end their chain.
    void setCaption(const QString &caption);

Q_SIGNALS:
    void captionChanged();
};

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

// The control that has the focus, as a screen reader is told it: what it
// is, its name, its description, an edit box's text, and whether it is
// ticked, the tab shown or out of use. The key tells controls apart: the
// same control has the same key every time.
struct FocusedControl
{
    QString key;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QString value;
    bool checkable = false;
    bool checked = false;
    bool selected = false;
    bool disabled = false;

    bool operator==(const FocusedControl &) const = default;
};

// The control inside focus as Qt's accessibility describes it; a tab bar
// is described by its tab shown, where its focus is.
FocusedControl DescribeFocus(QWidget *focus);

// The role a web page gives a control of this role ("checkbox", "tab" ...).
QString AriaRole(QAccessible::Role role);

// Follows the focus inside a window and the state of the control that has
// it, for a platform that Qt's accessibility does not reach (the browser):
// emits focusChanged whenever what a screen reader should say of the
// focused control changes, by a key, a click or the drill itself (a new
// task clears the focused bit box).
class FocusWatcher : public QObject
{
    Q_OBJECT

public:
    explicit FocusWatcher(QWidget *window);

    // Looks again at the focus, and says it if anything changed.
    void refresh();

Q_SIGNALS:
    void focusChanged(const FocusedControl &control);

private:
    QPointer<QWidget> m_window;
    FocusedControl m_last;
};

// Gives the captions that carry the dynamic property "fontPixelSize" in the
// layout that font size in pixels, as the drill's screens were drawn: Qt
// Designer's font property holds only point sizes, which come out at
// different pixel sizes on screens of different resolution. A style sheet
// could say the same, but it costs each of these labels the style-sheet
// engine, at start-up and in memory. Called once the layout is built.
void ApplyFontPixelSizes(QWidget *root);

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
