// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pacer.h"
#include "tests/support/fakes.h"

#include <QTest>
#include <gtest/gtest.h>

struct PacerCase {
    const char *name;
    int period;
    std::uint32_t elapsed;
    int expected;
};

class PacerIntervals : public testing::TestWithParam<PacerCase> {};

TEST_P(PacerIntervals, TakeTheTicksOwnDurationOffThePeriod) {
    const PacerCase &c = GetParam();
    FakeClock clock;
    clock.ticks = 0xfffffff0u; // the tick counter wraps during the tick
    Pacer pacer(clock, c.period, [&] { clock.advance(c.elapsed); });
    pacer.start();
    pacer.fire();
    EXPECT_EQ(pacer.interval(), c.expected);
    EXPECT_TRUE(pacer.isActive());
}

INSTANTIATE_TEST_SUITE_P(Pacer, PacerIntervals,
                         testing::Values(PacerCase{"Instant", 100, 0, 100},
                                         PacerCase{"Part", 100, 30, 70},
                                         PacerCase{"AllButOne", 500, 499, 1},
                                         PacerCase{"Exactly", 200, 200, 1},
                                         PacerCase{"Longer", 100, 250, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Pacer, StoppedDuringItsTickStaysStopped) {
    FakeClock clock;
    Pacer *pacer = nullptr;
    int ticks = 0;
    Pacer p(clock, 100, [&] {
        ++ticks;
        pacer->stop();
    });
    pacer = &p;
    p.start();
    p.fire();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(p.isActive());
    QTest::qWait(150);
    EXPECT_EQ(ticks, 1);
}

TEST(Pacer, DeletedDuringItsTickIsNotTouchedAgain) {
    // The tick of a window that closes and takes its pacer with it: the freed timer must not be
    // restarted.
    FakeClock clock;
    auto *window = new QObject;
    int ticks = 0;
    auto *pacer = new Pacer(
        clock, 50,
        [&] {
            ++ticks;
            delete window;
        },
        window);
    pacer->start();
    pacer->fire();
    EXPECT_EQ(ticks, 1);
}

TEST(Pacer, TicksOnTheEventLoopUntilStopped) {
    Pacer *pacer = nullptr;
    int ticks = 0;
    Pacer p(systemClock(), 10, [&] {
        if (++ticks == 3) pacer->stop();
    });
    pacer = &p;
    p.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p.isActive(); }, 2000));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(p.isActive());
}

// Pause holds the ticks, Step runs one at a time only while paused, Slow spaces them four times
// as far apart; start and stop end a pause and keep the speed.
TEST(Pacer, PausedStepsOneTickAtATimeAndSlowIsAQuarterOfTheSpeed) {
    FakeClock clock;
    int ticks = 0;
    int changes = 0;
    Pacer pacer(clock, 100, [&] { ++ticks; });
    QObject::connect(&pacer, &Pacer::changed, [&] { ++changes; });
    pacer.step(); // not started
    pacer.pause();
    EXPECT_FALSE(pacer.isPaused());
    EXPECT_EQ(ticks, 0);
    pacer.start();
    EXPECT_TRUE(pacer.isTicking());
    EXPECT_EQ(pacer.interval(), 100);
    pacer.step(); // not paused
    EXPECT_EQ(ticks, 0);
    pacer.pause();
    EXPECT_TRUE(pacer.isActive());
    EXPECT_TRUE(pacer.isPaused());
    EXPECT_FALSE(pacer.isTicking());
    QTest::qWait(150);
    EXPECT_EQ(ticks, 0);
    pacer.step();
    pacer.step();
    EXPECT_EQ(ticks, 2);
    QTest::qWait(150);
    EXPECT_EQ(ticks, 2); // a step does not set the timer going
    pacer.setSpeed(Pacer::Speed::Slow);
    EXPECT_EQ(pacer.currentPeriod(), 400);
    pacer.resume();
    EXPECT_TRUE(pacer.isTicking());
    EXPECT_EQ(pacer.interval(), 400);
    pacer.fire();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(pacer.interval(), 400);
    pacer.pause();
    pacer.stop();
    EXPECT_FALSE(pacer.isPaused());
    pacer.start();
    EXPECT_TRUE(pacer.isTicking());
    EXPECT_EQ(pacer.speed(), Pacer::Speed::Slow);
    EXPECT_EQ(pacer.interval(), 400);
    pacer.setSpeed(Pacer::Speed::Normal);
    EXPECT_EQ(pacer.interval(), 100);
    // start, pause, step, step, speed, resume, pause, stop, start, speed
    EXPECT_EQ(changes, 10);
}
