// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAccess.h"

#include <QAccessible>
#include <QAccessibleWidget>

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
