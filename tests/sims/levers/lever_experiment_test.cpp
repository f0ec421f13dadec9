// SPDX-License-Identifier: GPL-3.0-or-later
// The levers as a class experiments with them: a turning lever paused, stepped and slowed at
// random moments turns exactly as one left alone, and the two moments are written as numbers
// while the lever is set up and while it moves.
#include "platform/surface.h"
#include "platform/zoom.h"
#include "sims/levers/lever_window.h"
#include "tests/support/fakes.h"
#include "tests/support/playback.h"
#include "tests/support/shots.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Drives a LeverWindow over a fake context through its buttons, scroll bars and pacer, at zoom 1
// and at zoom 2. The first test records angle and speed after each tick of an undisturbed run,
// closes that window, then repeats the run under two seeds with interruptions and compares the
// recordings bit for bit. The second test follows the moments label from set-up into motion, then
// checks how the playback controls and the label are laid out. The tick count here is both the
// length of the undisturbed run and the point where an interrupted one stops.
constexpr int runTicks = 120;

// Two floats leave no padding between them, so the bytes compared below are values only.
struct LeverState {
    float angle, speed;
};

// The sizes are compared first, so memcmp never reads past the shorter recording. There is no
// tolerance: even 0.0 and -0.0 count as different.
bool sameBits(const std::vector<LeverState> &a, const std::vector<LeverState> &b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(LeverState)) == 0;
}

class LeverExperimentTest : public ::testing::TestWithParam<double> {
protected:
    LeverExperimentTest() {
        // The factor is global, so it is set before a window exists and put back to 1.0 in the
        // destructor.
        zoom::setFactor(GetParam());
        // Fulcrum 5, effort 5 left of it, load 5 right of it weighing 100.
        fake.settings.LeverValue1 = 5.0f;
        fake.settings.LeverValue2 = -5.0f;
        fake.settings.LeverValue3 = 5.0f;
        fake.settings.LeverValue4 = 100.0f;
    }
    ~LeverExperimentTest() override {
        // The QPointer turns null once its window is deleted, so a test that has already closed
        // its window is skipped here.
        if (window) window->close();
        // No event loop runs here, so pending deferred deletions are delivered by hand, while the
        // fake context is still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zoom::setFactor(1.0);
    }
    void openAndApply(int effort) {
        window = new LeverWindow(fake.context);
        window->show();
        clickButton(window->cmdChoice(2));
        clickButton(window->cmdOptions()); // Apply Effort
        window->hsbAEffort()->setValue(effort);
    }
    LeverState state() const {
        return {window->model().angle(), window->model().angularVelocity()};
    }
    void closeWindow() {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeContext fake{"Levers"};
    QPointer<LeverWindow> window;
};

TEST_P(LeverExperimentTest, PausedSteppedAndSlowedTheLeverTurnsExactlyAsLeftAlone) {
    std::vector<LeverState> alone;
    openAndApply(160);
    // State is taken after the tick, so the first entry is the lever after one tick, not at rest.
    for (int i = 0; i < runTicks; ++i) {
        window->pacer().fire();
        alone.push_back(state());
    }
    closeWindow();
    // A lever that never moved would match trivially. Here effort 160 at 5 gives 800 against the
    // load's 500, so it must turn.
    ASSERT_NE(alone.back().angle, alone.front().angle);
    for (unsigned seed : {8u, 9u}) {
        SCOPED_TRACE(seed);
        openAndApply(160);
        std::vector<LeverState> interrupted;
        const PlaybackCount count = playInterrupted(
            *window->strip(), window->pacer(), seed,
            [&] { return interrupted.size() == static_cast<std::size_t>(runTicks); },
            [&] { interrupted.push_back(state()); }, {}, {}, 8);
        // At least four of each interruption must have happened, or the comparison would prove
        // little.
        EXPECT_GT(count.steps, 3);
        EXPECT_GT(count.pauses, 3);
        EXPECT_GT(count.speedChanges, 3);
        EXPECT_TRUE(sameBits(interrupted, alone));
        closeWindow();
    }
}

TEST_P(LeverExperimentTest, TheMomentsAreWrittenAsTheLeverIsSetUpAndMoves) {
    window = new LeverWindow(fake.context);
    window->show();
    clickButton(window->cmdChoice(2));
    const QString times = QStringLiteral(" \u00D7 ");
    // The effort stands at -5, but its distance is written without the sign.
    EXPECT_EQ(window->lblMoments()->text(), QStringLiteral("Moments: effort 0") + times +
                                                QStringLiteral("5.0 = 0  |  load 100") + times +
                                                QStringLiteral("5.0 = 500"));
    window->hsbCLoad()->setValue(40);
    EXPECT_TRUE(window->lblMoments()->text().endsWith(QStringLiteral("load 40") + times +
                                                      QStringLiteral("5.0 = 200")))
        << window->lblMoments()->text().toStdString();
    clickButton(window->cmdOptions()); // Apply Effort
    window->hsbAEffort()->setValue(60);
    EXPECT_TRUE(window->lblMoments()->text().startsWith(QStringLiteral("Moments: effort 60") +
                                                        times + QStringLiteral("5.0 = 300")))
        << window->lblMoments()->text().toStdString();
    // Exact equality is fine: 60, 40 and 5 and their products are whole numbers a float holds
    // exactly.
    EXPECT_EQ(window->model().effortMoment(), 300.0f);
    EXPECT_EQ(window->model().loadMoment(), 200.0f);
    for (int i = 0; i < 20; ++i)
        window->pacer().fire();
    // 300 against 200: the effort's end goes down.
    EXPECT_NE(window->model().angle(), window->model().angleMin());
    clickButton(window->strip()->cmdPause());
    saveShot(*window, QStringLiteral("levers_moments_paused"));
    // The strip's controls with their keys, names and tips, under the canvas.
    for (ThreeDButton *b :
         {window->strip()->cmdPause(), window->strip()->cmdStep(), window->strip()->cmdSpeed()}) {
        EXPECT_TRUE(b->toolTip().contains(SimStrip::keyName(b->text())));
        EXPECT_FALSE(b->accessibleName().isEmpty());
        EXPECT_GT(b->mapTo(window, QPoint()).y(), window->lblMoments()->geometry().bottom());
        EXPECT_TRUE(window->rect().contains(b->mapTo(window, b->rect().bottomRight())));
    }
    EXPECT_FALSE(window->lblMoments()->accessibleName().isEmpty());
    EXPECT_GE(window->lblMoments()->y(), window->surface().pixelSize().height());
    // The moments fit their line.
    EXPECT_LE(window->lblMoments()->fontMetrics().horizontalAdvance(window->lblMoments()->text()),
              window->lblMoments()->contentsRect().width());
}

// Test names may not contain a dot, so the factor is cut to an int, giving Zoom1 and Zoom2.
INSTANTIATE_TEST_SUITE_P(Zooms, LeverExperimentTest, ::testing::Values(1.0, 2.0),
                         [](const auto &info) { return "Zoom" + std::to_string(int(info.param)); });

} // namespace
