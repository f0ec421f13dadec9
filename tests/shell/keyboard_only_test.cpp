// SPDX-License-Identifier: GPL-3.0-or-later
// Every window worked from start to end with the keyboard alone, as a child who cannot use a
// mouse would: Tab and the arrows to reach a control, Enter or Space to press it, the access
// keys, and the digits. Only the windows' timers are fired by hand. Each run finishes its
// window's main task: a sum worked, a drill ended, a board simulated, a lever tipped, a lander
// landed on auto-pilot, a pendulum and a water wheel run.
#include "flash/evaluation_window.h"
#include "flash/flash_window.h"
#include "platform/pacer.h"
#include "platform/surface_view.h"
#include "sims/circuits/circuit_window.h"
#include "sims/lander/lander_window.h"
#include "sims/levers/lever_scene.h"
#include "sims/levers/lever_window.h"
#include "sims/pendulum/pendulum_window.h"
#include "sims/wheel/wheel_window.h"
#include "tests/support/fakes.h"
#include "tutors/addition_window.h"
#include "tutors/division_window.h"
#include "tutors/multiplication_window.h"
#include "tutors/subtraction_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The desktop platforms turn the access keys (Alt and the underlined letter) on; the offscreen
// platform of the tests leaves them off.
Q_GUI_EXPORT void qt_set_sequence_auto_mnemonic(bool on);

namespace {

// A key pressed on the window as the platform delivers it: access keys first, then the widget
// with the focus (the active window's, which may be a modal box over it).
void press(QWidget &, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *active = QApplication::activeWindow();
    ASSERT_TRUE(active);
    QTest::keyClick(active->windowHandle(), key, modifiers);
}

// Alt and the underlined letter: the button is pressed as a click shows it, a moment later.
void accessKey(QWidget &window, Qt::Key key) {
    press(window, key, Qt::AltModifier);
    QTest::qWait(150);
}

void typeText(QWidget &window, const QString &text) {
    for (const QChar c : text) {
        const char latin = c.toLatin1();
        const Qt::Key key = latin >= 'a' && latin <= 'z' ? Qt::Key(Qt::Key_A + (latin - 'a'))
                                                         : Qt::Key(c.toUpper().unicode());
        QWidget *active = QApplication::activeWindow();
        ASSERT_TRUE(active);
        QTest::keyClick(active->windowHandle(), key, Qt::NoModifier);
        (void)window;
    }
}

// Tab until the keyboard is on the widget; false when it never gets there.
bool tabTo(QWidget &window, const QWidget *widget) {
    for (int i = 0; i < 60; ++i) {
        if (window.focusWidget() == widget) return true;
        press(window, Qt::Key_Tab);
    }
    return window.focusWidget() == widget;
}

template <class W> struct Opened {
    FakeContext fake;
    QPointer<W> window;

    explicit Opened(const char *activity) : fake(activity) { qt_set_sequence_auto_mnemonic(true); }
    W &open() {
        window = new W(fake.context);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }
    ~Opened() {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Types what the tutor expects until the problem is finished; the canvas has something new to
// tell a screen reader after every key (the events that carry it are read in the AT-SPI test). The
// division's starting place is chosen with the arrows.
void workByKeys(TutorWindow &window, TutorLogic &logic, const DivisionTutor *division = nullptr) {
    int keys = 0;
    while (logic.problemActive() && keys < 400) {
        const QString before = window.canvas()->accessibleDescription();
        const Expectation now = logic.expected();
        if (division && division->steps() && division->steps()->awaitingStart()) {
            press(window, Qt::Key_Right);
            press(window, Qt::Key_Return);
        } else if (now.kind == StepKind::Letter) {
            typeText(window, QString(QChar::fromLatin1(now.letter)));
        } else {
            ASSERT_GE(now.digit, 0);
            typeText(window, QString::number(now.digit));
        }
        ++keys;
        if (!division || !division->steps() || !division->steps()->awaitingStart()) {
            EXPECT_NE(window.canvas()->accessibleDescription(), before) << "after key " << keys;
        }
    }
    EXPECT_EQ(logic.state(), TutorState::Finished);
    EXPECT_TRUE(window.canvas()->accessibleDescription().contains(QStringLiteral("well done")));
}

TEST(KeyboardOnly, AdditionSumTypedAndWorked) {
    Opened<AdditionWindow> o("Addition Tutor");
    o.fake.settings.AddMode = 0;
    AdditionWindow &w = o.open();
    // The keyboard starts in the first number's box.
    typeText(w, QStringLiteral("478"));
    press(w, Qt::Key_Tab);
    typeText(w, QStringLiteral("65"));
    accessKey(w, Qt::Key_S); // Solve Problem
    ASSERT_TRUE(w.tutor().problemActive());
    EXPECT_EQ(w.canvas()->accessibleDescription(),
              QStringLiteral("478 plus 65. Units column: type the digit of 8 plus 5."));
    typeText(w, QStringLiteral("3"));
    EXPECT_EQ(w.canvas()->accessibleDescription(),
              QStringLiteral("3 is right. 478 plus 65. Carry 1 to the tens: type C."));
    workByKeys(w, w.tutor());
    EXPECT_TRUE(w.cmdNext()->hasFocus());
}

TEST(KeyboardOnly, SubtractionByTheComputerWithItsTools) {
    Opened<SubtractionWindow> o("Subtraction Tutor");
    o.fake.settings.SubMode = 1;
    o.fake.settings.SubDigits = 3;
    o.fake.settings.SubBorrow = 1;
    SubtractionWindow &w = o.open();
    accessKey(w, Qt::Key_S);
    ASSERT_TRUE(w.tutor().problemActive());
    // Solution Help reached by Tab and pressed with Space.
    QAbstractButton *help = w.cmdTool()->at(0);
    ASSERT_TRUE(tabTo(w, help));
    press(w, Qt::Key_Space);
    EXPECT_TRUE(w.tutor().helpOn());
    workByKeys(w, w.tutor());
}

TEST(KeyboardOnly, MultiplicationWorkedThenStoppedByTheStopTool) {
    Opened<MultiplicationWindow> o("Multiplication Tutor");
    o.fake.settings.MulMode = 1;
    o.fake.settings.MulDigits = 2;
    MultiplicationWindow &w = o.open();
    accessKey(w, Qt::Key_S);
    workByKeys(w, w.tutor());
    press(w, Qt::Key_Return); // Next Problem, a new one at once
    ASSERT_TRUE(w.tutor().problemActive());
    QAbstractButton *stop = w.cmdTool()->at(w.cmdTool()->highest());
    ASSERT_TRUE(tabTo(w, stop));
    press(w, Qt::Key_Return);
    EXPECT_EQ(w.tutor().state(), TutorState::Entry);
}

TEST(KeyboardOnly, DivisionStartingPlaceChosenWithTheArrows) {
    Opened<DivisionWindow> o("Division Tutor");
    o.fake.settings.DivMode = 1;
    o.fake.settings.DivDigits = 1;
    o.fake.settings.DivRemainders = 1;
    DivisionWindow &w = o.open();
    accessKey(w, Qt::Key_S);
    ASSERT_TRUE(w.tutor().problemActive());
    ASSERT_TRUE(w.tutor().steps()->awaitingStart());
    press(w, Qt::Key_Left);
    EXPECT_FALSE(w.canvas()->keyCursor().isEmpty());
    EXPECT_TRUE(w.canvas()->accessibleDescription().contains(QStringLiteral("arrows")));
    workByKeys(w, w.tutor(), &w.tutor());
    EXPECT_TRUE(w.canvas()->keyCursor().isEmpty());
}

TEST(KeyboardOnly, FlashDrillEndedAndEvaluated) {
    Opened<FlashWindow> o("Flash Card Math");
    o.fake.settings.FlashType = 3;
    o.fake.settings.FlashLevel = 2;
    o.fake.settings.FlashTimer = 0;
    FlashWindow &w = o.open();
    accessKey(w, Qt::Key_S); // Solve Problems
    ASSERT_TRUE(w.drill().running());
    for (int n = 0; n < 6; ++n)
        typeText(w, QString::number(w.drill().problem().answer));
    EXPECT_EQ(w.drill().totalPoints(), 60);
    // The evaluation's OK takes Enter, as soon as the evaluation is up.
    bool evaluated = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        EvaluationWindow *e = w.evaluationWindow();
        if (!e->isVisible() || QApplication::activeWindow() != e) return;
        poll.stop();
        evaluated = true;
        press(w, Qt::Key_Return);
    });
    poll.start(20);
    accessKey(w, Qt::Key_S); // Stop
    for (int i = 0; i < 100 && w.evaluationWindow()->isVisible(); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(evaluated);
    EXPECT_TRUE(w.drillArea()->accessibleDescription().contains(QStringLiteral("Points")));
    EXPECT_FALSE(w.drill().running());
    EXPECT_FALSE(w.evaluationWindow()->isVisible());
}

TEST(KeyboardOnly, CircuitBuiltOnTheBoardAndSimulated) {
    Opened<CircuitWindow> o("Circuits");
    CircuitWindow &w = o.open();
    ASSERT_TRUE(tabTo(w, w.picCirc()));
    EXPECT_TRUE(w.picCirc()->keyCursorShown());
    // Place 1: a battery (the first element of the chooser).
    press(w, Qt::Key_Return);
    ASSERT_TRUE(w.fraElement()->isVisible());
    EXPECT_TRUE(w.cmdElement(0)->hasFocus());
    press(w, Qt::Key_Return);
    EXPECT_FALSE(w.fraElement()->isVisible());
    EXPECT_TRUE(w.picCirc()->hasFocus());
    // Place 2, on the rail: a wire (the last element, reached with the arrows).
    press(w, Qt::Key_Up);
    EXPECT_EQ(w.cursorPlace(), 2);
    press(w, Qt::Key_Space);
    for (int i = 0; i < 4; ++i)
        press(w, Qt::Key_Right);
    EXPECT_TRUE(w.cmdElement(4)->hasFocus());
    press(w, Qt::Key_Space);
    // Place 3, on the next post: a lamp.
    press(w, Qt::Key_Right);
    EXPECT_EQ(w.cursorPlace(), 3);
    press(w, Qt::Key_Return);
    press(w, Qt::Key_Right);
    press(w, Qt::Key_Right);
    EXPECT_TRUE(w.cmdElement(2)->hasFocus());
    press(w, Qt::Key_Return);
    // Escape closes the chooser and leaves the place empty.
    press(w, Qt::Key_Right);
    press(w, Qt::Key_Return);
    ASSERT_TRUE(w.fraElement()->isVisible());
    press(w, Qt::Key_Escape);
    EXPECT_FALSE(w.fraElement()->isVisible());
    const circuits::Board built = o.fake.settings.CircuitSetting;
    EXPECT_EQ(circuits::kindOf(built[1]), circuits::ElementKind::Battery);
    EXPECT_EQ(circuits::kindOf(built[2]), circuits::ElementKind::Wire);
    EXPECT_EQ(circuits::kindOf(built[3]), circuits::ElementKind::Lamp);
    EXPECT_EQ(circuits::kindOf(built[4]), circuits::ElementKind::Empty);

    accessKey(w, Qt::Key_S); // Simulate Circuit
    ASSERT_FALSE(w.building());
    EXPECT_TRUE(w.shown().lit[3]);
    EXPECT_TRUE(w.picCirc()->accessibleDescription().contains(QStringLiteral("lamp, lit")));
    EXPECT_TRUE(w.picCirc()->accessibleDescription().contains(QStringLiteral("post 2: 1.50 V")))
        << w.picCirc()->accessibleDescription().toStdString();
    // While it runs the keys reach the lamp: Enter burns it out.
    ASSERT_TRUE(tabTo(w, w.picCirc()));
    while (w.cursorPlace() != 3)
        press(w, w.cursorPlace() > 3 ? Qt::Key_Left : Qt::Key_Right);
    press(w, Qt::Key_Return);
    EXPECT_EQ(o.fake.settings.CircuitSetting[3], -built[3]);
    EXPECT_FALSE(w.shown().lit[3]);
    accessKey(w, Qt::Key_S); // Stop
    EXPECT_TRUE(w.building());
}

TEST(KeyboardOnly, LeverSetUpWithTheBarsAndTipped) {
    Opened<LeverWindow> o("Levers");
    LeverWindow &w = o.open();
    ASSERT_TRUE(tabTo(w, w.cmdChoice(2))); // Work With Levers
    press(w, Qt::Key_Return);
    ASSERT_TRUE(w.editing());
    // The load is made heavier with the arrows on its bar.
    ASSERT_TRUE(tabTo(w, w.hsbCLoad()));
    const int load = w.hsbCLoad()->value();
    press(w, Qt::Key_Right);
    press(w, Qt::Key_Right);
    EXPECT_EQ(w.hsbCLoad()->value(), load + 2);
    ASSERT_TRUE(tabTo(w, w.cmdOptions())); // Apply Effort
    press(w, Qt::Key_Space);
    ASSERT_FALSE(w.editing());
    for (int i = 0; i < 50; ++i)
        w.pacer().fire();
    // Tipped onto the load's side.
    EXPECT_EQ(w.model().angle(), w.model().angleMin());
    EXPECT_TRUE(w.canvas()->accessibleDescription().contains(QStringLiteral("1st Class Lever")));
    EXPECT_TRUE(
        w.canvas()->accessibleDescription().contains(QStringLiteral("tips down on the right")));
    // The tools are reached by Tab too: the effort is applied with its bar.
    ASSERT_TRUE(tabTo(w, w.hsbAEffort()));
    press(w, Qt::Key_PageUp);
    press(w, Qt::Key_End);
    EXPECT_EQ(w.hsbAEffort()->value(), w.hsbAEffort()->maximum());
}

TEST(KeyboardOnly, LanderLandedOnAutoPilot) {
    Opened<LanderWindow> o("Moon Lander");
    o.fake.settings.LanderLevel = 0; // Auto-Pilot
    LanderWindow &w = o.open();
    accessKey(w, Qt::Key_S); // Start
    const LanderModel &model = w.model();
    ASSERT_TRUE(model.inFlight());
    for (int ticks = 0; model.inFlight() && ticks < 1000; ++ticks)
        w.pacer().fire();
    EXPECT_EQ(model.touchdown(), LanderModel::Touchdown::Landed);
    EXPECT_TRUE(w.viewer()->accessibleDescription().startsWith(QStringLiteral("Landed safely.")));
    // I asks for the readouts.
    typeText(w, QStringLiteral("i"));
    EXPECT_EQ(w.viewer()->accessibleDescription(), w.spokenReadouts());
    EXPECT_TRUE(w.spokenReadouts().contains(QStringLiteral("Altitude 0 feet")))
        << w.spokenReadouts().toStdString();
}

TEST(KeyboardOnly, PendulumRunToItsEndAndReset) {
    Opened<PendulumWindow> o("Pendulum");
    PendulumWindow &w = o.open();
    ASSERT_TRUE(tabTo(w, w.cmdStart()));
    press(w, Qt::Key_Return);
    ASSERT_TRUE(w.pacer().isActive());
    for (int i = 0; i < 1000 && w.pacer().isActive(); ++i)
        w.pacer().fire();
    EXPECT_FALSE(w.pacer().isActive());
    EXPECT_GT(w.model().simTime(), 19.0f);
    EXPECT_TRUE(w.picture()->accessibleDescription().startsWith(QStringLiteral("Stopped: 20")))
        << w.picture()->accessibleDescription().toStdString();
    // The keyboard is on Reset, which Enter presses.
    EXPECT_TRUE(w.cmdStart()->hasFocus());
    press(w, Qt::Key_Return);
    EXPECT_EQ(w.cmdStart()->text(), QStringLiteral("&Start"));
    EXPECT_EQ(w.model().simTime(), 0.0f);
}

TEST(KeyboardOnly, WaterWheelFlowSetAndRun) {
    Opened<WheelWindow> o("Water Wheel");
    WheelWindow &w = o.open();
    accessKey(w, Qt::Key_S); // Start
    ASSERT_TRUE(w.running());
    // The water runs: its flow up by three with its spin button.
    ASSERT_TRUE(tabTo(w, w.spnFlow()));
    const float flow = w.model().flow();
    for (int i = 0; i < 3; ++i)
        press(w, Qt::Key_Up);
    EXPECT_GT(w.model().flow(), flow);

    const float angle = w.model().angle();
    for (int i = 0; i < 30; ++i)
        w.pacer().fire();
    EXPECT_NE(w.model().angle(), angle);
    EXPECT_TRUE(w.picWheel()->accessibleDescription().contains(QStringLiteral("The wheel turns")))
        << w.picWheel()->accessibleDescription().toStdString();
    accessKey(w, Qt::Key_S); // Stop
    EXPECT_FALSE(w.running());
}

} // namespace
