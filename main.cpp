// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLanguage.h"
#include "uMAIN.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvik"));
    // The desktop entry's name without ".desktop": desktops match the window to its menu entry and icon by it.
    QApplication::setDesktopFileName(QStringLiteral("local.zorvik.zorvik"));

    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/zorvik-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Before the window is built: it reads its texts once, as it is set up.
    InstallTranslations(application, WindowLanguage(QLocale::system().uiLanguages()));

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
