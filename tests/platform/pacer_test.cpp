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
