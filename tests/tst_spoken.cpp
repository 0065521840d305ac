// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil who listens hears: the texts made to be spoken, in Polish
// and in English, and the window saying them at the right moments, whatever
// has the focus.
#include "Language.h"
#include "Trainer.h"
#include "uSpoken.h"

#include <QAccessible>
#include <QSignalSpy>

using namespace std::string_literals;

// Tests spoken feedback at two levels. The table-driven tests call the text functions directly,
// with a Language object set up first to choose the wording. The window tests drive a Trainer,
// queue the numbers it will draw, and watch the announced signal of its Announcer with a spy while
// pages, keys, buttons and timers are worked. Numbers have to be queued before the step that draws
// them, in the order they are drawn. Counting the signals matters as much as their text, since a
// message said twice or at the wrong moment is a failure too.
Q_DECLARE_METATYPE(std::string)

namespace {

const QStringList Polish {QStringLiteral("pl")};
const QStringList English {QStringLiteral("en")};

// Anything but "en" gives Polish, so a mistyped language in a row would run as a Polish one.
QStringList LanguageOf(const QString &name)
{
    return name == QLatin1String("en") ? English : Polish;
}

Announcer *AnnouncerOf(const Trainer &trainer)
{
    auto *announcer = trainer.form->findChild<Announcer *>();
    // Callers use the pointer without a check of their own. qFatal ends the whole run here instead
    // of letting a null pointer reach a spy.
    if (!announcer)
        qFatal("the window has no announcer");
    return announcer;
}

} // namespace

class TestSpoken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checks_data();
    void checks();
    void tasks_data();
    void tasks();
    void standing_data();
    void standing();
    void results();

    void windowSaysTheTaskOnActivationAndOnEveryPage();
    void windowSaysEachCheckAndTheNextTask();
    void taskOfAnotherPageIsNotSaid();
    void repeatKeySaysTheTaskAndTheLastResult();
    void announcerChangesNothingOnScreen();
};

void TestSpoken::checks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("u2");
    QTest::addColumn<bool>("bitsRight");
    QTest::addColumn<std::string>("bits");
    QTest::addColumn<bool>("answerRight");
    QTest::addColumn<std::string>("answer");
    QTest::addColumn<int>("earnedBefore");
    QTest::addColumn<int>("possibleBefore");
    QTest::addColumn<int>("earned");
    QTest::addColumn<int>("possible");
    // The rows stream plain literals into this column. Qt Test stores them as QString decoded from
    // UTF-8, which the Polish letters need.
    QTest::addColumn<QString>("message");

    // The bits and hexadecimal digits are spelled one by one: read as a
    // whole, "00101010" is a number in the millions.
    QTest::newRow("pl first check fully right")
        << "pl" << false << true << "00101010"s << true << "2A"s << 0 << 0 << 2 << 2 << "Dobrze, 2 z 2, do oceny 9.";
    QTest::newRow("en first check fully right") << "en" << false << true << "00101010"s << true << "2A"s << 0 << 0 << 2
                                                << 2 << "Right, 2 of 2, 9 checks to a grade.";
    QTest::newRow("pl wrong bits say the right ones")
        << "pl" << false << false << "00101010"s << true << "2A"s << 0 << 0 << 1 << 2
        << "Bity źle, poprawne 0 0 1 0 1 0 1 0. HEX dobrze. Wynik 1 z 2, do oceny 9.";
    QTest::newRow("pl wrong hex says the right digits")
        << "pl" << false << true << "00101010"s << false << "2A"s << 0 << 0 << 1 << 2
        << "Bity dobrze. HEX źle, poprawnie 2 A. Wynik 1 z 2, do oceny 9.";
    QTest::newRow("en 255 all wrong") << "en" << false << false << "11111111"s << false << "FF"s << 0 << 0 << 0 << 2
                                      << "Bits wrong, the right bits are 1 1 1 1 1 1 1 1. Hex wrong, the right hex "
                                         "is F F. Score 0 of 2, 9 checks to a grade.";
    QTest::newRow("pl 0 all wrong") << "pl" << false << false << "00000000"s << false << "00"s << 0 << 0 << 0 << 2
                                    << "Bity źle, poprawne 0 0 0 0 0 0 0 0. HEX źle, poprawnie 0 0. Wynik 0 z 2, "
                                       "do oceny 9.";
    // A right check gives 2 points and the fifth adds 1, so 8 becomes 11 of 10. Earned may exceed
    // possible, and the text says it as it is. Ten points are five checks, so 10 - 5 = 5 are left.
    QTest::newRow("pl fifth check with its bonus") << "pl" << false << true << "00000001"s << true << "01"s << 8 << 8
                                                   << 11 << 10 << "Dobrze, 11 z 10, do oceny 5.";
    // 18 points are nine checks, which leaves exactly one, and English must then say "1 check" and
    // not "1 checks".
    QTest::newRow("en one check left is singular") << "en" << false << true << "00000001"s << true << "01"s << 16 << 16
                                                   << 18 << 18 << "Right, 18 of 18, 1 check to a grade.";
    QTest::newRow("pl tenth check brings the first grade")
        << "pl" << false << true << "00000001"s << true << "01"s << 18 << 18 << 21 << 20
        << "Dobrze, 21 z 20, ocena celujący.";
    QTest::newRow("en tenth check brings the first grade")
        << "en" << false << true << "00000001"s << true << "01"s << 18 << 18 << 21 << 20
        << "Right, 21 of 20, grade excellent.";
    // Said when it came; a right check that keeps it says only the score.
    QTest::newRow("pl unchanged grade is left out of a right check")
        << "pl" << false << true << "00000001"s << true << "01"s << 21 << 20 << 23 << 22 << "Dobrze, 23 z 22.";
    // 18 of 24 is 75 percent, just short of the 76 that "dobry" needs, and 20 of 26 is about 77
    // percent. The text needs both scores, before and after, to see that the grade moved.
    QTest::newRow("pl a right check that raises the grade says it")
        << "pl" << false << true << "00000001"s << true << "01"s << 18 << 24 << 20 << 26
        << "Dobrze, 20 z 26, ocena dobry.";
    // 20 of 22 and 21 of 24 both lie between 84 and 98 percent, so the grade stays the same. It is
    // said all the same, because the check was not fully right.
    QTest::newRow("pl a wrong check always says the grade")
        << "pl" << true << false << "10010111"s << true << "-105"s << 20 << 22 << 21 << 24
        << "Bity źle, poprawne 1 0 0 1 0 1 1 1. Liczba dobrze. Wynik 21 z 24, ocena bardzo dobry.";
    QTest::newRow("pl u2 wrong negative number")
        << "pl" << true << true << "11111011"s << false << "-105"s << 0 << 0 << 1 << 2
        << "Bity dobrze. Liczba źle, poprawnie -105. Wynik 1 z 2, do oceny 9.";
    QTest::newRow("en u2 wrong negative number")
        << "en" << true << true << "11111011"s << false << "-105"s << 0 << 0 << 1 << 2
        << "Bits right. Number wrong, the right number is -105. Score 1 of 2, 9 checks to a grade.";
    QTest::newRow("en u2 fully right") << "en" << true << true << "10000000"s << true << "0"s << 0 << 0 << 2 << 2
                                       << "Right, 2 of 2, 9 checks to a grade.";
}

void TestSpoken::checks()
{
    QFETCH(QString, language);
    QFETCH(bool, u2);
    QFETCH(bool, bitsRight);
    QFETCH(std::string, bits);
    QFETCH(bool, answerRight);
    QFETCH(std::string, answer);
    QFETCH(int, earnedBefore);
    QFETCH(int, possibleBefore);
    QFETCH(int, earned);
    QFETCH(int, possible);
    QFETCH(QString, message);

    // The object has to be in place before the text is made and must live until the comparison is
    // done, so it is a named local and not a temporary.
    const Language window(LanguageOf(language));
    const CheckHalf bitsHalf {bitsRight, bits};
    const CheckHalf answerHalf {answerRight, answer};
    const Score before {earnedBefore, possibleBefore};
    const Score after {earned, possible};
    QCOMPARE(u2 ? SpokenU2Check(bitsHalf, answerHalf, before, after)
                : SpokenBinHexCheck(bitsHalf, answerHalf, before, after),
        message);
}

void TestSpoken::tasks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("u2");
    // The number is text because SpokenU2Task takes it that way. A BIN HEX row is turned back into
    // an int in the test and its pattern plays no part.
    QTest::addColumn<std::string>("number");
    QTest::addColumn<std::string>("pattern");
    QTest::addColumn<QString>("message");

    QTest::newRow("pl bin hex 0") << "pl" << false << "0"s
                                  << ""s
                                  << "Zapisz dwójkowo i szesnastkowo liczbę 0.";
    QTest::newRow("en bin hex 255") << "en" << false << "255"s
                                    << ""s
                                    << "Write 255 in binary and in hexadecimal.";
    QTest::newRow("pl u2 negative") << "pl" << true << "-105"s
                                    << "01111000"s
                                    << "Zapisz w kodzie U2 liczbę -105. Odczytaj zapis 0 1 1 1 1 0 0 0.";
    QTest::newRow("en u2 negative pattern") << "en" << true << "0"s
                                            << "10001000"s
                                            << "Write 0 in U2. Read the pattern 1 0 0 0 1 0 0 0.";
}

void TestSpoken::tasks()
{
    QFETCH(QString, language);
    QFETCH(bool, u2);
    QFETCH(std::string, number);
    QFETCH(std::string, pattern);
    QFETCH(QString, message);

    const Language window(LanguageOf(language));
    QCOMPARE(u2 ? SpokenU2Task(number, pattern) : SpokenBinHexTask(std::stoi(number)), message);
}

void TestSpoken::standing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("earned");
    QTest::addColumn<int>("possible");
    QTest::addColumn<QString>("standing");

    QTest::newRow("pl no check yet") << "pl" << 0 << 0 << "do oceny 10";
    QTest::newRow("en no check yet") << "en" << 0 << 0 << "10 checks to a grade";
    // Each grade by its full name, at the lowest score that reaches it.
    const char *const polish[]
        = {"niedostateczny", "dopuszczający", "dostateczny", "dobry", "bardzo dobry", "celujący"};
    const char *const english[] = {"fail", "pass", "fair", "good", "very good", "excellent"};
    // With 100 points possible, the earned points are the percentage, so these are the lower
    // limits of the six grades, in the same order as both name lists. One index serves all three
    // arrays.
    const int earned[] = {0, 40, 51, 76, 84, 98};
    for (int grade = 0; grade < 6; ++grade) {
        QTest::addRow("pl %s", english[grade])
            << "pl" << earned[grade] << 100 << QStringLiteral("ocena %1").arg(QString::fromUtf8(polish[grade]));
        QTest::addRow("en %s", english[grade])
            << "en" << earned[grade] << 100 << QStringLiteral("grade %1").arg(QLatin1String(english[grade]));
    }
}

void TestSpoken::standing()
{
    QFETCH(QString, language);
    QFETCH(int, earned);
    QFETCH(int, possible);
    QFETCH(QString, standing);

    const Language window(LanguageOf(language));
    QCOMPARE(SpokenStanding({earned, possible}), standing);
}

void TestSpoken::results()
{
    {
        // The inner block ends the Polish Language before the English one is made, so the two do
        // not overlap.
        const Language window(Polish);
        QCOMPARE(SpokenResults({21, 20}, {4, 6}), QStringLiteral("Wyniki. BIN HEX: ocena celujący. U2: do oceny 7."));
    }
    const Language window(English);
    // No check yet leaves all ten for BIN HEX. 10 of 22 is about 45 percent, between 40 and 51,
    // hence "pass". Each drill's standing is worked out from its own score.
    QCOMPARE(
        SpokenResults({0, 0}, {10, 22}), QStringLiteral("Results. BIN HEX: 10 checks to a grade. U2: grade pass."));
}

void TestSpoken::windowSaysTheTaskOnActivationAndOnEveryPage()
{
    const Language window(Polish);
    Trainer trainer;
    // The queue is filled before the window is built and activated, since opening it already
    // draws. Of the two U2 numbers, the first is the one to write and the second becomes the
    // pattern to read.
    trainer.draws.binHex(42);
    trainer.draws.u2(-5);
    trainer.draws.u2(7);
    trainer.build();
    // The spy needs the built form to find the announcer, and has to listen before activation,
    // because the first task is said during it.
    QSignalSpy said(AnnouncerOf(trainer), &Announcer::announced);
    QVERIFY(trainer.activate());

    // The window opens on the page U2.
    QCOMPARE(said.count(), 1);
    // takeFirst removes the signal it returns, so the count for the next step starts from zero
    // again.
    QCOMPARE(said.takeFirst().at(0).toString(),
        QStringLiteral("Zapisz w kodzie U2 liczbę -5. Odczytaj zapis 0 0 0 0 0 1 1 1."));

    // Each page change draws new U2 tasks, said only on their page.
    trainer.clickTab("TabSheet1", 1, 2);
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.takeFirst().at(0).toString(), QStringLiteral("Zapisz dwójkowo i szesnastkowo liczbę 42."));

    trainer.clickTab("TabSheet3", 3, 4);
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.takeFirst().at(0).toString(), QStringLiteral("Wyniki. BIN HEX: do oceny 10. U2: do oceny 10."));

    // The two ends of the U2 range are used here: -120 is said as a number, and 120 is read as
    // 01111000, which is 64 + 32 + 16 + 8.
    trainer.clickTab("TabSheet2", -120, 120);
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.takeFirst().at(0).toString(),
        QStringLiteral("Zapisz w kodzie U2 liczbę -120. Odczytaj zapis 0 1 1 1 1 0 0 0."));
    // An empty queue shows that every queued number was drawn, so no step took fewer than
    // expected.
    QVERIFY(trainer.draws.values.empty());
}

void TestSpoken::windowSaysEachCheckAndTheNextTask()
{
    const Language window(English);
    Trainer trainer;
    QVERIFY(trainer.start(42, -5, 7));
    QSignalSpy said(AnnouncerOf(trainer), &Announcer::announced);

    // BIN HEX: a fully right check by Enter, then the next task by itself.
    trainer.showPage(QStringLiteral("TabSheet1"));
    // Changing the page says that page's task. Clearing the spy keeps it out of the counts for the
    // check that follows.
    said.clear();
    trainer.clickPattern(1, QStringLiteral("00101010"));
    // 42 is 2A in hexadecimal, and the lower-case letter must still count as right.
    trainer.type("edHEX", QStringLiteral("2a"));
    QTest::keyClick(trainer.child<QLineEdit>(QStringLiteral("edHEX")), Qt::Key_Return);
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.takeFirst().at(0).toString(), QStringLiteral("Right, 2 of 2, 9 checks to a grade."));
    // The next number is queued before the timeout, as the handler draws it at once. Emitting the
    // signal by hand ends the pause without waiting for it.
    trainer.draws.binHex(200);
    Q_EMIT trainer.timer("Timer1")->timeout();
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.takeFirst().at(0).toString(), QStringLiteral("Write 200 in binary and in hexadecimal."));

    // U2: a wrong check by the button; Next brings new tasks at once.
    trainer.showPage(QStringLiteral("TabSheet2"), -1, -2);
    said.clear();
    // No bit is set and -3 is not -2, so both halves are wrong. The bits are judged against -1,
    // which is 11111111, and the typed number against -2.
    trainer.type("edU2V", QStringLiteral("-3"));
    trainer.click("bbCheck");
    QCOMPARE(said.count(), 1);
    // The score reads 0 of 2 although BIN HEX already stands at 2 of 2: the drills are scored
    // apart.
    QCOMPARE(said.takeFirst().at(0).toString(),
        QStringLiteral("Bits wrong, the right bits are 1 1 1 1 1 1 1 1. Number wrong, the right number is -2. Score 0 "
                       "of 2, 9 checks to a grade."));
    trainer.draws.u2(5);
    trainer.draws.u2(6);
    trainer.click("Button4");
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.takeFirst().at(0).toString(), QStringLiteral("Write 5 in U2. Read the pattern 0 0 0 0 0 1 1 0."));
    QVERIFY(trainer.draws.values.empty());
}

void TestSpoken::taskOfAnotherPageIsNotSaid()
{
    const Language window(Polish);
    Trainer trainer;
    QVERIFY(trainer.start(42, -5, 7));
    trainer.showPage(QStringLiteral("TabSheet1"));
    trainer.click("Button2");
    trainer.showPage(QStringLiteral("TabSheet2"), 1, 2);
    // The spy is made after the check and the page changes, so what they say is not recorded and a
    // count of 0 speaks for the timeout alone.
    QSignalSpy said(AnnouncerOf(trainer), &Announcer::announced);

    // The BIN HEX pause ends while the pupil works on U2: the new number is
    // there when the pupil comes back, and is said then.
    trainer.draws.binHex(9);
    Q_EMIT trainer.timer("Timer1")->timeout();
    // The label proves that the timeout did draw the new number. Without this, silence could also
    // mean that nothing happened.
    QCOMPARE(trainer.text("Label1"), QStringLiteral("9"));
    QCOMPARE(said.count(), 0);
}

void TestSpoken::repeatKeySaysTheTaskAndTheLastResult()
{
    const Language window(Polish);
    Trainer trainer;
    QVERIFY(trainer.start(42, -5, 7));
    QSignalSpy said(AnnouncerOf(trainer), &Announcer::announced);
    auto *answer = trainer.child<QLineEdit>(QStringLiteral("edU2V"));
    const QString task = QStringLiteral("Zapisz w kodzie U2 liczbę -5. Odczytaj zapis 0 0 0 0 0 1 1 1.");

    // Before a check: the task, from the answer box or from the page tabs.
    answer->setFocus();
    QTest::keyClick(answer, Qt::Key_F2);
    // The tabs receive the key themselves here, which shows that F2 does not depend on the answer
    // box.
    QTest::keyClick(trainer.child(QStringLiteral("PageControl1")), Qt::Key_F2);
    QCOMPARE(said.count(), 2);
    QCOMPARE(said.at(0).at(0).toString(), task);
    QCOMPARE(said.at(1).at(0).toString(), task);
    said.clear();

    // After a check: the task, then the result, until the next task.
    trainer.clickPattern(9, QStringLiteral("11111011"));
    trainer.type("edU2V", QStringLiteral(" 7 "));
    // Key_Enter is the key of the numeric keypad, while the BIN HEX test above presses Key_Return.
    // Both have to start a check. The blanks around the 7 must not make it wrong.
    QTest::keyClick(answer, Qt::Key_Enter);
    QTest::keyClick(answer, Qt::Key_F2);
    QCOMPARE(said.count(), 2);
    // Signal 0 is the result said by the check itself, and signal 1 is the answer to F2: the task
    // and that result joined in one message, so neither cuts off the other.
    QCOMPARE(said.at(1).at(0).toString(), task + QStringLiteral(" Dobrze, 2 z 2, do oceny 9."));
    said.clear();

    trainer.draws.u2(0);
    // This is -120, the lowest U2 number. Its pattern is 10001000, as -128 + 8.
    trainer.draws.u2(-128 + 8);
    Q_EMIT trainer.timer("Timer2")->timeout();
    QTest::keyClick(answer, Qt::Key_F2);
    QCOMPARE(said.count(), 2);
    // Signal 0 is the new task said at the timeout and signal 1 is F2. The old result must be
    // gone, since it would belong to a task no longer on the page.
    QCOMPARE(
        said.at(1).at(0).toString(), QStringLiteral("Zapisz w kodzie U2 liczbę 0. Odczytaj zapis 1 0 0 0 1 0 0 0."));
    // The answer box kept its text: F2 is not typed.
    QCOMPARE(answer->text(), QString());
}

void TestSpoken::announcerChangesNothingOnScreen()
{
    Trainer trainer;
    QVERIFY(trainer.start(42, -5, 7));
    Announcer *announcer = AnnouncerOf(trainer);

    // The widget has to count as visible, because a hidden one is reported to screen readers as
    // invisible. The checks that follow make sure it takes neither focus nor mouse clicks.
    QVERIFY(announcer->isVisible());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QVERIFY(announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Under every other control, and never painted over them.
    const QObjectList children = trainer.form->children();
    // Qt stacks sibling widgets in the order of the child list, later ones on top, so a lower
    // index means it lies beneath the page control.
    QVERIFY(children.indexOf(announcer) < children.indexOf(trainer.child(QStringLiteral("PageControl1"))));
    QVERIFY(!announcer->autoFillBackground());

    // The window is compared pixel by pixel before and after an announcement, so text drawn by the
    // announcer where it can be seen would fail the test.
    const QImage before = trainer.form->grab().toImage();
    announcer->announce(QStringLiteral("test"));
    QCOMPARE(trainer.form->grab().toImage(), before);

    // This is the view a screen reader gets: the role marks the widget as a notification and its
    // name carries the last announced text.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::Notification);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("test"));
    QVERIFY(!spoken->state().invisible);
}

// Unlike the rules test, this one needs a real application object, for the widgets, the focus and
// the key events.
QTEST_MAIN(TestSpoken)
#include "tst_spoken.moc"
