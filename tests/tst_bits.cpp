// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRules.h"

#include <QTest>

#include <climits>
#include <string>

using namespace std::string_literals;

// Checks number-to-bits conversion and rounding against fixed tables. Each _data slot fills rows
// that the slot of the same name fetches one at a time, while the round trip decodes the digits
// itself. The metatype declaration lets std::string serve as a column type.
Q_DECLARE_METATYPE(std::string)

class TestBits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dec2Bin_data();
    void dec2Bin();
    void u22Bin_data();
    void u22Bin();
    void u22BinRoundTrip();
    void roundHalfEven_data();
    void roundHalfEven();
};

void TestBits::dec2Bin_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<std::string>("bits");

    // The s suffix matters: a bare literal would be stored as a QString and not match the
    // std::string column.
    QTest::newRow("zero") << 0 << "00000000"s;
    QTest::newRow("one") << 1 << "00000001"s;
    QTest::newRow("five") << 5 << "00000101"s;
    QTest::newRow("128") << 128 << "10000000"s;
    QTest::newRow("255") << 255 << "11111111"s;
    QTest::newRow("256 has nine digits") << 256 << "100000000"s;
    // Eight digits is a minimum width, not a limit: 256 takes nine, while negative values give
    // eight zeros.
    QTest::newRow("negative gives zeros") << -5 << "00000000"s;
    QTest::newRow("lowest int") << INT_MIN << "00000000"s;
    QTest::newRow("highest int") << INT_MAX << std::string(31, '1');
}

void TestBits::dec2Bin()
{
    QFETCH(int, value);
    QFETCH(std::string, bits);
    QCOMPARE(Dec2Bin(value), bits);
}

void TestBits::u22Bin_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<std::string>("bits");

    QTest::newRow("zero drops the carry") << 0 << "00000000"s;
    QTest::newRow("one") << 1 << "00000001"s;
    QTest::newRow("minus one") << -1 << "11111111"s;
    QTest::newRow("minus five") << -5 << "11111011"s;
    QTest::newRow("minus 120") << -120 << "10001000"s;
    QTest::newRow("minus 128") << -128 << "10000000"s;
    QTest::newRow("120") << 120 << "01111000"s;
    QTest::newRow("256 has nine digits") << 256 << "100000000"s;
    QTest::newRow("minus 256 has nine digits") << -256 << "100000000"s;
    // -129 is 127 modulo 256, hence 01111111; inverting the bits of 129 (10000001) and adding one
    // gives the same.
    QTest::newRow("minus 129 wraps within eight digits") << -129 << "01111111"s;
    QTest::newRow("lowest int") << INT_MIN << "1" + std::string(31, '0');
}

void TestBits::u22Bin()
{
    QFETCH(int, value);
    QFETCH(std::string, bits);
    QCOMPARE(U22Bin(value), bits);
}

void TestBits::u22BinRoundTrip()
{
    // Stays inside the range where eight digits suffice, so the size check holds for each value.
    for (int value = -120; value <= 120; ++value) {
        const std::string bits = U22Bin(value);
        QCOMPARE(bits.size(), std::size_t {8});
        int unsignedValue = 0;
        for (const char digit : bits) {
            QVERIFY(digit == '0' || digit == '1');
            unsignedValue = unsignedValue * 2 + (digit - '0');
        }
        // A set top bit weighs -128 rather than 128, so 256 comes off: -5 gives 11111011, read as
        // 251, and 251 - 256 = -5.
        const int readBack = unsignedValue >= 128 ? unsignedValue - 256 : unsignedValue;
        QCOMPARE(readBack, value);
    }
}

void TestBits::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");

    QTest::newRow("half to even below") << 0.5 << qint64 {0};
    QTest::newRow("one and a half up") << 1.5 << qint64 {2};
    QTest::newRow("two and a half down") << 2.5 << qint64 {2};
    QTest::newRow("255.5 to 256") << 255.5 << qint64 {256};
    QTest::newRow("254.5 to 254") << 254.5 << qint64 {254};
    // Adding 0.5 and truncating would give 1 here, because the sum rounds up to 1.0 in double
    // arithmetic.
    QTest::newRow("just below a half") << 0.49999999999999994 << qint64 {0};
    QTest::newRow("just above a half") << 0.5000000000000001 << qint64 {1};
    QTest::newRow("119.5 to 120") << 119.5 << qint64 {120};
    QTest::newRow("negative half to even") << -2.5 << qint64 {-2};
    QTest::newRow("negative odd half") << -1.5 << qint64 {-2};
    QTest::newRow("whole number") << 7.0 << qint64 {7};
}

void TestBits::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
}

// No application object is created; these tests need no event loop.
QTEST_APPLESS_MAIN(TestBits)
#include "tst_bits.moc"
