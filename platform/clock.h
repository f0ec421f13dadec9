// SPDX-License-Identifier: GPL-3.0-or-later
// Time as the activities see it: a millisecond tick counter for measuring how long something
// took, the seconds-since-midnight clock, and a wait that keeps the program running. Models
// take a Clock so that tests can run them on a clock of their own.
#pragma once

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; 32 bits, so it wraps (compare differences only).
    virtual std::uint32_t tickCount() = 0;
    // Seconds since midnight, restarting at 0 every midnight.
    virtual float secondsSinceMidnight() = 0;
    // Waits until at least this many seconds have passed. Events are handled meanwhile (a
    // window's close among them); the window that waits keeps its keys and clicks back.
    virtual void delay(float seconds) = 0;
    // Ends every delay that runs now at once (a window closing during its pause). A clock whose
    // delays cannot be ended early ignores it.
    virtual void cutShort() {}
};

// The real clock.
Clock &systemClock();

// Seconds from one reading of the seconds-since-midnight clock to a later one, correct across
// midnight (the later reading is then smaller).
float secondsBetween(float earlier, float later);
