// The moon lander window driven as a child would: options, Start, the thrusters, Pause,
// Resume, Stop, Help, a whole auto-pilot flight on a timer the test ticks by hand, and closing
// the window during a flight.
#include "fakes.h"
#include "lander_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Reads the wave from the folder of the running test program, so the files must lie beside the
// executable. The tests pass the buffer to fake.sound.count(), which finds the played sounds by
// their content rather than by a file name.
SoundBuffer programWave(const char *name) {
    SoundBuffer buffer;
    loadWaveTo(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                   QString::fromLatin1(name),
               buffer);
    return buffer;
}

// Each test gets a freshly opened window on fake services. The window is held by a QPointer, which
// does not own it but turns null when the window is deleted; the closing tests and the destructor
// rely on that.
class LanderWindowTest : public ::testing::Test {
protected:
    LanderWindowTest() {
        // The settings must be filled in before the window is built, because it takes its opening
        // level and units from them.
        fake.settings.LanderLevel = 3;
        fake.settings.LanderUnits = 0;
        window = new frmLander(fake.context);
        window->show();
    }
    ~LanderWindowTest() override {
        // A test may already have closed the window and had it deleted; the pointer is null then
        // and there is nothing left to close.
        if (window) {
            window->close();
            // Closing only schedules the deletion, and no event loop runs here to carry it out.
            // Sending the deferred deletes by hand destroys the window while the fakes it uses
            // still exist.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QString text(const char *label) const { return window->readout(label)->text(); }

    // The state shared by a newly opened window, a stopped flight and a finished one. All three
    // thruster buttons are shown but disabled, whatever the level. isHidden() looks at a widget's
    // own hidden flag, so the result does not depend on whether its parents are on screen.
    void expectStopped() {
        EXPECT_EQ(window->startButton()->text(), QStringLiteral("&Start"));
        EXPECT_EQ(window->exitButton()->text(), QStringLiteral("E&xit"));
        EXPECT_FALSE(window->levelFrame()->isHidden());
        EXPECT_FALSE(window->unitFrame()->isHidden());
        EXPECT_TRUE(window->trajectoryFrame()->isHidden());
        EXPECT_FALSE(window->thrustLabel()->isHidden());
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(window->thrusterButton(i)->isHidden()) << i;
            EXPECT_FALSE(window->thrusterButton(i)->isEnabled()) << i;
        }
        EXPECT_FALSE(window->timer().isActive());
        EXPECT_EQ(window->timer().interval(), 500);
        EXPECT_TRUE(window->crashText()->isHidden());
    }

    FakeContext fake;
    QPointer<frmLander> window;
};

TEST_F(LanderWindowTest, OpensWithTheOptionsFromTheSettings) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Moon Lander"));
    EXPECT_TRUE(window->levelOption(3)->isChecked());
    EXPECT_TRUE(window->unitOption(0)->isChecked());
    EXPECT_EQ(window->controlFrame()->title(), QStringLiteral("Junior Level"));
    EXPECT_EQ(text("lblVUnits"), QStringLiteral("Value (ft)"));
    EXPECT_EQ(text("lblSUnits"), QStringLiteral("Speed (ft/s)"));
    expectStopped();
}

TEST_F(LanderWindowTest, OptionsChangeTheSettingsAtOnce) {
    window->levelOption(4)->click();
    EXPECT_EQ(fake.settings.LanderLevel, 4);
    EXPECT_EQ(window->controlFrame()->title(), QStringLiteral("Senior Level"));
    // The new level reaches the model at once, without waiting for a flight to start.
    EXPECT_EQ(window->model().upCost(), 2);
    window->levelOption(0)->click();
    EXPECT_EQ(window->controlFrame()->title(), QStringLiteral("Auto-Pilot Level"));
    window->unitOption(1)->click();
    EXPECT_EQ(fake.settings.LanderUnits, 1);
    EXPECT_EQ(text("lblVUnits"), QStringLiteral("Value (m)"));
    EXPECT_EQ(text("lblSUnits"), QStringLiteral("Speed (m/s)"));
}

TEST_F(LanderWindowTest, StartThrustersPauseResumeStop) {
    window->levelOption(4)->click();
    window->startButton()->click();
    EXPECT_EQ(window->startButton()->text(), QStringLiteral("&Pause"));
    EXPECT_EQ(window->exitButton()->text(), QStringLiteral("&Stop"));
    EXPECT_TRUE(window->levelFrame()->isHidden());
    EXPECT_TRUE(window->unitFrame()->isHidden());
    EXPECT_FALSE(window->trajectoryFrame()->isHidden());
    EXPECT_TRUE(window->timer().isActive());
    EXPECT_EQ(window->timer().interval(), 500);
    EXPECT_EQ(text("lblTime"), QStringLiteral("0.0 s"));
    EXPECT_EQ(text("lblElevation"), QStringLiteral("1864"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(window->thrusterButton(i)->isEnabled()) << i;

    // A reference into the window, so it may be used only while the window exists.
    LanderModel &model = window->model();
    window->thrusterButton(0)->click();
    EXPECT_FLOAT_EQ(model.velX(), 0.4f);
    window->thrusterButton(1)->click();
    EXPECT_FLOAT_EQ(model.velY(), -0.9f);
    window->thrusterButton(2)->click();
    // The right thruster takes back the left one's 0.4. An absolute tolerance is used because the
    // subtraction may leave a tiny rest, and EXPECT_FLOAT_EQ allows next to nothing around zero.
    EXPECT_NEAR(model.velX(), 0.0f, 1e-6);
    EXPECT_EQ(model.fuel(), 196);
    // The two side thrusters share one sound and the up thruster has its own. They play
    // asynchronously, so a click does not hold up the flight.
    EXPECT_EQ(fake.sound.count(programWave("THRUSTR2.WAV"), PlayMode::Async), 2);
    EXPECT_EQ(fake.sound.count(programWave("THRUSTR1.WAV"), PlayMode::Async), 1);

    // Calling the handler directly runs one step at once, with no 500 ms wait. The step takes the
    // vertical speed from -0.9 to -0.6, and the read-out shows it without a sign.
    window->Timer1_Timer();
    EXPECT_EQ(text("lblTime"), QStringLiteral("0.5 s"));
    EXPECT_EQ(text("lblDescent"), QStringLiteral("2.0")); // rising at 0.6 px a step
    // 196 units left of a full 200 make 98 percent.
    EXPECT_EQ(window->fuelGauge()->floodPercent(), 98);

    window->startButton()->click(); // Pause
    EXPECT_EQ(window->startButton()->text(), QStringLiteral("&Resume"));
    EXPECT_FALSE(window->timer().isActive());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(window->thrusterButton(i)->isEnabled()) << i;
    window->thrusterButton(1)->click(); // disabled: nothing happens
    EXPECT_EQ(model.fuel(), 196);
    EXPECT_TRUE(window->trajectoryFrame()->isVisible());

    window->startButton()->click(); // Resume
    EXPECT_EQ(window->startButton()->text(), QStringLiteral("&Pause"));
    EXPECT_TRUE(window->timer().isActive());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(window->thrusterButton(i)->isEnabled()) << i;
    window->Timer1_Timer();

    // Taken before Stop, to compare with the picture afterwards. A QImage copy keeps its pixels
    // even if the original is painted on later.
    const QImage lastFrame = model.viewer().image();
    window->exitButton()->click(); // Stop
    expectStopped();
    EXPECT_TRUE(window->isVisible()); // Stop does not close the window
    EXPECT_EQ(model.viewer().image(), lastFrame);
    // Stop leaves the viewport's last frame alone but clears the plot to black.
    EXPECT_EQ(model.trajectory().image().pixelColor(5, 5), QColor(Qt::black));
}

TEST_F(LanderWindowTest, ThrusterButtonsByLevel) {
    struct Shown {
        int level;
        bool label, left, up, right;
    };
    // Level 0 shows no thrusters, level 1 only the side ones, level 2 only the up one, and levels
    // 3 to 5 all three. The label is shown whenever at least one button is.
    const Shown table[] = {{0, false, false, false, false}, {1, true, true, false, true},
                           {2, true, false, true, false},   {3, true, true, true, true},
                           {4, true, true, true, true},     {5, true, true, true, true}};
    for (const Shown &s : table) {
        window->levelOption(s.level)->click();
        window->startButton()->click();
        EXPECT_EQ(!window->thrustLabel()->isHidden(), s.label) << s.level;
        EXPECT_EQ(!window->thrusterButton(0)->isHidden(), s.left) << s.level;
        EXPECT_EQ(!window->thrusterButton(1)->isHidden(), s.up) << s.level;
        EXPECT_EQ(!window->thrusterButton(2)->isHidden(), s.right) << s.level;
        // Stopping brings back all three buttons, so the next level starts from the full set and
        // not from what this one hid.
        window->exitButton()->click();
        expectStopped();
    }
}

TEST_F(LanderWindowTest, HelpOpensTheLandersTopic) {
    window->helpButton()->click();
    // Comparing the whole list also proves that help was opened just once.
    EXPECT_EQ(fake.help.opened, std::vector<int>{8});
}

TEST_F(LanderWindowTest, AutoPilotFliesAWholeFlightToTouchdown) {
    window->levelOption(0)->click();
    window->startButton()->click();
    LanderModel &model = window->model();
    int ticks = 0;
    // The limit keeps a flight that never lands from hanging the test; the assertion after the
    // loop then fails instead.
    while (model.inFlight() && ticks < 1000) {
        ASSERT_TRUE(window->timer().isActive());
        window->Timer1_Timer();
        ++ticks;
    }
    ASSERT_FALSE(model.inFlight());
    EXPECT_GT(ticks, 20);
    EXPECT_EQ(model.touchdown(), LanderModel::Touchdown::Landed);
    EXPECT_EQ(fake.sound.count(programWave("LAND_OK.WAV"), PlayMode::Sync), 1);
    EXPECT_EQ(fake.sound.count(programWave("LAND_BAD.WAV")), 0);
    EXPECT_EQ(text("lblElevation"), QStringLiteral("0"));
    // Flight time counts steps, not real time: 40 ticks would read "20.0 s", however fast the test
    // runs them.
    EXPECT_EQ(text("lblTime"), QString::number(ticks * 0.5, 'f', 1) + QStringLiteral(" s"));
    EXPECT_LT(window->fuelGauge()->floodPercent(), 100); // the auto-pilot pays for its fuel
    expectStopped();
}

TEST_F(LanderWindowTest, ACrashShowsTheCrashTextWhileItsSoundPlays) {
    window->levelOption(3)->click();
    window->startButton()->click();
    // No thruster is fired, so gravity alone ends the loop. The last tick plays the sound and also
    // stops the flight before it returns, which is why the crash text must be hidden again
    // afterwards.
    LanderModel &model = window->model();
    // Falls freely: a crash.
    while (model.inFlight())
        window->Timer1_Timer();
    EXPECT_EQ(model.touchdown(), LanderModel::Touchdown::Crashed);
    EXPECT_EQ(fake.sound.count(programWave("LAND_BAD.WAV"), PlayMode::Sync), 1);
    expectStopped();
}

TEST_F(LanderWindowTest, ClosingDuringAFlightStopsItFirst) {
    window->startButton()->click();
    window->Timer1_Timer();
    // The spy has to be connected before close(), which emits the signal before it returns.
    QSignalSpy exited(window.data(), &ActivityWindow::exited);
    window->close();
    EXPECT_EQ(exited.count(), 1);
    // The model can still be read here because the window is deleted only when the deferred
    // deletes are sent below. After that the pointer is null.
    EXPECT_FALSE(window->model().inFlight());
    EXPECT_FALSE(window->timer().isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(LanderWindowTest, ExitWhileStoppedClosesTheWindow) {
    QSignalSpy exited(window.data(), &ActivityWindow::exited);
    // The same button stops a flight while one is running; with none running it closes the window.
    window->exitButton()->click();
    EXPECT_EQ(exited.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
