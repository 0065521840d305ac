// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The drill's arithmetic, apart from any window: scoring, grading and the
// written forms of a number that the checks expect.

// Each check is worth one point for each half of the task.
inline constexpr std::int32_t PointsPerCheck = 2;
// Every fifth check earns a bonus point on top.
inline constexpr std::int32_t ChecksPerBonus = 5;
// The grade takes the place of the countdown from the tenth check on.
inline constexpr std::int32_t ChecksToGrade = 10;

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
