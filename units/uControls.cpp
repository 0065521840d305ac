// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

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

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
    // Nothing to say until the first message.
    hide();
}

void Announcer::announce(const QString &message)
{
    // Screen readers speak a notification when it starts showing, with the
    // name it has then; one that is already shown must go first.
    hide();
    setAccessibleName(message);
    show();
#ifdef Q_OS_WIN
    // Qt's UI Automation bridge does not pass on a notification's
    // appearing, but raises a text value change of any control as a UI
    // Automation notification, which Windows screen readers speak.
    QAccessibleValueChangeEvent notification(this, message);
    QAccessible::updateAccessibility(&notification);
#endif
    Q_EMIT announced(message);
}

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

QString AriaRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::PageTab:
        return QStringLiteral("tab");
    case QAccessible::PageTabList:
        return QStringLiteral("tablist");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    default:
        return QStringLiteral("group");
    }
}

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
    if (!m_window || !focus || focus->window() != m_window)
        return;
    FocusedControl control = DescribeFocus(focus);
    if (control == m_last)
        return;
    m_last = control;
    Q_EMIT focusChanged(m_last);
}

void ApplyFontPixelSizes(QWidget *root)
{
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        const QVariant pixels = widget->property("fontPixelSize");
        if (!pixels.isValid())
            continue;
        QFont font = widget->font();
        font.setPixelSize(pixels.toInt());
        widget->setFont(font);
    }
}

QAccessibleInterface *FormAccessible(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Qt asks for each class of the object's ancestry in turn, so labels,
    // which are frames too, are answered under "QLabel" before this is asked.
    if (className == QLatin1String("QFrame"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String("QStackedWidget"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}
