// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRules.h"

#include "uStringi.h"

#include <cmath>

namespace {

// Digits are put in front as the value is halved, so the lowest bit ends up last. Zero skips the
// loop and gets its digits from the padding alone.
std::string BinaryDigits(std::uint64_t value)
{
    std::string text;
    while (value > 0) {
        text.insert(text.begin(), (value & 1U) != 0 ? '1' : '0');
        value >>= 1U;
    }
    return Lead0(text, 8);
}

} // namespace

void CountCheck(std::int32_t &possible, std::int32_t &earned)
{
    possible += PointsPerCheck;
    // Finds every fifth check only while possible starts at 0 and grows by 2: the fifth makes it
    // 10, and 10 % 10 is 0.
    if (possible % (PointsPerCheck * ChecksPerBonus) == 0)
        ++earned;
}

std::int32_t ChecksBeforeGrade(std::int32_t possible)
{
    if (possible >= PointsPerCheck * ChecksToGrade)
        return 0;
    return ChecksToGrade - possible / PointsPerCheck;
}

Grade GradeFor(std::int32_t earned, std::int32_t possible)
{
    // Cross-multiplied in 64 bits: exact, so each boundary falls in the row
    // the scale puts it in (exactly 2/5 is already a pass).
    const std::int64_t e = earned;
    const std::int64_t p = possible;
    // The order matters: each test relies on the ones above having failed. With 20 possible, 8
    // earned gives 40 < 40, so not Ndst, then 16 <= 20, so Dop.
    if (e * 5 < p * 2)
        return Grade::Ndst;
    if (e * 2 <= p)
        return Grade::Dop;
    if (e * 4 <= p * 3)
        return Grade::Dst;
    if (e * 100 <= p * 83)
        return Grade::Db;
    if (e * 100 <= p * 97)
        return Grade::Bdb;
    return Grade::Cel;
}

std::string Dec2Bin(std::int32_t I)
{
    return BinaryDigits(I > 0 ? static_cast<std::uint64_t>(I) : 0U);
}

// Zero and below are inverted and then incremented: -5 goes from 00000101 to 11111010 to 11111011.
// For 0 the last carry is dropped, leaving 00000000.
std::string U22Bin(std::int32_t I)
{
    if (I > 0)
        return Dec2Bin(I);

    // Widened before negating, so that the lowest 32-bit value has a magnitude.
    std::string S = BinaryDigits(static_cast<std::uint64_t>(-static_cast<std::int64_t>(I)));
    for (char &digit : S)
        digit = digit == '0' ? '1' : '0';

    // Adds the carry C2 to one digit, returns the sum digit and leaves the next carry in C2.
    const auto Add = [](char C1, char &C2) {
        if (C1 == '0') {
            const char sum = C2;
            C2 = '0';
            return sum;
        }
        if (C2 == '0')
            return '1';
        return '0';
    };
    char carry = '1';
    for (auto digit = S.rbegin(); digit != S.rend(); ++digit)
        *digit = Add(*digit, carry);
    return S;
}

std::string Format02X(std::uint8_t value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    if (value >= 16)
        text += digits[value / 16];
    text += digits[value % 16];
    return text.size() < 2 ? " " + text : text;
}

std::int64_t RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    auto result = static_cast<std::int64_t>(below);
    // Comparing with != 0 also catches negative odd values, whose remainder is -1: -2.5 has floor
    // -3 and goes up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

std::uint8_t BinHexNumber(double draw)
{
    return static_cast<std::uint8_t>(RoundHalfEven(draw * 256) & 0xFF);
}

std::int8_t U2Number(double minuendDraw, double subtrahendDraw)
{
    // Each draw is rounded before subtracting, so the result stays within -120 to 120 and fits the
    // int8_t.
    return static_cast<std::int8_t>(RoundHalfEven(minuendDraw * 120) - RoundHalfEven(subtrahendDraw * 120));
}

std::string HexDigits(std::uint8_t value)
{
    return UpStr(ReplSO(Format02X(value), " ", "0"));
}

bool BitsRight(const std::string &pattern, const std::string &expected)
{
    return pattern == expected;
}

std::string HexAnswer(const std::string &typed)
{
    return Lead0(UpStr(typed), 2);
}

bool HexRight(const std::string &answer, const std::string &expected)
{
    // A plain comparison, so the answer must have gone through HexAnswer first.
    return answer == expected;
}

bool DecimalRight(const std::string &typed, const std::string &expected)
{
    return Trim(typed) == expected;
}
