// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <climits>

// Earned of possible points and the grade a pupil reads for them, once ten
// checks are done: each boundary of the scale from both sides, at twenty
// points (ten checks) and at a hundred, and counters far beyond a lesson.
// Data only, shared by the tests of the rules, of the model and of the
// window, each of which grades by its own code.
struct GradeRow
{
    const char *name;
    int earned;
    int possible;
    const char *grade;
};

inline constexpr GradeRow GradeRows[] = {
    {"no point of twenty", 0, 20, "ndst"},
    {"only the two bonus points of ten checks", 2, 20, "ndst"},
    {"one point under two fifths", 7, 20, "ndst"},
    {"one point under two fifths of a hundred", 39, 100, "ndst"},
    {"exactly two fifths is dop", 8, 20, "dop"},
    {"exactly two fifths of a hundred is dop", 40, 100, "dop"},
    {"exactly a half is still dop", 10, 20, "dop"},
    {"exactly a half of a hundred is still dop", 50, 100, "dop"},
    {"one point over a half of a hundred is dst", 51, 100, "dst"},
    {"one point over a half is dst", 11, 20, "dst"},
    {"exactly three quarters is still dst", 15, 20, "dst"},
    {"exactly three quarters of a hundred is still dst", 75, 100, "dst"},
    {"one point over three quarters of a hundred is db", 76, 100, "db"},
    {"one point over three quarters is db", 16, 20, "db"},
    {"83 of 100 is still db", 83, 100, "db"},
    {"84 of 100 is bdb", 84, 100, "bdb"},
    {"17 of 20 is bdb", 17, 20, "bdb"},
    {"97 of 100 is still bdb", 97, 100, "bdb"},
    {"98 of 100 is cel", 98, 100, "cel"},
    {"every point of twenty is cel", 20, 20, "cel"},
    {"bonus points beyond the possible are cel", 22, 20, "cel"},
    // Cross-multiplied in 32 bits, these would overflow and grade wrongly.
    {"counters far beyond a lesson, exactly two fifths is dop", INT_MAX / 5 * 2, INT_MAX / 5 * 5, "dop"},
    {"highest counters, more earned than possible, is cel", INT_MAX, INT_MAX - 1, "cel"},
};
