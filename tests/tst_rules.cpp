// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's rules on their own, without a window: the draws, the answers,
// scoring, the countdown to a grade, the grade and the hexadecimal text.
#include "AnswerRows.h"
#include "GradeRows.h"
#include "uRules.h"

#include <QTest>

#include <cmath>
#include <string>

using namespace std::string_literals;

// Runs table-driven tests in which a slot ending in _data fills the rows and the slot without that
// ending runs once per row, fetching the columns by name. The calls under test take plain numbers
// and strings, and a draw enters as a fraction from 0 to just below 1, so no random source is
// needed. Many rows sit at an edge, such as a bonus check, a rounding half or a padded digit. The
// grade rows and the typed-answer rows come from the included headers. The declaration below lets
// std::string be a column type.
Q_DECLARE_METATYPE(std::string)

class TestRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countCheck_data();
    void countCheck();
    void checksBeforeGrade_data();
    void checksBeforeGrade();
    void gradeFor_data();
    void gradeFor();
    void format02X_data();
    void format02X();
    void hexDigits_data();
    void hexDigits();
    void hexAnswer_data();
    void hexAnswer();
    void decimalAnswer_data();
    void decimalAnswer();
    void bitsAnswer_data();
    void bitsAnswer();
    void binHexNumber_data();
    void binHexNumber();
    void u2Number_data();
    void u2Number();
};

void TestRules::countCheck_data()
{
    QTest::addColumn<int>("possible");
    QTest::addColumn<int>("earned");
    QTest::addColumn<int>("possibleAfter");
    QTest::addColumn<int>("earnedAfter");

    // The answers' points are the check's own business: only the bonus
    // point moves what was earned.
    QTest::newRow("first check, no bonus") << 0 << 0 << 2 << 0;
    QTest::newRow("fourth check, no bonus") << 6 << 5 << 8 << 5;
    // Four checks have made 8 points possible, so this is the fifth: possible goes to 10, a
    // multiple of 10, and earned goes from 3 to 4.
    QTest::newRow("fifth check earns the bonus") << 8 << 3 << 10 << 4;
    QTest::newRow("fifth check of a pupil with nothing right") << 8 << 0 << 10 << 1;
    QTest::newRow("sixth check, no bonus") << 10 << 4 << 12 << 4;
    QTest::newRow("ninth check, no bonus") << 16 << 10 << 18 << 10;
    QTest::newRow("tenth check earns the second bonus") << 18 << 17 << 20 << 18;
    QTest::newRow("eleventh check, no bonus") << 20 << 18 << 22 << 18;
    QTest::newRow("fifteenth check earns the third bonus") << 28 << 0 << 30 << 1;
    // 198 points stand for 99 checks, so this one lands on 200 and earned goes from 100 to 101.
    // The bonus goes on long after the first grade.
    QTest::newRow("hundredth check earns a bonus too") << 198 << 100 << 200 << 101;
}

void TestRules::countCheck()
{
    QFETCH(int, possible);
    QFETCH(int, earned);
    QFETCH(int, possibleAfter);
    QFETCH(int, earnedAfter);

    // CountCheck changes both arguments in place, so it gets copies of its own type and the
    // fetched row stays as it was.
    std::int32_t p = possible;
    std::int32_t e = earned;
    CountCheck(p, e);
    QCOMPARE(p, possibleAfter);
    QCOMPARE(e, earnedAfter);
}

// Two possible points stand for one check, so what is left is 10 less half of possible: 18 points
// give 10 - 9 = 1.
void TestRules::checksBeforeGrade_data()
{
    QTest::addColumn<int>("possible");
    QTest::addColumn<int>("left");

    QTest::newRow("ten before the first check") << 0 << 10;
    QTest::newRow("nine after one check") << 2 << 9;
    QTest::newRow("five after five checks") << 10 << 5;
    QTest::newRow("one after nine checks") << 18 << 1;
    QTest::newRow("none from the tenth check on") << 20 << 0;
    QTest::newRow("none after eleven checks") << 22 << 0;
    // A million checks would give a large negative number by subtraction alone. The result has to
    // stop at 0.
    QTest::newRow("none far beyond a lesson") << 2000000 << 0;
}

void TestRules::checksBeforeGrade()
{
    QFETCH(int, possible);
    QFETCH(int, left);
    QCOMPARE(ChecksBeforeGrade(possible), left);
}

void TestRules::gradeFor_data()
{
    QTest::addColumn<int>("earned");
    QTest::addColumn<int>("possible");
    QTest::addColumn<QString>("grade");

    for (const GradeRow &row : GradeRows)
        QTest::newRow(row.name) << row.earned << row.possible << QString::fromLatin1(row.grade);
}

void TestRules::gradeFor()
{
    QFETCH(int, earned);
    QFETCH(int, possible);
    QFETCH(QString, grade);

    // The grade's enum value is the index here, so this list must keep the order of the enum, from
    // the lowest grade to the highest. A grade added or moved there needs the same change here, or
    // the wrong name is compared.
    static const char *const names[] = {"ndst", "dop", "dst", "db", "bdb", "cel"};
    QCOMPARE(QString::fromLatin1(names[static_cast<int>(GradeFor(earned, possible))]), grade);
}

// One digit gets a space in front, where HexDigits puts a zero: 5 is " 5" here and "05" there. The
// two forms are not interchangeable in a comparison.
void TestRules::format02X_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<std::string>("text");

    QTest::newRow("zero is padded with a space") << 0 << " 0"s;
    QTest::newRow("one digit is padded with a space") << 5 << " 5"s;
    QTest::newRow("one letter is upper case and padded") << 15 << " F"s;
    QTest::newRow("sixteen is the first with two digits") << 16 << "10"s;
    QTest::newRow("two digits in upper case") << 200 << "C8"s;
    QTest::newRow("highest byte") << 255 << "FF"s;
}

void TestRules::format02X()
{
    QFETCH(int, value);
    QFETCH(std::string, text);
    // The column is an int and its rows stay within 0 to 255, so the cast to a byte loses nothing.
    QCOMPARE(Format02X(static_cast<std::uint8_t>(value)), text);
}

void TestRules::hexDigits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<std::string>("digits");

    QTest::newRow("zero") << 0 << "00"s;
    QTest::newRow("one digit padded with a zero") << 5 << "05"s;
    QTest::newRow("one letter") << 15 << "0F"s;
    QTest::newRow("sixteen") << 16 << "10"s;
    QTest::newRow("letters in upper case") << 0xA5 << "A5"s;
    QTest::newRow("highest byte") << 255 << "FF"s;
}

void TestRules::hexDigits()
{
    QFETCH(int, value);
    QFETCH(std::string, digits);
    QCOMPARE(HexDigits(static_cast<std::uint8_t>(value)), digits);
}

void TestRules::hexAnswer_data()
{
    // The table must add the columns number, typed, writtenBack and right with the types fetched
    // below. QFETCH looks them up by name and type while the test runs, so a mismatch is not found
    // by the compiler.
    HexAnswerTable();
}

void TestRules::hexAnswer()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, writtenBack);
    QFETCH(bool, right);

    // The typed text is first brought to the form that is written back, and that form, not the raw
    // text, is then judged against the two digits of the number.
    const std::string answer = HexAnswer(typed.toStdString());
    QCOMPARE(answer, writtenBack.toStdString());
    QCOMPARE(HexRight(answer, HexDigits(static_cast<std::uint8_t>(number))), right);
}

void TestRules::decimalAnswer_data()
{
    DecimalAnswerTable();
}

void TestRules::decimalAnswer()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QCOMPARE(DecimalRight(typed.toStdString(), std::to_string(number)), right);
}

void TestRules::bitsAnswer_data()
{
    QTest::addColumn<std::string>("pattern");
    QTest::addColumn<std::string>("expected");
    QTest::addColumn<bool>("right");

    QTest::newRow("same pattern") << "10100101"s
                                  << "10100101"s << true;
    // This row and the next differ from the expected pattern in one end position each, so a
    // comparison that skipped the first or the last bit would fail.
    QTest::newRow("lowest bit differs") << "10100100"s
                                        << "10100101"s << false;
    QTest::newRow("highest bit differs") << "00100101"s
                                         << "10100101"s << false;
    QTest::newRow("all clear for zero") << "00000000"s
                                        << "00000000"s << true;
    QTest::newRow("a U2 pattern, sign bit set") << "11111011"s
                                                << "11111011"s << true;
}

void TestRules::bitsAnswer()
{
    QFETCH(std::string, pattern);
    QFETCH(std::string, expected);
    QFETCH(bool, right);
    QCOMPARE(BitsRight(pattern, expected), right);
}

void TestRules::binHexNumber_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("number");

    // Rounded half to even, as the scaled draw may land on a half.
    QTest::newRow("lowest draw") << 0.0 << 0;
    QTest::newRow("half of one rounds down to 0") << 0.5 / 256 << 0;
    // Together with the row above this shows half to even: 0.5 goes down to 0 and 1.5 goes up to
    // 2. Plain rounding up of halves would turn 0.5 into 1.
    QTest::newRow("one and a half rounds up to 2") << 1.5 / 256 << 2;
    QTest::newRow("the middle") << 0.5 << 128;
    QTest::newRow("254.5 rounds down to 254") << 254.5 / 256 << 254;
    QTest::newRow("just under 255.5 is 255") << 255.4 / 256 << 255;
    // 256 wraps to 0, so that 0 and 255 each keep their share.
    QTest::newRow("255.5 rounds to 256 and wraps to 0") << 255.5 / 256 << 0;
    // The largest double below 1, times 256, is just under 256 and rounds to 256. Without the wrap
    // the result would not fit a byte's range.
    QTest::newRow("highest draw wraps to 0") << std::nextafter(1.0, 0.0) << 0;
}

void TestRules::binHexNumber()
{
    QFETCH(double, draw);
    QFETCH(int, number);
    QCOMPARE(int(BinHexNumber(draw)), number);
}

void TestRules::u2Number_data()
{
    QTest::addColumn<double>("minuend");
    QTest::addColumn<double>("subtrahend");
    QTest::addColumn<int>("number");

    QTest::newRow("both lowest") << 0.0 << 0.0 << 0;
    QTest::newRow("highest minuend") << std::nextafter(1.0, 0.0) << 0.0 << 120;
    QTest::newRow("highest subtrahend") << 0.0 << std::nextafter(1.0, 0.0) << -120;
    QTest::newRow("the minuend comes first") << 100 / 120.0 << 5 / 120.0 << 95;
    // 1.5 rounds to 2 and 0.5 rounds to 0, so the result is 2. Subtracting first and rounding
    // afterwards would give 1.
    QTest::newRow("halves round to even, each on its own") << 1.5 / 120 << 0.5 / 120 << 2;
    QTest::newRow("equal draws give 0") << 0.37 << 0.37 << 0;
}

void TestRules::u2Number()
{
    QFETCH(double, minuend);
    QFETCH(double, subtrahend);
    QFETCH(int, number);
    QCOMPARE(int(U2Number(minuend, subtrahend)), number);
}

// No application object is created, as nothing tested here needs an event loop or a window.
QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
