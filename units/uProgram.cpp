// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uProgram.h"

#include "uAccess.h"
#include "uFocus.h"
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

#ifdef Q_OS_WASM
// Tells the page's script something (web/index.html.in listens).
void TellPage(const std::string &type, const emscripten::val &detail)
{
    emscripten::val options = emscripten::val::object();
    options.set("detail", detail);
    emscripten::val::global("window").call<bool>(
        "dispatchEvent", emscripten::val::global("CustomEvent").new_(type, options));
}

// The role a web page gives a control of this role ("checkbox", "tab" ...).
QString AriaRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::PageTab:
        return QStringLiteral("tab");
    case QAccessible::PageTabList:
        return QStringLiteral("tablist");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    default:
        return QStringLiteral("group");
    }
}

// A browser builds no accessibility tree for the window, which is one
// canvas: Qt's accessibility has no platform there. The page says instead
// what a screen reader on the desktop says: each announcement goes to the
// page's live region, and the focused control, as Qt's accessibility
// describes it, to an element that the canvas names as its active one.
void SpeakThroughPage(QWidget &window)
{
    if (auto *announcer = window.findChild<Announcer *>()) {
        QObject::connect(announcer, &Announcer::announced, &window, [](const QString &message) {
            emscripten::val detail = emscripten::val::object();
            detail.set("message", message.toStdString());
            TellPage("zorvik-said", detail);
        });
    }
    auto *watcher = new FocusWatcher(&window);
    QObject::connect(watcher, &FocusWatcher::focusChanged, &window, [](const FocusedControl &control) {
        emscripten::val detail = emscripten::val::object();
        detail.set("key", control.key.toStdString());
        detail.set("role", AriaRole(control.role).toStdString());
        detail.set("name", control.name.toStdString());
        detail.set("description", control.description.toStdString());
        detail.set("value", control.value.toStdString());
        if (control.checkable)
            detail.set("checked", control.checked);
        if (control.role == QAccessible::PageTab)
            detail.set("selected", control.selected);
        detail.set("disabled", control.disabled);
        TellPage("zorvik-focus", detail);
    });
    watcher->refresh();
}
#endif

} // namespace

int RunProgram(const QString &language)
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
    const QLocale windowLanguage = WindowLanguage(PreferredLanguages(language, QLocale::system().uiLanguages()));
    InstallTranslations(*QCoreApplication::instance(), windowLanguage);
#ifdef Q_OS_WASM
    // A screen reader reads the page in its language's voice.
    emscripten::val::global("document")["documentElement"].set("lang", windowLanguage.bcp47Name().toStdString());
#endif

    InstallLayoutFonts();
    TForm1 Form1;
    ShowProgramWindow(Form1);
#ifdef Q_OS_WASM
    SpeakThroughPage(Form1);
#endif
    return QApplication::exec();
}

void ShowProgramWindow(QWidget &window)
{
#ifdef Q_OS_WASM
    // In the browser a top-level window opens full screen, which would
    // stretch the panels laid out around controls at fixed places; the
    // window keeps the size the layout gives it, in the middle of the page
    // (where Qt puts it by itself, it may hang over the page's edge). The
    // page zooms itself so that the whole window fits a phone's screen, and
    // turning the phone changes the page's size: the window follows the
    // middle.
    window.showNormal();
    const auto centre = [&window] {
        const QRect page = window.screen()->availableGeometry();
        const QSize frame = window.frameGeometry().size();
        window.move(page.x() + std::max(0, (page.width() - frame.width()) / 2),
            page.y() + std::max(0, (page.height() - frame.height()) / 2));
    };
    centre();
    QObject::connect(window.screen(), &QScreen::availableGeometryChanged, &window, centre);
    emscripten::val detail = emscripten::val::object();
    detail.set("width", window.frameGeometry().width());
    detail.set("height", window.frameGeometry().height());
    TellPage("zorvik-window", detail);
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
    TellPage("zorvik-ended", detail);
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
