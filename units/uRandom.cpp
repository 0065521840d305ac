// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRandom.h"

#include <chrono>
#include <cstdint>

void ClockRandom::Randomize()
{
    m_engine.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double ClockRandom::Random()
{
    // The top 53 bits make a double in [0, 1) exactly; uniform_real_distribution
    // may round up to 1.0 in some library versions.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}
