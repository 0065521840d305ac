// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The model that the random sequences are judged by must itself follow the
// rules: their worked examples, checked without any window.
#include "AnswerRows.h"
#include "DrillModel.h"
#include "GradeRows.h"

#include <QTest>

#include <deque>

using namespace drillmodel;

// Checks the window-free model of both drills against worked examples. The first tests call its
// plain functions for grades, texts and rounding; the later ones drive a DrillModel through
// clicks, typing, checks, timers and page changes and read the outcome from state(). Their random
// numbers come from the queue in Pinned, so every task is known. Values must be queued in the
// order the model draws them, before the step that uses them.
class TestDrillModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grade_data();
    void grade();
    void texts();
    void rounding_data();
    void rounding();
    void roadOfOneBinHexTask();
    void pauseRules_data();
    void pauseRules();
    void hexAnswers_data();
    void hexAnswers();
    void u2Answers_data();
    void u2Answers();
    void drawingEarnsNothing();
    void gradeCopies();
    void pageChanges();
    void editBoxLimit();
};

namespace {

// A model whose draws come from a queue, activated, page "U2" on show.
struct Pinned
{
    // Declared before the model, so the queue exists by the time the model can call the function
    // below.
    std::deque<double> draws;
    // The function keeps the address of this object, so a Pinned must not be copied or moved: the
    // copy's model would draw from the old queue.
    DrillModel model {[this] {
                          // An empty queue gives 0.0 instead of failing, which makes further tasks
                          // come out as 0.
                          const double value = draws.empty() ? 0.0 : draws.front();
                          if (!draws.empty())
                              draws.pop_front();
                          return value;
                      },
        Black, 32767};

    // Undoes the scaling of the draw, for numbers from 0 to 255: 32 / 256 = 0.125, and 0.125 * 256
    // = 32.
    void binHex(int number) { draws.push_back(number / 256.0); }
    // A U2 number is a difference of two draws, so two values are queued even for 0. For -5 they
    // are 0 and 5/120, which gives 0 - 5.
    void u2(int number)
    {
        draws.push_back((number > 0 ? number : 0) / 120.0);
        draws.push_back((number < 0 ? -number : 0) / 120.0);
    }

    // The first activation, drawing these tasks.
    void activate(int binHexNumber, int toPattern, int toDecimal)
    {
        // The order in which the first activation draws: swapping these lines would hand the
        // values to the wrong tasks.
        binHex(binHexNumber);
        u2(toPattern);
        u2(toDecimal);
        model.Activate();
    }
};

} // namespace

void TestDrillModel::grade_data()
{
    QTest::addColumn<int>("earned");
    QTest::addColumn<int>("possible");
    QTest::addColumn<QString>("grade");

    // Before the tenth check the grade's place shows the checks still needed.
    QTest::newRow("nine checks to go after the first") << 0 << 2 << QStringLiteral("-9-");
    // 18 possible points are nine checks, which leaves one; the points earned play no part yet.
    QTest::newRow("one check to go after the ninth") << 2 << 18 << QStringLiteral("-1-");
    // The rows from the tenth check on come from a shared table, where a change reaches its other
    // users too.
    for (const GradeRow &row : GradeRows)
        QTest::newRow(row.name) << row.earned << row.possible << QString::fromLatin1(row.grade);
}

void TestDrillModel::grade()
{
    QFETCH(int, earned);
    QFETCH(int, possible);
    QFETCH(QString, grade);
    QCOMPARE(QString::fromStdString(GradeOrCountdown(earned, possible)), grade);
}

void TestDrillModel::texts()
{
    QCOMPARE(BinaryText(5), std::string("00000101"));
    // The cast keeps the low eight bits: -5 becomes 251, and -120 below becomes 136.
    QCOMPARE(BinaryText(static_cast<std::uint8_t>(-5)), std::string("11111011"));
    QCOMPARE(BinaryText(static_cast<std::uint8_t>(-120)), std::string("10001000"));
    QCOMPARE(BinaryText(120), std::string("01111000"));
    QCOMPARE(HexText(10), std::string("0A"));
    QCOMPARE(HexText(0), std::string("00"));
    QCOMPARE(HexText(255), std::string("FF"));
    // The text has seven bytes: "a" and the two-byte letter take one UTF-16 unit each, the
    // four-byte character takes two, so 1 + 1 + 2 = 4.
    QCOMPARE(Utf16Length("a\xC4\x85\xF0\x9F\x98\x80"), std::size_t(4));
}

void TestDrillModel::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qlonglong>("rounded");
    QTest::newRow("half to even below") << 0.5 << 0LL;
    QTest::newRow("half to even above") << 1.5 << 2LL;
    QTest::newRow("255.5 to 256") << 255.5 << 256LL;
    // This and the next value are the closest doubles on either side of 2.5. Neither is a tie, so
    // they go to different integers, while 2.5 itself would go to 2.
    QTest::newRow("just below a half") << 2.4999999999999996 << 2LL;
    QTest::newRow("just above a half") << 2.5000000000000004 << 3LL;
}

void TestDrillModel::rounding()
{
    QFETCH(double, value);
    QFETCH(qlonglong, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
}

// Click a bit box, type "20", Enter; then the timer fires.
void TestDrillModel::roadOfOneBinHexTask()
{
    Pinned pinned;
    DrillModel &model = pinned.model;
    pinned.activate(32, 0, 0);
    QCOMPARE(model.state().label1, std::string("32"));
    QCOMPARE(model.state().label4.text, std::string("00000000"));
    QVERIFY(!model.state().label4.visible);

    // Leaving the page "U2" draws two new tasks there. Without these values the change of page
    // would still get zeros, but they make the draws visible here.
    pinned.u2(0);
    pinned.u2(0);
    model.ShowPage(Page::BinHex);
    // Box 0 is the highest bit, so box 2 stands for 0x80 >> 2 = 32, the number asked for.
    model.ToggleBox(Drill::BinHex, 2);
    QCOMPARE(model.state().label4.text, std::string("00100000"));
    QVERIFY(model.state().label4.visible);
    model.EditText(Drill::BinHex, DrillModel::Edit::Replace, "20");
    // Starts a new step, so that "restarted" afterwards tells of this check alone.
    model.BeginAction();
    model.Check(Drill::BinHex);
    // A reference, not a copy: the comparisons after FireTimer read the new state through it.
    const State &state = model.state();
    QCOMPARE(state.label2, std::string("Wynik: 2/2"));
    QCOMPARE(state.lbOcena, std::string("-9-"));
    QCOMPARE(state.lbOcena2, std::string("-9-"));
    QCOMPARE(state.label5.colour, Navy);
    QCOMPARE(state.label6.colour, Black);
    QVERIFY(state.timer1.enabled);
    QCOMPARE(state.timer1.interval, 3000);
    QVERIFY(state.timer1.restarted);

    // Queued only now, after the page change has used up its four values, so the timer's draw gets
    // 7.
    pinned.binHex(7);
    model.FireTimer(Drill::BinHex);
    QCOMPARE(state.label1, std::string("7"));
    QVERIFY(!state.timer1.enabled);
    QCOMPARE(state.boxes1, std::uint8_t(0));
    QCOMPARE(state.edHEX, std::string());
}

// Two checks in a row on "BIN HEX": whether the second restarts the pause.
void TestDrillModel::pauseRules_data()
{
    QTest::addColumn<bool>("firstRight");
    QTest::addColumn<bool>("secondRight");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("right after right goes on") << true << true << 3000 << false;
    QTest::newRow("right after wrong starts again") << false << true << 3000 << true;
    QTest::newRow("wrong after right starts again") << true << false << 25000 << true;
    QTest::newRow("wrong after wrong starts again") << false << false << 25000 << true;
}

// The number is 0 and no box is set, so the bits are right both times; typing "0" or "1" alone
// decides whether a check is right.
void TestDrillModel::pauseRules()
{
    QFETCH(bool, firstRight);
    QFETCH(bool, secondRight);
    QFETCH(int, interval);
    QFETCH(bool, restarted);

    Pinned pinned;
    DrillModel &model = pinned.model;
    pinned.activate(0, 0, 0);
    model.EditText(Drill::BinHex, DrillModel::Edit::Replace, firstRight ? "0" : "1");
    model.BeginAction();
    model.Check(Drill::BinHex);
    model.EditText(Drill::BinHex, DrillModel::Edit::Replace, secondRight ? "0" : "1");
    // Clears the mark left by the first check, without which the row with two right answers could
    // not expect false.
    model.BeginAction();
    model.Check(Drill::BinHex);
    QCOMPARE(model.state().timer1.interval, interval);
    QCOMPARE(model.state().timer1.restarted, restarted);
}

// The columns and rows come from AnswerRows.h and must keep the names and types fetched in
// hexAnswers.
void TestDrillModel::hexAnswers_data()
{
    HexAnswerTable();
}

void TestDrillModel::hexAnswers()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, writtenBack);
    QFETCH(bool, right);

    Pinned pinned;
    DrillModel &model = pinned.model;
    pinned.activate(number, 0, 0);
    // The bits are set right, so only the hexadecimal half varies.
    for (int box = 0; box < 8; ++box) {
        // Tests the bits from the highest down: for 10, or 00001010, boxes 4 and 6 are set.
        if (number & (0x80 >> box))
            model.ToggleBox(Drill::BinHex, box);
    }
    model.EditText(Drill::BinHex, DrillModel::Edit::Replace, typed.toStdString());
    model.BeginAction();
    model.Check(Drill::BinHex);
    // The check may rewrite the text in the edit box, so what is left there is compared as well.
    QCOMPARE(model.state().edHEX, writtenBack.toStdString());
    // One point is certain for the bits; the second depends on the typed text.
    QCOMPARE(model.state().FC, right ? 2 : 1);
    QCOMPARE(model.state().label6.colour, right ? Black : Red);
    QCOMPARE(model.state().timer1.interval, right ? 3000 : 25000);
}

void TestDrillModel::u2Answers_data()
{
    DecimalAnswerTable();
}

void TestDrillModel::u2Answers()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(bool, right);

    Pinned pinned;
    DrillModel &model = pinned.model;
    // The number to write as a pattern is 0, so the untouched boxes already answer it.
    pinned.activate(0, 0, number);
    model.EditText(Drill::U2, DrillModel::Edit::Replace, typed.toStdString());
    model.BeginAction();
    model.Check(Drill::U2);
    // The bits (0 for 0) were right, so only the decimal half varies; it
    // never lengthens the pause and is never rewritten.
    QCOMPARE(model.state().FL, right ? 2 : 1);
    QCOMPARE(model.state().lbDec.colour, right ? Yellow : Red);
    QCOMPARE(model.state().timer2.interval, 3000);
    QCOMPARE(model.state().edU2V, typed.toStdString());
}

void TestDrillModel::drawingEarnsNothing()
{
    Pinned pinned;
    DrillModel &model = pinned.model;
    pinned.activate(0, 0, 0);
    pinned.binHex(0); // the pattern the boxes show
    model.Next(Drill::BinHex);
    QCOMPARE(model.state().FC, 0);
}

// Two checks whose countdowns are equally wide still reach "&Wyniki".
void TestDrillModel::gradeCopies()
{
    Pinned pinned;
    DrillModel &model = pinned.model;
    pinned.activate(0, 0, 0);
    model.Check(Drill::U2);
    model.Check(Drill::U2);
    // Two checks leave 10 - 2 = 8 to go. The BIN/HEX copy of the grade, lbOcena2, keeps its layout
    // text, as that drill was not checked.
    QCOMPARE(model.state().lbOcena1, std::string("-8-"));
    QCOMPARE(model.state().lbOcena3, std::string("-8-"));
    QCOMPARE(model.state().lbOcena2, std::string("nn"));
    QCOMPARE(model.state().lbOcenaPlace, GradePlace::Centred);
}

void TestDrillModel::pageChanges()
{
    Pinned pinned;
    DrillModel &model = pinned.model;
    pinned.activate(0, 0, 0);
    // One check in each drill sets both timers going, so the page change can be seen to stop just
    // one.
    model.Check(Drill::U2);
    model.Check(Drill::BinHex);
    // These are for the two U2 tasks drawn when the page "U2" is left.
    pinned.u2(-120);
    pinned.u2(120);
    model.ShowPage(Page::Results);
    const State &state = model.state();
    QCOMPARE(state.lbDEC2U2, std::string("-120"));
    QCOMPARE(state.lbU2, std::string("01111000"));
    QVERIFY(!state.timer2.enabled);
    QVERIFY(state.timer1.enabled);
    QCOMPARE(state.FG, 2);
    // Copied, because state is a live reference and would show the new count on both sides.
    const std::size_t draws = state.draws;
    // Showing the page already on show is no change and must draw nothing.
    model.ShowPage(Page::Results);
    QCOMPARE(state.draws, draws);
}

void TestDrillModel::editBoxLimit()
{
    Pinned pinned;
    DrillModel &model = pinned.model;
    // 40000 letters are cut to the limit of 32767 given to the model in Pinned.
    model.EditText(Drill::BinHex, DrillModel::Edit::Replace, std::string(40000, 'a'));
    QCOMPARE(model.state().edHEX.size(), std::size_t(32767));
    // The box is full, so the appended letter is dropped.
    model.EditText(Drill::BinHex, DrillModel::Edit::Append, "b");
    QCOMPARE(model.state().edHEX.size(), std::size_t(32767));
    // A character that needs two units is cut in half by the last one.
    model.EditText(Drill::U2, DrillModel::Edit::Replace, std::string(32766, ' ') + "\xF0\x9F\x98\x80");
    // 32766 spaces leave room for one unit; the half character that fits there cannot be written
    // as UTF-8 and comes out as "?".
    QCOMPARE(model.state().edU2V, std::string(32766, ' ') + "?");
}

// The model needs no application object, so none is created.
QTEST_APPLESS_MAIN(TestDrillModel)
#include "tst_drillmodel.moc"
