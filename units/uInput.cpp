// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Longer than any platform's delay before a held key's first repeat (one
// second at most on Windows, two on the common Linux desktops); after it,
// a key that is still down without repeats lost its release.
constexpr quint64 LostReleaseMs = 3000;
// Sooner than a finger lets a key go and presses it again (a tenth of a
// second at the quickest), later than a platform's repeats come (30 a
// second at the most).
constexpr quint64 RepressMs = 60;

bool Within(const QWidget *window, QObject *watched)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    return window && widget && (widget == window || window->isAncestorOf(widget));
}

} // namespace

HeldKeyFilter::HeldKeyFilter(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

HeldKeyFilter::~HeldKeyFilter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldKeyFilter::Acts(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_F2:
    case Qt::Key_F4:
    case Qt::Key_Escape:
        return true;
    default:
        return event.modifiers().testFlag(Qt::AltModifier);
    }
}

bool HeldKeyFilter::InWindow(QObject *watched) const
{
    return Within(m_window, watched);
}

bool HeldKeyFilter::IsRepeat(const QKeyEvent &event)
{
    const bool samePress = m_press.key == event.key() && m_press.timestamp == event.timestamp()
        && m_press.autoRepeat == event.isAutoRepeat()
        && (m_press.type == event.type()
            || (m_press.type == QEvent::ShortcutOverride && event.type() == QEvent::KeyPress));
    if (samePress) {
        m_press.type = event.type();
        return m_press.repeat;
    }
    KeyState &key = m_keys[event.key()];
    const quint64 at = event.timestamp();
    // A platform's events carry a time stamp; a copy from the screen
    // reader's bridge does not, and it is not spontaneous. (Programs that
    // send keys, such as tests, give no time stamp either, and judge here
    // as a platform would without one.)
    if (at == 0 && !event.spontaneous() && key.judgedAt != 0) {
        m_press = {event.type(), event.key(), at, event.isAutoRepeat(), key.judgedRepeat};
        return key.judgedRepeat;
    }
    const bool lostRelease = key.down && at != 0 && key.pressedAt != 0 && at - key.pressedAt > LostReleaseMs;
    const bool repressedTooSoon
        = key.releaseHidden && at != 0 && key.judgedAt != 0 && at >= key.judgedAt && at - key.judgedAt < RepressMs;
    const bool repeat = event.isAutoRepeat() || (key.down && !lostRelease)
        || (at != 0 && at == key.releasedAt && !key.down) || repressedTooSoon;
    key.down = true;
    key.pressedAt = at;
    if (at != 0) {
        key.judgedAt = at;
        key.judgedRepeat = repeat;
    }
    m_press = {event.type(), event.key(), at, event.isAutoRepeat(), repeat};
    return repeat;
}

void HeldKeyFilter::Released(const QKeyEvent &event)
{
    KeyState &key = m_keys[event.key()];
    key.down = false;
    // A release passed on to a parent, or a screen reader bridge's copy,
    // has no time stamp or the one already seen.
    if (event.timestamp() != 0) {
        key.releasedAt = event.timestamp();
        key.releaseHidden = false;
    } else if (!event.spontaneous() && key.judgedAt != 0) {
        key.releaseHidden = true;
    }
    m_press = {};
}

bool HeldKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (!InWindow(watched) || !Acts(key) || !IsRepeat(key))
            break;
        // An accepted shortcut override keeps Qt from looking for a
        // mnemonic; the key press that follows is swallowed in turn.
        event->accept();
        return true;
    }
    case QEvent::KeyRelease: {
        const auto &key = *static_cast<QKeyEvent *>(event);
        // A mnemonic's letter may be let go after Alt, and come without it.
        if (InWindow(watched) && (Acts(key) || m_keys.contains(key.key())))
            Released(key);
        break;
    }
    case QEvent::WindowDeactivate:
        // The releases of keys held now go to another window.
        if (watched == m_window)
            m_keys.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

FirstInput::FirstInput(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

FirstInput::~FirstInput()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FirstInput::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Wheel:
        if (Within(m_window, watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            Q_EMIT arrived();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
