// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "uMAIN.h"

// Read-only view of the trainer's fields that no control shows, for tests.
class DrillProbe
{
public:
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
