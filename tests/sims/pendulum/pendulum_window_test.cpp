// SPDX-License-Identifier: GPL-3.0-or-later
// The pendulum window driven as a child would: opening with the stored parameters and units,
// the spin buttons and unit options, Start, a whole run, Stop, Reset, Help, the window covered
// and uncovered, the settings kept for the next time, and closing the window at any moment.
#include "glyphs/palette.h"
#include "platform/language.h"
#include "platform/surface_view.h"
#include "sims/pendulum/pendulum_settings.h"
#include "sims/pendulum/pendulum_window.h"
#include "tests/sims/pendulum/acting_clock.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// Drives a real PendulumWindow through its buttons and pacer and checks its labels, pictures,
// sounds and the settings behind it. The fixture fills in the settings, open() builds the window
// on them, and pacer().fire() gives one tick at once, so a run of twenty seconds needs no waiting.
// Changes in the window are written to the same settings, which a later window reads. Closing a
// window only schedules its deletion, so the tests send the deferred deletes themselves wherever
// it has to be gone.
constexpr QRgb lightRed = palette::colors[palette::LightRed] | 0xff000000;
constexpr QRgb lightCyan = palette::colors[palette::LightCyan] | 0xff000000;

// The pixel is made opaque before the comparison but the argument is not, so color must already
// have full alpha. With a lower one the count would be 0.
int pixelsOf(const Surface &surface, QRgb color) {
    const QImage &image = surface.image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000) == color) ++n;
    return n;
}

// Both images must have the same size, as the loops follow a and read b at the same places.
int differingPixels(const QImage &a, const QImage &b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

class PendulumWindowTest : public ::testing::Test {
protected:
    // The settings do not follow the order of the rows: values 1 to 4 are mass, length, friction
    // and angle, while rows 1 to 4 are angle, mass, length and friction. Units 1 is metric. A test
    // may change any of these before it calls open().
    PendulumWindowTest() {
        fake.settings.PendUnits = 1;
        fake.settings.PendValue1 = 1000;
        fake.settings.PendValue2 = 100;
        fake.settings.PendValue3 = 0.2f;
        fake.settings.PendValue4 = 30;
    }
    // The window works with the fake's settings, sound and clock, so it has to be gone before the
    // members are destroyed. No event loop is running here to carry out the deferred delete, so it
    // is sent by hand.
    ~PendulumWindowTest() override {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Handling the pending events lets the window be shown and painted before a test looks at its
    // pixels.
    void open() {
        window = new PendulumWindow(fake.context);
        window->show();
        QCoreApplication::processEvents();
    }
    QString value(int row) const { return window->lblValue(row)->text(); }
    SoundBuffer ding() const { return loadWave(QStringLiteral("ding.wav")); }
    // A full run takes 200 ticks. The limit of 1000 makes a run that does not finish fail in the
    // caller's checks and not hang.
    void runToTheEnd() {
        int ticks = 0;
        while (window->model().state() == PendulumModel::State::Running && ticks++ < 1000)
            window->pacer().fire();
    }

    // The state shared by a window just opened and one just reset. Having no light red pixels
    // means that neither graph holds a trace.
    void expectReady() {
        EXPECT_EQ(window->cmdStart()->text(), QStringLiteral("&Start"));
        EXPECT_TRUE(window->cmdStart()->isEnabled());
        EXPECT_EQ(window->cmdStart()->x(), window->startButtonLeft());
        EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("E&xit"));
        for (int row = 1; row <= 4; ++row)
            EXPECT_TRUE(window->spnValue(row)->isVisible()) << row;
        EXPECT_TRUE(window->fraUnits()->isVisible());
        EXPECT_FALSE(window->pacer().isActive());
        EXPECT_EQ(window->lblTime()->text(), QStringLiteral("0.00 Seconds"));
        EXPECT_EQ(pixelsOf(window->pictures().angleGraph(), lightRed), 0);
        EXPECT_EQ(pixelsOf(window->pictures().phaseGraph(), lightRed), 0);
    }

    FakeContext fake{"Pendulum"};
    // QPointer becomes null when the window is deleted, so the destructor can tell whether one is
    // left and tests can check that it has gone.
    QPointer<PendulumWindow> window;
};

TEST_F(PendulumWindowTest, OpensReadyWithTheStoredParametersAndADing) {
    open();
    EXPECT_EQ(window->objectName(), QStringLiteral("frmPend"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pendulum"));
    EXPECT_TRUE(window->optUnits(1)->isChecked());
    EXPECT_FALSE(window->optUnits(0)->isChecked());
    const char *captions[4] = {"Angle (deg)", "Mass (g)", "Length (cm)", "Friction"};
    const char *values[4] = {"30", "1000", "100", "0.20"};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(window->rowCaption(row)->text(), QString::fromLatin1(captions[row - 1]));
        EXPECT_EQ(value(row), QString::fromLatin1(values[row - 1]));
    }
    expectReady();
    // The reset the window opens with rings the ding once, and waits for it.
    EXPECT_EQ(fake.sound.count(ding(), PlayMode::Sync), 1);
    // Counting all the sounds as well makes sure that nothing else was played.
    EXPECT_EQ(fake.sound.played.size(), 1u);
    // The pendulum hangs at its release angle.
    const QPoint bob = bobPosition(30, 100);
    // 100 cm at 30 degrees puts the bob's middle near (50, -87), and the pixel there must have the
    // bob's fill colour.
    EXPECT_EQ(window->pictures().pendulum().pixel(bob.x(), bob.y()), lightCyan);
}

TEST_F(PendulumWindowTest, OpensInUsUnitsAndStoresTheConvertedValues) {
    fake.settings.PendUnits = 0;
    open();
    EXPECT_TRUE(window->optUnits(0)->isChecked());
    EXPECT_EQ(window->rowCaption(2)->text(), QStringLiteral("Mass (oz)"));
    EXPECT_EQ(window->rowCaption(3)->text(), QStringLiteral("Length (in)"));
    EXPECT_EQ(value(2), QStringLiteral("35"));
    EXPECT_EQ(value(3), QStringLiteral("39.5"));
    // Merely opening in US units rewrites the settings: 1000 g becomes 35 oz, which is stored as
    // 992.06 g, and 100 cm becomes 39.5 in, stored as 100.33 cm.
    EXPECT_NEAR(fake.settings.PendValue1, 992.06, 0.005);
    EXPECT_NEAR(fake.settings.PendValue2, 100.33, 0.005);
}

TEST_F(PendulumWindowTest, UnitOptionsConvertThereAndBack) {
    open();
    clickButton(window->optUnits(0));
    EXPECT_EQ(fake.settings.PendUnits, 0);
    EXPECT_EQ(value(2), QStringLiteral("35"));
    EXPECT_NEAR(fake.settings.PendValue1, 992.06, 0.005);
    clickButton(window->optUnits(1));
    EXPECT_EQ(fake.settings.PendUnits, 1);
    EXPECT_EQ(window->rowCaption(2)->text(), QStringLiteral("Mass (g)"));
    EXPECT_EQ(value(2), QStringLiteral("990"));
    // The first 1000 g is not restored, as 992.06 g rounds to the nearest ten.
    EXPECT_EQ(fake.settings.PendValue1, 990.0f);
}

TEST_F(PendulumWindowTest, SpinButtonsStepShowStoreAndMoveThePendulum) {
    open();
    // Fifteen steps of one degree lead from 30 exactly to the upper end, so the next press is the
    // first to be refused.
    for (int i = 0; i < 15; ++i)
        emit window->spnValue(1)->spinUp();
    EXPECT_EQ(value(1), QStringLiteral("45"));
    EXPECT_EQ(fake.settings.PendValue4, 45.0f);
    emit window->spnValue(1)->spinUp(); // at its end
    EXPECT_EQ(value(1), QStringLiteral("45"));
    for (int i = 0; i < 100; ++i)
        emit window->spnValue(3)->spinUp();
    EXPECT_EQ(value(3), QStringLiteral("200"));
    EXPECT_EQ(fake.settings.PendValue2, 200.0f);
    // The picture shows the new release: 45 degrees on 200 cm.
    EXPECT_EQ(window->pictures().pendulum().pixel(141, -141), lightCyan);
    emit window->spnValue(2)->spinDown();
    EXPECT_EQ(value(2), QStringLiteral("990"));
    EXPECT_EQ(fake.settings.PendValue1, 990.0f);
    // Twenty presses are accepted from 0.20 and the 21st is refused. The refusal sets the table's
    // value to 0 but stores nothing, so the settings keep the tiny negative left by the 20th.
    for (int i = 0; i < 21; ++i)
        emit window->spnValue(4)->spinDown();
    EXPECT_EQ(value(4), QStringLiteral("0.00"));
    EXPECT_LT(fake.settings.PendValue3, 0.0f); // twenty steps of 0.01 leave -1.5e-8
    EXPECT_GT(fake.settings.PendValue3, -1e-7f);
    EXPECT_EQ(window->parameters().value(PendulumParameter::Friction), 0.0f);
}

TEST_F(PendulumWindowTest, AFullRunEndsAtTwentySecondsWithResetUnderThePendulum) {
    open();
    // The ding from opening is dropped, so that the counts below cover only this run and its
    // reset.
    fake.sound.clear();
    clickButton(window->cmdStart());
    EXPECT_EQ(fake.sound.count(ding(), PlayMode::Sync), 1);
    EXPECT_EQ(window->model().state(), PendulumModel::State::Running);
    EXPECT_FALSE(window->cmdStart()->isEnabled());
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("&Stop"));
    for (int row = 1; row <= 4; ++row)
        EXPECT_FALSE(window->spnValue(row)->isVisible()) << row;
    EXPECT_FALSE(window->fraUnits()->isVisible());
    EXPECT_TRUE(window->pacer().isActive());
    EXPECT_EQ(window->pacer().period(), 100);

    window->pacer().fire();
    EXPECT_EQ(window->lblTime()->text(), QStringLiteral("0.10 Seconds"));
    EXPECT_GT(pixelsOf(window->pictures().angleGraph(), lightRed), 0);
    runToTheEnd();
    EXPECT_EQ(window->model().state(), PendulumModel::State::Finished);
    // Each tick is 0.10 seconds, so twenty seconds make 200. The starting sample is not in this
    // count.
    EXPECT_EQ(window->model().sampleCount(), 200);
    EXPECT_EQ(window->lblTime()->text(), QStringLiteral("20.00 Seconds"));
    EXPECT_EQ(window->cmdStart()->text(), QStringLiteral("&Reset"));
    EXPECT_TRUE(window->cmdStart()->isEnabled());
    EXPECT_EQ(window->cmdStart()->x(), window->finishedButtonLeft());
    EXPECT_EQ(window->focusWidget(), window->cmdStart()); // Enter resets
    EXPECT_NE(window->cmdStart()->x(), window->startButtonLeft());
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("E&xit"));
    EXPECT_FALSE(window->pacer().isActive());
    EXPECT_FALSE(window->spnValue(1)->isVisible());
    // The pendulum stays where the run ended.
    const QPoint bob = bobPosition(degrees(window->model().theta()), 100);
    EXPECT_EQ(window->pictures().pendulum().pixel(bob.x(), bob.y()), lightCyan);
    EXPECT_EQ(fake.sound.played.size(), 1u); // the ticks are silent

    // Reset: back to Ready, both graphs cleared.
    clickButton(window->cmdStart());
    // One ding from Start and one from Reset, since the record was not cleared in between.
    EXPECT_EQ(fake.sound.count(ding(), PlayMode::Sync), 2);
    EXPECT_EQ(window->model().state(), PendulumModel::State::Ready);
    expectReady();
}

TEST_F(PendulumWindowTest, StopEndsARunAndExitThenClosesTheWindow) {
    open();
    clickButton(window->cmdStart());
    for (int i = 0; i < 25; ++i)
        window->pacer().fire();
    // The same button is Stop during a run and Exit otherwise. This first click only ends the run,
    // after 25 ticks or 2.50 seconds, and the window must survive it.
    clickButton(window->cmdExit());
    EXPECT_TRUE(window);
    EXPECT_EQ(window->model().state(), PendulumModel::State::Finished);
    EXPECT_EQ(window->lblTime()->text(), QStringLiteral("2.50 Seconds"));
    EXPECT_EQ(window->cmdStart()->text(), QStringLiteral("&Reset"));
    EXPECT_FALSE(window->pacer().isActive());
    // The spy has to be in place before the second click, because it records only signals sent
    // after it was made.
    QSignalSpy exited(window.data(), &ActivityWindow::exited);
    clickButton(window->cmdExit());
    EXPECT_EQ(exited.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_F(PendulumWindowTest, HelpOpensTopicNine) {
    open();
    clickButton(window->cmdHelp());
    EXPECT_EQ(fake.help.opened, std::vector<int>{9});
}

TEST_F(PendulumWindowTest, UncoveredItDrawsThePendulumAndBothGraphsAgain) {
    open();
    clickButton(window->cmdStart());
    for (int i = 0; i < 73; ++i)
        window->pacer().fire();
    PendulumPictures &pictures = window->pictures();
    // These are copies, so they keep the pictures as they were when the surfaces are wiped below.
    const QImage pendulum = pictures.pendulum().image();
    const QImage angle = pictures.angleGraph().image();
    const QImage phase = pictures.phaseGraph().image();
    // What was on the screen is lost while the window is covered...
    for (Surface *s : {&pictures.pendulum(), &pictures.angleGraph(), &pictures.phaseGraph()})
        s->clear(0xffffffff);
    ASSERT_EQ(pixelsOf(pictures.angleGraph(), lightRed), 0);
    // ... and drawn again from the samples when it is uncovered.
    window->repaint();
    // The pendulum must come back exactly, while each graph may differ in up to five pixels.
    EXPECT_EQ(differingPixels(pictures.pendulum().image(), pendulum), 0);
    EXPECT_LT(differingPixels(pictures.angleGraph().image(), angle), 6);
    EXPECT_LT(differingPixels(pictures.phaseGraph().image(), phase), 6);
    // Two blank pictures would also pass the comparison, so the trace itself is counted.
    EXPECT_GT(pixelsOf(pictures.phaseGraph(), lightRed), 300);
}

TEST_F(PendulumWindowTest, TheSettingsStayForTheNextTime) {
    open();
    clickButton(window->optUnits(0));
    emit window->spnValue(2)->spinUp();   // 36 oz
    emit window->spnValue(3)->spinDown(); // 39 in
    emit window->spnValue(1)->spinDown(); // 29 degrees
    window->close();
    // The first window is destroyed before the next open() replaces the pointer, so the second one
    // can learn the values only from the settings.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fake.settings.PendUnits, 0);
    EXPECT_NEAR(fake.settings.PendValue1, 1000 * 36 / 35.28, 0.001);
    EXPECT_NEAR(fake.settings.PendValue2, 2.54 * 39, 0.0001);
    EXPECT_EQ(fake.settings.PendValue4, 29.0f);
    open();
    EXPECT_TRUE(window->optUnits(0)->isChecked());
    EXPECT_EQ(value(1), QStringLiteral("29"));
    // 36 oz was stored as 1020.41 g and converts back to 36, so reopening does not shift the
    // value.
    EXPECT_EQ(value(2), QStringLiteral("36"));
    EXPECT_EQ(value(3), QStringLiteral("39.0"));
}

// The tick's own time is taken off the next interval: a tick read 7 ms apart is followed by
// one 93 ms later.
TEST_F(PendulumWindowTest, TheNextTickComesAPeriodAfterTheLastOneBegan) {
    ActingClock clock;
    // Everything but the clock comes from the fake. That is why the window is built here and not
    // by open(), which would use the fake's own clock.
    ActivityContext context{fake.settings, fake.sound, clock, fake.help};
    window = new PendulumWindow(context);
    window->show();
    QCoreApplication::processEvents();
    clickButton(window->cmdStart());
    EXPECT_EQ(window->pacer().interval(), 100);
    window->pacer().fire();
    EXPECT_EQ(window->pacer().interval(), 93);
    EXPECT_TRUE(window->pacer().isActive());
    window->close(); // gone before its clock
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

// The run started from the parameters as they were set; the picture uses the model's state.
TEST_F(PendulumWindowTest, ARunFollowsTheModel) {
    open();
    clickButton(window->cmdStart());
    // A second model is started from the settings the window stored and ticked in step with it.
    // Equal inputs and equal steps must give identical angles and speeds, so no tolerance is used.
    PendulumModel reference;
    reference.start(pendulumSetup(fake.settings));
    for (int i = 0; i < 40; ++i) {
        window->pacer().fire();
        reference.tick();
    }
    EXPECT_EQ(window->model().theta(), reference.theta());
    EXPECT_EQ(window->model().omega(), reference.omega());
    EXPECT_EQ(window->model().sampleCount(), 40);
}

TEST_F(PendulumWindowTest, EnglishCountsOneSecondAndOneDegreeAsOne) {
    setLanguage(QStringLiteral("en"));
    fake.settings.PendValue4 = 1;
    open();
    EXPECT_EQ(window->picture()->accessibleDescription(),
              QStringLiteral("Ready to start: 0 seconds, angle 1 degree."));
    clickButton(window->cmdStart());
    // The set keeps each different description once, gathered over the run, since a given second
    // is told only during some of the ticks.
    std::set<QString> told;
    // Going on to 2.6 seconds covers both the singular and the first plural. The limit on ticks
    // ends the loop if the simulated time stands still.
    for (int ticks = 0; ticks < 2000 && window->model().simTime() < 2.6; ++ticks) {
        window->pacer().fire();
        told.insert(window->picture()->accessibleDescription());
    }
    const auto toldOf = [&](const QString &words) {
        return std::any_of(told.begin(), told.end(),
                           [&](const QString &t) { return t.contains(words); });
    };
    EXPECT_TRUE(toldOf(QStringLiteral("Swinging: 1 second, angle ")));
    EXPECT_TRUE(toldOf(QStringLiteral("Swinging: 2 seconds, angle ")));
    // The leading space ties the match to the number 1 alone, so that a count such as 11 seconds
    // would not be taken for it.
    EXPECT_FALSE(toldOf(QStringLiteral(" 1 seconds"))) << "one is not many";
}

} // namespace
