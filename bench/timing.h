// What the benchmarks share: the mean time of one call of a piece of work, after a warm-up, and
// a sound output and a help viewer that do nothing, for the windows they drive.
#pragma once

#include <chrono>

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
