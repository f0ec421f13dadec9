// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a simulation's run through its strip as a restless class would: at random moments it
// pauses, steps, changes the speed and lets the run go on, and fires every tick the timer would
// bring. afterTick is called after every tick, fired or stepped, to take a sample; the run
// ends when done() says so. The ticks' spacing at each speed is checked on the way.
#pragma once

#include "platform/pacer.h"
#include "platform/sim_strip.h"
#include "tests/support/shots.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

struct PlaybackCount {
    int ticks = 0;
    int steps = 0;
    int pauses = 0;
    int speedChanges = 0;
};

// paused and pauseOrResume, if given, are the window's own pause (the lander's); else the
// strip's Pause button is used.
inline PlaybackCount
playInterrupted(SimStrip &strip, Pacer &pacer, unsigned seed, const std::function<bool()> &done,
                const std::function<void()> &afterTick, const std::function<bool()> &paused = {},
                const std::function<void()> &pauseOrResume = {}, unsigned oneIn = 20) {
    std::mt19937 random(seed);
    PlaybackCount count;
    const auto isPaused = [&] { return paused ? paused() : pacer.isPaused(); };
    const auto togglePause = [&] {
        if (pauseOrResume)
            pauseOrResume();
        else
            clickButton(strip.cmdPause());
    };
    for (int guard = 0; guard < 100000 && !done(); ++guard) {
        // Pause and the speed each come once in oneIn moments; paused, a step comes more often
        // than going on.
        const unsigned roll = random() % oneIn;
        if (roll == 0) {
            togglePause();
            ++count.pauses;
        } else if (roll == 1) {
            clickButton(strip.cmdSpeed());
            ++count.speedChanges;
        } else if (isPaused()) {
            EXPECT_TRUE(strip.cmdStep()->isEnabled());
            if (roll < 2 + (oneIn - 2) * 5 / 9) {
                clickButton(strip.cmdStep());
                ++count.steps;
                afterTick();
            } else {
                togglePause();
            }
        } else {
            EXPECT_TRUE(pacer.isTicking());
            EXPECT_FALSE(strip.cmdStep()->isEnabled());
            EXPECT_EQ(pacer.currentPeriod(), pacer.speed() == Pacer::Speed::Slow
                                                 ? Pacer::slowFactor * pacer.period()
                                                 : pacer.period());
            pacer.fire();
            ++count.ticks;
            afterTick();
        }
    }
    EXPECT_TRUE(done());
    return count;
}
