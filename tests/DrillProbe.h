// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "uMAIN.h"

// The trainer's fields that no control shows, read for tests; and the one
// way a test sets them: the counters, as a long drill would have left them.
class DrillProbe
{
public:
    // Points possible and earned on "BIN HEX" (FN, FC) and on "U2" (FG,
    // FL). Nothing is shown until the next check, which goes on from these
    // counters by the rules and shows its score and grade.
    static void SetCounters(TForm1 &form, std::int32_t FN, std::int32_t FC, std::int32_t FG, std::int32_t FL)
    {
        form.FN = FN;
        form.FC = FC;
        form.FG = FG;
        form.FL = FL;
    }

    explicit DrillProbe(const TForm1 &form)
        : m_form(form)
    { }

    std::uint8_t FX() const { return m_form.FX; }
    const std::string &FB1() const { return m_form.FB1; }
    const std::string &FH() const { return m_form.FH; }
    const TTCB &TCB1() const { return m_form.TCB1; }
    const TTCB &TCB2() const { return m_form.TCB2; }
    std::int32_t FN() const { return m_form.FN; }
    std::int32_t FC() const { return m_form.FC; }
    std::int32_t FG() const { return m_form.FG; }
    std::int32_t FL() const { return m_form.FL; }

private:
    const TForm1 &m_form;
};
