// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "uRules.h"

#include <QString>

#include <cstdint>
#include <string>

// What a pupil who listens through a screen reader is told: the tasks, the
// result of a check and the grades. The window's captions are written to be
// read ("Wynik: 4/4", "-8-", "11010010", "bdb"); a speech synthesizer reads
// them as "slash", "minus eight minus", a number in the millions and four
// letters. These texts say the same in words: bits and hexadecimal digits
// one by one, the score as "4 of 4", the grade by its full name.

// A drill's points: earned of possible.
struct Score
{
    std::int32_t earned = 0;
    std::int32_t possible = 0;
};

// One half of a check: whether the pupil's answer was right, and the right
// answer as the window shows it (bits, hexadecimal digits or a number).
struct CheckHalf
{
    bool right = false;
    std::string expected;
};

// "0 0 1 0 1 0 1 0", "2 A": one character after another.
QString SpelledOut(const std::string &text);

// The grade's full name, as the school says it.
QString SpokenGrade(Grade grade);

// The checks still needed for a grade, or the grade, for the score.
QString SpokenStanding(Score score);

QString SpokenBinHexTask(std::int32_t number);
// The number to write in U2 as the window shows it ("-105"), the pattern to
// read back.
QString SpokenU2Task(const std::string &toPattern, const std::string &toDecimal);

// After a check: each half right or wrong, with the right answer of a wrong
// half, then the score and the countdown or the grade. A fully right check
// is followed by the next task three seconds later, so it says only what
// changed: "right", the score, and the grade only when it is new.
QString SpokenBinHexCheck(const CheckHalf &bits, const CheckHalf &hex, Score before, Score after);
QString SpokenU2Check(const CheckHalf &bits, const CheckHalf &decimal, Score before, Score after);

// The results page: both drills' countdowns or grades.
QString SpokenResults(Score binHex, Score u2);

// The clear view turned on or off (F4).
QString SpokenClearView(bool on);
