// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uProgram.h"

#include "uLanguage.h"
#include "uMAIN.h"
#include "zorvikconfig.h"

#include <QApplication>
#include <QIcon>

int RunProgram()
{
    // The icons are compiled into this static library; a resource file that
    // nothing names would be left out of the program by the linker.
    Q_INIT_RESOURCE(zorvik);

    QApplication::setApplicationName(QLatin1String(ZorvikConfig::ApplicationName));
    QApplication::setApplicationVersion(QLatin1String(ZorvikConfig::Version));
    // The desktop entry's name without ".desktop": desktops match the window to its menu entry and icon by it.
    QApplication::setDesktopFileName(QLatin1String(ZorvikConfig::ApplicationId));

    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zorvik-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Before the window is built: it reads its texts once, as it is set up.
    InstallTranslations(*QCoreApplication::instance(), WindowLanguage(QLocale::system().uiLanguages()));

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
