// SPDX-License-Identifier: GPL-3.0-or-later
// The line of the moon lander benchmarks that reports a step's time as a share of the 500 ms step
// period.
#pragma once

#include "bench/timing.h"
#include "sims/lander/lander_model.h"

#include <cstdio>

// The period between steps in real time: a step's own length.
constexpr double periodMs = LanderModel::stepSeconds * 1000.0;

inline void reportStep(const char *what, double ms) {
    std::printf("%-36s: %9.5f ms per step = %8.5f %% of the %.0f ms period\n", what, ms,
                100.0 * ms / periodMs, periodMs);
}
