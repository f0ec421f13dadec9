// SPDX-License-Identifier: GPL-3.0-or-later
// Every activity puts what the child worked on their record: a run of each simulation, stopped or
// cut short by closing the window, with its options and what was tried; the guest's windows
// record nothing.
#include "frame/activity_window.h"
#include "shell/activities.h"
#include "tests/support/fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct RunCase {
    const char *caption;
    const char *key;
    const char *start;      // the button that starts a run
    const char *preStart;   // a button pressed before it (or null)
    const char *summaryKey; // a key the run's summary must hold
};

class SimulationRuns : public testing::TestWithParam<RunCase> {};

TEST_P(SimulationRuns, ARunCutShortByClosingIsOnTheRecordAsLeft) {
    const RunCase &c = GetParam();
    FakeContext fake(c.caption);
    ASSERT_TRUE(fake.context.activity);
    QPointer<ActivityWindow> window = fake.context.activity->create(fake.context);
    ASSERT_TRUE(window);
    window->show();
    auto button = [&](const char *name) {
        return window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    };
    if (c.preStart) {
        ASSERT_TRUE(button(c.preStart));
        button(c.preStart)->click();
    }
    ASSERT_TRUE(button(c.start)) << c.start;
    button(c.start)->click();
    QApplication::processEvents();
    EXPECT_TRUE(fake.recorder.items.empty()) << "nothing is written while the run goes on";
    window->close();
    QApplication::processEvents();
    QTest::qWait(1);
    ASSERT_EQ(fake.recorder.items.size(), 1u);
    const work::WorkItem &item = fake.recorder.items[0];
    EXPECT_EQ(item.activity, QLatin1String(c.key));
    EXPECT_EQ(item.outcome, work::Outcome::Left);
    EXPECT_TRUE(item.start.isValid());
    EXPECT_GE(item.durationMs, 0);
    EXPECT_FALSE(work::valueOf(item.summary, QLatin1String(c.summaryKey)).isEmpty())
        << item.summary.toStdString();
    delete window.data();
}

INSTANTIATE_TEST_SUITE_P(
    Simulations, SimulationRuns,
    testing::Values(RunCase{"Moon Lander", "lander", "btnStart", nullptr, "start_altitude"},
                    RunCase{"Pendulum", "pendulum", "cmdStart", nullptr, "length"},
                    RunCase{"Water Wheel", "wheel", "cmdStart", nullptr, "cans"},
                    RunCase{"Levers", "levers", "cmdOptions", "cmdChoice2", "fulcrum"},
                    RunCase{"Circuits", "circuits", "cmdSim", nullptr, "board"}),
    [](const testing::TestParamInfo<RunCase> &info) { return std::string(info.param.key); });

TEST(GuestRecord, AWindowWithoutARecorderKeepsNothing) {
    FakeContext fake("Addition Tutor");
    fake.context.recorder = nullptr;
    ActivityWindow *window = fake.context.activity->create(fake.context);
    EXPECT_EQ(&window->recorder(), &work::noRecorder());
    delete window;
}

} // namespace
