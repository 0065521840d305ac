// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uProgram.h"

#include "uLanguage.h"
#include "uMAIN.h"
#include "zorvikconfig.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#ifdef Q_OS_WASM
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>

#include <emscripten/val.h>

#include <algorithm>
#include <string>
#endif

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

int RunProgram()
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
    InstallTranslations(*QCoreApplication::instance(), WindowLanguage(QLocale::system().uiLanguages()));

    InstallLayoutFonts();
    TForm1 Form1;
    ShowProgramWindow(Form1);
    return QApplication::exec();
}

void ShowProgramWindow(QWidget &window)
{
#ifdef Q_OS_WASM
    // In the browser a top-level window opens full screen, which would
    // stretch the panels laid out around controls at fixed places; the
    // window keeps the size the layout gives it, in the middle of the page
    // (where Qt puts it by itself, it may hang over the page's edge).
    window.showNormal();
    const QRect page = window.screen()->availableGeometry();
    const QSize frame = window.frameGeometry().size();
    window.move(page.x() + std::max(0, (page.width() - frame.width()) / 2),
        page.y() + std::max(0, (page.height() - frame.height()) / 2));
#else
    window.show();
#endif
}

void EndProgram()
{
#ifdef Q_OS_WASM
    // The browser keeps running the program whatever it asks: the window
    // goes, and the page takes over with the texts in the window's language.
    QApplication::closeAllWindows();
    emscripten::val detail = emscripten::val::object();
    //: Shown on the web page in place of the window after Escape ended the program in the browser.
    detail.set("message", QCoreApplication::translate("Program", "Zorvik zakończył pracę.").toStdString());
    //: The link on the web page that starts the program again after it ended.
    detail.set("again", QCoreApplication::translate("Program", "Zacznij od nowa").toStdString());
    emscripten::val options = emscripten::val::object();
    options.set("detail", detail);
    emscripten::val::global("window").call<bool>(
        "dispatchEvent", emscripten::val::global("CustomEvent").new_(std::string("zorvik-ended"), options));
#else
    QCoreApplication::exit(0);
#endif
}

void InstallLayoutFonts()
{
#ifdef Q_OS_WASM
    // The build compiles the layout's faces, cut to the window's
    // characters, into the resources. The families the layout names for
    // Windows' fonts get the faces a Debian desktop gives them, and the
    // application font is the Debian desktop's default.
    const QDir faces(QStringLiteral(":/layout-fonts"));
    for (const QString &face : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(face));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Cambria"), QStringLiteral("Caladea"));
    QFont::insertSubstitution(QStringLiteral("Trebuchet MS"), QStringLiteral("DejaVu Sans"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#endif
}
