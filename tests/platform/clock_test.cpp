// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Clock, SecondsBetweenReadingsAcrossMidnight) {
    EXPECT_FLOAT_EQ(secondsBetween(10.0f, 12.5f), 2.5f);
    EXPECT_FLOAT_EQ(secondsBetween(86399.5f, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(secondsBetween(5.0f, 5.0f), 0.0f);
}

TEST(Clock, DelayWaitsAtLeastItsTime) {
    QElapsedTimer t;
    t.start();
    systemClock().delay(0.05f);
    EXPECT_GE(t.elapsed(), 49);
    EXPECT_LT(t.elapsed(), 1000);
}

TEST(Clock, TickCountMovesForward) {
    const std::uint32_t a = systemClock().tickCount();
    systemClock().delay(0.02f);
    EXPECT_GE(static_cast<std::uint32_t>(systemClock().tickCount() - a), 19u);
}

// A delay, and one running inside it (a timer that pauses as well), end together when cut short;
// the delays after that wait their whole time again.
TEST(Clock, CutShortEndsTheRunningDelays) {
    QElapsedTimer outer, inner;
    qint64 innerTook = -1;
    QTimer::singleShot(10, [&] {
        QTimer::singleShot(20, [] { systemClock().cutShort(); });
        inner.start();
        systemClock().delay(5.0f);
        innerTook = inner.elapsed();
    });
    outer.start();
    systemClock().delay(5.0f);
    EXPECT_LT(outer.elapsed(), 2000);
    EXPECT_GE(innerTook, 15);
    EXPECT_LT(innerTook, 2000);
    QElapsedTimer after;
    after.start();
    systemClock().delay(0.05f);
    EXPECT_GE(after.elapsed(), 49);
}
