// SPDX-License-Identifier: GPL-3.0-or-later
// Every activity's window, opened through the menu's registry, closed during its waits, with a
// sound, a clock and message boxes that really wait: the window is still there when its wait
// returns, the wait ends early, and the window closes once afterwards. The cases run for every
// activity of the registry; an activity without one fails here until it has one.
#include "platform/surface_view.h"
#include "shell/activities.h"
#include "sims/circuits/circuit_window.h"
#include "sims/lander/lander_window.h"
#include "sims/levers/lever_window.h"
#include "sims/pendulum/pendulum_window.h"
#include "sims/wheel/wheel_window.h"
#include "tests/support/closing.h"
#include "tests/support/dialogs.h"
#include "tests/support/extra_activities.h"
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
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

struct Closing {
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

// Opens the tutor on its option screen.
TutorWindow *openTutor(Closing &t, const char *caption) {
    t.fake.settings.AddMode = 0;
    t.fake.settings.SubMode = 0;
    t.fake.settings.MulMode = 0;
    t.fake.settings.DivMode = 0;
    TutorWindow *tutor = t.open<TutorWindow>(caption);
    if (tutor && !QTest::qWaitForWindowExposed(tutor)) return nullptr;
    return tutor;
}

// Solve with empty boxes, then the window is closed while "Re-Enter Problem" is up: the box goes
// with the window.
void whileReEnterProblemIsUp(Closing &t, const TutorCase &c) {
    TutorWindow *tutor = openTutor(t, c.caption);
    ASSERT_NE(tutor, nullptr);
    bool boxShown = false, stuck = false;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(shownDialog()))
            boxShown = box->isVisible() && box->windowTitle() == QStringLiteral("Re-Enter Problem");
        t.closing.closeNow();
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
    t.closing.expectClosedAfterwards();
}

// A wrong move's uh-oh, which plays to its end before the child may go on.
void whileTheUhOhOfAWrongMovePlays(Closing &t, const TutorCase &c) {
    TutorWindow *tutor = openTutor(t, c.caption);
    ASSERT_NE(tutor, nullptr);
    typeProblem(*tutor, {QString::fromLatin1(c.first), QString::fromLatin1(c.second)});
    clickButton(tutor->cmdSolve());
    ASSERT_EQ(tutor->logic().state(), TutorState::Solving);
    t.closeDuringTheNextSound();
    QElapsedTimer took;
    took.start();
    c.wrongMove(*tutor);
    EXPECT_LT(took.elapsed(), 2500) << "the sound was not stopped";
    t.expectTheSoundCutShortAndTheWindowClosed();
}

void pressKey(TutorWindow &tutor, int digit) {
    tutor.cmdKey()->at(digit)->click();
}

const std::vector<TutorCase> &tutorCases() {
    static const std::vector<TutorCase> cases = {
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
                  }},
    };
    return cases;
}

void flashCardsDuringThePauseAfterAProblem(Closing &t) {
    t.fake.clock.wait.milliseconds = 5000;
    t.fake.clock.wait.whileWaiting = [&t](int) { t.closing.closeNow(); };
    ASSERT_NE(t.open("Flash Card Math"), nullptr);
    t.child("cmdSolve")->click();
    QElapsedTimer took;
    took.start();
    // Any answer: three wrong digits end the problem as surely as the right ones.
    for (int i = 0; i < 12 && t.window() && t.fake.clock.wait.waits == 0; ++i)
        for (int d = 0; d <= 9 && t.window() && t.fake.clock.wait.waits == 0; ++d)
            t.child(qPrintable(QStringLiteral("cmdKey%1").arg(d)))->click();
    EXPECT_EQ(t.fake.clock.wait.waits, 1);
    // The pause ends with the close, so the menu comes back at once.
    EXPECT_EQ(t.fake.clock.wait.cutShorts, 1);
    EXPECT_LT(took.elapsed(), 2500) << "the pause was not cut short";
    t.closing.expectClosedAfterwards();
}

// The circuit builder asks "Clear Circuit" without a nested wait: the box goes with the window,
// which closes at once.
void circuitsWhileClearCircuitIsAsked(Closing &t) {
    auto *circuits = t.open<CircuitWindow>("Circuits");
    ASSERT_NE(circuits, nullptr);
    circuits->cmdClear()->click();
    QPointer<QMessageBox> box;
    for (auto *b : circuits->findChildren<QMessageBox *>())
        if (b->isVisible() && b->windowTitle() == QStringLiteral("Clear Circuit")) box = b;
    ASSERT_TRUE(box);
    t.closing.closeNow();
    EXPECT_TRUE(t.closing.hiddenAtOnce);
    EXPECT_EQ(t.closing.exits, 1);
    for (int i = 0; i < 5 && (t.window() || box); ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(box);
    EXPECT_FALSE(t.window());
    EXPECT_EQ(t.closing.exits, 1);
}

// The lever ticks for each new degree it turns to, and the tick's sound is waited for.
void leversDuringTheSoundOfATurningTick(Closing &t) {
    auto *levers = t.open<LeverWindow>("Levers");
    ASSERT_NE(levers, nullptr);
    clickButton(levers->cmdChoice(2)); // work
    clickButton(levers->cmdOptions());
    levers->hsbAEffort()->setValue(200);
    t.closeDuringTheNextSound();
    for (int i = 0; i < 50 && t.window() && t.fake.sound.wait.waits == 0; ++i)
        levers->pacer().fire();
    t.expectTheSoundCutShortAndTheWindowClosed();
}

// A free fall ends in a crash, whose sound holds everything up.
void moonLanderDuringItsCrashSound(Closing &t) {
    t.fake.settings.LanderLevel = 3;
    t.closeDuringTheNextSound();
    auto *lander = t.open<LanderWindow>("Moon Lander");
    ASSERT_NE(lander, nullptr);
    lander->btnStart()->click();
    for (int ticks = 0; ticks < 2000 && t.window() && t.fake.sound.wait.waits == 0; ++ticks)
        lander->pacer().fire();
    t.expectTheSoundCutShortAndTheWindowClosed();
}

// The pendulum dings as it opens.
void pendulumDuringItsOpeningDing(Closing &t) {
    t.closeDuringTheNextSound();
    ASSERT_NE(t.open<PendulumWindow>("Pendulum"), nullptr);
    for (int i = 0; i < 10 && t.window() && t.fake.sound.wait.waits == 0; ++i)
        QCoreApplication::processEvents();
    t.expectTheSoundCutShortAndTheWindowClosed();
}

// The water wheel dings before a run starts.
void waterWheelDuringTheDingOfStart(Closing &t) {
    auto *wheel = t.open<WheelWindow>("Water Wheel");
    ASSERT_NE(wheel, nullptr);
    t.closeDuringTheNextSound();
    clickButton(wheel->cmdStart());
    ASSERT_TRUE(t.window());
    EXPECT_FALSE(wheel->running() && wheel->pacer().isActive()) << "the run started after all";
    t.expectTheSoundCutShortAndTheWindowClosed();
}

// The cases of each activity, by its caption.
struct Case {
    const char *caption;
    const char *name;
    std::function<void(Closing &)> run;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const TutorCase &c : tutorCases()) {
        all.push_back({c.caption, "WhileReEnterProblemIsUp",
                       [&c](Closing &t) { whileReEnterProblemIsUp(t, c); }});
        all.push_back({c.caption, "WhileTheUhOhOfAWrongMovePlays",
                       [&c](Closing &t) { whileTheUhOhOfAWrongMovePlays(t, c); }});
    }
    all.push_back(
        {"Flash Card Math", "DuringThePauseAfterAProblem", flashCardsDuringThePauseAfterAProblem});
    all.push_back({"Circuits", "WhileClearCircuitIsAsked", circuitsWhileClearCircuitIsAsked});
    all.push_back({"Levers", "DuringTheSoundOfATurningTick", leversDuringTheSoundOfATurningTick});
    all.push_back({"Moon Lander", "DuringItsCrashSound", moonLanderDuringItsCrashSound});
    all.push_back({"Pendulum", "DuringItsOpeningDing", pendulumDuringItsOpeningDing});
    all.push_back({"Water Wheel", "DuringTheDingOfStart", waterWheelDuringTheDingOfStart});
    return all;
}

// The activities of a registry that no case closes.
std::vector<std::string> withoutACase(std::span<const Activity> registry) {
    std::vector<std::string> missing;
    const std::vector<Case> all = cases();
    for (const Activity &a : registry)
        if (std::none_of(all.begin(), all.end(),
                         [&a](const Case &c) { return std::string_view(c.caption) == a.caption; }))
            missing.emplace_back(a.caption);
    return missing;
}

class ClosingEachActivity : public testing::TestWithParam<std::size_t> {};

TEST_P(ClosingEachActivity, DuringItsWaits) {
    const Activity &a = activities()[GetParam()];
    int run = 0;
    for (const Case &c : cases()) {
        if (std::string_view(c.caption) != a.caption) continue;
        SCOPED_TRACE(c.name);
        ++run;
        Closing t;
        c.run(t);
    }
    EXPECT_GT(run, 0) << a.caption << " has no closing case: add one to cases()";
}

INSTANTIATE_TEST_SUITE_P(
    Registry, ClosingEachActivity, testing::Range<std::size_t>(0, activities().size()),
    [](const auto &info) {
        return QString::fromLatin1(activities()[info.param].caption).remove(u' ').toStdString();
    });

// Every case belongs to an activity of the registry; two rows more are found without a case.
TEST(ClosingCases, CoverTheRegistryAndNothingElse) {
    for (const Case &c : cases())
        EXPECT_NE(findActivity(c.caption), nullptr) << c.caption;
    EXPECT_TRUE(withoutACase(activities()).empty());
    EXPECT_EQ(withoutACase(registryWithTwoExtraRows()),
              (std::vector<std::string>{"Test Activity Eleven", "Test Activity Twelve"}));
}

} // namespace
