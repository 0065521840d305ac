// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uStringi.h"

#include <QTest>

#include <string>

using namespace std::string_literals;

// Runs the byte-string helpers LTrim, RTrim, Trim, ReplS, ReplSO, Lead0 and UpStr over tables of
// inputs with known results. A function ending in _data fills the table, and Qt Test calls the
// function of the same name once per row, where QFETCH reads the columns back by name and type.
// The columns pass through QMetaType, which is why std::string is declared to it here. The texts
// are written as s literals, so that a NUL inside them counts as a byte and is compared too.
Q_DECLARE_METATYPE(std::string)

class TestUStringi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trims_data();
    void trims();
    void replace_data();
    void replace();
    void lead0_data();
    void lead0();
    void upStr_data();
    void upStr();
};

void TestUStringi::trims_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("ltrim");
    QTest::addColumn<std::string>("rtrim");
    QTest::addColumn<std::string>("trim");

    QTest::newRow("empty") << ""s
                           << ""s
                           << ""s
                           << ""s;
    QTest::newRow("spaces only") << "   "s
                                 << ""s
                                 << ""s
                                 << ""s;
    QTest::newRow("both sides") << " 12 "s
                                << "12 "s
                                << " 12"s
                                << "12"s;
    QTest::newRow("leading space before minus") << " -7"s
                                                << "-7"s
                                                << " -7"s
                                                << "-7"s;
    QTest::newRow("inner space kept") << "- 7"s
                                      << "- 7"s
                                      << "- 7"s
                                      << "- 7"s;
    // Blank means the space character alone: a tab at an end stays, and it also shields any spaces
    // behind it. In the next row "\t5 " loses its last space but nothing on the left.
    QTest::newRow("trailing tab is no blank") << "5\t"s
                                              << "5\t"s
                                              << "5\t"s
                                              << "5\t"s;
    QTest::newRow("leading tab is no blank") << "\t5 "s
                                             << "\t5 "s
                                             << "\t5"s
                                             << "\t5"s;
    // The s suffix gives this text its three bytes; built from a plain char pointer it would end
    // at the NUL and the row would test a single space.
    QTest::newRow("NUL is no blank") << " \0 "s
                                     << "\0 "s
                                     << " \0"s
                                     << "\0"s;
    // Where char is signed these bytes are negative, so a trim that dropped everything up to ' '
    // by a signed comparison would eat them.
    QTest::newRow("bytes above 127 kept") << " \xC4\x85 "s
                                          << "\xC4\x85 "s
                                          << " \xC4\x85"s
                                          << "\xC4\x85"s;
    // 303 bytes go in: one space, 300 letters, two spaces. The results are 302, 301 and 300 bytes,
    // all too long for a length kept in one byte.
    QTest::newRow("longer than 255") << " "s + std::string(300, 'x') + "  "s << std::string(300, 'x') + "  "s
                                     << " "s + std::string(300, 'x') << std::string(300, 'x');
}

// QCOMPARE returns from the function when it fails, so a row with a wrong LTrim result says
// nothing about RTrim and Trim.
void TestUStringi::trims()
{
    QFETCH(std::string, text);
    QFETCH(std::string, ltrim);
    QFETCH(std::string, rtrim);
    QFETCH(std::string, trim);
    QCOMPARE(LTrim(text), ltrim);
    QCOMPARE(RTrim(text), rtrim);
    QCOMPARE(Trim(text), trim);
}

void TestUStringi::replace_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("find");
    QTest::addColumn<std::string>("replacement");
    QTest::addColumn<std::string>("result");

    QTest::newRow("leading space to zero") << " 5"s
                                           << " "s
                                           << "0"s
                                           << "05"s;
    QTest::newRow("first occurrence only") << "  "s
                                           << " "s
                                           << "0"s
                                           << "0 "s;
    // std::string::find reports an empty search text at position 0, so a plain find and replace
    // would give "0AB" here; the helpers must treat it as not found.
    QTest::newRow("empty search text never found") << "AB"s
                                                   << ""s
                                                   << "0"s
                                                   << "AB"s;
    QTest::newRow("empty replacement deletes") << "ABC"s
                                               << "B"s
                                               << ""s
                                               << "AC"s;
    QTest::newRow("not found") << "ABC"s
                               << "X"s
                               << "Y"s
                               << "ABC"s;
    // The inserted text contains the search text. Only the first "a" is replaced, which makes "aa"
    // + "a"; repeating until nothing is found would not end.
    QTest::newRow("no search into inserted text") << "aa"s
                                                  << "a"s
                                                  << "aa"s
                                                  << "aaa"s;
    QTest::newRow("longer search text") << "ABCABC"s
                                        << "CA"s
                                        << "-"s
                                        << "AB-BC"s;
    // Guards against taking the lengths from each other unsigned, where 2 - 3 wraps to a huge
    // count of positions to search.
    QTest::newRow("search longer than text") << "AB"s
                                             << "ABC"s
                                             << "x"s
                                             << "AB"s;
    QTest::newRow("empty text") << ""s
                                << " "s
                                << "0"s
                                << ""s;
    // The only match is at index 300, beyond what a one-byte position could reach.
    const std::string longText = std::string(300, 'x') + "y";
    const std::string longReplaced = std::string(300, 'x') + "z";
    QTest::newRow("past 255 bytes") << longText << "y"s
                                    << "z"s << longReplaced;
}

void TestUStringi::replace()
{
    QFETCH(std::string, text);
    QFETCH(std::string, find);
    QFETCH(std::string, replacement);
    QFETCH(std::string, result);

    // ReplSO returns its result and must leave its argument alone, which needs a copy to compare
    // with. ReplS changes the text in place, so it has to come last.
    const std::string original = text;
    QCOMPARE(ReplSO(text, find, replacement), result);
    QCOMPARE(text, original);

    ReplS(text, find, replacement);
    QCOMPARE(text, result);
}

// The count is a minimum length: zeros go in front until it is reached, and a longer text comes
// back whole.
void TestUStringi::lead0_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::string>("result");

    QTest::newRow("one digit") << "A"s << 2 << "0A"s;
    QTest::newRow("empty") << ""s << 2 << "00"s;
    QTest::newRow("already long enough") << "AB"s << 2 << "AB"s;
    QTest::newRow("never cut") << "ABC"s << 2 << "ABC"s;
    QTest::newRow("count 0") << "ABC"s << 0 << "ABC"s;
    QTest::newRow("count 0, empty") << ""s << 0 << ""s;
    // 255 is the largest count the std::uint8_t parameter can carry: 254 zeros and the digit.
    QTest::newRow("count 255") << "1"s << 255 << std::string(254, '0') + "1"s;
    // The space already counts towards the length of 2, so no zero is added and the space is not
    // turned into one.
    QTest::newRow("space is a character") << " F"s << 2 << " F"s;
}

void TestUStringi::lead0()
{
    QFETCH(std::string, text);
    QFETCH(int, count);
    QFETCH(std::string, result);
    // The column is an int and is narrowed here, so rows must stay within 0 to 255; 256 would
    // arrive as 0.
    QCOMPARE(Lead0(text, static_cast<std::uint8_t>(count)), result);
}

void TestUStringi::upStr_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("result");

    QTest::newRow("digit and letter") << "0a"s
                                      << "0A"s;
    QTest::newRow("hex digits") << "ff"s
                                << "FF"s;
    QTest::newRow("already upper") << "C8"s
                                   << "C8"s;
    // The characters next to the letter ranges in ASCII: ` and { enclose a to z, @ and [ enclose A
    // to Z. A range check that is off by one changes one of them.
    QTest::newRow("only a to z change") << "az{`@[ -09"s
                                        << "AZ{`@[ -09"s;
    QTest::newRow("UTF-8 bytes unchanged") << "\xC4\x85\xC5\xBC"s
                                           << "\xC4\x85\xC5\xBC"s;
    // In Latin-1 0xE0 is a small letter with a capital at 0xC0, so a conversion that follows a
    // locale could change it.
    QTest::newRow("Latin-1 bytes unchanged") << "\xE0\xFF"s
                                             << "\xE0\xFF"s;
    QTest::newRow("NUL kept") << "a\0b"s
                              << "A\0B"s;
    QTest::newRow("empty") << ""s
                           << ""s;
    QTest::newRow("longer than 255") << std::string(300, 'q') << std::string(300, 'Q');
}

void TestUStringi::upStr()
{
    QFETCH(std::string, text);
    QFETCH(std::string, result);
    QCOMPARE(UpStr(text), result);
}

QTEST_APPLESS_MAIN(TestUStringi)
#include "tst_ustringi.moc"
