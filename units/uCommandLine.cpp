// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCommandLine.h"

#include "uLanguage.h"
#include "uZoom.h"
#include "zorvikconfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");
const QString LanguageOption = QStringLiteral("language");
const QString ClearViewOption = QStringLiteral("clear-view");
const QString ZoomOption = QStringLiteral("zoom");
const QString PlatformOption = QStringLiteral("platform");
const QString StyleOption = QStringLiteral("style");
const QString ReverseOption = QStringLiteral("reverse");

// Plain character tests: a regular expression would cost every start of
// the program its engine's memory.
bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IsAsciiLetterOrDigit(QChar c)
{
    return IsAsciiLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// A plug-in is chosen by its name; a value with a path or a plug-in's
// options in it could make Qt read a file.
bool IsPluginName(const QString &value)
{
    return !value.isEmpty() && IsAsciiLetterOrDigit(value.front())
        && std::all_of(value.begin(), value.end(),
            [](QChar c) { return IsAsciiLetterOrDigit(c) || c == QLatin1Char('_') || c == QLatin1Char('-'); });
}

// A language tag as the desktop writes it: two or three letters, then
// parts of two to eight letters or digits after "-" or "_" ("uk", "uk-UA",
// "pl_PL").
bool IsLanguageTag(const QString &value)
{
    QString tag = value;
    const QStringList parts = tag.replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
    for (qsizetype index = 0; index < parts.size(); ++index) {
        const QString &part = parts.at(index);
        const auto [shortest, longest] = index == 0 ? std::pair {2, 3} : std::pair {2, 8};
        if (part.size() < shortest || part.size() > longest
            || !std::all_of(part.begin(), part.end(), index == 0 ? IsAsciiLetter : IsAsciiLetterOrDigit))
            return false;
    }
    return true;
}

// The code of the window's language that the value names ("uk", "uk-UA",
// "uk_UA"), or an empty string.
QString WindowLanguageOf(const QString &value)
{
    if (!IsLanguageTag(value))
        return QString();
    const QLocale::Language language = QLocale(value).language();
    const QStringList codes = WindowLanguages();
    const auto code = std::find_if(
        codes.begin(), codes.end(), [language](const QString &each) { return QLocale(each).language() == language; });
    return code == codes.end() ? QString() : *code;
}

QString Sentence(const QString &text)
{
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

void AddOptions(QCommandLineParser &parser)
{
    //: What the program is, at the top of "zorvik --help".
    parser.setApplicationDescription(
        CommandLine::tr("Zorvik: ćwiczenia z zapisu liczb w systemie dwójkowym, szesnastkowym i w "
                        "kodzie U2."));
    // Qt's own help option would offer --help-all, Qt's every option, and
    // its texts are not translated into every language the window speaks.
    //: The option --help in "zorvik --help".
    parser.addOption({{QStringLiteral("h"), HelpOption}, CommandLine::tr("Pokazuje tę pomoc.")});
    //: The option --version in "zorvik --help".
    parser.addOption({{QStringLiteral("v"), VersionOption}, CommandLine::tr("Pokazuje wersję programu.")});
    const QString languages = WindowLanguages().join(QStringLiteral(", "));
    //: The option --language in "zorvik --help"; %1 lists the language codes.
    parser.addOption({LanguageOption, CommandLine::tr("Okno w tym języku: %1.").arg(languages),
        //: The value of --language in "zorvik --help".
        CommandLine::tr("język")});
    //: The option --clear-view in "zorvik --help"; F4 turns the same view on and off in the window.
    parser.addOption({ClearViewOption,
        CommandLine::tr("Widok wyraźny: mocniejsze kolory i znak przy każdej odpowiedzi (w oknie F4).")});
    //: The option --zoom in "zorvik --help"; %1 and %2 are the smallest and the largest size in percent.
    parser.addOption({ZoomOption,
        CommandLine::tr("Okno w tej wielkości, od %1 do %2 procent (w oknie Ctrl+plus, Ctrl+minus, Ctrl+0).")
            .arg(SmallestZoom)
            .arg(LargestZoom),
        //: The value of --zoom in "zorvik --help".
        CommandLine::tr("procent")});
    //: Qt's option -platform in "zorvik --help".
    parser.addOption({PlatformOption, CommandLine::tr("Platforma okna (wtyczka Qt), np. xcb, wayland lub offscreen."),
        //: The value of -platform and -style in "zorvik --help".
        CommandLine::tr("nazwa")});
    //: Qt's option -style in "zorvik --help".
    parser.addOption(
        {StyleOption, CommandLine::tr("Styl kontrolek (wtyczka Qt), np. Fusion."), CommandLine::tr("nazwa")});
    //: Qt's option -reverse in "zorvik --help".
    parser.addOption({ReverseOption, CommandLine::tr("Układ okna od prawej do lewej.")});
}

void Print(std::FILE *stream, const QString &text)
{
#ifdef Q_OS_WIN
    // A program of Windows' graphical subsystem has a standard output and
    // error only where they are redirected; otherwise the text is shown in
    // a message box, as Qt's own parser does.
    const HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()), L"Zorvik",
            stream == stdout ? MB_ICONINFORMATION : MB_ICONERROR);
        return;
    }
#endif
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

QStringList ArgumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

CommandLine ReadCommandLine(const QStringList &arguments)
{
    // The usual start, from a menu or a desktop icon, has nothing to read,
    // and the parser would cost it half a megabyte.
    if (arguments.size() <= 1)
        return {};
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform), and so may
    // ours be; no option has a one-letter form to combine.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOptions(parser);
    CommandLine result;
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Refuse;
        result.error = Sentence(parser.errorText());
        return result;
    }
    // Before the answers to --help and --version, which speak it. The last
    // one given wins, as with most options.
    const QString languageValue = parser.isSet(LanguageOption) ? parser.values(LanguageOption).constLast() : QString();
    result.language = WindowLanguageOf(languageValue);
    result.clearView = parser.isSet(ClearViewOption);
    if (parser.isSet(HelpOption)) {
        result.action = CommandLine::Action::ShowHelp;
        return result;
    }
    if (parser.isSet(VersionOption)) {
        result.action = CommandLine::Action::ShowVersion;
        return result;
    }
    result.action = CommandLine::Action::Refuse;
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        //: %1 is what was given on the command line besides the options.
        result.error = CommandLine::tr("Program nie przyjmuje argumentów: „%1”.").arg(extra.join(QLatin1Char(' ')));
        return result;
    }
    if (parser.isSet(ZoomOption)) {
        // Digits only: toInt() would take "+200" and " 200" too.
        const QString value = parser.values(ZoomOption).constLast();
        const bool digits = !value.isEmpty() && value.size() <= 3
            && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
        const int percent = digits ? value.toInt() : 0;
        if (percent < SmallestZoom || percent > LargestZoom) {
            //: %1 is the value given, %2 and %3 the smallest and the largest size in percent.
            result.error = CommandLine::tr("Opcja --zoom przyjmuje liczbę od %2 do %3, nie „%1”.")
                               .arg(value)
                               .arg(SmallestZoom)
                               .arg(LargestZoom);
            return result;
        }
        result.zoom = percent;
    }
    if (parser.isSet(LanguageOption) && result.language.isEmpty()) {
        //: %1 is the value given, %2 the list of language codes.
        result.error = CommandLine::tr("Okno nie ma języka „%1”; do wyboru są: %2.")
                           .arg(languageValue, WindowLanguages().join(QStringLiteral(", ")));
        return result;
    }
    for (const QString &option : {PlatformOption, StyleOption}) {
        for (const QString &value : parser.values(option)) {
            if (!IsPluginName(value)) {
                //: %1 is the option (-platform or -style), %2 the value given.
                result.error = CommandLine::tr("Opcja -%1 przyjmuje tylko nazwę wtyczki, nie „%2”.").arg(option, value);
                return result;
            }
        }
    }
    result.action = CommandLine::Action::Run;
    return result;
}

int AnswerCommandLine(const CommandLine &commandLine, int argc, char *argv[])
{
    // An application object without a display, for the translations and
    // the parser's help text.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(ZorvikConfig::ApplicationName));
    QCoreApplication::setApplicationVersion(QLatin1String(ZorvikConfig::Version));
    InstallTranslations(
        application, WindowLanguage(PreferredLanguages(commandLine.language, QLocale::system().uiLanguages())));
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOptions(parser);
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        Print(stdout, parser.helpText());
        return 0;
    case CommandLine::Action::ShowVersion:
        Print(stdout,
            QStringLiteral("%1 %2\n").arg(
                QLatin1String(ZorvikConfig::ApplicationName), QLatin1String(ZorvikConfig::Version)));
        return 0;
    case CommandLine::Action::Refuse:
    case CommandLine::Action::Run:
        break;
    }
    // Read again, now that the translations are in: the reason in the
    // pupil's language, then what the program does take.
    const CommandLine again = ReadCommandLine(QCoreApplication::arguments());
    Print(stderr,
        QStringLiteral("%1: %2\n\n%3").arg(QCoreApplication::arguments().constFirst(), again.error, parser.helpText()));
    return 2;
}
