// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTest>

// Answers a pupil may type and whether each is right, shared by the tests of
// the rules, of the model and of the window, each of which judges by its own
// code. Texts are UTF-8.

// The hexadecimal half of a "BIN HEX" check, for the number drawn: the text
// the check writes back into the box and whether it is right.
struct HexAnswerRow
{
    const char *name;
    int number;
    const char *typed;
    const char *writtenBack;
    bool right;
};

inline constexpr HexAnswerRow HexAnswerRows[] = {
    {"lower case padded", 15, "f", "0F", true},
    {"upper case padded", 15, "F", "0F", true},
    {"one zero too many", 15, "00F", "00F", false},
    {"leading space", 15, " F", " F", false},
    {"empty for zero", 0, "", "00", true},
    {"empty for one", 1, "", "00", false},
    {"a to 0A", 10, "a", "0A", true},
    {"two digits", 200, "c8", "C8", true},
    {"highest byte", 255, "ff", "FF", true},
    {"decimal typed", 200, "200", "200", false},
    {"prefix", 32, "0x20", "0X20", false},
    // Only a to z are upper-cased: a letter beyond ASCII stays as typed.
    {"letter beyond ASCII", 0xA5,
        "\xC3\xA1"
        "5",
        "\xC3\xA1"
        "5",
        false},
};

// The decimal half of a "U2" check, for the number to read back.
struct DecimalAnswerRow
{
    const char *name;
    int number;
    const char *typed;
    bool right;
};

inline constexpr DecimalAnswerRow DecimalAnswerRows[] = {
    {"-5", -5, "-5", true},
    {"-5 with spaces around", -5, " -5 ", true},
    {"leading zero", -5, "-05", false},
    {"space after minus", -5, "- 5", false},
    {"plus sign", 5, "+5", false},
    {"wrong sign", -5, "5", false},
    {"trailing point", -5, "-5.", false},
    {"0", 0, "0", true},
    {"minus zero", 0, "-0", false},
    {"double zero", 0, "00", false},
    {"empty", 0, "", false},
    // Only the space is forgiven: a tab is not a blank here.
    {"tab after", 0, "0\t", false},
    {"120", 120, "120", true},
    {"-120", -120, "-120", true},
    {"plus 120", 120, "+120", false},
};

// The rows as a Qt Test table: number, typed, writtenBack, right.
inline void HexAnswerTable()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("writtenBack");
    QTest::addColumn<bool>("right");
    for (const HexAnswerRow &row : HexAnswerRows)
        QTest::newRow(row.name) << row.number << QString::fromUtf8(row.typed) << QString::fromUtf8(row.writtenBack)
                                << row.right;
}

// The rows as a Qt Test table: number, typed, right.
inline void DecimalAnswerTable()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    for (const DecimalAnswerRow &row : DecimalAnswerRows)
        QTest::newRow(row.name) << row.number << QString::fromUtf8(row.typed) << row.right;
}
