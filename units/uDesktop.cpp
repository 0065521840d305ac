// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktops' part of uPlatform.h, on Linux and on Windows.
#include "uPlatform.h"

#include <QCoreApplication>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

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

bool WindowZooms()
{
    return true;
}

bool SystemAsksForClearView()
{
#ifdef Q_OS_WIN
    HIGHCONTRASTW contrast {};
    contrast.cbSize = sizeof(contrast);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0)
        && (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
#else
    return false;
#endif
}

void EndProgram()
{
    QCoreApplication::exit(0);
}
