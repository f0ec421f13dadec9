// SPDX-License-Identifier: GPL-3.0-or-later
// A clock for the pendulum window's tests: every reading is 7 ms after the one before, and a
// test can act on a reading (close the window as a tick begins or ends).
#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <functional>

// onRead is called with the number of each reading (1 for the first).
class ActingClock final : public Clock {
public:
    std::uint32_t tickCount() override {
        ++reads;
        if (onRead) onRead(reads);
        return ticks += 7;
    }
    float secondsSinceMidnight() override { return 0; }
    void delay(float) override {}

    std::function<void(int)> onRead;
    int reads = 0;
    std::uint32_t ticks = 0;
};
