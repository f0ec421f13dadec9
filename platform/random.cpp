// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

// Makes a Mersenne Twister generator seeded from two clock readings. Copies of the returned
// function share one engine and so continue a single sequence.
Random clockSeededRandom(Clock &clock) {
    std::seed_seq seed{clock.tickCount(),
                       static_cast<std::uint32_t>(clock.secondsSinceMidnight() * 1000.0f)};
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] {
        const double r = std::generate_canonical<double, 53>(*engine);
        // generate_canonical may round up to 1; the numbers stay below it.
        return r < 1.0 ? r : std::nextafter(1.0, 0.0);
    };
}

int randomBelow(const Random &random, int n) {
    if (n < 1) return 0;
    // 0.99 with n = 6 gives floor(5.94) = 5; the clamp also covers a Random that returns 1.
    return std::clamp(static_cast<int>(std::floor(random() * n)), 0, n - 1);
}
