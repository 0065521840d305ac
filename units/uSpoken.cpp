// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSpoken.h"

#include <QCoreApplication>

namespace {

// The context of these texts in the translations.
struct Spoken
{
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

bool HasGrade(Score score)
{
    return score.possible > 0 && ChecksBeforeGrade(score.possible) == 0;
}

// The score, then the countdown or the grade. A fully right check leaves an
// unchanged grade out: the pupil heard it when it came, and the next task
// follows within seconds.
QString Outcome(bool fullyRight, Score before, Score after)
{
    const bool newGrade
        = !HasGrade(before) || GradeFor(before.earned, before.possible) != GradeFor(after.earned, after.possible);
    if (fullyRight) {
        if (HasGrade(after) && !newGrade)
            //: After a fully right check: "right", then the score, points
            //: earned of points possible. Spoken; keep it short, the next
            //: task follows three seconds later.
            return Spoken::tr("Dobrze, %1 z %2.").arg(after.earned).arg(after.possible);
        //: After a fully right check: "right", the score (points earned of
        //: points possible), then the countdown or the grade (%3). Spoken;
        //: keep it short, the next task follows three seconds later.
        return Spoken::tr("Dobrze, %1 z %2, %3.").arg(after.earned).arg(after.possible).arg(SpokenStanding(after));
    }
    //: After a check with a wrong half: the score, points earned of points
    //: possible, then the countdown or the grade (%3).
    return Spoken::tr("Wynik %1 z %2, %3.").arg(after.earned).arg(after.possible).arg(SpokenStanding(after));
}

QString BitsHalf(const CheckHalf &bits)
{
    if (bits.right)
        //: After a check with a wrong half: the bit pattern was right (spoken).
        return Spoken::tr("Bity dobrze.");
    //: A wrong bit pattern, then the right one, bit by bit (spoken).
    return Spoken::tr("Bity źle, poprawne %1.").arg(SpelledOut(bits.expected));
}

QString HexHalf(const CheckHalf &hex)
{
    if (hex.right)
        //: After a check with a wrong half: the hexadecimal answer was right (spoken).
        return Spoken::tr("HEX dobrze.");
    //: A wrong hexadecimal answer, then the right one, digit by digit (spoken).
    return Spoken::tr("HEX źle, poprawnie %1.").arg(SpelledOut(hex.expected));
}

QString DecimalHalf(const CheckHalf &decimal)
{
    if (decimal.right)
        //: After a check with a wrong half: the decimal value of the U2
        //: pattern was right (spoken).
        return Spoken::tr("Liczba dobrze.");
    //: A wrong decimal answer to the U2 pattern, then the right number (spoken).
    return Spoken::tr("Liczba źle, poprawnie %1.").arg(Text(decimal.expected));
}

// Both drills' checks: the bits, then the drill's own answer.
QString CheckMessage(const CheckHalf &bits, bool answerRight, const QString &answerHalf, Score before, Score after)
{
    if (bits.right && answerRight)
        return Outcome(true, before, after);
    return BitsHalf(bits) + QLatin1Char(' ') + answerHalf + QLatin1Char(' ') + Outcome(false, before, after);
}

} // namespace

QString SpelledOut(const std::string &text)
{
    QString spelled;
    for (const char c : text) {
        if (!spelled.isEmpty())
            spelled += QLatin1Char(' ');
        spelled += QLatin1Char(c);
    }
    return spelled;
}

QString SpokenGrade(Grade grade)
{
    switch (grade) {
    case Grade::Ndst:
        //: Polish school grade 1 of 6, a fail, by its full name (spoken).
        return Spoken::tr("niedostateczny");
    case Grade::Dop:
        //: Polish school grade 2 of 6, the lowest pass, by its full name (spoken).
        return Spoken::tr("dopuszczający");
    case Grade::Dst:
        //: Polish school grade 3 of 6, by its full name (spoken).
        return Spoken::tr("dostateczny");
    case Grade::Db:
        //: Polish school grade 4 of 6, by its full name (spoken).
        return Spoken::tr("dobry");
    case Grade::Bdb:
        //: Polish school grade 5 of 6, by its full name (spoken).
        return Spoken::tr("bardzo dobry");
    case Grade::Cel:
        //: Polish school grade 6 of 6, the best, by its full name (spoken).
        return Spoken::tr("celujący");
    }
    Q_UNREACHABLE();
}

QString SpokenStanding(Score score)
{
    if (const std::int32_t left = ChecksBeforeGrade(score.possible); left > 0)
        //: The checks still needed before a grade is given, 10 down to 1 (spoken).
        return Spoken::tr("do oceny %n", nullptr, left);
    //: The grade (%1, its full name), spoken.
    return Spoken::tr("ocena %1").arg(SpokenGrade(GradeFor(score.earned, score.possible)));
}

QString SpokenBinHexTask(std::int32_t number)
{
    //: The task on the page BIN HEX, spoken: the number to write with the
    //: bit boxes and as two hexadecimal digits.
    return Spoken::tr("Zapisz dwójkowo i szesnastkowo liczbę %1.").arg(number);
}

QString SpokenU2Task(const std::string &toPattern, const std::string &toDecimal)
{
    //: The two tasks on the page U2, spoken: %1 is the number to write as an
    //: 8-bit U2 pattern with the bit boxes, %2 the U2 pattern, bit by bit,
    //: to read back as a decimal number.
    return Spoken::tr("Zapisz w kodzie U2 liczbę %1. Odczytaj zapis %2.").arg(Text(toPattern), SpelledOut(toDecimal));
}

QString SpokenBinHexCheck(const CheckHalf &bits, const CheckHalf &hex, Score before, Score after)
{
    return CheckMessage(bits, hex.right, HexHalf(hex), before, after);
}

QString SpokenU2Check(const CheckHalf &bits, const CheckHalf &decimal, Score before, Score after)
{
    return CheckMessage(bits, decimal.right, DecimalHalf(decimal), before, after);
}

QString SpokenResults(Score binHex, Score u2)
{
    //: The results page, spoken: the countdown or the grade (%1, %2) of
    //: each drill.
    return Spoken::tr("Wyniki. BIN HEX: %1. U2: %2.").arg(SpokenStanding(binHex), SpokenStanding(u2));
}

QString SpokenClearView(bool on)
{
    if (on)
        //: Said when the pupil turns on the clear view (F4): stronger colours
        //: and a tick or a cross after each expected answer shown.
        return Spoken::tr("Widok wyraźny włączony.");
    //: Said when the pupil turns the clear view off again (F4).
    return Spoken::tr("Widok wyraźny wyłączony.");
}
