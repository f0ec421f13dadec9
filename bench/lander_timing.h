// Timing for the moon lander benchmarks: the mean time of one call of a step, after a warm-up,
// and the line that reports it as a share of the 500 ms step period.
#pragma once

#include "lander_model.h"

#include <chrono>
#include <cstdio>

template <class Step> double millisecondsPerStep(int steps, Step &&step) {
    for (int i = 0; i < steps / 30 + 1; ++i)
        step(); // warm up
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i)
        step();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / steps;
}

// The period between steps in real time: a step's own length.
constexpr double periodMs = LanderModel::stepSeconds * 1000.0;

inline void reportStep(const char *what, double ms) {
    std::printf("%-36s: %9.5f ms per step = %8.5f %% of the %.0f ms period\n", what, ms,
                100.0 * ms / periodMs, periodMs);
}
