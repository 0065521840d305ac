// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktops' part of uPlatform.h, on Linux and on Windows.
#include "uPlatform.h"

#include <QCoreApplication>
#include <QWidget>

void InstallLayoutFonts()
{
    // The system's fonts serve.
}

void ShowProgramWindow(QWidget &window)
{
    window.show();
}

void ReachScreenReaders(QWidget &, const QLocale &)
{
    // Qt's accessibility reaches them itself (AT-SPI, UI Automation), and
    // the window's language with them.
}

void EndProgram()
{
    QCoreApplication::exit(0);
}
