#include "clock.h"

#include <QElapsedTimer>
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
