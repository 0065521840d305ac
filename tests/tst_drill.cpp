// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trainer.h"

#include <QApplication>

using namespace std::chrono_literals;

// Lets std::string be a column type in the tables below. It has to stand outside any namespace and
// before the first use of the type in addColumn.
Q_DECLARE_METATYPE(std::string)

class TestDrill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tests from here on drive the real form through Trainer, with random values queued by
    // hand, so that each drawn task is known beforehand.
    void activationDrawsOnceAndPreparesThePatterns();
    void drawBinHex_data();
    void drawBinHex();
    void drawU2_data();
    void drawU2();
    void next1ClearsTheTask();
    void next2ClearsTheTasks();
    void drawingNeverEarnsAPoint();
    void firstCheckAfterStartCountsRightBits();
};

// Follows the form from its layout texts through the first activation to a second one, which must
// change nothing.
void TestDrill::activationDrawsOnceAndPreparesThePatterns()
{
    // Built, not shown: the activations are sent by hand.
    Trainer trainer;
    // The queue is used from the front, so the order matters: the BIN/HEX number, then the number
    // to write as a pattern, then the one to read as a decimal.
    trainer.draws.binHex(10);
    trainer.draws.u2(-5);
    trainer.draws.u2(7);
    trainer.build();

    // Before activation the labels still hold the texts of the layout, so nothing has been drawn
    // yet.
    QCOMPARE(trainer.text("Label1"), QStringLiteral("Label1"));
    QCOMPARE(trainer.text("lbDEC2U2"), QStringLiteral("lbDEC2U2"));
    QCOMPARE(trainer.text("Label4"), QStringLiteral("A"));

    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers at once, so the results can be checked on the next line.
    QApplication::sendEvent(trainer.form.get(), &activate);

    QCOMPARE(trainer.draws.randomizeCalls, 1);
    QCOMPARE(trainer.draws.overdrawn, 0);
    // An empty queue together with overdrawn at 0 shows that exactly the queued values were used.
    QVERIFY(trainer.draws.values.empty());
    QCOMPARE(trainer.text("Label1"), QStringLiteral("10"));
    QCOMPARE(trainer.text("lbDEC2U2"), QStringLiteral("-5"));
    // -5 in eight bits of two's complement is 256 - 5 = 251, or 11111011.
    QCOMPARE(trainer.text("lbU2_OK"), QStringLiteral("11111011"));
    QCOMPARE(trainer.text("lbDec_"), QStringLiteral("7"));
    QCOMPARE(trainer.text("LbU2"), QStringLiteral("00000111"));
    // The pattern labels hold the boxes' pattern from now on, still hidden.
    QCOMPARE(trainer.text("Label4"), QStringLiteral("00000000"));
    QCOMPARE(trainer.text("lbU2_MY"), QStringLiteral("00000000"));
    QVERIFY(!trainer.shown("Label4"));
    QVERIFY(!trainer.shown("lbU2_MY"));
    // Score lines and grades keep their layout texts until a check.
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: 0"));
    QCOMPARE(trainer.text("Label11"), QStringLiteral("Wynik: 0/-"));
    QCOMPARE(trainer.text("lbOcena"), QStringLiteral("nn"));

    const DrillProbe probe = trainer.probe();
    QCOMPARE(probe.FN() + probe.FC() + probe.FG() + probe.FL(), 0);
    QCOMPARE(probe.TCB1().size(), std::size_t {8});
    QCOMPARE(probe.TCB2().size(), std::size_t {8});
    for (int i = 0; i < 8; ++i) {
        // The boxes must be in order, as their index decides the bit: index 0 is CheckBox1 in the
        // first drill and CheckBox9 in the second, index 7 is CheckBox8 and CheckBox16.
        QCOMPARE(probe.TCB1()[i]->objectName(), QStringLiteral("CheckBox%1").arg(i + 1));
        QCOMPARE(probe.TCB2()[i]->objectName(), QStringLiteral("CheckBox%1").arg(i + 9));
    }

    // Coming back to the window later draws nothing.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(trainer.form.get(), &deactivate);
    // Nothing is queued any more, so a second draw would show in the counters or in Label1.
    QApplication::sendEvent(trainer.form.get(), &activate);
    QCOMPARE(trainer.draws.randomizeCalls, 1);
    QCOMPARE(trainer.draws.overdrawn, 0);
    QCOMPARE(trainer.text("Label1"), QStringLiteral("10"));
}

// The drawn number is the random value times 256, rounded half to even and wrapped into 0 to 255.
// Dividing by 256 is exact in a double, so the rows hit the halves precisely.
void TestDrill::drawBinHex_data()
{
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("number");
    QTest::addColumn<std::string>("bits");
    QTest::addColumn<std::string>("hex");

    QTest::newRow("zero") << 0.0 << 0 << std::string("00000000") << std::string("00");
    QTest::newRow("ten gets a leading zero") << 10 / 256.0 << 10 << std::string("00001010") << std::string("0A");
    QTest::newRow("127") << 127 / 256.0 << 127 << std::string("01111111") << std::string("7F");
    QTest::newRow("255") << 255 / 256.0 << 255 << std::string("11111111") << std::string("FF");
    // 254.5 lies midway between 254 and 255 and goes to the even 254.
    QTest::newRow("half rounds to even below") << 254.5 / 256 << 254 << std::string("11111110") << std::string("FE");
    QTest::newRow("half rounds to even above") << 0.5 / 256 << 0 << std::string("00000000") << std::string("00");
    // 255.5 rounds to the even 256, which does not fit in eight bits and becomes 0.
    QTest::newRow("wrap of 256 to 0") << 255.5 / 256 << 0 << std::string("00000000") << std::string("00");
    QTest::newRow("largest draw wraps too") << 0.9999999999 << 0 << std::string("00000000") << std::string("00");
    // 255.49 is below the half, so it rounds to 255 and stays there.
    QTest::newRow("just below the wrap") << 255.49 / 256 << 255 << std::string("11111111") << std::string("FF");
}

void TestDrill::drawBinHex()
{
    QFETCH(double, random);
    QFETCH(int, number);
    QFETCH(std::string, bits);
    QFETCH(std::string, hex);

    Trainer trainer;
    // 99 is in no row, so a Next1 that drew nothing would fail every row, those expecting 0
    // included.
    QVERIFY(trainer.start(99));
    // Queued after the start, which has draws of its own.
    trainer.draws.values.push_back(random);
    trainer.form->Next1();

    QCOMPARE(trainer.text("Label1"), QString::number(number));
    QCOMPARE(trainer.probe().FX(), number);
    QCOMPARE(trainer.probe().FB1(), bits);
    QCOMPARE(trainer.probe().FH(), hex);
    QCOMPARE(trainer.draws.overdrawn, 0);
}

// Four random values make two tasks. Each number is round(120 * first) - round(120 * second),
// which gives -120 to 120; the first pair becomes the decimal to write as a pattern, the second
// the pattern to read.
void TestDrill::drawU2_data()
{
    QTest::addColumn<QList<double>>("randoms");
    QTest::addColumn<QString>("toPattern");
    QTest::addColumn<QString>("expectedPattern");
    QTest::addColumn<QString>("shownPattern");
    QTest::addColumn<QString>("expectedDecimal");

    // 0.9999 * 120 = 119.988 rounds to 120, so the tasks are 0 - 120 = -120, with the pattern of
    // 256 - 120 = 136, and 120 - 0 = 120.
    QTest::newRow("extremes") << QList<double> {0.0, 0.9999, 0.9999, 0.0} << QStringLiteral("-120")
                              << QStringLiteral("10001000") << QStringLiteral("01111000") << QStringLiteral("120");
    // 60 - 60 = 0, then 0 - 1 = -1, whose eight bits are all ones.
    QTest::newRow("zero and minus one") << QList<double> {0.5, 0.5, 0.0, 1 / 120.0} << QStringLiteral("0")
                                        << QStringLiteral("00000000") << QStringLiteral("11111111")
                                        << QStringLiteral("-1");
    // 60 - 30 = 30 and 30 - 60 = -30; taking the two values in the other order would swap the
    // signs.
    QTest::newRow("minuend drawn first") << QList<double> {0.5, 0.25, 0.25, 0.5} << QStringLiteral("30")
                                         << QStringLiteral("00011110") << QStringLiteral("11100010")
                                         << QStringLiteral("-30");
    // 0.5 / 120 * 120 rounds to 0 and 1.5 / 120 * 120 to 2.
    QTest::newRow("halves round to even")
        << QList<double> {1.5 / 120, 0.5 / 120, 0.5 / 120, 1.5 / 120} << QStringLiteral("2")
        << QStringLiteral("00000010") << QStringLiteral("11111110") << QStringLiteral("-2");
}

void TestDrill::drawU2()
{
    QFETCH(QList<double>, randoms);
    QFETCH(QString, toPattern);
    QFETCH(QString, expectedPattern);
    QFETCH(QString, shownPattern);
    QFETCH(QString, expectedDecimal);

    Trainer trainer;
    QVERIFY(trainer.start());
    // Replaces the whole queue, so nothing can be left over from the start.
    trainer.draws.values.assign(randoms.begin(), randoms.end());
    trainer.form->Next2();

    QCOMPARE(trainer.text("lbDEC2U2"), toPattern);
    QCOMPARE(trainer.text("lbU2_OK"), expectedPattern);
    QCOMPARE(trainer.text("LbU2"), shownPattern);
    QCOMPARE(trainer.text("lbDec_"), expectedDecimal);
    QCOMPARE(trainer.draws.overdrawn, 0);
    QVERIFY(trainer.draws.values.empty());
}

void TestDrill::next1ClearsTheTask()
{
    Trainer trainer;
    // 32 is 00100000 and hexadecimal 20, so both the pattern 10100000 and the text "ab" below are
    // wrong answers.
    QVERIFY(trainer.start(32));
    trainer.showPage("TabSheet1");
    trainer.clickPattern(1, QStringLiteral("10100000"));
    QCOMPARE(trainer.text("Label4"), QStringLiteral("10100000"));
    QVERIFY(trainer.shown("Label4"));
    trainer.type("edHEX", QStringLiteral("ab"));
    // The check shows both solution labels and starts the pause; Next1 has to undo all of this.
    trainer.form->Button2Click();
    QVERIFY(trainer.shown("Label5"));
    QVERIFY(trainer.shown("Label6"));
    QVERIFY(trainer.timer("Timer1")->enabled());

    trainer.draws.binHex(200);
    trainer.form->Next1();

    QCOMPARE(trainer.text("Label1"), QStringLiteral("200"));
    for (QCheckBox *box : trainer.probe().TCB1())
        QVERIFY(!box->isChecked());
    // Unchecking rebuilt the pattern on the way; the draw then hid it.
    QCOMPARE(trainer.text("Label4"), QStringLiteral("00000000"));
    QVERIFY(!trainer.shown("Label4"));
    QVERIFY(!trainer.shown("Label5"));
    QVERIFY(!trainer.shown("Label6"));
    QCOMPARE(trainer.child<QLineEdit>("edHEX")->text(), QString());
    QVERIFY(!trainer.timer("Timer1")->enabled());
    // The BIN/HEX score stays; the U2 drill is untouched.
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: 0/2"));
    // Still the number from the start: Next1 draws for its own drill alone.
    QCOMPARE(trainer.text("lbDEC2U2"), QStringLiteral("0"));
}

void TestDrill::next2ClearsTheTasks()
{
    Trainer trainer;
    // The U2 tasks are 5, to be written as a pattern, and 6, to be read from one; both are
    // answered rightly below.
    QVERIFY(trainer.start(0, 5, 6));
    trainer.clickPattern(9, QStringLiteral("00000101"));
    QCOMPARE(trainer.text("lbU2_MY"), QStringLiteral("00000101"));
    trainer.type("edU2V", QStringLiteral("6"));
    trainer.form->bbCheckClick();
    QVERIFY(trainer.shown("lbU2_OK"));
    QVERIFY(trainer.shown("lbDec_"));
    QVERIFY(trainer.timer("Timer2")->enabled());

    // Other numbers than before, so that labels left unchanged would be noticed.
    trainer.draws.u2(-7);
    trainer.draws.u2(8);
    trainer.form->Next2();

    QCOMPARE(trainer.text("lbDEC2U2"), QStringLiteral("-7"));
    QCOMPARE(trainer.text("LbU2"), QStringLiteral("00001000"));
    for (QCheckBox *box : trainer.probe().TCB2())
        QVERIFY(!box->isChecked());
    QCOMPARE(trainer.text("lbU2_MY"), QStringLiteral("00000000"));
    QVERIFY(!trainer.shown("lbU2_MY"));
    QVERIFY(!trainer.shown("lbU2_OK"));
    QVERIFY(!trainer.shown("lbDec_"));
    QCOMPARE(trainer.child<QLineEdit>("edU2V")->text(), QString());
    QVERIFY(!trainer.timer("Timer2")->enabled());
    // The two points earned before the draw remain.
    QCOMPARE(trainer.text("Label11"), QStringLiteral("Wynik: 2/2"));
}

// Clearing the boxes rebuilds the pattern on the way. If that were compared with the new number, a
// pattern left over from the last task could score without an answer.
void TestDrill::drawingNeverEarnsAPoint()
{
    Trainer trainer;
    QVERIFY(trainer.start(32));
    trainer.showPage("TabSheet1");
    trainer.clickPattern(1, QStringLiteral("00100000"));

    // The next number has the very pattern left in the boxes.
    trainer.draws.binHex(32);
    trainer.form->Next1();
    QCOMPARE(trainer.probe().FC(), 0);

    // Neither half is right now: the draw has unchecked the boxes, which gives 0 instead of 32,
    // and "x" is no hexadecimal digit.
    trainer.type("edHEX", QStringLiteral("x"));
    trainer.form->Button2Click();
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: 0/2"));
}

// The state before the first click must already count as the pattern 00000000, not as a missing
// answer.
void TestDrill::firstCheckAfterStartCountsRightBits()
{
    Trainer trainer;
    QVERIFY(trainer.start(0, 0, 0));

    // Number 0 with no box ever touched: both halves are right.
    trainer.form->Button2Click();
    QCOMPARE(trainer.text("Label2"), QStringLiteral("Wynik: 2/2"));
    // Navy marks right bits, and a right answer gets the short pause of 3000 ms.
    QCOMPARE(trainer.colour("Label5"), QColor(0, 0, 128));
    QCOMPARE(trainer.timer("Timer1")->interval(), 3000ms);

    // The pattern for 0 again needs no click, so only the decimal has to be typed.
    trainer.type("edU2V", QStringLiteral("0"));
    trainer.form->bbCheckClick();
    QCOMPARE(trainer.text("Label11"), QStringLiteral("Wynik: 2/2"));
    QCOMPARE(trainer.colour("lbU2_OK"), QColor(0, 0, 128));
    QCOMPARE(trainer.timer("Timer2")->interval(), 3000ms);
}

// The form is made of widgets, so a QApplication has to exist before any test runs.
QTEST_MAIN(TestDrill)
#include "tst_drill.moc"
