// SPDX-License-Identifier: GPL-3.0-or-later
// The moon lander window driven as a child would: options, Start, the thrusters, Pause,
// Resume, Stop, Help, a whole auto-pilot flight on a timer the test ticks by hand, what shows
// while a landing sound plays, the pacing of the step timer, and closing the window during a
// flight, between two ticks and during its landing sound.
#include "glyphs/palette.h"
#include "sims/lander/lander_window.h"
#include "tests/support/fakes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

SoundBuffer programWave(const char *name) {
    SoundBuffer buffer;
    loadWaveTo(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                   QString::fromLatin1(name),
               buffer);
    return buffer;
}

class LanderWindowTest : public ::testing::Test {
protected:
    LanderWindowTest() {
        fake.settings.LanderLevel = 3;
        fake.settings.LanderUnits = 0;
        window = new LanderWindow(fake.context);
        window->show();
    }
    ~LanderWindowTest() override {
        if (window) {
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QString text(const char *label) const { return window->label(label)->text(); }

    // Starts a flight and flies it, braking, to just above the ground; the next tick touches
    // down at this vertical speed (pixels per step before the step's gravity).
    void approachGround(float velY) {
        window->btnStart()->click();
        LanderModel &model = window->model();
        while (model.altitude() > 30) {
            window->pacer().fire();
            if (model.velY() > 2.0f) window->thruster(1)->click();
        }
        ASSERT_TRUE(model.inFlight());
        model.setLanderPosition(model.landerX(), LanderModel::groundedY);
        model.setVelocity(model.velX(), velY);
        fake.sound.clear();
    }

    void expectStopped() {
        EXPECT_EQ(window->btnStart()->text(), QStringLiteral("&Start"));
        EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("E&xit"));
        EXPECT_FALSE(window->fraMode()->isHidden());
        EXPECT_FALSE(window->fraUnits()->isHidden());
        EXPECT_TRUE(window->fraTrajectory()->isHidden());
        EXPECT_FALSE(window->lblThrust()->isHidden());
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(window->thruster(i)->isHidden()) << i;
            EXPECT_FALSE(window->thruster(i)->isEnabled()) << i;
        }
        EXPECT_FALSE(window->pacer().isActive());
        EXPECT_EQ(window->pacer().interval(), 500);
        EXPECT_TRUE(window->txtCrash()->isHidden());
    }

    FakeContext fake{"Moon Lander"};
    QPointer<LanderWindow> window;
};

TEST_F(LanderWindowTest, OpensWithTheOptionsFromTheSettings) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Moon Lander"));
    EXPECT_TRUE(window->optMode(3)->isChecked());
    EXPECT_TRUE(window->optUnits(0)->isChecked());
    EXPECT_EQ(window->fraControl()->title(), QStringLiteral("Junior Level"));
    EXPECT_EQ(text("lblVUnits"), QStringLiteral("Value (ft)"));
    EXPECT_EQ(text("lblSUnits"), QStringLiteral("Speed (ft/s)"));
    expectStopped();
}

TEST_F(LanderWindowTest, OptionsChangeTheSettingsAtOnce) {
    window->optMode(4)->click();
    EXPECT_EQ(fake.settings.LanderLevel, 4);
    EXPECT_EQ(window->fraControl()->title(), QStringLiteral("Senior Level"));
    EXPECT_EQ(window->model().upCost(), 2);
    window->optMode(0)->click();
    EXPECT_EQ(window->fraControl()->title(), QStringLiteral("Auto-Pilot Level"));
    window->optUnits(1)->click();
    EXPECT_EQ(fake.settings.LanderUnits, 1);
    EXPECT_EQ(text("lblVUnits"), QStringLiteral("Value (m)"));
    EXPECT_EQ(text("lblSUnits"), QStringLiteral("Speed (m/s)"));
}

TEST_F(LanderWindowTest, StartThrustersPauseResumeStop) {
    window->optMode(4)->click();
    window->btnStart()->click();
    EXPECT_EQ(window->btnStart()->text(), QStringLiteral("&Pause"));
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("&Stop"));
    EXPECT_TRUE(window->fraMode()->isHidden());
    EXPECT_TRUE(window->fraUnits()->isHidden());
    EXPECT_FALSE(window->fraTrajectory()->isHidden());
    EXPECT_TRUE(window->pacer().isActive());
    EXPECT_EQ(window->pacer().interval(), 500);
    EXPECT_EQ(text("lblTime"), QStringLiteral("0.0 s"));
    EXPECT_EQ(text("lblElevation"), QStringLiteral("1864"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(window->thruster(i)->isEnabled()) << i;

    const LanderModel &model = window->model();
    window->thruster(0)->click();
    EXPECT_FLOAT_EQ(model.velX(), 0.4f);
    window->thruster(1)->click();
    EXPECT_FLOAT_EQ(model.velY(), -0.9f);
    window->thruster(2)->click();
    EXPECT_NEAR(model.velX(), 0.0f, 1e-6);
    EXPECT_EQ(model.fuel(), 196);
    EXPECT_EQ(fake.sound.count(programWave("THRUSTR2.WAV"), PlayMode::Async), 2);
    EXPECT_EQ(fake.sound.count(programWave("THRUSTR1.WAV"), PlayMode::Async), 1);

    window->pacer().fire();
    EXPECT_EQ(text("lblTime"), QStringLiteral("0.5 s"));
    EXPECT_EQ(text("lblDescent"), QStringLiteral("2.0")); // rising at 0.6 px a step
    EXPECT_EQ(window->panFuel()->floodPercent(), 98);

    window->btnStart()->click(); // Pause
    EXPECT_EQ(window->btnStart()->text(), QStringLiteral("&Resume"));
    EXPECT_FALSE(window->pacer().isActive());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(window->thruster(i)->isEnabled()) << i;
    window->thruster(1)->click(); // disabled: nothing happens
    EXPECT_EQ(model.fuel(), 196);
    EXPECT_TRUE(window->fraTrajectory()->isVisible());

    window->btnStart()->click(); // Resume
    EXPECT_EQ(window->btnStart()->text(), QStringLiteral("&Pause"));
    EXPECT_TRUE(window->pacer().isActive());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(window->thruster(i)->isEnabled()) << i;
    window->pacer().fire();

    const QImage lastFrame = window->scene().viewer().image();
    window->cmdExit()->click(); // Stop
    expectStopped();
    EXPECT_TRUE(window->isVisible()); // Stop does not close the window
    EXPECT_EQ(window->scene().viewer().image(), lastFrame);
    EXPECT_EQ(window->scene().trajectory().image().pixelColor(5, 5), QColor(Qt::black));
}

TEST_F(LanderWindowTest, ThrusterButtonsByLevel) {
    struct Shown {
        int level;
        bool label, left, up, right;
    };
    const Shown table[] = {{0, false, false, false, false}, {1, true, true, false, true},
                           {2, true, false, true, false},   {3, true, true, true, true},
                           {4, true, true, true, true},     {5, true, true, true, true}};
    for (const Shown &s : table) {
        window->optMode(s.level)->click();
        window->btnStart()->click();
        EXPECT_EQ(!window->lblThrust()->isHidden(), s.label) << s.level;
        EXPECT_EQ(!window->thruster(0)->isHidden(), s.left) << s.level;
        EXPECT_EQ(!window->thruster(1)->isHidden(), s.up) << s.level;
        EXPECT_EQ(!window->thruster(2)->isHidden(), s.right) << s.level;
        window->cmdExit()->click();
        expectStopped();
    }
}

TEST_F(LanderWindowTest, HelpOpensTheLandersTopic) {
    window->cmdHelp()->click();
    EXPECT_EQ(fake.help.opened, std::vector<int>{8});
}

TEST_F(LanderWindowTest, AutoPilotFliesAWholeFlightToTouchdown) {
    window->optMode(0)->click();
    window->btnStart()->click();
    const LanderModel &model = window->model();
    int ticks = 0;
    while (model.inFlight() && ticks < 1000) {
        ASSERT_TRUE(window->pacer().isActive());
        window->pacer().fire();
        ++ticks;
    }
    ASSERT_FALSE(model.inFlight());
    EXPECT_GT(ticks, 20);
    EXPECT_EQ(model.touchdown(), LanderModel::Touchdown::Landed);
    EXPECT_EQ(fake.sound.count(programWave("LAND_OK.WAV"), PlayMode::Sync), 1);
    EXPECT_EQ(fake.sound.count(programWave("LAND_BAD.WAV")), 0);
    EXPECT_EQ(text("lblElevation"), QStringLiteral("0"));
    EXPECT_EQ(text("lblTime"), QString::number(ticks * 0.5, 'f', 1) + QStringLiteral(" s"));
    EXPECT_LT(window->panFuel()->floodPercent(), 100); // the auto-pilot pays for its fuel
    expectStopped();
}

// What the window shows while a landing sound plays, and after it: the read-outs and the plot
// of the touchdown, "Crash!!" after a crash only, the last frame in the viewport, and the
// controls of a flight until the sound has played.
struct TouchdownCase {
    const char *name;
    float velY; // at touchdown, pixels per step before the step's gravity
    LanderModel::Touchdown touchdown;
    const char *wave;
};

const TouchdownCase touchdowns[] = {
    {"Soft", 1.0f, LanderModel::Touchdown::Landed, "LAND_OK.WAV"},
    {"Fast", 6.0f, LanderModel::Touchdown::Crashed, "LAND_BAD.WAV"},
};

void PrintTo(const TouchdownCase &c, std::ostream *out) {
    *out << c.name;
}

std::string touchdownName(const ::testing::TestParamInfo<TouchdownCase> &info) {
    return info.param.name;
}

class LanderTouchdownTest : public LanderWindowTest,
                            public ::testing::WithParamInterface<TouchdownCase> {};

TEST_P(LanderTouchdownTest, WhileTheLandingSoundPlays) {
    const TouchdownCase c = GetParam();
    approachGround(c.velY);
    const LanderModel &model = window->model();
    const QImage frameBefore = window->scene().viewer().image();
    bool crashShown = false, stillFlying = false, frameKept = false, pointAdded = false;
    QString elevation;
    fake.sound.wait.whileWaiting = [&](int) {
        crashShown = window->txtCrash()->isVisible();
        stillFlying = window->btnStart()->text() == QStringLiteral("&Pause") &&
                      window->fraTrajectory()->isVisible();
        frameKept = window->scene().viewer().image() == frameBefore;
        // The plot shown is the whole flight path, the touchdown's point included.
        const Surface &shown = window->scene().trajectory();
        Surface plot(LanderScene::trajectorySize, shown.zoom());
        plot.setScale(LanderScene::plotLeft, LanderScene::plotTop, LanderScene::plotRight,
                      LanderScene::plotBottom);
        LanderScene::drawFlightPath(plot, model);
        pointAdded =
            model.track().back() == QPoint(model.offset(), 0) && plot.image() == shown.image();
        elevation = window->label("lblElevation")->text();
    };
    window->pacer().fire();

    ASSERT_EQ(model.touchdown(), c.touchdown);
    ASSERT_EQ(fake.sound.played.size(), 1u);
    EXPECT_EQ(fake.sound.played[0].sound, programWave(c.wave));
    EXPECT_EQ(fake.sound.played[0].mode, PlayMode::Sync);
    EXPECT_EQ(fake.sound.wait.waits, 1);
    EXPECT_EQ(crashShown, c.touchdown == LanderModel::Touchdown::Crashed);
    EXPECT_TRUE(stillFlying);
    EXPECT_TRUE(frameKept);
    EXPECT_TRUE(pointAdded); // the touchdown's own point
    EXPECT_EQ(model.track().back(), QPoint(model.offset(), 0));
    EXPECT_EQ(elevation, QStringLiteral("0"));
    // Afterwards: stopped, the crash text gone, the plot cleared, the touchdown's frame shown.
    expectStopped();
    EXPECT_NE(window->scene().viewer().image(), frameBefore);
    EXPECT_EQ(window->scene().trajectory().image().pixel(5, 5), palette::color(0));
    EXPECT_EQ(window->scene().trajectory().image().pixel(100, 60), palette::color(0));
}

INSTANTIATE_TEST_SUITE_P(Speeds, LanderTouchdownTest, ::testing::ValuesIn(touchdowns),
                         touchdownName);

// Closing the window during its landing sound (its only wait), with a sound that really waits
// and the close coming from inside it, on a tick fired by hand and on one fired by the step
// timer: the window is still there when its wait returns, the wait ends early, nothing more is
// drawn or played, and the window closes once afterwards, from the event loop.
class LanderClosingTest : public LanderTouchdownTest {
protected:
    // What the window was like when it told the menu it had closed.
    struct AtExit {
        int exits = 0;
        bool frameKept = false;
        bool stopped = false;
        std::size_t played = 0;
    };

    void closeDuringTheSound(bool byTimer) {
        approachGround(GetParam().velY);
        const QImage frameBefore = window->scene().viewer().image();
        bool hiddenAtOnce = false;
        QObject::connect(window.data(), &ActivityWindow::exited, [&] {
            ++atExit.exits;
            atExit.frameKept = window->scene().viewer().image() == frameBefore;
            atExit.stopped = !window->model().inFlight() && !window->pacer().isActive();
            atExit.played = fake.sound.played.size();
        });
        fake.sound.wait.milliseconds = 5000;
        fake.sound.wait.whileWaiting = [&](int) {
            window->close();
            hiddenAtOnce = !window->isVisible();
        };
        if (byTimer) {
            ASSERT_TRUE(window->pacer().isActive());
            ASSERT_TRUE(QTest::qWaitFor([&] { return fake.sound.wait.waits > 0; }, 2000));
        } else {
            window->pacer().fire();
        }
        EXPECT_TRUE(hiddenAtOnce);
        for (int i = 0; i < 20 && window; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(fake.sound.wait.waits, 1);
        EXPECT_EQ(fake.sound.wait.cutShorts, 1); // not the whole 5 s
        EXPECT_EQ(atExit.exits, 1);
        EXPECT_TRUE(atExit.frameKept);
        EXPECT_TRUE(atExit.stopped);
        EXPECT_EQ(atExit.played, 1u); // the landing sound and nothing after it
    }

    AtExit atExit;
};

TEST_P(LanderClosingTest, DuringTheLandingSoundOfATickFiredByHand) {
    closeDuringTheSound(false);
}

TEST_P(LanderClosingTest, DuringTheLandingSoundOfATickOfTheStepTimer) {
    closeDuringTheSound(true);
}

INSTANTIATE_TEST_SUITE_P(Speeds, LanderClosingTest, ::testing::ValuesIn(touchdowns), touchdownName);

// Closed between two ticks of the step timer: no tick comes after the close.
TEST_F(LanderWindowTest, ClosingBetweenTwoTicksOfTheStepTimer) {
    window->btnStart()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->model().flightTime() >= 0.5f; }, 2000));
    float timeAtExit = -1;
    QObject::connect(window.data(), &ActivityWindow::exited,
                     [&] { timeAtExit = window->model().flightTime(); });
    const float timeAtClose = window->model().flightTime();
    window->close();
    EXPECT_FALSE(window->pacer().isActive());
    QTest::qWait(700); // longer than a step's period
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(timeAtExit, timeAtClose);
}

// A clock on which each tick takes a given time: every reading is later than the one before by
// that much. It starts close to wrapping round.
class SteppingClock final : public Clock {
public:
    std::uint32_t tickCount() override {
        const std::uint32_t now = ticks;
        ticks += stepMs;
        return now;
    }
    float secondsSinceMidnight() override { return 0; }
    void delay(float) override {}
    std::uint32_t stepMs = 0;
    std::uint32_t ticks = 0xfffffe00u;
};

struct PacingCase {
    std::uint32_t stepMs;
    int interval;
};

class LanderPacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(LanderPacingTest, TheNextIntervalSubtractsTheTicksOwnDuration) {
    Settings settings;
    settings.LanderLevel = 3;
    RecordingSound sound;
    SteppingClock clock;
    RecordingHelp help;
    ActivityContext context{settings, sound, clock, help};
    QPointer<LanderWindow> window = new LanderWindow(context);
    window->show();
    window->btnStart()->click();
    EXPECT_EQ(window->pacer().interval(), 500);
    clock.stepMs = GetParam().stepMs;
    window->pacer().fire();
    EXPECT_EQ(window->pacer().interval(), GetParam().interval);
    EXPECT_TRUE(window->pacer().isActive());
    window->btnStart()->click(); // Pause
    EXPECT_FALSE(window->pacer().isActive());
    window->btnStart()->click(); // Resume
    EXPECT_TRUE(window->pacer().isActive());
    window->pacer().fire();
    EXPECT_EQ(window->pacer().interval(), GetParam().interval);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Durations, LanderPacingTest,
                         ::testing::Values(PacingCase{0, 500}, PacingCase{120, 380},
                                           PacingCase{499, 1}, PacingCase{500, 1},
                                           PacingCase{900, 1}));

TEST_F(LanderWindowTest, ClosingDuringAFlightStopsItFirst) {
    window->btnStart()->click();
    window->pacer().fire();
    QSignalSpy exited(window.data(), &ActivityWindow::exited);
    window->close();
    EXPECT_EQ(exited.count(), 1);
    EXPECT_FALSE(window->model().inFlight());
    EXPECT_FALSE(window->pacer().isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(LanderWindowTest, ExitWhileStoppedClosesTheWindow) {
    QSignalSpy exited(window.data(), &ActivityWindow::exited);
    window->cmdExit()->click();
    EXPECT_EQ(exited.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
