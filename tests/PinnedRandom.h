// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "uMAIN.h"

#include <deque>

// Draws that a test decides in advance. The window owns the source, so the
// queue lives with the test.
struct Draws
{
    std::deque<double> values;
    int randomizeCalls = 0;
    // Draws taken beyond the queue, each 0.0. The trainer fails a test that
    // makes any, unless it sets unpinnedAllowed: a test states each task.
    int overdrawn = 0;
    bool unpinnedAllowed = false;

    // The draw that makes Next1 pick number.
    void binHex(int number) { values.push_back(number / 256.0); }

    // The two draws that make Next2 pick number: minuend, then subtrahend.
    void u2(int number)
    {
        values.push_back((number > 0 ? number : 0) / 120.0);
        values.push_back((number < 0 ? -number : 0) / 120.0);
    }
};

class PinnedRandom final : public RandomSource
{
public:
    explicit PinnedRandom(Draws &draws)
        : m_draws(draws)
    { }

    void Randomize() override { ++m_draws.randomizeCalls; }

    double Random() override
    {
        if (m_draws.values.empty()) {
            ++m_draws.overdrawn;
            return 0.0;
        }
        const double value = m_draws.values.front();
        m_draws.values.pop_front();
        return value;
    }

private:
    Draws &m_draws;
};
