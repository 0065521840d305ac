// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The offscreen platform notes on every new window that it cannot pass size
// hints on; that says nothing about the program, and the long runs make
// thousands of windows. Everything else still reaches the test log.
inline void QuietOffscreenNotes()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.contains(QLatin1String("does not support propagateSizeHints")))
            next(type, context, message);
    });
}
