// SPDX-License-Identifier: GPL-3.0-or-later
// The water wheel as a class experiments with it: a run paused, stepped and slowed at random
// moments turns exactly as one left alone, and the data saved are the samples the charts drew.
#include "platform/zoom.h"
#include "sims/wheel/wheel_window.h"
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

// Plays the water wheel through its real window, at two zoom factors, and checks what a user's
// meddling could upset: the motion, the saved files and the buttons. The fixture sets the zoom,
// then a test calls open() before it touches the window, because the constructor builds none.
// Ticks are fired by hand through the window's pacer, and the model or its samples are read after
// each one. The states of an undisturbed run become the reference for the interrupted runs.
constexpr int runTicks = 300;

// The wheel's whole state after a tick, compared bit for bit.
struct WheelState {
    // All members are floats, so the struct has no padding. A member of another size could add
    // padding bytes with arbitrary content and upset the memcmp in sameBits.
    float angle, speed;
    std::array<float, WheelModel::maxCans> levels, water;
};

// The empty braces zero both arrays, so slots past cans() compare equal; left uninitialised they
// would differ at random.
WheelState stateOf(const WheelModel &m) {
    WheelState s{m.angle(), m.speed(), {}, {}};
    for (int i = 0; i < m.cans(); ++i) {
        s.levels[static_cast<unsigned>(i)] = m.level(i);
        s.water[static_cast<unsigned>(i)] = m.water(i);
    }
    return s;
}

// The sizes are compared first so that memcmp stays inside both vectors. One rounding step in one
// float is enough to fail, and so is 0.0 against -0.0.
bool sameBits(const std::vector<WheelState> &a, const std::vector<WheelState> &b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(WheelState)) == 0;
}

class WheelExperimentTest : public ::testing::TestWithParam<double> {
protected:
    WheelExperimentTest() { zoom::setFactor(GetParam()); }
    ~WheelExperimentTest() override {
        if (window) window->close();
        // Carries out a deletion that the close has posted while the fake context still exists,
        // since members are destroyed after this body.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zoom::setFactor(1.0);
    }
    void open() {
        // The QPointer only watches the window and turns null when it is deleted, which the
        // destructor's check relies on.
        window = new WheelWindow(fake.context);
        window->show();
        QCoreApplication::processEvents();
    }
    // Start with the tap opened to flow 12.
    void startWithFlow() {
        clickButton(window->cmdStart());
        for (int i = 0; i < 12; ++i)
            emit window->spnFlow()->spinUp();
    }

    FakeContext fake{"Water Wheel"};
    QPointer<WheelWindow> window;
};

TEST_P(WheelExperimentTest, PausedSteppedAndSlowedTheWheelTurnsExactlyAsLeftAlone) {
    std::vector<WheelState> alone;
    {
        open();
        startWithFlow();
        for (int i = 0; i < runTicks; ++i) {
            window->pacer().fire();
            alone.push_back(stateOf(window->model()));
        }
        // The first window has to be gone before open() overwrites the pointer, or the fixture
        // could no longer reach it.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A wheel that stood still would match any other run, so the reference must have moved.
    ASSERT_NE(alone.back().angle, alone.front().angle);
    for (unsigned seed : {4u, 5u}) {
        SCOPED_TRACE(seed);
        open();
        startWithFlow();
        std::vector<WheelState> interrupted;
        // The first callback ends the play at 300 states, the second records one. A tick lost or
        // doubled by an interruption shifts the later states and fails the comparison.
        const PlaybackCount count = playInterrupted(
            *window->strip(), window->pacer(), seed,
            [&] { return interrupted.size() == static_cast<std::size_t>(runTicks); },
            [&] { interrupted.push_back(stateOf(window->model())); });
        // Without these counts a seed that hardly interrupted the run would pass and prove
        // nothing.
        EXPECT_GT(count.steps, 5);
        EXPECT_GT(count.pauses, 3);
        EXPECT_GT(count.speedChanges, 3);
        EXPECT_TRUE(sameBits(interrupted, alone));
        if (seed == 4u) {
            clickButton(window->strip()->cmdPause());
            saveShot(*window, QStringLiteral("wheel_paused"));
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(WheelExperimentTest, SavedDataAreTheSamplesTheChartsDrew) {
    // Set before the window is built. The wheel then has four cans, hence seven columns: time,
    // speed, four levels and flow.
    fake.settings.WheelSetting = 4;
    open();
    EXPECT_FALSE(window->cmdSaveData()->isEnabled());
    startWithFlow();
    std::vector<WheelSample> drawn;
    for (int i = 0; i < 120; ++i) {
        window->pacer().fire();
        drawn.push_back(wheelSample(window->model()));
    }
    ASSERT_EQ(window->samples().size(), drawn.size());
    QTemporaryDir folder;
    FileAnswers files;
    files.answer = folder.filePath(QStringLiteral("wheel.csv"));
    clickButton(window->cmdSaveData());
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_TRUE(QFileInfo(files.asked[0].defaultPath)
                    .fileName()
                    .startsWith(QStringLiteral("water wheel ")));
    EXPECT_TRUE(window->pacer().isTicking()); // going on after the dialog
    QFile file(files.answer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    // The heading and 120 samples. It must hold before the loop reads line i + 1.
    ASSERT_EQ(lines.size(), 121);
    EXPECT_EQ(lines[0].trimmed(), "time (s),speed (degrees/s),level of can 1 (cm),level of can 2 "
                                  "(cm),level of can 3 (cm),level of can 4 (cm),flow (g/s)");
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const QList<QByteArray> cells = lines[static_cast<qsizetype>(i) + 1].trimmed().split(',');
        ASSERT_EQ(cells.size(), 7);
        const WheelSample &s = drawn[i];
        // Exact equality needs enough digits in the file to read back the same double, also for
        // floats widened to double.
        EXPECT_EQ(cells[0].toDouble(), s.time) << i;
        // A tick is 0.1 s, so the first sample lies at 0.1 s and the last at 12 s.
        EXPECT_NEAR(s.time, 0.1 * static_cast<double>(i + 1), 1e-9);
        EXPECT_EQ(cells[1].toDouble(), static_cast<double>(s.speed)) << i;
        for (unsigned c = 0; c < 4; ++c)
            EXPECT_EQ(cells[static_cast<qsizetype>(c) + 2].toDouble(),
                      static_cast<double>(s.levels[c]));
        EXPECT_EQ(cells[6].toDouble(), static_cast<double>(s.flow));
    }
    EXPECT_GT(drawn.back().levels[0] + drawn.back().levels[1] + drawn.back().levels[2], 0.0f);

    files.answer = folder.filePath(QStringLiteral("wheel.png"));
    clickButton(window->cmdSavePicture());
    const QImage picture(files.answer, "PNG");
    EXPECT_EQ(picture.size(), window->snapshot().size());
    // The picture ends where the strip begins, so the strip's buttons are not in it.
    EXPECT_LE(picture.height(), window->strip()->y());
}

TEST_P(WheelExperimentTest, TheStripLiesUnderTheDesignedButtonsWithItsOwnKeys) {
    open();
    QStringList keys;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        const QString key = SimStrip::keyName(b->text());
        if (key.isEmpty()) continue;
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys << key;
    }
    for (ThreeDButton *b :
         {window->strip()->cmdPause(), window->strip()->cmdStep(), window->strip()->cmdSpeed(),
          window->cmdSaveData(), window->cmdSavePicture()}) {
        // The buttons may have different parents, so their corners are mapped to the window before
        // they are compared.
        EXPECT_GE(b->mapTo(window, QPoint()).y(), window->cmdExit()->geometry().bottom());
        EXPECT_TRUE(window->rect().contains(b->mapTo(window, b->rect().bottomRight())));
        EXPECT_TRUE(b->toolTip().contains(SimStrip::keyName(b->text())));
        EXPECT_FALSE(b->accessibleName().isEmpty());
    }
}

// The cast gives Zoom1 and Zoom2, as a test name may not hold a point. A factor of 1.5 would also
// become Zoom1 and clash.
INSTANTIATE_TEST_SUITE_P(Zooms, WheelExperimentTest, ::testing::Values(1.0, 2.0),
                         [](const auto &info) { return "Zoom" + std::to_string(int(info.param)); });

} // namespace
