// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

// Where the drill's draws come from. The window takes one in its
// constructor, so that tests can pin every draw.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // Seeds the generator from the clock.
    virtual void Randomize() = 0;
    // A uniform real number in [0, 1).
    virtual double Random() = 0;
};

class ClockRandom final : public RandomSource
{
public:
    void Randomize() override;
    double Random() override;

private:
    std::mt19937_64 m_engine;
};
