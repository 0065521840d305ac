// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uControls.h"

#include <QAccessible>
#include <QAccessibleWidget>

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
