// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCommandLine.h"

#include <QProcess>
#include <QTest>

// The program itself, started as from a terminal with no display: what it
// prints for --help and --version, and how it refuses what it does not take.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with the test of the same name by the "_data" ending, so the two must be
    // renamed together.
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    // These rows are read in this process by ReadCommandLine, without starting the program, and
    // hold accepted command lines alone.
    void choosesTheView_data();
    void choosesTheView();
};

// One row is one run of the program. Rows with status 0 expect text on standard output and nothing
// on standard error; rows with status 2 expect the reverse.
void TestCommandLine::answersWithoutADisplay_data()
{
    // The column names and types must match the QFETCH lines of the test, or the fetch fails when
    // the test runs.
    QTest::addColumn<QStringList>("arguments");
    // This goes into the variable LANGUAGE of the started program, not onto its command line.
    QTest::addColumn<QString>("language");
    // The exit code: 0 when the question was answered, 2 when the command line was refused.
    QTest::addColumn<int>("status");
    // What standard output holds, and standard error: each text must be in
    // it; an empty list says the stream is empty.
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QStringList>("errors");

    // The help's line on --language. Refusals look for it on standard error too, which shows that
    // the list of options follows the message there.
    const QString options = QStringLiteral("--language <language>  The window in this language: pl, en, uk.");
    const QStringList none;
    QTest::newRow("--help") << QStringList {QStringLiteral("--help")} << QStringLiteral("en") << 0
                            << QStringList {QStringLiteral("Usage: "), QStringLiteral("-h, --help"),
                                   QStringLiteral("-v, --version"), options, QStringLiteral("--clear-view"),
                                   QStringLiteral("--platform <name>"), QStringLiteral("--style <name>"),
                                   QStringLiteral("--reverse")}
                            << none;
    QTest::newRow("-h, in Polish") << QStringList {QStringLiteral("-h")} << QStringLiteral("pl") << 0
                                   << QStringList {QStringLiteral("Pokazuje tę pomoc."),
                                          QStringLiteral("Okno w tym języku: pl, en, uk.")}
                                   << none;
    // The environment asks for English and the option for Ukrainian: the option must win, and must
    // count before the help is printed.
    QTest::newRow("--help in the language chosen")
        << QStringList {QStringLiteral("--language"), QStringLiteral("uk"), QStringLiteral("--help")}
        << QStringLiteral("en") << 0 << QStringList {QStringLiteral("Показує цю довідку.")} << none;
    // The literals are joined at compile time, so ZORVIK_VERSION has to be a string literal. The
    // line break at the end catches anything printed right after the version.
    QTest::newRow("--version") << QStringList {QStringLiteral("--version")} << QStringLiteral("en") << 0
                               << QStringList {QStringLiteral("Zorvik " ZORVIK_VERSION "\n")} << none;
    // The text starts at the colon, so whatever is printed before it is left open.
    QTest::newRow("an unknown option") << QStringList {QStringLiteral("--fullscreen")} << QStringLiteral("en") << 2
                                       << none
                                       << QStringList {QStringLiteral(": Unknown option 'fullscreen'."), options};
    QTest::newRow("a language without a window")
        << QStringList {QStringLiteral("--language"), QStringLiteral("de")} << QStringLiteral("en") << 2 << none
        << QStringList {QStringLiteral("The window has no language “de”; the choices are: pl, en, uk."), options};
    // The option is given in its "=" form here. The value is refused like any other unknown
    // language, and the message comes in Polish because LANGUAGE is pl.
    QTest::newRow("a path for a language")
        << QStringList {QStringLiteral("--language=../../zorvik")} << QStringLiteral("pl") << 2 << none
        << QStringList {QStringLiteral("Okno nie ma języka „../../zorvik”; do wyboru są: pl, en, uk.")};
    QTest::newRow("no language after --language") << QStringList {QStringLiteral("--language")} << QStringLiteral("en")
                                                  << 2 << none << QStringList {QStringLiteral("--language"), options};
    // Qt's own options that read a file are refused with the unknown ones.
    QTest::newRow("Qt's -stylesheet") << QStringList {QStringLiteral("-stylesheet"), QStringLiteral("/dev/zero")}
                                      << QStringLiteral("en") << 2 << none
                                      << QStringList {QStringLiteral("Unknown option 'stylesheet'.")};
    // Two dashes here and one in the row above cover both spellings; the message names the option
    // without dashes.
    QTest::newRow("Qt's -qwindowicon") << QStringList {QStringLiteral("--qwindowicon"), QStringLiteral("/etc/passwd")}
                                       << QStringLiteral("en") << 2 << none
                                       << QStringList {QStringLiteral("Unknown option 'qwindowicon'.")};
    // The option -platform itself is taken, as the help row shows. What gets this refused is the
    // part after the colon, where Qt would read options for the plug-in.
    QTest::newRow("a platform with a file in its options")
        << QStringList {QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=/dev/zero")}
        << QStringLiteral("en") << 2 << none
        << QStringList {QStringLiteral(
               "The option -platform takes only a plug-in's name, not “offscreen:configfile=/dev/zero”.")};
    // 50 lies below the lowest zoom, 100. The second text shows that the help on the option comes
    // along.
    QTest::newRow("a zoom too small")
        << QStringList {QStringLiteral("--zoom"), QStringLiteral("50")} << QStringLiteral("en") << 2 << none
        << QStringList {QStringLiteral("The option --zoom takes a number from 100 to 300, not “50”."),
               QStringLiteral("--zoom <percent>")};
    // 200 would be within the range, so it is the plus sign that must get this refused.
    QTest::newRow("a zoom that is not a number")
        << QStringList {QStringLiteral("--zoom=+200")} << QStringLiteral("pl") << 2 << none
        << QStringList {QStringLiteral("Opcja --zoom przyjmuje liczbę od 100 do 300, nie „+200”.")};
    QTest::newRow("a file to open") << QStringList {QStringLiteral("lesson.txt")} << QStringLiteral("en") << 2 << none
                                    << QStringList {QStringLiteral("The program takes no arguments: “lesson.txt”.")};
}

// Starts the real program with a controlled environment, waits for its end, then compares exit
// code and both streams with the row.
void TestCommandLine::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(int, status);
    QFETCH(QStringList, output);
    QFETCH(QStringList, errors);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The display variables go so that the program finds no screen, and QT_QPA_PLATFORM so that
    // the tester's own choice of platform does not leak in. LC_ALL and LC_MESSAGES would take
    // precedence over the LANG set below.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    // A UTF-8 locale fits the decoding with fromUtf8 below; the Polish and Ukrainian texts need
    // it.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    // Starting does not block and reports no error here; a program that cannot be started shows up
    // as a failed wait on the next line.
    program.start(QStringLiteral(ZORVIK_PROGRAM), arguments);
    // On a time-out the test returns here, and the destructor of QProcess kills the program still
    // running.
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());

    // This comes before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Used in place of QCOMPARE so that a failure prints what the program wrote to standard error.
    QVERIFY2(program.exitCode() == status, qPrintable(err));
    // Pairs of pointers let one loop check both streams without copying them. Both pairs must have
    // the same type for the list to compile.
    for (const auto &[stream, texts] : {std::pair {&out, &output}, std::pair {&err, &errors}}) {
        if (texts->isEmpty())
            QVERIFY2(stream->isEmpty(), qPrintable(*stream));
        for (const QString &text : *texts)
            QVERIFY2(stream->contains(text), qPrintable(QStringLiteral("no \"%1\" in:\n%2").arg(text, *stream)));
    }
}

// A QCoreApplication is enough, since the windowed program runs as a separate process and
// ReadCommandLine is called without any widget.
QTEST_GUILESS_MAIN(TestCommandLine)
void TestCommandLine::choosesTheView_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("clearView");
    QTest::addColumn<int>("zoom");
    // The defaults: the ordinary view at 100 percent.
    QTest::newRow("nothing") << QStringList() << false << 100;
    QTest::newRow("--clear-view") << QStringList {QStringLiteral("--clear-view")} << true << 100;
    // One dash before a long name must mean the same as two, not a row of one-letter options.
    QTest::newRow("-clear-view, with a language") << QStringList {QStringLiteral("--language"), QStringLiteral("uk"),
        QStringLiteral("-clear-view")} << true << 100;
    QTest::newRow("a language alone") << QStringList {QStringLiteral("--language=en")} << false << 100;
    QTest::newRow("--zoom 200") << QStringList {QStringLiteral("--zoom"), QStringLiteral("200")} << false << 200;
    // 300 is the upper end of the range and still accepted.
    QTest::newRow("--zoom=300 and the clear view")
        << QStringList {QStringLiteral("--zoom=300"), QStringLiteral("--clear-view")} << true << 300;
    // 160 must come back as 160, not rounded to a neighbouring step.
    QTest::newRow("--zoom between the steps")
        << QStringList {QStringLiteral("-zoom"), QStringLiteral("160")} << false << 160;
}

// The window starts in the clear view, or larger, when the command line
// asks for it.
void TestCommandLine::choosesTheView()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, clearView);
    QFETCH(int, zoom);
    // The program's name goes first, as in argv; without it the first real argument would stand in
    // its place.
    const CommandLine read = ReadCommandLine(QStringList {QStringLiteral("zorvik")} + arguments);
    // Checked first, since the view matters only when the window is going to open.
    QCOMPARE(read.action, CommandLine::Action::Run);
    QCOMPARE(read.clearView, clearView);
    QCOMPARE(read.zoom, zoom);
}

#include "tst_commandline.moc"
