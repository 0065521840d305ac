// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's arithmetic on its own, without a window: scoring, the
// countdown to a grade, the grade and the hexadecimal text.
#include "GradeRows.h"
#include "uRules.h"

#include <QTest>

#include <string>

using namespace std::string_literals;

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
    QTest::newRow("fifth check earns the bonus") << 8 << 3 << 10 << 4;
    QTest::newRow("fifth check of a pupil with nothing right") << 8 << 0 << 10 << 1;
    QTest::newRow("sixth check, no bonus") << 10 << 4 << 12 << 4;
    QTest::newRow("ninth check, no bonus") << 16 << 10 << 18 << 10;
    QTest::newRow("tenth check earns the second bonus") << 18 << 17 << 20 << 18;
    QTest::newRow("eleventh check, no bonus") << 20 << 18 << 22 << 18;
    QTest::newRow("fifteenth check earns the third bonus") << 28 << 0 << 30 << 1;
    QTest::newRow("hundredth check earns a bonus too") << 198 << 100 << 200 << 101;
}

void TestRules::countCheck()
{
    QFETCH(int, possible);
    QFETCH(int, earned);
    QFETCH(int, possibleAfter);
    QFETCH(int, earnedAfter);

    std::int32_t p = possible;
    std::int32_t e = earned;
    CountCheck(p, e);
    QCOMPARE(p, possibleAfter);
    QCOMPARE(e, earnedAfter);
}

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

    static const char *const names[] = {"ndst", "dop", "dst", "db", "bdb", "cel"};
    QCOMPARE(QString::fromLatin1(names[static_cast<int>(GradeFor(earned, possible))]), grade);
}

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
    QCOMPARE(Format02X(static_cast<std::uint8_t>(value)), text);
}

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
