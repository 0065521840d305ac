// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>

// Turns the focused widget into a FocusedControl snapshot and reports it only when it differs from
// the last one. FocusWatcher connects focus, toggle, tab and text signals to refresh(), which
// calls DescribeFocus() and compares the result with m_last. DescribeFocus() gives an empty
// snapshot for a null widget or one without an accessible interface.
FocusedControl DescribeFocus(QWidget *focus)
{
    QAccessibleInterface *control = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    if (!control)
        return {};
    // A tab bar has the focus, but the pupil is on its current tab, which
    // Qt does not mark as selected.
    bool currentTab = false;
    if (QAccessibleInterface *child = control->focusChild(); child && child != control) {
        currentTab = control->role() == QAccessible::PageTabList && child->role() == QAccessible::PageTab;
        control = child;
    }
    FocusedControl described;
    if (const QObject *object = control->object()) {
        described.key = object->objectName();
    } else if (QAccessibleInterface *parent = control->parent(); parent && parent->object()) {
        // A child without a QObject is keyed by its parent's name and its index: index 2 under
        // "tabs" gives "tabs/2".
        described.key
            = parent->object()->objectName() + QLatin1Char('/') + QString::number(parent->indexOfChild(control));
    }
    described.role = control->role();
    described.name = control->text(QAccessible::Name);
    described.description = control->text(QAccessible::Description);
    if (described.role == QAccessible::EditableText)
        described.value = control->text(QAccessible::Value);
    const QAccessible::State state = control->state();
    described.checkable = state.checkable;
    described.checked = state.checked;
    described.selected = state.selected || currentTab;
    described.disabled = state.disabled;
    return described;
}

// The controls are looked up once, here, so the window must already hold them; one added later is
// not connected.
FocusWatcher::FocusWatcher(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusWatcher::refresh);
    // What changes a focused control's state without moving the focus.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        connect(button, &QAbstractButton::toggled, this, &FocusWatcher::refresh);
    for (QTabBar *tabs : window->findChildren<QTabBar *>())
        connect(tabs, &QTabBar::currentChanged, this, &FocusWatcher::refresh);
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        connect(edit, &QLineEdit::textChanged, this, &FocusWatcher::refresh);
}

void FocusWatcher::refresh()
{
    QWidget *focus = QApplication::focusWidget();
    // Focus elsewhere leaves m_last as it was, so coming back to the same unchanged control emits
    // nothing.
    if (!m_window || !focus || focus->window() != m_window)
        return;
    FocusedControl control = DescribeFocus(focus);
    if (control == m_last)
        return;
    // Stored before the signal, so a handler that calls refresh() finds no change and does not
    // emit again.
    m_last = control;
    Q_EMIT focusChanged(m_last);
}
