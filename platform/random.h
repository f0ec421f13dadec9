// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers as the activities use them: uniform in [0, 1). Models are given a Random, so
// that tests can hand them numbers of their own; a window makes one seeded from the clock when
// it opens.
#pragma once

#include <functional>

class Clock;

using Random = std::function<double()>;

// A generator seeded from the clock's readings.
Random clockSeededRandom(Clock &clock);

// Int(random * n): a whole number from 0 to n - 1 (0 when n is below 1).
int randomBelow(const Random &random, int n);
