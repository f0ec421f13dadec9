// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the pendulum window at any moment: during the ding of its opening, of Start and of
// Reset (with a sound that really waits), as a tick begins and as it ends, and between two
// ticks of a run. The window is never deleted while a wait runs for it, nothing goes on after
// the close, and the window closes (once) afterwards.
#include "sims/pendulum/pendulum_window.h"
#include "tests/sims/pendulum/acting_clock.h"
#include "tests/support/closing.h"
#include "tests/support/fakes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

class PendulumClosingTest : public ::testing::Test {
protected:
    ~PendulumClosingTest() override {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void open(Clock &clock) {
        context = std::make_unique<ActivityContext>(
            ActivityContext{fake.settings, fake.sound, clock, fake.help});
        window = new PendulumWindow(*context);
        QObject::connect(window, &ActivityWindow::exited, [this] { ++exits; });
        window->show();
        QCoreApplication::processEvents();
    }
    void open() { open(fake.clock); }

    // Closes the window from inside the sound's wait with this number (1: the opening ding).
    void closeDuringDing(int which) {
        fake.sound.wait.milliseconds = 5000;
        fake.sound.wait.whileWaiting = [this, which](int number) {
            QPointer<PendulumWindow> w = window;
            if (number != which || !w) return;
            stateAtClose = w->model().state();
            w->close();
            hiddenAtOnce = !w->isVisible();
        };
    }

    void expectClosedAfterwards() {
        ASSERT_TRUE(window) << "deleted while its wait ran";
        expectGoneOnceEventsRan(window, exits);
    }

    FakeContext fake{"Pendulum"};
    std::unique_ptr<ActivityContext> context;
    QPointer<PendulumWindow> window;
    int exits = 0;
    bool hiddenAtOnce = false;
    PendulumModel::State stateAtClose = PendulumModel::State::Ready;
};

TEST_F(PendulumClosingTest, DuringTheOpeningDing) {
    closeDuringDing(1);
    QElapsedTimer took;
    took.start();
    open();
    EXPECT_LT(took.elapsed(), 2500) << "the ding was not cut short";
    EXPECT_EQ(fake.sound.wait.waits, 1);
    EXPECT_EQ(fake.sound.wait.cutShorts, 1);
    EXPECT_TRUE(hiddenAtOnce);
    expectClosedAfterwards();
}

TEST_F(PendulumClosingTest, DuringTheDingOfStart) {
    open();
    closeDuringDing(2);
    ASSERT_TRUE(window);
    window->cmdStart()->click();
    ASSERT_TRUE(window) << "deleted while its ding played";
    EXPECT_EQ(fake.sound.wait.cutShorts, 1);
    EXPECT_TRUE(hiddenAtOnce);
    // No run began after the close.
    EXPECT_EQ(window->model().state(), PendulumModel::State::Ready);
    EXPECT_FALSE(window->pacer().isActive());
    EXPECT_EQ(exits, 0);
    expectClosedAfterwards();
}

TEST_F(PendulumClosingTest, DuringTheDingOfReset) {
    open();
    window->cmdStart()->click();
    while (window->model().state() == PendulumModel::State::Running)
        window->pacer().fire();
    closeDuringDing(3);
    window->cmdStart()->click();
    ASSERT_TRUE(window) << "deleted while its ding played";
    EXPECT_EQ(stateAtClose, PendulumModel::State::Finished);
    // The reset did not happen after the close: the run's recording is still there.
    EXPECT_EQ(window->model().state(), PendulumModel::State::Finished);
    EXPECT_EQ(window->model().sampleCount(), samplesPerRun);
    expectClosedAfterwards();
}

class ClosingDuringATick : public PendulumClosingTest, public ::testing::WithParamInterface<int> {};

// Reading 1 of a tick is taken as it begins, reading 2 as it ends.
TEST_P(ClosingDuringATick, StopsTheRunAndClosesOnce) {
    ActingClock clock;
    open(clock);
    window->cmdStart()->click();
    ASSERT_TRUE(window->pacer().isActive());
    for (int i = 0; i < 10; ++i)
        window->pacer().fire();
    const int samples = window->model().sampleCount();
    const int closeAt = clock.reads + GetParam();
    clock.onRead = [&](int reading) {
        if (reading == closeAt && window) window->close();
    };
    window->pacer().fire();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->pacer().isActive()) << "the timer started again after the close";
    EXPECT_EQ(window->model().state(), PendulumModel::State::Finished);
    EXPECT_EQ(window->model().sampleCount(), samples + (GetParam() == 1 ? 0 : 1));
    expectClosedAfterwards();
}

INSTANTIATE_TEST_SUITE_P(Readings, ClosingDuringATick, ::testing::Values(1, 2),
                         [](const auto &info) {
                             return info.param == 1 ? std::string("AsItBegins")
                                                    : std::string("AsItEnds");
                         });

TEST_F(PendulumClosingTest, BetweenTwoTicksOfARun) {
    open();
    window->cmdStart()->click();
    for (int i = 0; i < 30; ++i)
        window->pacer().fire();
    window->close();
    EXPECT_EQ(exits, 1);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->pacer().isActive());
    EXPECT_EQ(window->model().state(), PendulumModel::State::Finished);
    expectClosedAfterwards();
}

} // namespace
