// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerRows.h"
#include "GradeRows.h"
#include "Trainer.h"

#include <algorithm>

using namespace std::chrono_literals;

// Drives the trainer window through its two drills, BIN/HEX (Button2, Timer1) and U2 (bbCheck,
// Timer2), and checks scores, grades, answer colours and pause lengths. Each test builds its own
// Trainer, pins the numbers to be drawn, enters answers, clicks the check button and reads the
// labels and timer back. Numbers must be pinned before the action that draws them. The metatype
// declaration lets pause lengths be table columns.
Q_DECLARE_METATYPE(std::chrono::milliseconds)

namespace {

// Label colours after a check: navy for right bits, black for a right hex answer, yellow for a
// right decimal one, and red for a wrong answer of either drill.
const QColor Navy(0, 0, 128);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);

} // namespace

class TestChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once per row of its _data partner, matched by name, so the two must be
    // renamed together.
    void windowShowsTheGrade_data();
    void windowShowsTheGrade();
    void hexAnswer_data();
    void hexAnswer();
    void binHexPause_data();
    void binHexPause();
    void u2Decimal_data();
    void u2Decimal();
    void u2Pause_data();
    void u2Pause();
    void tenWrongChecksReachAGrade();
    void rightPupilEarnsBonusPoints();
    void repeatedRightCheckLeavesThePauseRunning();
    void repeatedWrongCheckStartsThePauseAgain();
};

void TestChecks::windowShowsTheGrade_data()
{
    QTest::addColumn<int>("earned");
    QTest::addColumn<int>("possible");
    QTest::addColumn<QString>("grade");

    for (const GradeRow &row : GradeRows) {
        // The check that brings the points possible to a multiple of ten
        // earns a bonus point, so no check ends on none earned there.
        if (row.possible % 10 == 0 && row.earned == 0)
            continue;
        QTest::newRow(row.name) << row.earned << row.possible << QString::fromLatin1(row.grade);
    }
}

void TestChecks::windowShowsTheGrade()
{
    QFETCH(int, earned);
    QFETCH(int, possible);
    QFETCH(QString, grade);

    // One real check on each drill ends on the row's counters: it adds two
    // points possible, a bonus point at a multiple of ten, and the points
    // of its answers, right bits first.
    const int bonus = possible % 10 == 0 ? 1 : 0;
    // The check can add at most two points for answers, so the rest must already be in the
    // counters. For 22/20 the bonus is 1 and points is 2, so the counters start at 19 earned of 18
    // possible, and the check adds 2 + 1 and 2.
    const int points = std::min(2, earned - bonus);
    Trainer trainer;
    QVERIFY(trainer.start(0xA5, -5, 100));
    // Both drills get the same starting counters, so the same expected score and grade serve for
    // both pages below.
    DrillProbe::SetCounters(
        *trainer.form, possible - 2, earned - bonus - points, possible - 2, earned - bonus - points);
    const QString score = QStringLiteral("Wynik: %1/%2").arg(earned).arg(possible);

    // The window opens on "U2": -5 to write, 100 to read.
    if (points >= 1)
        trainer.clickPattern(9, QStringLiteral("11111011"));
    // With one point only the bits are right; the field is left empty, which counts as a wrong
    // answer for 100.
    trainer.type("edU2V", points == 2 ? QStringLiteral("100") : QString());
    trainer.click("bbCheck");
    QCOMPARE(trainer.text("Label11"), score);
    QCOMPARE(trainer.text("lbOcena1"), grade);
    QCOMPARE(trainer.text("lbOcena3"), grade);

    // Leaving the page draws its tasks again; 165 is 0xA5.
    trainer.showPage("TabSheet1");
    if (points >= 1)
        trainer.clickPattern(1, QStringLiteral("10100101"));
    trainer.type("edHEX", points == 2 ? QStringLiteral("A5") : QString());
    trainer.click("Button2");
    QCOMPARE(trainer.text("Label2"), score);
    QCOMPARE(trainer.text("lbOcena"), grade);
    QCOMPARE(trainer.text("lbOcena2"), grade);
    QCOMPARE(trainer.draws.overdrawn, 0);
}

void TestChecks::hexAnswer_data()
{
    // The rows come from a shared table, which has to supply the four columns fetched by
    // hexAnswer.
    HexAnswerTable();
}

void TestChecks::hexAnswer()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, writtenBack);
    QFETCH(bool, right);

    Trainer trainer;
    QVERIFY(trainer.start(number));
    trainer.showPage("TabSheet1");
    // The bits are right in each row, so the score, colour and pause below depend on the hex
    // answer alone.
    trainer.clickPattern(1, QString::fromStdString(TForm1::Dec2Bin(number)));
    trainer.type("edHEX", typed);
    trainer.click("Button2");

    // The check may rewrite the typed text, so the field is compared with its own column rather
    // than with what was typed.
    QCOMPARE(trainer.child<QLineEdit>("edHEX")->text(), writtenBack);
    QCOMPARE(trainer.text("Label6"), QString::fromStdString(trainer.probe().FH()));
    QVERIFY(trainer.shown("Label6"));
    QCOMPARE(trainer.colour("Label6"), right ? Black : Red);
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: %1/2").arg(right ? 2 : 1));
    QCOMPARE(trainer.timer("Timer1")->interval(), right ? 3000ms : 25000ms);
}

void TestChecks::binHexPause_data()
{
    QTest::addColumn<bool>("bitsRight");
    QTest::addColumn<bool>("hexRight");
    QTest::addColumn<std::chrono::milliseconds>("pause");

    QTest::newRow("both right") << true << true << 3000ms;
    // One wrong answer of the two is enough for the long pause in this drill; the U2 drill
    // differs.
    QTest::newRow("hex wrong") << true << false << 25000ms;
    QTest::newRow("bits wrong") << false << true << 25000ms;
    QTest::newRow("both wrong") << false << false << 25000ms;
}

void TestChecks::binHexPause()
{
    QFETCH(bool, bitsRight);
    QFETCH(bool, hexRight);
    QFETCH(std::chrono::milliseconds, pause);

    Trainer trainer;
    QVERIFY(trainer.start(0xA5));
    trainer.showPage("TabSheet1");
    // The wrong pattern differs from 0xA5 in the last bit only, so a nearly right answer must
    // still count as wrong.
    trainer.clickPattern(1, bitsRight ? QStringLiteral("10100101") : QStringLiteral("10100100"));
    // The right answer is typed in lower case, so this also covers case; the wrong one has the
    // digits swapped.
    trainer.type("edHEX", hexRight ? QStringLiteral("a5") : QStringLiteral("5a"));
    trainer.click("Button2");

    QCOMPARE(trainer.text("Label5"), QStringLiteral("10100101"));
    QVERIFY(trainer.shown("Label5"));
    QCOMPARE(trainer.colour("Label5"), bitsRight ? Navy : Red);
    QCOMPARE(trainer.colour("Label6"), hexRight ? Black : Red);
    QCOMPARE(trainer.probe().FC(), int(bitsRight) + int(hexRight));
    QVERIFY(trainer.timer("Timer1")->enabled());
    QCOMPARE(trainer.timer("Timer1")->interval(), pause);
    // The label after a first check is the same in all four rows, as it follows the points
    // possible and not the points earned.
    QCOMPARE(trainer.text("lbOcena"), QStringLiteral("-9-"));
}

void TestChecks::u2Decimal_data()
{
    DecimalAnswerTable();
}

void TestChecks::u2Decimal()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(bool, right);

    Trainer trainer;
    // The bits task is 0, which the untouched pattern already answers. That gives one sure point,
    // and the second depends on the typed decimal.
    QVERIFY(trainer.start(0, 0, number));
    trainer.type("edU2V", typed);
    trainer.click("bbCheck");

    // Compared trimmed, never rewritten.
    QCOMPARE(trainer.child<QLineEdit>("edU2V")->text(), typed);
    QCOMPARE(trainer.text("lbDec_"), QString::number(number));
    QVERIFY(trainer.shown("lbDec_"));
    QCOMPARE(trainer.colour("lbDec_"), right ? Yellow : Red);
    QCOMPARE(trainer.probe().FL(), 1 + int(right));
    // The bits (0 for 0) were right, so only the short pause.
    QCOMPARE(trainer.timer("Timer2")->interval(), 3000ms);
}

void TestChecks::u2Pause_data()
{
    QTest::addColumn<bool>("bitsRight");
    QTest::addColumn<bool>("decimalRight");
    QTest::addColumn<std::chrono::milliseconds>("pause");

    QTest::newRow("both right") << true << true << 3000ms;
    // Only the bits decide the pause in this drill: a wrong decimal answer costs its point but
    // keeps the three seconds.
    QTest::newRow("decimal wrong") << true << false << 3000ms;
    QTest::newRow("bits wrong") << false << true << 25000ms;
    QTest::newRow("both wrong") << false << false << 25000ms;
}

void TestChecks::u2Pause()
{
    QFETCH(bool, bitsRight);
    QFETCH(bool, decimalRight);
    QFETCH(std::chrono::milliseconds, pause);

    Trainer trainer;
    QVERIFY(trainer.start(0, -5, 100));
    // The wrong pattern is plain 5, the answer of a pupil who overlooks the minus sign.
    trainer.clickPattern(9, bitsRight ? QStringLiteral("11111011") : QStringLiteral("00000101"));
    // The pupil's pattern is readable before the check, leftmost digit first, which also confirms
    // that the clicks landed on the intended bits.
    QCOMPARE(trainer.text("lbU2_MY"), bitsRight ? QStringLiteral("11111011") : QStringLiteral("00000101"));
    trainer.type("edU2V", decimalRight ? QStringLiteral("100") : QStringLiteral("-100"));
    trainer.click("bbCheck");

    QCOMPARE(trainer.text("lbU2_OK"), QStringLiteral("11111011"));
    QVERIFY(trainer.shown("lbU2_OK"));
    QCOMPARE(trainer.colour("lbU2_OK"), bitsRight ? Navy : Red);
    QCOMPARE(trainer.colour("lbDec_"), decimalRight ? Yellow : Red);
    // One check makes two points possible, and each right answer earns one independently of the
    // other.
    QCOMPARE(trainer.text("Label11"), QStringLiteral("Wynik: %1/2").arg(int(bitsRight) + int(decimalRight)));
    QVERIFY(trainer.timer("Timer2")->enabled());
    QCOMPARE(trainer.timer("Timer2")->interval(), pause);
}

void TestChecks::tenWrongChecksReachAGrade()
{
    Trainer trainer;
    // Both answers stay wrong throughout: the untouched bits stand for 0, not 3, and the field
    // says 4. No new task is drawn between the checks, so one setup serves all ten.
    QVERIFY(trainer.start(0, 3, 3));
    trainer.type("edU2V", QStringLiteral("4"));

    // The label counts down the checks left until a grade appears at 20 points possible, the tenth
    // check.
    const QStringList grades {QStringLiteral("-9-"), QStringLiteral("-8-"), QStringLiteral("-7-"),
        QStringLiteral("-6-"), QStringLiteral("-5-"), QStringLiteral("-4-"), QStringLiteral("-3-"),
        QStringLiteral("-2-"), QStringLiteral("-1-"), QStringLiteral("ndst")};
    // The points here are bonuses alone: one at check 5 (10 possible) and one at check 10 (20
    // possible), so even a pupil with no right answer ends on 2/20.
    const QList<int> earned {0, 0, 0, 0, 1, 1, 1, 1, 1, 2};
    for (int check = 1; check <= 10; ++check) {
        trainer.click("bbCheck");
        QCOMPARE(trainer.text("Label11"), QStringLiteral("Wynik: %1/%2").arg(earned[check - 1]).arg(2 * check));
        QCOMPARE(trainer.text("lbOcena1"), grades[check - 1]);
    }
    // The BIN/HEX drill has its own counters.
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: 0"));
    QCOMPARE(trainer.text("lbOcena"), QStringLiteral("nn"));
}

void TestChecks::rightPupilEarnsBonusPoints()
{
    Trainer trainer;
    // These numbers must equal the first entries of the two lists below, since they are the first
    // tasks on show.
    QVERIFY(trainer.start(7, -1, 64));
    const QList<int> binHex {7, 200, 0, 255, 16, 1, 128, 77, 3, 90};
    // Read in pairs: the even index is the number to write in bits, the odd one the number to
    // read. Task 3, for example, uses 5 and -5.
    const QList<int> u2 {-1, 64, 0, 0, 120, -120, 5, -5, 100, 1, -64, 9, 33, -33, -2, 2, 17, -17, 119, -119};

    trainer.showPage("TabSheet1");
    for (int task = 0; task < 10; ++task) {
        trainer.clickPattern(1, QString::fromStdString(TForm1::Dec2Bin(binHex[task])));
        trainer.type("edHEX", QString::number(binHex[task], 16));
        // Return in the answer field must work like the check button; the U2 loop below does the
        // same with the keypad's Enter.
        QTest::keyClick(trainer.child("edHEX"), Qt::Key_Return);
        QCOMPARE(trainer.timer("Timer1")->interval(), 3000ms);
        // The next number has to be queued before the timeout, because the timeout draws the next
        // task. The last pass has no successor in the list, so it queues a 0.
        if (task + 1 < binHex.size())
            trainer.draws.binHex(binHex[task + 1]);
        else
            trainer.draws.binHex(0);
        // Emitting the signal by hand ends the pause at once instead of waiting three real seconds
        // per task.
        Q_EMIT trainer.timer("Timer1")->timeout();
    }
    // Ten checks with both answers right give 20 points, and the bonuses at 10 and 20 possible add
    // two more, so earned can exceed possible.
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: 22/20"));
    QCOMPARE(trainer.text("lbOcena"), QStringLiteral("cel"));

    // Every page change draws new U2 tasks; pin the ones the last change made.
    trainer.showPage("TabSheet2", u2[0], u2[1]);
    for (int task = 0; task < 10; ++task) {
        trainer.clickPattern(9, QString::fromStdString(TForm1::U22Bin(u2[2 * task])));
        trainer.type("edU2V", QString::number(u2[2 * task + 1]));
        QTest::keyClick(trainer.child("edU2V"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(trainer.timer("Timer2")->interval(), 3000ms);
        // Two numbers are queued per task, the bits number first and the decimal one second,
        // matching the order in which the next pass uses them.
        trainer.draws.u2(task + 1 < 10 ? u2[2 * task + 2] : 0);
        trainer.draws.u2(task + 1 < 10 ? u2[2 * task + 3] : 0);
        Q_EMIT trainer.timer("Timer2")->timeout();
    }
    QCOMPARE(trainer.text("Label11"), QStringLiteral("Wynik: 22/20"));
    QCOMPARE(trainer.text("lbOcena1"), QStringLiteral("cel"));
    QCOMPARE(trainer.draws.overdrawn, 0);
}

void TestChecks::repeatedRightCheckLeavesThePauseRunning()
{
    Trainer trainer;
    // With 0 as the number, the untouched bits and hex field already count as right, so a bare
    // click is a fully right check.
    QVERIFY(trainer.start(0, 0, 0));
    trainer.showPage("TabSheet1");
    trainer.click("Button2");
    PauseTimer *timer = trainer.timer("Timer1");
    QVERIFY(timer->enabled());
    // Waits in a running event loop until some of the pause has gone. Without that, a restarted
    // timer could not be told from one left running.
    QTRY_VERIFY(timer->remainingTime() < 2990);
    const int left = timer->remainingTime();

    trainer.click("Button2");
    QVERIFY(timer->enabled());
    QVERIFY2(timer->remainingTime() <= left, "a fully right check repeated must not restart the pause");
    // The second check still scores although it leaves the timer alone: two checks of two points
    // each.
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: 4/4"));

    // On the U2 page a wrong decimal answer keeps the short pause running too.
    trainer.showPage("TabSheet2");
    trainer.click("bbCheck");
    PauseTimer *u2Timer = trainer.timer("Timer2");
    QTRY_VERIFY(u2Timer->remainingTime() < 2990);
    const int u2Left = u2Timer->remainingTime();
    trainer.click("bbCheck");
    QVERIFY(u2Timer->remainingTime() <= u2Left);
}

void TestChecks::repeatedWrongCheckStartsThePauseAgain()
{
    Trainer trainer;
    QVERIFY(trainer.start(1));
    trainer.showPage("TabSheet1");
    PauseTimer *timer = trainer.timer("Timer1");

    trainer.click("Button2");
    QCOMPARE(timer->interval(), 25000ms);
    // Half a second gone, so that a restart still shows however slowly the
    // second click runs under a sanitizer on a busy machine.
    QTRY_VERIFY(timer->remainingTime() < 24500);
    // Sampled just before the second click: a restart puts the remaining time back near 25000,
    // above this value, while a timer left running could only be lower.
    const int left = timer->remainingTime();
    trainer.click("Button2");
    QVERIFY2(timer->remainingTime() > left, "the pause starts again from the new check");
    QCOMPARE(timer->interval(), 25000ms);

    // Now right: the pause becomes the short one, counted from this check.
    trainer.clickPattern(1, QStringLiteral("00000001"));
    trainer.type("edHEX", QStringLiteral("1"));
    trainer.click("Button2");
    QCOMPARE(timer->interval(), 3000ms);
    // The upper bound rules out time left over from the long pause; the lower one shows that the
    // short pause has only just begun.
    QVERIFY(timer->remainingTime() > 2000 && timer->remainingTime() <= 3000);
    // Three checks make six points possible, and only the last one earned its two.
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: 2/6"));

    // A page's "&Next" ends its pause at once.
    trainer.draws.binHex(9);
    // The button draws the next task, so the 9 is queued first and then shows up in Label1 as the
    // new number.
    trainer.click("Button1");
    QVERIFY(!timer->enabled());
    QCOMPARE(trainer.text("Label1"), QStringLiteral("9"));
}

// Unlike the bit tests, these need an application object, because they use widgets, key events and
// running timers.
QTEST_MAIN(TestChecks)
#include "tst_checks.moc"
