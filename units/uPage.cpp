// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's part of uPlatform.h: the web page stands in for what a
// desktop gives the window. The program tells the page's script
// (web/index.html.in) what it needs as events: what a screen reader should
// say (zorvik-said), the focused control (zorvik-focus), the window's size
// (zorvik-window) and that the lesson ended (zorvik-ended).
#include "uPlatform.h"

#include "uAccess.h"
#include "uFocus.h"
#include "zorvikconfig.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QScreen>
#include <QWidget>

#include <emscripten/val.h>

#include <algorithm>
#include <string>

namespace {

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

} // namespace

void InstallLayoutFonts()
{
    // The build compiles the layout's faces, cut to the window's
    // characters, into the resources. The families the layout names for
    // Windows' fonts get the faces a Debian desktop gives them, and the
    // application font is the Debian desktop's default.
    const QDir faces(QStringLiteral(":/layout-fonts"));
    for (const QString &face : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(face));
    for (const auto &[family, standIn] : ZorvikConfig::FontStandIns)
        QFont::insertSubstitution(QString::fromUtf8(family), QString::fromUtf8(standIn));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

void ShowProgramWindow(QWidget &window)
{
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
}

void ReachScreenReaders(QWidget &window, const QLocale &language)
{
    // A screen reader reads the page in its language's voice.
    emscripten::val::global("document")["documentElement"].set("lang", language.bcp47Name().toStdString());
    // A browser builds no accessibility tree for the window, which is one
    // canvas: Qt's accessibility has no platform there. The page says
    // instead what a screen reader on the desktop says: each announcement
    // goes to the page's live region, and the focused control, as Qt's
    // accessibility describes it, to an element that the canvas names as
    // its active one.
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

bool WindowZooms()
{
    return false;
}

bool SystemAsksForClearView()
{
    const emscripten::val window = emscripten::val::global("window");
    for (const char *query : {"(prefers-contrast: more)", "(forced-colors: active)"}) {
        if (window.call<emscripten::val>("matchMedia", std::string(query))["matches"].as<bool>())
            return true;
    }
    // The address, as a teacher may give it to a class: ?view=clear.
    const emscripten::val search = emscripten::val::global("URLSearchParams").new_(window["location"]["search"]);
    const emscripten::val view = search.call<emscripten::val>("get", std::string("view"));
    return view.isString() && view.as<std::string>() == "clear";
}

void EndProgram()
{
    // The browser keeps running the program whatever it asks: the window
    // goes, and the page takes over with the texts in the window's language.
    QApplication::closeAllWindows();
    emscripten::val detail = emscripten::val::object();
    //: Shown on the web page in place of the window after Escape ended the program in the browser.
    detail.set("message", QCoreApplication::translate("Program", "Zorvik zakończył pracę.").toStdString());
    //: The link on the web page that starts the program again after it ended.
    detail.set("again", QCoreApplication::translate("Program", "Zacznij od nowa").toStdString());
    TellPage("zorvik-ended", detail);
}
