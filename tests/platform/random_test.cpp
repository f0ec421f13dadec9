// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>
#include <set>

// Checks that the clock-seeded generator stays in [0, 1), spreads over it and repeats for the same
// clock reading, and that randomBelow turns such a number into a whole one below n.
TEST(Random, ClockSeededNumbersStayInTheUnitInterval) {
    FakeClock clock;
    clock.ticks = 12345;
    Random random = clockSeededRandom(clock);
    std::set<int> tenths;
    for (int i = 0; i < 20000; ++i) {
        const double r = random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        tenths.insert(static_cast<int>(r * 10));
    }
    // Ten distinct tenths mean that no tenth of the interval was missed.
    EXPECT_EQ(tenths.size(), 10u);
    // Copies draw from the same generator; another clock reading gives another sequence.
    Random copy = random;
    const double a = copy();
    EXPECT_NE(random(), a);
    FakeClock same;
    same.ticks = 12345;
    FakeClock other;
    other.ticks = 999;
    EXPECT_EQ(clockSeededRandom(same)(), clockSeededRandom(same)());
    EXPECT_NE(clockSeededRandom(same)(), clockSeededRandom(other)());
}

TEST(Random, RandomBelowCoversZeroToNMinusOne) {
    // With n = 5, 0.19999 scales to 0.99995 and gives 0, while 0.2 reaches 1.
    const std::pair<double, int> cases[] = {{0.0, 0}, {0.19999, 0}, {0.2, 1}, {0.99999999, 4}};
    for (const auto &[r, expected] : cases)
        EXPECT_EQ(randomBelow([r] { return r; }, 5), expected) << r;
    EXPECT_EQ(randomBelow([] { return 0.7; }, 0), 0);
    // Scaling 1.0 by 3 would give 3, so the result is held to n - 1.
    EXPECT_EQ(randomBelow([] { return 1.0; }, 3), 2);
}
