// SPDX-License-Identifier: GPL-3.0-or-later
// The water-wheel window and its parameters dialog driven as a child would: Start with its ding,
// the flow spin button, ticks, Stop, Restart, the dialog's rows, units and keys, returning from
// it, closing the window with the dialog open and while the wheel runs, an hour of ticks, and
// pictures of it all.
#include "glyphs/palette.h"
#include "platform/surface_view.h"
#include "platform/zoom.h"
#include "sims/wheel/wheel_parameters_dialog.h"
#include "sims/wheel/wheel_window.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Rows = WheelParameterRows;

// Runs each test on a real window at the zoom factor given as the parameter. The fake context
// stands in for settings, sound and help, so tests can preset what the window reads and check what
// it stores, plays or opens. Time is driven by firing the pacer by hand, and results are read from
// the model, the scene's surfaces and the widgets.
class WheelWindowTest : public ::testing::TestWithParam<double> {
protected:
    // The zoom factor is set before the window is built, so that the window is laid out at that
    // size from the start.
    void SetUp() override {
        zoom::setFactor(GetParam());
        window = new WheelWindow(fake.context);
        window->show();
    }
    // A test may have closed the window already, in which case the pointer is null. Deletion is
    // deferred, so it is forced here to keep the window from living on into the next test. The
    // zoom factor is global and is put back last.
    void TearDown() override {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zoom::setFactor(1.0);
    }
    // The window closes once the event loop runs again after the wait it was closed in.
    void expectGoneAfterwards() {
        // processEvents alone does not carry out deferred deletes, so they are sent by hand after
        // each round. Five rounds are the limit, so a window that stays fails the test and does
        // not hang it.
        for (int i = 0; i < 5 && window; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_FALSE(window);
    }
    QString shotName(const char *moment) const { return QStringLiteral("wheel_") + moment; }
    // Fires the pacer directly, without waiting for its 100 ms period: 600 ticks stand for a
    // minute of the wheel's time.
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            window->pacer().fire();
    }
    // Emits the button's signal, one step of the tap each time, without going through the mouse.
    void spinUp(int times) {
        for (int i = 0; i < times; ++i)
            emit window->spnFlow()->spinUp();
    }
    // Opens the dialog through its button. ASSERT cannot be used in a function that returns a
    // value, so a failure gives back nullptr and the callers assert on it before they go on.
    WheelParametersDialog *openDialog() {
        clickButton(window->cmdParameters());
        WheelParametersDialog *dialog = window->parametersDialog();
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(dialog->isVisible());
            // The dialog comes to the front, as the window manager brings it.
            dialog->activateWindow();
            // hasFocus() is true only in the active window, so the focus checks need this wait.
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        return dialog;
    }
    // Types into a row's box and leaves it with Tab.
    static void typeRow(WheelParametersDialog &dialog, int row, const QString &text) {
        QLineEdit *box = dialog.txtValue(row);
        box->setFocus();
        box->selectAll();
        // Backspace deletes the selected text. Without it an empty text would type nothing and
        // leave the old value standing.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        // Leaving the box is what makes the dialog read, clamp and store the row.
        QTest::keyClick(box, Qt::Key_Tab);
    }

    FakeContext fake{"Water Wheel"};
    // The window deletes itself after closing. The pointer then turns null, which is how the tests
    // see that it is gone.
    QPointer<WheelWindow> window;
};

TEST_P(WheelWindowTest, OpensIdleWithTheTapShut) {
    EXPECT_EQ(window->objectName(), QStringLiteral("frmWheel"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Water Wheel"));
    EXPECT_EQ(window->cmdStart()->text(), QStringLiteral("&Start"));
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("E&xit"));
    EXPECT_TRUE(window->cmdParameters()->isEnabled());
    EXPECT_FALSE(window->spnFlow()->isEnabled());
    EXPECT_FALSE(window->pacer().isActive());
    EXPECT_EQ(window->lblFlow()->text(), QStringLiteral("0.0"));
    EXPECT_EQ(window->lblUnits()->text(), QStringLiteral("oz/s"));
    // At 91 degrees can 1 starts just to the left of the top. Later tests compare with this angle
    // to tell a reset wheel from a stopped one.
    EXPECT_EQ(window->model().angle(), 91.0f);
    EXPECT_EQ(window->model().cans(), 6);
    // The wheel picture shows the wheel: the axle's ring in light green.
    Surface &wheel = window->scene().wheelPicture();
    // The ring's radius is a twentieth of the wheel's, so this point, in the model's own units,
    // lies on the ring.
    EXPECT_EQ(wheel.pixel(window->model().wheelRadius() * 0.05, 0),
              palette::color(palette::LightGreen));
    saveShot(*window, shotName("open"));
}

TEST_P(WheelWindowTest, StartRingsTheDingAndRunsWithTheFlowAtZero) {
    // Start moves while the wheel runs, so its laid-out place is kept to compare with after Stop.
    const QPoint laidOut = window->cmdStart()->pos();
    clickButton(window->cmdStart());
    ASSERT_EQ(fake.sound.played.size(), 1u);
    // With Sync the click returns after the ding has ended, so the run can be checked straight
    // away.
    EXPECT_EQ(fake.sound.played[0].mode, PlayMode::Sync);
    EXPECT_EQ(fake.sound.played[0].sound, loadWave(QStringLiteral("ding.wav")));
    EXPECT_TRUE(window->running());
    EXPECT_EQ(window->cmdStart()->text(), QStringLiteral("&Restart"));
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("&Stop"));
    EXPECT_FALSE(window->cmdParameters()->isEnabled());
    EXPECT_FALSE(window->cmdParameters()->isVisible()); // Start stands over its place
    EXPECT_TRUE(window->spnFlow()->isEnabled());
    EXPECT_TRUE(window->pacer().isActive());
    EXPECT_EQ(window->pacer().period(), 100);
    // Start stands centred under the wheel.
    const QWidget *wheel = window->picWheel();
    EXPECT_EQ(window->cmdStart()->x(),
              wheel->x() + (wheel->width() - window->cmdStart()->width()) / 2);
    EXPECT_EQ(window->model().flowSetting(), 0);

    // Without flow nothing moves and the speed stays on the zero line.
    ticks(30);
    EXPECT_EQ(window->model().angle(), 91.0f);
    EXPECT_EQ(window->model().speed(), 0.0f);
    Surface &speed = window->scene().speedChart();
    const int w = speed.designSize().width();
    // Each tick adds one column, so the 30 ticks filled the last 30.
    for (int x = w - 30; x < w; ++x)
        for (int y = 0; y < speed.designSize().height(); ++y)
            ASSERT_EQ(speed.pixel(x, y) != palette::color(palette::Black), y == 60)
                << x << "," << y;

    clickButton(window->cmdExit()); // Stop
    EXPECT_FALSE(window->running());
    EXPECT_EQ(window->cmdStart()->pos(), laidOut);
    EXPECT_EQ(window->cmdStart()->text(), QStringLiteral("&Start"));
    EXPECT_TRUE(window->cmdParameters()->isEnabled());
    EXPECT_FALSE(window->pacer().isActive());
}

TEST_P(WheelWindowTest, TheSpinButtonOpensTheTapAndTheWheelTurns) {
    clickButton(window->cmdStart());
    // A click on the upper arrow opens the tap one step, on the lower one shuts it a step.
    SpinButton *spin = window->spnFlow();
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 2));
    EXPECT_EQ(window->model().flowSetting(), 1);
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 3));
    // The second click down finds the tap already shut, and the setting stays at 0 and does not
    // become -1.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 3));
    EXPECT_EQ(window->model().flowSetting(), 0);
    spinUp(5);
    EXPECT_EQ(window->model().flowSetting(), 5);
    // 5 of the 20 steps is 25 percent.
    EXPECT_EQ(window->pnlFlow()->floodPercent(), 25);
    EXPECT_EQ(window->lblFlow()->text(), QStringLiteral("2.1")); // 58.9 g/s
    // The fan of water in can 1's colour under the panel.
    const QRect panel = window->pnlFlow()->geometry();
    Surface &strip = window->scene().flowStrip();
    // QRect::center() is in whole widget pixels, so half a pixel is added before the division by
    // the zoom factor turns it into the strip's design units.
    const double middle = (panel.center().x() + 0.5) / GetParam();
    // The middle stream falls straight down, so it is met at this column near the strip's bottom.
    EXPECT_EQ(strip.pixel(middle, strip.designSize().height() - 3), palette::color(11));
    ticks(600); // a minute
    // The wheel may settle into turning either way, so the size of the speed is checked and not
    // its sign.
    EXPECT_GT(std::fabs(window->model().speed()), 30.0f);
    saveShot(*window, shotName("steady"));

    emit window->spnFlow()->spinDown();
    EXPECT_EQ(window->model().flowSetting(), 4);
    // Thirty steps up from 4 would make 34. The setting stops at 20, the full flow.
    for (int i = 0; i < 30; ++i)
        emit window->spnFlow()->spinUp();
    EXPECT_EQ(window->model().flowSetting(), 20);
    EXPECT_EQ(window->lblFlow()->text(), QStringLiteral("8.3"));

    // Stop: the tap shuts, the cans empty where the wheel stands, the charts keep their traces.
    ticks(50);
    const float angle = window->model().angle();
    // QImage copies on write, so this keeps the traces as they were even if the chart is painted
    // on later.
    const QImage traces = window->scene().levelChart().image();
    clickButton(window->cmdExit());
    EXPECT_EQ(window->model().angle(), angle);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window->model().level(i), 0.0f);
    EXPECT_EQ(window->model().flowSetting(), 0);
    EXPECT_EQ(window->pnlFlow()->floodPercent(), 0);
    EXPECT_EQ(strip.pixel(middle, strip.designSize().height() - 3), palette::color(palette::Black));
    EXPECT_EQ(window->scene().levelChart().image(), traces);
    EXPECT_FALSE(window->spnFlow()->isEnabled());
}

TEST_P(WheelWindowTest, TheWheelTurnsIrregularlyAtFlowTen) {
    clickButton(window->cmdStart());
    spinUp(10);
    int reversals = 0;
    // Holds the last speed above 1 in size. It starts at 0, so the wheel's first movement is not
    // counted as a reversal.
    float last = 0;
    for (int i = 0; i < 1200; ++i) {
        ticks(1);
        const float speed = window->model().speed();
        // Speeds of 1 or less are passed over, so trembling about zero does not count. For 5, 0.4,
        // -0.3, -2 the last value is compared with 5 and gives one reversal.
        if (std::fabs(speed) > 1 && std::fabs(last) > 1 && (speed > 0) != (last > 0)) ++reversals;
        if (std::fabs(speed) > 1) last = speed;
    }
    // More than ten reversals in 1200 ticks, two minutes of the wheel's time, tells irregular
    // turning from a steady spin.
    EXPECT_GT(reversals, 10);
    saveShot(*window, shotName("irregular"));
}

TEST_P(WheelWindowTest, RestartStartsAgainFromRest) {
    clickButton(window->cmdStart());
    spinUp(8);
    ticks(100);
    // Shows that the wheel was moving, without which the zero speed after Restart would prove
    // nothing.
    ASSERT_NE(window->model().speed(), 0.0f);
    clickButton(window->cmdStart()); // Restart
    EXPECT_EQ(fake.sound.played.size(), 2u);
    EXPECT_TRUE(window->running());
    EXPECT_EQ(window->model().flowSetting(), 0);
    EXPECT_EQ(window->model().angle(), 91.0f);
    EXPECT_EQ(window->model().speed(), 0.0f);
    EXPECT_EQ(window->lblFlow()->text(), QStringLiteral("0.0"));
    // The charts start clean, with the zero line.
    Surface &level = window->scene().levelChart();
    // Every seventh column of row 10 is sampled. Old traces may miss that row, so this is a spot
    // check of a cleared chart.
    for (int x = 0; x < level.designSize().width(); x += 7)
        EXPECT_EQ(level.pixel(x, 10), palette::color(palette::Black));
    EXPECT_EQ(window->scene().speedChart().pixel(5, 60), palette::color(palette::Yellow));
}

TEST_P(WheelWindowTest, OpensOnTheStoredParametersAndUnits) {
    // The window from SetUp is closed and deleted first, and a second one is built after the
    // settings change, because this test is about what a window takes up as it opens.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake.settings.WheelUnits = 1;
    fake.settings.WheelSetting = 2;
    fake.settings.WheelValue1 = 200;
    window = new WheelWindow(fake.context);
    window->show();
    EXPECT_EQ(window->lblFlow()->text(), QStringLiteral("0"));
    EXPECT_EQ(window->lblUnits()->text(), QStringLiteral("g/s"));
    EXPECT_EQ(window->model().cans(), 2);
    // The stored value is the stick's whole length, 200, and the radius is half of it.
    EXPECT_FLOAT_EQ(window->model().wheelRadius(), 100);
    clickButton(window->cmdStart());
    spinUp(20);
    EXPECT_EQ(window->lblFlow()->text(), QStringLiteral("236"));
}

TEST_P(WheelWindowTest, HelpOpensTheWheelsTopic) {
    clickButton(window->cmdHelp());
    EXPECT_EQ(fake.help.opened, std::vector<int>{10});
}

TEST_P(WheelWindowTest, ReturningFromTheDialogResetsTheWheelAndDrawsTheZeroLineOverTheChart) {
    clickButton(window->cmdStart());
    spinUp(10);
    ticks(300);
    clickButton(window->cmdExit()); // Stop: the wheel stays where it is
    // The wheel must stand away from 91 here, or its reset after the dialog could not be told from
    // standing still.
    ASSERT_NE(window->model().angle(), 91.0f);
    Surface &speed = window->scene().speedChart();
    // Somewhere off the zero line the trace shows.
    int traced = 0;
    for (int x = 0; x < speed.designSize().width(); ++x)
        for (int y = 0; y < speed.designSize().height(); ++y)
            if (y != 60 && speed.pixel(x, y) == palette::color(palette::White)) ++traced;
    // Makes sure there is enough of a trace for the comparison after the dialog to mean something.
    ASSERT_GT(traced, 100);
    const QImage before = speed.image();

    WheelParametersDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    typeRow(*dialog, Rows::cansRow, QStringLiteral("3"));
    // The number is stored when its box is left, before OK is pressed. The model takes it up when
    // the dialog closes.
    EXPECT_EQ(fake.settings.WheelSetting, 3);
    clickButton(dialog->cmdOK());
    // The dialog is deleted later, like the window, and the window's pointer to it is checked
    // after that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->parametersDialog(), nullptr);

    EXPECT_EQ(window->model().cans(), 3);
    EXPECT_EQ(window->model().angle(), 91.0f);
    EXPECT_EQ(window->model().speed(), 0.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(window->model().level(i), 0.0f);
    // The old traces are still there; the zero line is drawn again across them.
    int kept = 0;
    for (int x = 0; x < speed.designSize().width(); ++x)
        for (int y = 0; y < speed.designSize().height(); ++y) {
            if (y == 60) {
                ASSERT_EQ(speed.pixel(x, y), palette::color(palette::Yellow)) << x;
            } else {
                // The earlier picture is a plain QImage without design units, so both are read at
                // the device pixel that toPixels gives. At zoom 2 this checks one device pixel for
                // each design pixel.
                ASSERT_EQ(speed.image().pixel(speed.toPixels(x, y).toPoint()),
                          before.pixel(speed.toPixels(x, y).toPoint()));
                if (speed.pixel(x, y) == palette::color(palette::White)) ++kept;
            }
        }
    // The same number of white pixels as before shows that closing the dialog neither cleared nor
    // scrolled the chart.
    EXPECT_EQ(kept, traced);
    saveShot(*window, shotName("after_dialog"));
}

TEST_P(WheelWindowTest, TheDialogShowsTheRowsInBothUnits) {
    WheelParametersDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("optWheel"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Water Wheel Parameters"));
    // The dialog does not block the wheel's window. Later tests depend on this when they press
    // Start or Exit while it is open.
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(dialog->optUnits(0)->isChecked());
    EXPECT_EQ(dialog->caption(1)->text(), QStringLiteral("L Stick (in)"));
    // 100 cm / 2.54 = 39.37, shown with one decimal.
    EXPECT_EQ(dialog->txtValue(1)->text(), QStringLiteral("39.4"));
    EXPECT_EQ(dialog->lblMinMax(3)->text(), QStringLiteral("(.5-40)"));
    EXPECT_EQ(dialog->txtValue(8)->text(), QStringLiteral("0.020"));
    EXPECT_TRUE(dialog->txtValue(0)->hasFocus());
    saveShot(*dialog, QStringLiteral("wheel_dialog_us"));

    clickButton(dialog->optUnits(1));
    EXPECT_EQ(fake.settings.WheelUnits, 1);
    EXPECT_EQ(dialog->caption(1)->text(), QStringLiteral("L Stick (cm)"));
    EXPECT_EQ(dialog->caption(2)->text(), QStringLiteral("M Stick (g)"));
    EXPECT_EQ(dialog->txtValue(1)->text(), QStringLiteral("100.0"));
    EXPECT_EQ(dialog->lblMinMax(1)->text(), QStringLiteral("(10-300)"));
    // The stored length is still exactly 100. Had it been read back from the rounded 39.4 in, it
    // would have become about 100.08.
    EXPECT_EQ(fake.settings.WheelValue1, 100.0f);
    saveShot(*dialog, QStringLiteral("wheel_dialog_metric"));

    // The wheel's flow is shown in grams once the dialog has closed.
    clickButton(dialog->cmdOK());
    // The window's own labels are checked after OK, since they follow the unit when the dialog has
    // closed.
    EXPECT_EQ(window->lblFlow()->text(), QStringLiteral("0"));
    EXPECT_EQ(window->lblUnits()->text(), QStringLiteral("g/s"));
}

TEST_P(WheelWindowTest, TheDialogReadsClampsAndStoresEveryRowAtOnce) {
    WheelParametersDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The number of cans is held between 2 and 6, so 7 becomes 6 and 1 becomes 2, in the box as
    // well as in the settings.
    typeRow(*dialog, Rows::cansRow, QStringLiteral("7"));
    EXPECT_EQ(dialog->txtValue(0)->text(), QStringLiteral("6"));
    typeRow(*dialog, Rows::cansRow, QStringLiteral("1"));
    EXPECT_EQ(dialog->txtValue(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(fake.settings.WheelSetting, 2);
    EXPECT_TRUE(dialog->txtValue(1)->hasFocus()); // Tab moved on
    // The new box's text is selected from the event loop and not during the Tab itself, so the
    // loop must run once first.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->txtValue(1)->selectedText(), dialog->txtValue(1)->text());

    typeRow(*dialog, Rows::stickLengthRow, QStringLiteral("120"));
    // Lengths are stored in centimetres whatever the unit shown: 120 in * 2.54 = 304.8.
    EXPECT_FLOAT_EQ(fake.settings.WheelValue1, 304.8f);
    clickButton(dialog->optUnits(1));
    // The metric row ends at 300, a little below the 304.8 that 120 in comes to, so changing the
    // unit clamps the value and stores it again.
    EXPECT_EQ(dialog->txtValue(1)->text(), QStringLiteral("300.0"));
    EXPECT_EQ(fake.settings.WheelValue1, 300.0f);

    // Reading stops at the second point, so 12.5.3 counts as 12.5.
    typeRow(*dialog, Rows::stickLengthRow, QStringLiteral("12.5.3"));
    EXPECT_EQ(dialog->txtValue(1)->text(), QStringLiteral("12.5"));
    EXPECT_EQ(fake.settings.WheelValue1, 12.5f);
    // An empty box does not store zero: this row comes back as 1.0.
    typeRow(*dialog, Rows::canDiameterRow, QString());
    EXPECT_EQ(dialog->txtValue(3)->text(), QStringLiteral("1.0"));
    EXPECT_EQ(fake.settings.WheelValue3, 1.0f);
    // Friction is limited to 1 and shown with three decimals.
    typeRow(*dialog, Rows::frictionRow, QStringLiteral("1.5"));
    EXPECT_EQ(dialog->txtValue(8)->text(), QStringLiteral("1.000"));
    EXPECT_EQ(fake.settings.WheelValue8, 1.0f);
    EXPECT_TRUE(dialog->txtValue(0)->hasFocus()); // on from the last row to the first
}

TEST_P(WheelWindowTest, EnterMovesOnAndOnlyWhatCouldBeTypedReachesABox) {
    WheelParametersDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QLineEdit *last = dialog->txtValue(8);
    last->setFocus();
    last->clear();
    // The minus, comma, letters and space are dropped as they are typed, which leaves 0.5.
    QTest::keyClicks(last, QStringLiteral("-0,a.5 e"));
    EXPECT_EQ(last->text(), QStringLiteral("0.5"));
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_TRUE(dialog->txtValue(0)->hasFocus());
    EXPECT_TRUE(dialog->isVisible()); // Enter is not OK
    EXPECT_EQ(fake.settings.WheelValue8, 0.5f);
    // On leaving the box the text is written again in the row's own format, with three decimals.
    EXPECT_EQ(last->text(), QStringLiteral("0.500"));

    QLineEdit *box = dialog->txtValue(6);
    box->setFocus();
    box->clear();
    QApplication::clipboard()->setText(QStringLiteral("-2x5.5 s"));
    // Pasted text goes through the same sieve as typed text: the minus, the x, the space and the s
    // fall out of -2x5.5 s, leaving 25.5.
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("25.5"));
    // The keypad's Enter is a key of its own in Qt, so it is tried as well as Return.
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_TRUE(dialog->txtValue(7)->hasFocus());
    EXPECT_EQ(fake.settings.WheelValue6, 25.5f);
}

TEST_P(WheelWindowTest, ClosingTheWheelWithTheDialogOpenClosesBoth) {
    // A guarded pointer, so that the test can see the dialog deleted without touching freed
    // memory.
    QPointer<WheelParametersDialog> dialog = openDialog();
    ASSERT_TRUE(dialog);
    typeRow(*dialog, Rows::canHeightRow, QStringLiteral("20"));
    // The Tab above moved on to row 5, so the window is closed while that box holds text not yet
    // read.
    dialog->txtValue(5)->setText(QStringLiteral("40"));
    // No run is on, so this button is Exit and closes the window.
    clickButton(window->cmdExit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_FALSE(dialog);
    // The height typed in inches had been stored when its box was left: 20 * 2.54 = 50.8.
    EXPECT_FLOAT_EQ(fake.settings.WheelValue4, 20 * 2.54f);
}

TEST_P(WheelWindowTest, ClosingTheDialogByTheWindowManagerReturnsToTheWheel) {
    // A short run first turns the wheel away from 91, so that the reset at the end can be seen.
    clickButton(window->cmdStart());
    spinUp(10);
    ticks(100);
    clickButton(window->cmdExit());
    QPointer<WheelParametersDialog> dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->txtValue(0)->setFocus();
    // The text is set without leaving the box, so closing has to read it.
    dialog->txtValue(0)->setText(QStringLiteral("4"));
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(fake.settings.WheelSetting, 4); // the box being edited counts
    EXPECT_EQ(window->model().cans(), 4);
    EXPECT_EQ(window->model().angle(), 91.0f);
}

// The dialog left open while the child starts the wheel: Start takes what the dialog holds, the
// box being edited included, and closes it, so that nothing resets the wheel during the run.
TEST_P(WheelWindowTest, StartWithTheDialogOpenRunsWithWhatTheDialogHolds) {
    // Both turns use the same window. They type different numbers, 3 and then 4, so the second
    // cannot pass on what the first left behind.
    for (const bool leftByTab : {true, false}) {
        SCOPED_TRACE(leftByTab ? "left by Tab" : "still being edited");
        QPointer<WheelParametersDialog> dialog = openDialog();
        ASSERT_TRUE(dialog);
        const QString cans = leftByTab ? QStringLiteral("3") : QStringLiteral("4");
        if (leftByTab) {
            typeRow(*dialog, Rows::cansRow, cans);
        } else {
            dialog->txtValue(0)->setFocus();
            dialog->txtValue(0)->setText(cans);
        }
        clickButton(window->cmdStart());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dialog);
        EXPECT_EQ(fake.settings.WheelSetting, cans.toInt());
        EXPECT_EQ(window->model().cans(), cans.toInt());
        EXPECT_TRUE(window->running());
        spinUp(5);
        ticks(100);
        // The angle has left 91 and the flow is still 5, so no late reset from the closing dialog
        // reached the run.
        EXPECT_NE(window->model().angle(), 91.0f);
        EXPECT_EQ(window->model().flowSetting(), 5);
        EXPECT_FALSE(window->cmdParameters()->isVisible());
        // Stop brings the Parameters button back, which the next turn needs to open the dialog.
        clickButton(window->cmdExit()); // Stop
    }
}

// The ding really takes its time here, and the window is closed while it sounds: Start goes no
// further and the window goes once the ding has returned.
TEST_P(WheelWindowTest, ClosingTheWindowDuringTheDingStopsTheStart) {
    fake.sound.wait.milliseconds = 300;
    // Called from inside the ding's wait, while the Start handler is still on the stack. Deleting
    // the window at this point would leave that handler running in a destroyed object.
    fake.sound.wait.whileWaiting = [this](int) {
        ASSERT_TRUE(window);
        window->close();
        EXPECT_TRUE(window); // not while the ding runs for it
    };
    QPointer<WheelParametersDialog> dialog = openDialog();
    // The click returns after the wait and the close within it are over, so the checks below see
    // the state Start left behind.
    clickButton(window->cmdStart());
    EXPECT_EQ(fake.sound.wait.waits, 1);
    EXPECT_EQ(fake.sound.wait.cutShorts, 1); // the ding was stopped
    ASSERT_TRUE(window) << "deleted while its ding ran";
    // Closing hides the window at once, though its deletion is put off.
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->pacer().isActive());
    expectGoneAfterwards();
    EXPECT_FALSE(dialog);
}

TEST_P(WheelWindowTest, ClosingTheWindowDuringTheRestartDingEndsTheRun) {
    clickButton(window->cmdStart());
    spinUp(10);
    ticks(50);
    // Set after the first Start, so it is the Restart's ding that takes time.
    fake.sound.wait.milliseconds = 300;
    int ticksDuringTheDing = 0;
    fake.sound.wait.whileWaiting = [this, &ticksDuringTheDing](int) {
        const float angle = window->model().angle();
        // 250 ms is longer than two periods of 100 ms, so a pacer left running would have moved
        // the wheel.
        QTest::qWait(250); // the wheel's timer would tick here if it ran
        if (window->model().angle() != angle) ++ticksDuringTheDing;
        window->close();
    };
    clickButton(window->cmdStart()); // Restart
    // Zero shows that the old run is halted before the ding begins and not after it.
    EXPECT_EQ(ticksDuringTheDing, 0);
    ASSERT_TRUE(window) << "deleted while its ding ran";
    EXPECT_FALSE(window->pacer().isActive());
    expectGoneAfterwards();
}

// Stop pressed by its letter goes down at once and lets go a moment later, from the event loop:
// during the Restart's ding, say. The run is then over, and the ding does not start it again.
TEST_P(WheelWindowTest, StopPressedDuringTheRestartDingEndsTheRun) {
    clickButton(window->cmdStart());
    spinUp(5);
    ticks(10);
    fake.sound.wait.milliseconds = 50;
    int clicks = 0;
    fake.sound.wait.whileWaiting = [this, &clicks](int) {
        ++clicks;
        // During the Restart's ding this button still means Stop, so the click ends the run and
        // does not close the window.
        window->cmdExit()->click();
    };
    clickButton(window->cmdStart()); // Restart
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(window);
    // Once the ding returns, Restart must notice that the run was ended meanwhile, or it would set
    // the pacer going again.
    EXPECT_FALSE(window->running());
    EXPECT_FALSE(window->pacer().isActive());
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("E&xit"));
    EXPECT_TRUE(window->isVisible());
}

TEST_P(WheelWindowTest, ClosingTheWindowWhileTheWheelRunsStopsTheTicks) {
    clickButton(window->cmdStart());
    spinUp(10);
    // The window is the timer's context, so the call is dropped if the window goes first. Real
    // time is used here to let the pacer tick by itself about twice before the close.
    QTimer::singleShot(250, window, [this] { window->close(); });
    // Waits well past the close, so that a tick still arriving for a closed window would show up.
    QTest::qWait(600);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

TEST_P(WheelWindowTest, AnHourOfTicksKeepsTheMemoryFlat) {
    if (GetParam() != 1.0) GTEST_SKIP() << "once is enough";
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "resident memory says nothing while AddressSanitizer keeps freed blocks";
#endif
    // Reads the resident size in kB from Linux's process status. A line such as "VmRSS: 5120 kB"
    // gives 5120, and -1 means that the file or the line was not found.
    auto residentKb = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return -1L;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toLong();
        return -1L;
    };
    clickButton(window->cmdStart());
    spinUp(10);
    // The first minute lets buffers and caches reach their usual size before the first
    // measurement.
    ticks(600);
    const long before = residentKb();
    // Also catches the -1 of a failed reading, which would make the difference below meaningless.
    ASSERT_GT(before, 0);
    // With the 600 already run this makes 36000 ticks of 100 ms, an hour.
    ticks(36000 - 600);
    const long after = residentKb();
    // The margin of 2 MB leaves room for the allocator's own ups and downs. A leak of 64 bytes a
    // tick would come to about 2200 kB and fail.
    EXPECT_LT(after - before, 2048) << before << " kB, then " << after << " kB";
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(std::isfinite(window->model().level(i)));
    EXPECT_TRUE(std::isfinite(window->model().speed()));
}

// Runs the suite at both zoom factors. The names are given by hand because a test's name may not
// contain the point of 1.0.
INSTANTIATE_TEST_SUITE_P(Zooms, WheelWindowTest, ::testing::Values(1.0, 2.0),
                         [](const auto &info) { return info.param == 1.0 ? "Zoom1" : "Zoom2"; });

} // namespace
