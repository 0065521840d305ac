// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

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

// Follows the focus inside a window and the state of the control that has
// it, for a platform that Qt's accessibility does not reach (the browser):
// emits focusChanged whenever what a screen reader should say of the
// focused control changes, by a key, a click or the drill itself (a new
// task clears the focused bit box). It reads only Qt's accessibility, so
// it is built, and tested, on every platform.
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
