// Every activity's window, opened through the menu's registry, closed during its waits, with a
// sound, a clock and message boxes that really wait: the window is still there when its wait
// returns, the wait ends early, and the window closes once afterwards.
#include "platform/surface_view.h"
#include "shell/activities.h"
#include "sims/circuits/circuit_window.h"
#include "sims/lander/lander_window.h"
#include "sims/levers/lever_window.h"
#include "sims/pendulum/pendulum_window.h"
#include "sims/wheel/wheel_window.h"
#include "tests/support/closing.h"
#include "tests/support/dialogs.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"
#include "tests/support/tutor_rig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Closing : testing::Test {
    ClosingWindow<ActivityWindow> closing;
    FakeContext &fake = closing.fake;

    // Opens the activity of this caption as the menu does; W is its window's class.
    template <class W = ActivityWindow> W *open(const char *caption) {
        const Activity *activity = findActivity(caption);
        if (!activity) return nullptr;
        fake.context.activity = activity;
        return qobject_cast<W *>(closing.open(activity->create(fake.context)));
    }
    ActivityWindow *window() const { return closing.window; }
    template <class T = QAbstractButton> T *child(const char *name) const {
        return window()->findChild<T *>(QString::fromLatin1(name));
    }
    // The next synchronous sound would play for five seconds; the window is closed during it.
    void closeDuringTheNextSound() {
        fake.sound.wait.milliseconds = 5000;
        fake.sound.wait.whileWaiting = [this](int) { closing.closeNow(); };
    }
    void expectTheSoundCutShortAndTheWindowClosed() {
        EXPECT_EQ(fake.sound.wait.waits, 1);
        EXPECT_EQ(fake.sound.wait.cutShorts, 1);
        closing.expectClosedAfterwards();
    }
};

struct TutorCase {
    const char *caption;
    const char *first, *second;                   // a problem to type
    std::function<void(TutorWindow &)> wrongMove; // a wrong first move in it
};

std::ostream &operator<<(std::ostream &os, const TutorCase &c) {
    return os << c.caption;
}

class ClosingATutor : public Closing, public testing::WithParamInterface<TutorCase> {
protected:
    TutorWindow *openTutor() {
        fake.settings.AddMode = 0;
        fake.settings.SubMode = 0;
        fake.settings.MulMode = 0;
        fake.settings.DivMode = 0;
        TutorWindow *tutor = open<TutorWindow>(GetParam().caption);
        if (tutor && !QTest::qWaitForWindowExposed(tutor)) return nullptr;
        return tutor;
    }
};

// Solve with empty boxes, then the window is closed while "Re-Enter Problem" is up: the box goes
// with the window.
TEST_P(ClosingATutor, WhileReEnterProblemIsUp) {
    TutorWindow *tutor = openTutor();
    ASSERT_NE(tutor, nullptr);
    bool boxShown = false, stuck = false;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(shownDialog()))
            boxShown = box->isVisible() && box->windowTitle() == QStringLiteral("Re-Enter Problem");
        closing.closeNow();
    });
    // The child would have to press OK if the close did not end the box.
    QTimer::singleShot(1000, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(shownDialog())) {
            stuck = true;
            box->accept();
        }
    });
    tutor->cmdSolve()->click();
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(stuck);
    closing.expectClosedAfterwards();
}

// A wrong move's uh-oh, which plays to its end before the child may go on.
TEST_P(ClosingATutor, WhileTheUhOhOfAWrongMovePlays) {
    TutorWindow *tutor = openTutor();
    ASSERT_NE(tutor, nullptr);
    typeProblem(*tutor,
                {QString::fromLatin1(GetParam().first), QString::fromLatin1(GetParam().second)});
    clickButton(tutor->cmdSolve());
    ASSERT_EQ(tutor->logic().state(), TutorState::Solving);
    closeDuringTheNextSound();
    QElapsedTimer took;
    took.start();
    GetParam().wrongMove(*tutor);
    EXPECT_LT(took.elapsed(), 2500) << "the sound was not stopped";
    expectTheSoundCutShortAndTheWindowClosed();
}

void pressKey(TutorWindow &tutor, int digit) {
    tutor.cmdKey()->at(digit)->click();
}

INSTANTIATE_TEST_SUITE_P(
    Tutors, ClosingATutor,
    testing::Values(
        // 7 + 8 and 8 - 3 begin with 5.
        TutorCase{"Addition Tutor", "47", "38", [](TutorWindow &t) { pressKey(t, 1); }},
        TutorCase{"Subtraction Tutor", "58", "23", [](TutorWindow &t) { pressKey(t, 1); }},
        // 7 x 6 = 42: the 2 written, then the carry of 4 is asked for.
        TutorCase{"Multiplication Tutor", "47", "6",
                  [](TutorWindow &t) {
                      typeKeys(t, QStringLiteral("2C"));
                      pressKey(t, 9);
                  }},
        // 1005 / 13: the first quotient digit does not stand above the 1.
        TutorCase{"Division Tutor", "13", "1005",
                  [](TutorWindow &t) {
                      const QPointF at = t.surface().toPixels(82, 5);
                      QTest::mouseClick(t.canvas(), Qt::LeftButton, Qt::KeyboardModifiers(),
                                        at.toPoint() + QPoint(1, 1));
                  }}),
    [](const auto &info) {
        return QString::fromLatin1(info.param.caption).remove(u' ').toStdString();
    });

TEST_F(Closing, FlashCardsDuringThePauseAfterAProblem) {
    fake.clock.wait.milliseconds = 5000;
    fake.clock.wait.whileWaiting = [this](int) { closing.closeNow(); };
    ASSERT_NE(open("Flash Card Math"), nullptr);
    child("cmdSolve")->click();
    QElapsedTimer took;
    took.start();
    // Any answer: three wrong digits end the problem as surely as the right ones.
    for (int i = 0; i < 12 && window() && fake.clock.wait.waits == 0; ++i)
        for (int d = 0; d <= 9 && window() && fake.clock.wait.waits == 0; ++d)
            child(qPrintable(QStringLiteral("cmdKey%1").arg(d)))->click();
    EXPECT_EQ(fake.clock.wait.waits, 1);
    // The pause ends with the close, so the menu comes back at once.
    EXPECT_EQ(fake.clock.wait.cutShorts, 1);
    EXPECT_LT(took.elapsed(), 2500) << "the pause was not cut short";
    closing.expectClosedAfterwards();
}

// The circuit builder asks "Clear Circuit" without a nested wait: the box goes with the window,
// which closes at once.
TEST_F(Closing, CircuitsWhileClearCircuitIsAsked) {
    auto *circuits = open<CircuitWindow>("Circuits");
    ASSERT_NE(circuits, nullptr);
    circuits->cmdClear()->click();
    QPointer<QMessageBox> box;
    for (auto *b : circuits->findChildren<QMessageBox *>())
        if (b->isVisible() && b->windowTitle() == QStringLiteral("Clear Circuit")) box = b;
    ASSERT_TRUE(box);
    closing.closeNow();
    EXPECT_TRUE(closing.hiddenAtOnce);
    EXPECT_EQ(closing.exits, 1);
    for (int i = 0; i < 5 && (window() || box); ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(box);
    EXPECT_FALSE(window());
    EXPECT_EQ(closing.exits, 1);
}

// The lever ticks for each new degree it turns to, and the tick's sound is waited for.
TEST_F(Closing, LeversDuringTheSoundOfATurningTick) {
    auto *levers = open<LeverWindow>("Levers");
    ASSERT_NE(levers, nullptr);
    clickButton(levers->cmdChoice(2)); // work
    clickButton(levers->cmdOptions());
    levers->hsbAEffort()->setValue(200);
    closeDuringTheNextSound();
    for (int i = 0; i < 50 && window() && fake.sound.wait.waits == 0; ++i)
        levers->stepTimer().fire();
    expectTheSoundCutShortAndTheWindowClosed();
}

// A free fall ends in a crash, whose sound holds everything up.
TEST_F(Closing, MoonLanderDuringItsCrashSound) {
    fake.settings.LanderLevel = 3;
    closeDuringTheNextSound();
    auto *lander = open<LanderWindow>("Moon Lander");
    ASSERT_NE(lander, nullptr);
    lander->btnStart()->click();
    for (int ticks = 0; ticks < 2000 && window() && fake.sound.wait.waits == 0; ++ticks)
        lander->pacer().fire();
    expectTheSoundCutShortAndTheWindowClosed();
}

// The pendulum dings as it opens.
TEST_F(Closing, PendulumDuringItsOpeningDing) {
    closeDuringTheNextSound();
    ASSERT_NE(open<PendulumWindow>("Pendulum"), nullptr);
    for (int i = 0; i < 10 && window() && fake.sound.wait.waits == 0; ++i)
        QCoreApplication::processEvents();
    expectTheSoundCutShortAndTheWindowClosed();
}

// The water wheel dings before a run starts.
TEST_F(Closing, WaterWheelDuringTheDingOfStart) {
    auto *wheel = open<WheelWindow>("Water Wheel");
    ASSERT_NE(wheel, nullptr);
    closeDuringTheNextSound();
    clickButton(wheel->cmdStart());
    ASSERT_TRUE(window());
    EXPECT_FALSE(wheel->running() && wheel->pacer().isActive()) << "the run started after all";
    expectTheSoundCutShortAndTheWindowClosed();
}

} // namespace
