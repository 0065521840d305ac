// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the pupil's language: which translation the desktop's
// languages and the command line choose, the English and Ukrainian windows
// at work, and Qt's own texts in the window's language. Run at a scale
// factor of 1 and again at 2 (see CMakeLists.txt), so that the translated
// texts are seen to fit at both.
#include "Language.h"
#include "Trainer.h"
#include "uCommandLine.h"
#include "uSpoken.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

namespace {

// Checks which language the trainer's window takes and what the pupil then reads in it. The choice
// is tested without a window, as a desktop's language list, with or without a command line, that
// leads to one locale. The other tests mostly hold a Language object for the length of the
// function and open a Trainer after it. Texts are looked up through the translation that object
// brings, so it has to exist before the window is built; declared first, it is also destroyed
// last. Functions ending in _data fill the rows that QFETCH reads in their partners.
const QStringList English {QStringLiteral("en-US"), QStringLiteral("en")};
// A list starts with the full locale and goes on with the bare language, in the order of
// preference.
const QStringList Polish {QStringLiteral("pl-PL"), QStringLiteral("pl")};
const QStringList Ukrainian {QStringLiteral("uk-UA"), QStringLiteral("uk")};

// One text of the program as the translations list it.
struct Message
{
    // Context and source together are the key of a translation, so the same source may stand in
    // several contexts.
    QString context;
    QString source;
    // True for a text that changes with a count; its translation is chosen by a number.
    bool numerus = false;
};

// Every text of the program, from the English translation, which the
// translations test keeps complete; it is compiled into this suite.
QList<Message> ProgramTexts()
{
    QFile file(QStringLiteral(":/sources/zorvik_en.ts"));
    // A file that cannot be opened gives an empty list, which everyUkrainianTextIsUkrainian()
    // turns down by its lower limit on the size.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    // readNextStartElement() also returns false at an end tag, so atEnd() decides when to stop; it
    // is true at the end of the document and after a parse error. Elements at any depth are thus
    // met in one flat walk.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        // The walk also halts at end tags, whose names must not be taken for the start of an
        // element.
        if (!xml.isStartElement())
            continue;
        // The order in the file matters: a name sets the context for the messages after it, a
        // message adds an entry with no source yet, and the source inside it fills the last entry.
        // A source therefore needs a message before it.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.append({context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
        else if (xml.name() == QLatin1String("source"))
            messages.last().source = xml.readElementText();
    }
    return messages;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowLanguage_data();
    void windowLanguage();
    void commandLineChoosesTheLanguage_data();
    void commandLineChoosesTheLanguage();
    void everyUkrainianTextIsUkrainian();
    void countdownPlurals_data();
    void countdownPlurals();
    void scoreLines_data();
    void scoreLines();
    void tenRightChecksAreExcellentOnBothPages();
    void resultsAltLetterKeepsThePage_data();
    void resultsAltLetterKeepsThePage();
    void altLetters_data();
    void altLetters();
    void everyTextFits_data();
    void everyTextFits();
    void qtTextsSpeakTheWindowsLanguage_data();
    void qtTextsSpeakTheWindowsLanguage();
    void qtTextsAreInTheWindowsProgram_data();
    void qtTextsAreInTheWindowsProgram();
};

void TestLanguage::windowLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QLocale::Language>("language");

    // A row writes its list as one string in the order of preference: "de-DE,de,en" becomes three
    // entries, and the first one that has a window language wins.
    const auto row = [](const char *name, const QString &languages, QLocale::Language language) {
        QTest::newRow(name) << languages.split(QLatin1Char(',')) << language;
    };
    // Polish is the language of the source texts and the result when no entry fits. It also counts
    // as a match of its own: "pl,en" has to stop at Polish and not go on to English just because a
    // translation exists for that.
    row("C locale stays Polish", QStringLiteral("C"), QLocale::Polish);
    row("Polish", QStringLiteral("pl-PL,pl"), QLocale::Polish);
    row("English", QStringLiteral("en-US,en"), QLocale::English);
    row("British English falls back to English", QStringLiteral("en-GB"), QLocale::English);
    row("Polish before English wins", QStringLiteral("pl,en"), QLocale::Polish);
    row("English before Polish wins", QStringLiteral("en,pl"), QLocale::English);
    row("German has no translation", QStringLiteral("de-DE,de"), QLocale::Polish);
    row("German, then English", QStringLiteral("de-DE,de,en"), QLocale::English);
    row("Ukrainian", QStringLiteral("uk-UA,uk"), QLocale::Ukrainian);
    row("Russian has no translation, then Ukrainian", QStringLiteral("ru-RU,uk-UA"), QLocale::Ukrainian);
    row("Polish before Ukrainian wins", QStringLiteral("pl-PL,uk-UA"), QLocale::Polish);
    row("nothing at all", QString(), QLocale::Polish);
}

void TestLanguage::windowLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QLocale::Language, language);
    QCOMPARE(WindowLanguage(uiLanguages).language(), language);
}

void TestLanguage::commandLineChoosesTheLanguage_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QStringList>("uiLanguages");
    // QLocale::AnyLanguage: the command line is refused.
    QTest::addColumn<QLocale::Language>("language");

    // The trailing space lets a row append its options. In the row without options the test's
    // split drops the empty part after it.
    const QString program = QStringLiteral("zorvik ");
    QTest::newRow("none: the desktop's") << program << Polish << QLocale::Polish;
    QTest::newRow("Ukrainian on a Polish desktop")
        << program + QStringLiteral("--language uk") << Polish << QLocale::Ukrainian;
    QTest::newRow("with an equals sign") << program + QStringLiteral("--language=uk-UA") << Polish
                                         << QLocale::Ukrainian;
    QTest::newRow("English on a Ukrainian desktop")
        << program + QStringLiteral("--language en") << Ukrainian << QLocale::English;
    QTest::newRow("Polish on an English desktop")
        << program + QStringLiteral("--language pl") << English << QLocale::Polish;
    QTest::newRow("the last choice wins")
        << program + QStringLiteral("--language en --language uk") << Polish << QLocale::Ukrainian;
    QTest::newRow("no translation: refused")
        << program + QStringLiteral("--language de") << English << QLocale::AnyLanguage;
    // A value shaped like a file path has to be refused like any other that names no language.
    QTest::newRow("not a language: refused")
        << program + QStringLiteral("--language=../../zorvik") << Ukrainian << QLocale::AnyLanguage;
    QTest::newRow("no value: refused") << program + QStringLiteral("--language") << Ukrainian << QLocale::AnyLanguage;
    // The single word stands in the place of the program's name, so it is passed over and the
    // Polish desktop decides.
    QTest::newRow("the program's own name is not an option")
        << QStringLiteral("--language=uk") << Polish << QLocale::Polish;
}

void TestLanguage::commandLineChoosesTheLanguage()
{
    QFETCH(QString, arguments);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QLocale::Language, language);
    // The words are split at spaces alone, so a row cannot hold an argument with a space in it.
    const CommandLine commandLine = ReadCommandLine(arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    // A refused command line has an error text but no language to compare, so the row ends here.
    if (language == QLocale::AnyLanguage) {
        QCOMPARE(commandLine.action, CommandLine::Action::Refuse);
        QVERIFY(!commandLine.error.isEmpty());
        return;
    }
    QCOMPARE(commandLine.action, CommandLine::Action::Run);
    // PreferredLanguages() joins the command line's choice with the desktop's list, and
    // WindowLanguage() picks from the result. With "--language uk" on a Polish desktop Ukrainian
    // must come out, so the choice has to outrank the list.
    QCOMPARE(WindowLanguage(PreferredLanguages(commandLine.language, uiLanguages)).language(), language);
}

void TestLanguage::everyUkrainianTextIsUkrainian()
{
    // The names the school's subject gives, which every language keeps.
    const QStringList kept {
        QStringLiteral("BIN HEX"), QStringLiteral("U2"), QStringLiteral("&HEX:"), QStringLiteral("-%1-")};
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    const QList<Message> messages = ProgramTexts();
    // An empty list would let the loop below pass without looking at a single text, hence the
    // lower limit.
    QVERIFY(messages.size() > 50);

    const Language language(Ukrainian);
    QStringList untranslated;
    // A text with plural forms needs a count to be translated, here 5; -1 tells translate() that
    // there is none.
    for (const Message &message : messages) {
        // Translations are looked up by the UTF-8 source text; qPrintable
        // would give the local 8-bit encoding, which on Windows is not UTF-8.
        const QString text = QCoreApplication::translate(message.context.toUtf8().constData(),
            message.source.toUtf8().constData(), nullptr, message.numerus ? 5 : -1);
        // The two cases are opposites: a kept text must come back unchanged, while another one
        // needs at least one Cyrillic letter, so a text that falls back to its Polish source is
        // caught. Failures are collected first, so that one run names them together.
        if (kept.contains(message.source) ? text != message.source : !text.contains(cyrillic))
            untranslated.append(message.context + QLatin1String(": ") + message.source + QLatin1String(" -> ") + text);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String("\n"))));
}

void TestLanguage::countdownPlurals_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<int>("checksLeft");
    QTest::addColumn<QString>("spoken");

    // The counts sit at the borders of the plural forms: 1 and 2 in English, and 1, 2, 4 and 5 in
    // Ukrainian. The 10 is the countdown before the first check.
    QTest::newRow("English 1") << English << 1 << QStringLiteral("1 check to a grade");
    QTest::newRow("English 2") << English << 2 << QStringLiteral("2 checks to a grade");
    // Ukrainian counts in three forms: 1; 2 to 4; 5 to 20.
    QTest::newRow("Ukrainian 1") << Ukrainian << 1 << QStringLiteral("ще 1 перевірка");
    QTest::newRow("Ukrainian 2") << Ukrainian << 2 << QStringLiteral("ще 2 перевірки");
    QTest::newRow("Ukrainian 4") << Ukrainian << 4 << QStringLiteral("ще 4 перевірки");
    QTest::newRow("Ukrainian 5") << Ukrainian << 5 << QStringLiteral("ще 5 перевірок");
    QTest::newRow("Ukrainian 10") << Ukrainian << 10 << QStringLiteral("ще 10 перевірок");
}

void TestLanguage::countdownPlurals()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(int, checksLeft);
    QFETCH(QString, spoken);

    // The checks left are turned back into a score: with 4 left, 6 of 10 are done, so 2 * 6 = 12
    // points were possible. With 10 left the score is 0 of 0.
    const Language language(uiLanguages);
    // Two points are possible in each check.
    QCOMPARE(SpokenStanding(Score {0, 2 * (10 - checksLeft)}), spoken);
}

void TestLanguage::scoreLines_data()
{
    QTest::addColumn<bool>("u2");
    QTest::addColumn<bool>("rightBits");
    QTest::addColumn<QString>("score");

    // The typed answer is right in all four rows, so wrong bits cost one of the two points.
    QTest::newRow("BIN HEX, all right") << false << true << QStringLiteral("Score: 2/2");
    QTest::newRow("BIN HEX, bits wrong") << false << false << QStringLiteral("Score: 1/2");
    QTest::newRow("U2, all right") << true << true << QStringLiteral("Score: 2/2");
    QTest::newRow("U2, bits wrong") << true << false << QStringLiteral("Score: 1/2");
}

void TestLanguage::scoreLines()
{
    QFETCH(bool, u2);
    QFETCH(bool, rightBits);
    QFETCH(QString, score);

    const Language language(English);
    Trainer trainer;
    // 10 is 00001010 and 0A; -6 is 11111010.
    QVERIFY(trainer.start(10, -6, 5));
    // Before the first check the two pages word an empty score differently.
    QCOMPARE(trainer.text(u2 ? "Label11" : "Label2"), u2 ? QStringLiteral("Score: 0/-") : QStringLiteral("Score: 0"));
    if (u2) {
        // The number names the first box of the pattern, highest bit first: U2 has CheckBox9 to
        // CheckBox16, BIN HEX CheckBox1 to CheckBox8. The wrong pattern differs in the last bit
        // alone: 11111011 is -5 and 00001011 is 11.
        trainer.clickPattern(9, rightBits ? QStringLiteral("11111010") : QStringLiteral("11111011"));
        trainer.type("edU2V", QStringLiteral("5"));
        trainer.click("bbCheck");
    } else {
        trainer.showPage("TabSheet1");
        trainer.clickPattern(1, rightBits ? QStringLiteral("00001010") : QStringLiteral("00001011"));
        // One lower-case digit is a right answer for 0A, since the check fills it up with a zero
        // and raises its case.
        trainer.type("edHEX", QStringLiteral("a"));
        trainer.click("Button2");
    }
    QCOMPARE(trainer.text(u2 ? "Label11" : "Label2"), score);
    // One check of ten is done, so the countdown stands at 9, whether the bits were right or
    // wrong.
    QCOMPARE(trainer.text(u2 ? "lbOcena1" : "lbOcena"), QStringLiteral("-9-"));
}

void TestLanguage::tenRightChecksAreExcellentOnBothPages()
{
    const Language language(English);
    Trainer trainer;
    // 200 is 11001000, or C8, for BIN HEX; 7 is 00000111, to be written in bits; -7 is to be read
    // back.
    QVERIFY(trainer.start(200, 7, -7));
    // The results page repeats the grades of the drills: lbOcena2 that of BIN HEX in lbOcena,
    // lbOcena3 that of U2 in lbOcena1.
    QCOMPARE(trainer.text("lbOcena2"), QStringLiteral("n/a"));
    QCOMPARE(trainer.text("lbOcena3"), QStringLiteral("n/a"));

    // The same task each time: a repeated right check is still a check.
    for (int check = 0; check < 10; ++check) {
        trainer.clickPattern(9, QStringLiteral("00000111"));
        trainer.type("edU2V", QStringLiteral("-7"));
        trainer.click("bbCheck");
    }
    // The U2 figures are read at the very end, so they have to outlast the page change and the ten
    // checks of the other drill.
    trainer.showPage("TabSheet1");
    for (int check = 0; check < 10; ++check) {
        trainer.clickPattern(1, QStringLiteral("11001000"));
        trainer.type("edHEX", QStringLiteral("C8"));
        trainer.click("Button2");
    }
    // Ten checks make 10 * 2 = 20 points possible, yet 22 earned are expected: the first figure
    // may exceed the second.
    QCOMPARE(trainer.text("Label11"), QStringLiteral("Score: 22/20"));
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Score: 22/20"));
    QCOMPARE(trainer.text("lbOcena1"), QStringLiteral("excellent"));
    QCOMPARE(trainer.text("lbOcena"), QStringLiteral("excellent"));
    QCOMPARE(trainer.text("lbOcena2"), QStringLiteral("excellent"));
    QCOMPARE(trainer.text("lbOcena3"), QStringLiteral("excellent"));
}

void TestLanguage::resultsAltLetterKeepsThePage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("key");

    QTest::newRow("English") << English << QStringLiteral("&Results") << int(Qt::Key_R);
    QTest::newRow("Ukrainian") << Ukrainian << QStringLiteral("Результати (&W)") << int(Qt::Key_W);
}

// An & in a tab's text normally makes QTabBar switch to that tab on Alt and the letter. The
// results tab shows such a letter, and still the key press must leave the pupil on the current
// page.
void TestLanguage::resultsAltLetterKeepsThePage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, caption);
    QFETCH(int, key);

    const Language language(uiLanguages);
    Trainer trainer;
    QVERIFY(trainer.start());
    auto *pages = trainer.child<QTabWidget>("PageControl1");
    QCOMPARE(pages->tabText(2), caption);
    QWidget *before = pages->currentWidget();
    QTest::keyClick(trainer.form.get(), Qt::Key(key), Qt::AltModifier);
    // A tab's shortcut switches at once, so one turn of the event loop shows it.
    QCoreApplication::processEvents();
    QCOMPARE(pages->currentWidget(), before);
}

void TestLanguage::altLetters_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");

    // The control is a button, or the answer box that a caption names. The
    // Ukrainian captions carry the Polish window's Latin letters, which a
    // Latin keyboard layout types; Qt's keyboard handling on X11 and Windows
    // finds the same letters on a Ukrainian layout's keys (the screen-reader
    // lesson presses them there).
    const QString u2 = QStringLiteral("TabSheet2");
    const QString binHex = QStringLiteral("TabSheet1");
    QTest::newRow("English answer") << English << u2 << QStringLiteral("&Answer:") << QStringLiteral("edU2V")
                                    << int(Qt::Key_A);
    QTest::newRow("Ukrainian answer") << Ukrainian << u2 << QStringLiteral("Відп. (&O):") << QStringLiteral("edU2V")
                                      << int(Qt::Key_O);
    QTest::newRow("Ukrainian hex") << Ukrainian << binHex << QStringLiteral("&HEX:") << QStringLiteral("edHEX")
                                   << int(Qt::Key_H);
    QTest::newRow("Ukrainian check, U2") << Ukrainian << u2 << QStringLiteral("ОК (&C)") << QStringLiteral("bbCheck")
                                         << int(Qt::Key_C);
    QTest::newRow("Ukrainian next, U2") << Ukrainian << u2 << QStringLiteral("Далі (&N)") << QStringLiteral("Button4")
                                        << int(Qt::Key_N);
    QTest::newRow("Ukrainian check, BIN HEX")
        << Ukrainian << binHex << QStringLiteral("ОК (&C)") << QStringLiteral("Button2") << int(Qt::Key_C);
    QTest::newRow("Ukrainian next, BIN HEX")
        << Ukrainian << binHex << QStringLiteral("Далі (&N)") << QStringLiteral("Button1") << int(Qt::Key_N);
}

// The caption is compared before the key is pressed, so a wrong text is reported as such and not
// as a key without effect.
void TestLanguage::altLetters()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(QString, control);
    QFETCH(int, key);

    const Language language(uiLanguages);
    Trainer trainer;
    QVERIFY(trainer.start());
    trainer.showPage(page);
    // Only the key's effect counts here, not the tasks that Next draws.
    trainer.draws.unpinnedAllowed = true;
    // The type of the control decides what the key has to do: click a button, or move the focus to
    // an answer box.
    auto *target = trainer.child(qPrintable(control));
    if (auto *button = qobject_cast<QAbstractButton *>(target)) {
        QCOMPARE(button->text(), caption);
        // The spy has to listen before the key is sent, or it could miss the click.
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        QTest::keyClick(trainer.form.get(), Qt::Key(key), Qt::AltModifier);
#ifdef Q_OS_WASM
        // The mnemonic puts the button down, and a timer clicks it a moment
        // later; no timer fires inside a test in Qt 6.4 for WebAssembly
        // without asyncify (see tst_events), so the row ends with the button down.
        QVERIFY(button->isDown());
        QSKIP("the animated click needs a timer, and no timer fires inside a test in Qt 6.4 for WebAssembly");
#endif
        // The mnemonic starts an animated click and returns before clicked is emitted, so the
        // count is polled rather than read once.
        QTRY_COMPARE(pressed.count(), 1);
    } else {
        // An answer box has no caption of its own. The label that has it as buddy carries the
        // text, and the letter marked there moves the focus to the box.
        const QList<QLabel *> labels = trainer.form->findChildren<QLabel *>();
        const auto label = std::find_if(
            labels.begin(), labels.end(), [target](const QLabel *label) { return label->buddy() == target; });
        // The iterator is dereferenced next, so a box without such a label has to end the row
        // here.
        QVERIFY(label != labels.end());
        QCOMPARE((*label)->text(), caption);
        QTest::keyClick(trainer.form.get(), Qt::Key(key), Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), target);
    }
}

void TestLanguage::everyTextFits_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("earned");
    QTest::addColumn<int>("possible");

    // Every grade, the countdown, the placeholder, and the widest score lines.
    for (const auto &[name, languages] : {std::pair {"English", English}, std::pair {"Ukrainian", Ukrainian}}) {
        // The init-captures make plain copies of the structured bindings, which C++17 does not let
        // a lambda capture by name. The same eight states thus run in both languages.
        const auto row
            = [name = name, languages = languages](const char *what, const char *grade, int earned, int possible) {
                  QTest::addRow("%s %s", name, what) << languages << QString::fromLatin1(grade) << earned << possible;
              };
        // The grade is given as its Polish source text and translated in the test. Grade and score
        // are written straight to the labels, so a pair need not be one that the program itself
        // would produce.
        row("fail", "ndst", 0, 20);
        row("pass", "dop", 10, 20);
        row("fair", "dst", 15, 20);
        row("good", "db", 83, 100);
        row("very good", "bdb", 97, 100);
        row("excellent", "cel", 888, 888);
        row("countdown", "-%1-", 1, 10);
        // A negative number of possible points selects the score line from before the first check.
        row("no grade yet", "nn", 0, -1);
    }
}

void TestLanguage::everyTextFits()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, grade);
    QFETCH(int, earned);
    QFETCH(int, possible);

    const Language language(uiLanguages);
    Trainer trainer;
    // -120 takes four characters, as many as a signed byte can need.
    QVERIFY(trainer.start(200, -120, -120));
    QString shown = QCoreApplication::translate("TForm1", qPrintable(grade));
    // The countdown "-%1-" is the same in each language, so a missing translation can be told only
    // for the other grades. Filled in, the countdown reads "-8-".
    if (shown.contains(QLatin1String("%1")))
        shown = shown.arg(8);
    else
        QVERIFY2(shown != grade, "no translation");
    const QString score = possible < 0
        ? QCoreApplication::translate("TForm1", "Wynik: 0/-")
        : QCoreApplication::translate("TForm1", "Wynik: %1/%2").arg(earned).arg(possible);
    // Every expected answer on show, as after a check.
    trainer.type("edU2V", QStringLiteral("-120"));
    trainer.click("bbCheck");
    // Each page change draws the widest U2 tasks again.
    trainer.showPage("TabSheet1", -120, -120);
    // Both checks come before the captions are set, because a check writes to the same labels and
    // would replace the texts under test.
    trainer.click("Button2");
    // The captions are set as the checks set them, so that the grade is
    // centred and copied to the results page as after a check.
    for (const char *label : {"lbOcena", "lbOcena1"})
        trainer.child<AutoSizeLabel>(label)->setCaption(shown);
    for (const char *label : {"Label2", "Label11"})
        trainer.child<AutoSizeLabel>(label)->setCaption(score);

    auto *pages = trainer.child<QTabWidget>("PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
        QWidget *sheet = pages->widget(page);
        // The page is brought to the front and pending events are handled before measuring, so
        // that the geometry read below has settled.
        trainer.showPage(sheet->objectName(), -120, -120);
        QCoreApplication::processEvents();
        for (const auto *label : sheet->findChildren<QLabel *>()) {
            // isVisibleTo() tells whether the label would show once its page does. Hidden and
            // empty labels cannot clip a text or cover one.
            if (!label->isVisibleTo(sheet) || label->text().isEmpty())
                continue;
            // geometry() counts from the parent's corner, so it can be compared with the parent's
            // rect() and with siblings, but not with widgets in another panel.
            const QRect place = label->geometry();
            // The whole text, inside its panel.
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
            QVERIFY2(label->parentWidget()->rect().contains(place), qPrintable(label->objectName()));
            // Direct children share the label's coordinates, while deeper ones are measured from
            // another origin. Buttons and boxes count as neighbours here as well as labels.
            for (const auto *other : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (other == label || !other->isVisibleTo(sheet))
                    continue;
                QVERIFY2(!place.intersects(other->geometry()),
                    qPrintable(label->objectName() + QLatin1String(" overlaps ") + other->objectName()));
            }
        }
        // A button's caption within the room its style leaves for it.
        for (auto *button : sheet->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(sheet) || button->text().isEmpty())
                continue;
            // The style is asked for the room inside the button, because the frame and margins it
            // takes off the width differ from style to style.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // The & marks the shortcut letter and takes no room of its own, so it is removed
            // before measuring: "Далі (&N)" is measured as "Далі (N)".
            const int needed
                = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
            QVERIFY2(needed <= room.width(), qPrintable(button->objectName() + QLatin1String(": ") + button->text()));
        }
    }
    // Every page's tab in view, with no scroll buttons.
    QVERIFY2(pages->tabBar()->sizeHint().width() <= pages->width(), qPrintable(pages->tabText(2)));
    // The division drops half a pixel: in a panel 101 wide, a label 50 wide starts at 51 / 2 = 25.
    // A caption that resized the label without moving it would fail here.
    auto *grade1 = trainer.child("lbOcena");
    QCOMPARE(grade1->x(), (trainer.child("Panel2")->width() - grade1->width()) / 2);
}

void TestLanguage::qtTextsSpeakTheWindowsLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    // Counted from the front starting at 0, or from the back when negative, so -1 is the last
    // item.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");

    // Qt's translations as Debian's qt6-translations-l10n has them. The
    // menu starts with Undo and ends with Select All; Qt 6.4 gives its
    // actions no names.
    QTest::newRow("Polish undo") << Polish << 0 << QStringLiteral("&Cofnij");
    QTest::newRow("Polish select all") << Polish << -1 << QStringLiteral("Zaznacz wszystko");
    QTest::newRow("English undo") << English << 0 << QStringLiteral("&Undo");
    QTest::newRow("Ukrainian undo") << Ukrainian << 0 << QStringLiteral("&Повернути");
    QTest::newRow("Ukrainian select all") << Ukrainian << -1 << QStringLiteral("Виділити все");
}

// QLineEdit builds this menu itself, so its texts come from Qt's own translations and not from the
// program's. The caller owns the menu, hence the unique_ptr.
void TestLanguage::qtTextsSpeakTheWindowsLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(int, position);
    QFETCH(QString, text);

    const Language language(uiLanguages);
    Trainer trainer;
    QVERIFY(trainer.start());
    // The menu a right click on the edit box opens.
    const std::unique_ptr<QMenu> menu(trainer.child<QLineEdit>("edHEX")->createStandardContextMenu());
    const QList<QAction *> items = menu->actions();
    // at() needs an index in range, and with so few items the first and the last would say little
    // about the menu.
    QVERIFY(items.size() > 2);
    // A negative position is added to the size: with 9 items, -1 gives index 8.
    const QAction *item = items.at(position < 0 ? items.size() + position : position);
    // Qt puts the shortcut after a tab.
    QCOMPARE(item->text().section(QLatin1Char('\t'), 0, 0), text);
}

void TestLanguage::qtTextsAreInTheWindowsProgram_data()
{
    // English needs no row, because Qt's own source texts are English.
    QTest::addColumn<QString>("file");
    QTest::newRow("Polish") << QStringLiteral(":/i18n/qtbase_pl.qm");
    QTest::newRow("Ukrainian") << QStringLiteral(":/i18n/qtbase_uk.qm");
}

// This looks only for the files among the program's resources; what Qt's texts say in the window
// is left to qtTextsSpeakTheWindowsLanguage().
void TestLanguage::qtTextsAreInTheWindowsProgram()
{
#ifdef Q_OS_WIN
    QFETCH(QString, file);
    QVERIFY(QFile::exists(file));
#else
    QSKIP("Linux takes Qt's texts from the system's Qt");
#endif
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
