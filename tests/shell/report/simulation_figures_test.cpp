// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/simulation_figures.h"

#include <gtest/gtest.h>

namespace {

using work::ItemBrief;
using work::Outcome;

// Builds short lists of past runs and checks what report::simulationsTried sums up from them: one
// entry per activity tried, split by level for the lander and by setting for the wheel and the
// circuits. Runs are placed in minutes before this fixed moment, so their order and the week they
// fall in do not depend on the day of testing.
const QDateTime now = QDateTime(QDate(2026, 12, 24), QTime(12, 0));

// A larger minutesAgo is an older run: 50 gives 11:10 local time, which is then stored as UTC.
ItemBrief run(const char *activity, int minutesAgo, const char *summary,
              Outcome outcome = Outcome::Finished) {
    ItemBrief b;
    b.activity = QString::fromLatin1(activity);
    b.start = now.addSecs(-60 * minutesAgo).toUTC();
    b.summary = QString::fromLatin1(summary);
    b.outcome = outcome;
    return b;
}

TEST(SimulationFigures, TheLandersFlightsAreCountedByLevelAndHowTheyEnded) {
    const std::vector<ItemBrief> items = {
        run("lander", 50, "level=3 landed=1 fuel=2"), run("lander", 40, "level=1 landed=0"),
        run("lander", 30, "level=1 landed=1"), run("lander", 20, "level=1", Outcome::Left),
        // Ended, but without its landing (an older record): not counted as a landing.
        run("lander", 10, "level=1"), run("pendulum", 5, "mass=1")};
    // Addition is asked for but has no run, and the pendulum has a run but is not asked for;
    // neither gets an entry.
    const auto tried = report::simulationsTried(items, {"addition", "lander"}, {});
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0].activity, "lander");
    EXPECT_EQ(tried[0].runs, 5);
    ASSERT_EQ(tried[0].levels.size(), 2u);
    // Levels come in rising order, though the level 3 flight is listed first.
    EXPECT_EQ(tried[0].levels[0].level, 1);
    EXPECT_EQ(tried[0].levels[0].flights, 4);
    EXPECT_EQ(tried[0].levels[0].landed, 1);
    EXPECT_EQ(tried[0].levels[0].crashed, 1);
    // The flight that was left and the one without a landed key.
    EXPECT_EQ(tried[0].levels[0].stopped, 2);
    EXPECT_EQ(tried[0].levels[1].level, 3);
    EXPECT_EQ(tried[0].levels[1].landed, 1);
    EXPECT_TRUE(tried[0].settings.empty());
}

TEST(SimulationFigures, SettingsAreTheirKeysAloneMostRunFirstThenLatest) {
    // The seconds and the speed differ from run to run; the setting is the same.
    const std::vector<ItemBrief> items = {
        run("wheel", 60,
            "cans=2 flow=1 stick=40 emptying=5 filling=2 friction=0 speed=1 seconds=3"),
        run("wheel", 50,
            "cans=4 flow=3 stick=40 emptying=5 filling=2 friction=0 speed=2 seconds=9"),
        run("wheel", 40,
            "cans=4 flow=0 stick=40 emptying=5 filling=2 friction=0 speed=0 seconds=1"),
        run("wheel", 30,
            "cans=6 flow=2 stick=40 emptying=5 filling=2 friction=0 speed=1 seconds=4"),
        run("circuits", 20, "board=1,2"),
        run("circuits", 10, "board=1,2")};
    const auto tried = report::simulationsTried(items, {"circuits", "wheel"}, {});
    ASSERT_EQ(tried.size(), 2u);
    EXPECT_EQ(tried[0].activity, "circuits");
    ASSERT_EQ(tried[0].settings.size(), 1u);
    EXPECT_EQ(tried[0].settings[0].runs, 2);
    const auto &wheel = tried[1].settings;
    ASSERT_EQ(wheel.size(), 3u);
    // flow is dropped along with speed and seconds, so the runs with flow=3 and flow=0 share one
    // setting; its 2 runs put it ahead of the later cans=6.
    EXPECT_EQ(wheel[0].values, "cans=4 stick=40 emptying=5 filling=2 friction=0");
    EXPECT_EQ(wheel[0].runs, 2);
    EXPECT_EQ(work::valueOf(wheel[1].values, "cans"), "6") << "the later of two run once";
    EXPECT_EQ(work::valueOf(wheel[2].values, "cans"), "2");
}

TEST(SimulationFigures, OnlyThePeriodsRunsAndOnlySimulations) {
    const std::vector<ItemBrief> items = {run("levers", 60 * 24 * 40, "fulcrum=5"),
                                          run("levers", 5, "fulcrum=2")};
    // The first run is 60 * 24 * 40 minutes, or 40 days, old and falls outside the week.
    const auto tried = report::simulationsTried(items, {"levers", "flash"}, report::thisWeek(now));
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0].runs, 1);
    EXPECT_TRUE(report::isSimulation("lander"));
    EXPECT_TRUE(report::isSimulation("circuits"));
    EXPECT_FALSE(report::isSimulation("flash"));
    EXPECT_TRUE(report::simulationsTried(items, {"flash"}, {}).empty());
}

} // namespace
