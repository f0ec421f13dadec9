// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share: the mean time of one call of a piece of work, after a warm-up, and
// the line that reports a tick's time as a share of its timer's period.
#pragma once

#include <chrono>
#include <cstdio>

// The mean milliseconds of one call of work, over times calls after a warm-up of a twentieth
// of them.
template <class Work> double millisecondsEach(int times, Work &&work) {
    for (int i = 0; i < times / 20 + 1; ++i)
        work(); // warm up
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        work();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / times;
}

// "<what> zoom <z>: <ms> ms per tick = <share> % of the <period> ms period".
inline void reportTick(const char *what, double zoomFactor, double periodMs, double ms) {
    std::printf("%-36s zoom %.0f: %9.5f ms per tick = %7.4f %% of the %.0f ms period\n", what,
                zoomFactor, ms, 100.0 * ms / periodMs, periodMs);
}
