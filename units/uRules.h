// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// The drill's rules, apart from any window: the tasks it draws, what counts
// as a right answer, the pauses, scoring and grading, and the written forms
// of a number that the checks expect.

// Each check is worth one point for each half of the task.
inline constexpr std::int32_t PointsPerCheck = 2;
// Every fifth check earns a bonus point on top.
inline constexpr std::int32_t ChecksPerBonus = 5;
// The grade takes the place of the countdown from the tenth check on.
inline constexpr std::int32_t ChecksToGrade = 10;

// After a check the next task comes by itself: soon when the answer was
// right, after time to study the expected answer when it was not.
inline constexpr std::chrono::milliseconds ShortPause {3000};
inline constexpr std::chrono::milliseconds LongPause {25000};

// Counts one check in a drill's counters, bonus included; the answers'
// points are added by the check itself.
void CountCheck(std::int32_t &possible, std::int32_t &earned);

// The checks still needed before a grade is given (10 before the first
// check, 1 before the tenth), or 0 once the drill is graded.
std::int32_t ChecksBeforeGrade(std::int32_t possible);

// The Polish school scale, from 1 to 6.
enum class Grade { Ndst, Dop, Dst, Db, Bdb, Cel };

// The grade for earned of possible points (possible > 0).
Grade GradeFor(std::int32_t earned, std::int32_t possible);

// The binary digits of I, most significant first, at least eight of them;
// zero and negative numbers give "00000000".
std::string Dec2Bin(std::int32_t I);

// The U2 (two's complement) pattern of I: eight digits for -128 to 255,
// more for numbers further from zero.
std::string U22Bin(std::int32_t I);

// "%02X": upper-case hexadecimal right-aligned in two characters, padded
// with a space, so 5 gives " 5" and 200 gives "C8".
std::string Format02X(std::uint8_t value);

// Rounds to the nearest integer, halves to the even neighbour, whatever
// rounding mode the floating-point environment is in; the tasks below round
// their scaled draws so.
std::int64_t RoundHalfEven(double value);

// The tasks, from uniform draws in [0, 1). "BIN HEX" asks for 0 to 255, each
// equally likely: 256 can come out of the rounding and wraps to 0, which
// keeps them so.
std::uint8_t BinHexNumber(double draw);
// "U2" asks for the difference of two draws scaled to 0..120, minuend first:
// -120 to 120, numbers near 0 the most frequent.
std::int8_t U2Number(double minuendDraw, double subtrahendDraw);

// The hexadecimal digits a "BIN HEX" check expects: two, upper case ("0F").
std::string HexDigits(std::uint8_t value);

// What counts as a right answer; each half of a check is judged on its own.
// The bits: the boxes' pattern, digit for digit.
bool BitsRight(const std::string &pattern, const std::string &expected);
// The hexadecimal answer as the check writes it back into its box: upper
// case, padded with zeros to two digits; never shortened, so "00F" stays.
std::string HexAnswer(const std::string &typed);
// The hexadecimal answer, once written back, against HexDigits: "f" is right
// for 15, "00F", " F" and "0xF" are not.
bool HexRight(const std::string &answer, const std::string &expected);
// The decimal answer: spaces around the number are forgiven, nothing else,
// so "-05", "+5" and "-0" are wrong.
bool DecimalRight(const std::string &typed, const std::string &expected);
