// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uProgram.h"

#include "uLanguage.h"
#include "uMAIN.h"
#include "uPlatform.h"
#include "zorvikconfig.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

// The window's icon in the sizes a window manager draws from the window
// itself (title bar, task bar, window switcher); menus and launchers take
// the installed icons through the desktop entry. Every size is decoded and
// copied onto the window at start, and the larger ones cost the most. The
// files are PNG: a reader left to find out the format would first load
// every image-format plugin installed to ask it.
QIcon WindowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/zorvik-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

int RunProgram(const CommandLine &commandLine)
{
    // The icons are compiled into this static library; a resource file that
    // nothing names would be left out of the program by the linker.
    Q_INIT_RESOURCE(zorvik);

    QApplication::setApplicationName(QLatin1String(ZorvikConfig::ApplicationName));
    QApplication::setApplicationVersion(QLatin1String(ZorvikConfig::Version));
    // The desktop entry's name without ".desktop": desktops match the window to its menu entry and icon by it.
    QApplication::setDesktopFileName(QLatin1String(ZorvikConfig::ApplicationId));

    QApplication::setWindowIcon(WindowIcon());

    // Before the window is built: it reads its texts once, as it is set up.
    const QLocale windowLanguage
        = WindowLanguage(PreferredLanguages(commandLine.language, QLocale::system().uiLanguages()));
    InstallTranslations(*QCoreApplication::instance(), windowLanguage);

    InstallLayoutFonts();
    TForm1 Form1;
    Form1.SetClearView(commandLine.clearView || SystemAsksForClearView());
    Form1.SetZoom(commandLine.zoom);
    ShowProgramWindow(Form1);
    ReachScreenReaders(Form1, windowLanguage);
    return QApplication::exec();
}
