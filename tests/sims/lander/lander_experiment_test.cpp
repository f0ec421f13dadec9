// SPDX-License-Identifier: GPL-3.0-or-later
// The lander as a class experiments with it: a flight paused (its own Pause), stepped and
// slowed at random moments flies exactly as one left alone, and the flight saved as CSV is the
// record of its steps.
#include "platform/zoom.h"
#include "sims/lander/lander_window.h"
#include "tests/support/fakes.h"
#include "tests/support/file_answers.h"
#include "tests/support/playback.h"
#include "tests/support/shots.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// One step's outcome as plain numbers. The six members are four bytes each on the usual platforms,
// so there is no padding between them. sameBits relies on this because it compares raw bytes, and
// padding may hold anything.
struct FlightState {
    float time;
    int x, y;
    float velX, velY;
    int fuel;
};

FlightState stateOf(const LanderModel &m) {
    return {m.flightTime(), m.landerX(), m.landerY(), m.velX(), m.velY(), m.fuel()};
}

// Compares bits, not values: the smallest rounding difference in a float counts, and 0.0 differs
// from -0.0. Two empty records would compare equal, so the caller first makes sure that its record
// has steps.
bool sameBits(const std::vector<FlightState> &a, const std::vector<FlightState> &b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(FlightState)) == 0;
}

class LanderExperimentTest : public ::testing::TestWithParam<double> {
protected:
    LanderExperimentTest() {
        // The zoom factor is global, so it is set before a window is opened and the destructor
        // puts it back to 1.0 for the tests that follow.
        zoom::setFactor(GetParam());
        fake.settings.LanderLevel = 5; // a leaking tank: the random numbers count too
    }
    ~LanderExperimentTest() override {
        if (window) window->close();
        // Deferred deletions wait for an event loop and none runs here, so they are carried out by
        // hand, while the context given to the window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zoom::setFactor(1.0);
    }
    // Overwrites the pointer without closing an earlier window, so closeWindow() comes before a
    // second call.
    void open() {
        window = new LanderWindow(fake.context);
        window->show();
        QCoreApplication::processEvents();
    }
    void closeWindow() {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FakeContext fake{"Moon Lander"};
    // Turns null when the window is deleted, which lets the destructor skip a window that is
    // already gone.
    QPointer<LanderWindow> window;
};

TEST_P(LanderExperimentTest, PausedSteppedAndSlowedTheFlightIsExactlyAsLeftAlone) {
    std::vector<FlightState> alone;
    open();
    clickButton(window->btnStart());
    // The state is taken after each tick, so the last entry is the moment of touchdown.
    while (window->model().inFlight()) {
        window->pacer().fire();
        alone.push_back(stateOf(window->model()));
    }
    closeWindow();
    ASSERT_GT(alone.size(), 20u);
    for (unsigned seed : {6u, 7u}) {
        SCOPED_TRACE(seed);
        open();
        clickButton(window->btnStart());
        std::vector<FlightState> interrupted;
        const auto paused = [this] {
            return window->model().state() == LanderModel::State::Paused;
        };
        // The flight's end is judged by inFlight(), which stays true during a pause; a pause is
        // therefore not taken for the end. The seed varies the interruptions from one round to the
        // next.
        const PlaybackCount count = playInterrupted(
            *window->strip(), window->pacer(), seed, [this] { return !window->model().inFlight(); },
            [&] { interrupted.push_back(stateOf(window->model())); }, paused,
            [this] { clickButton(window->btnStart()); }, 5);
        // Without these two counts the comparison could pass on a flight that was hardly
        // interrupted.
        EXPECT_GT(count.steps, 2);
        EXPECT_GT(count.pauses, 1);
        EXPECT_TRUE(sameBits(interrupted, alone));
        EXPECT_EQ(window->flightTable().rowCount(), static_cast<int>(alone.size()));
        closeWindow();
    }
}

TEST_P(LanderExperimentTest, TheSavedFlightIsItsStepsRecord) {
    open();
    EXPECT_FALSE(window->cmdSaveData()->isEnabled());
    EXPECT_FALSE(window->strip()->cmdStep()->isEnabled());
    clickButton(window->btnStart());
    std::vector<FlightState> steps;
    for (int i = 0; i < 12; ++i) {
        window->pacer().fire();
        steps.push_back(stateOf(window->model()));
    }
    clickButton(window->btnStart()); // Pause
    EXPECT_TRUE(window->strip()->cmdStep()->isEnabled());
    clickButton(window->strip()->cmdStep());
    steps.push_back(stateOf(window->model()));
    EXPECT_EQ(window->model().state(), LanderModel::State::Paused);
    saveShot(*window, QStringLiteral("lander_paused"));

    QTemporaryDir folder;
    FileAnswers files;
    files.answer = folder.filePath(QStringLiteral("flight.csv"));
    clickButton(window->cmdSaveData());
    QFile file(files.answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    // Twelve ticks and one step by hand make 13 rows, and the header is the 14th line.
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0].trimmed(), "time (s),altitude (m),descent speed (m/s),lateral speed "
                                  "(m/s),fuel (units),up thrust (1 fired),side thrust (1 fired)");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QList<QByteArray> cells = lines[static_cast<qsizetype>(i) + 1].trimmed().split(',');
        ASSERT_EQ(cells.size(), 7);
        // Compared exactly: the text needs enough digits to give back the float. A rounded "0.3"
        // would not equal 0.3f widened to double.
        EXPECT_EQ(cells[0].toDouble(), static_cast<double>(steps[i].time));
        EXPECT_EQ(cells[0].toDouble(), 0.5 * static_cast<double>(i + 1));
        // The model's velY grows downwards, while the file gives a descent as a negative speed.
        EXPECT_EQ(cells[2].toDouble(), -static_cast<double>(steps[i].velY));
        EXPECT_EQ(cells[3].toDouble(), static_cast<double>(steps[i].velX));
        EXPECT_EQ(cells[4].toDouble(), steps[i].fuel);
    }
    files.answer = folder.filePath(QStringLiteral("flight.png"));
    clickButton(window->cmdSavePicture());
    EXPECT_EQ(QImage(files.answer, "PNG").size(), window->snapshot().size());
}

// The name uses the factor cut to a whole number, so 1.5 would clash with Zoom1.
INSTANTIATE_TEST_SUITE_P(Zooms, LanderExperimentTest, ::testing::Values(1.0, 2.0),
                         [](const auto &info) { return "Zoom" + std::to_string(int(info.param)); });

} // namespace
