// A tutor window closed while it waits: during the uh-oh of a wrong digit (a synchronous sound
// that really waits here) and during the "Re-Enter Problem" box. The window must still be there
// when its wait returns, the wait ends early, nothing more is judged, and the window closes once
// afterwards.
#include "addition_window.h"
#include "closing.h"
#include "controls.h"
#include "fakes.h"
#include "shots.h"
#include "subtraction_window.h"
#include "tutor_rig.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct TutorCase {
    const char *name;
    std::function<TutorWindow *(ActivityContext &)> create;
    const char *first; // a problem whose first digit is not 9
    const char *second;
    int wrongKey; // wrong for its first step
};

std::ostream &operator<<(std::ostream &os, const TutorCase &c) {
    return os << c.name;
}

class TutorClosing : public testing::TestWithParam<TutorCase> {
protected:
    void SetUp() override {
        fake.settings.AddMode = 0;
        fake.settings.SubMode = 0;
        window = GetParam().create(fake.context);
        QObject::connect(window, &ActivityWindow::exited, [this] { ++exits; });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void solve() {
        typeProblem(*window, {GetParam().first, GetParam().second});
        clickButton(window->cmdSolve());
        ASSERT_EQ(window->logic().state(), TutorState::Solving);
    }
    // Closes the window from inside a wait, as the child or the window manager would.
    void closeBy(const std::function<void()> &close) {
        close();
        hiddenAtOnce = window && !window->isVisible();
    }
    void expectClosedOnceAfterwards() { expectClosedAfterwards(window, exits, hiddenAtOnce); }

    FakeContext fake;
    QPointer<TutorWindow> window;
    int exits = 0;
    bool hiddenAtOnce = false;
};

TEST_P(TutorClosing, ExitDuringTheUhOhOfAWrongDigit) {
    solve();
    const int expected = window->logic().expected().digit;
    fake.sound.wait.milliseconds = 5000;
    fake.sound.wait.whileWaiting = [this](int) { closeBy([this] { window->cmdExit()->click(); }); };
    QTest::keyClick(window, static_cast<char>(GetParam().wrongKey));
    EXPECT_EQ(fake.sound.wait.waits, 1);
    EXPECT_EQ(fake.sound.wait.cutShorts, 1);
    ASSERT_TRUE(window);
    // The step is as it was, and the closing window judges nothing more.
    EXPECT_EQ(window->logic().expected().digit, expected);
    fake.sound.clear();
    window->cmdKey()->at(expected)->click();
    EXPECT_TRUE(fake.sound.played.empty());
    expectClosedOnceAfterwards();
}

TEST_P(TutorClosing, WindowManagerClosesDuringTheUhOhOfAKeypadClick) {
    solve();
    fake.sound.wait.milliseconds = 5000;
    fake.sound.wait.whileWaiting = [this](int) { closeBy([this] { window->close(); }); };
    window->cmdKey()->at(GetParam().wrongKey - '0')->click();
    EXPECT_EQ(fake.sound.wait.waits, 1);
    EXPECT_EQ(fake.sound.wait.cutShorts, 1);
    expectClosedOnceAfterwards();
}

// Solve with empty boxes, then the window is closed while "Re-Enter Problem" is up: the box goes
// with the window, and the window closes once.
TEST_P(TutorClosing, CloseWhileReEnterProblemIsUp) {
    bool boxShown = false;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            boxShown = box->windowTitle() == QStringLiteral("Re-Enter Problem");
        closeBy([this] { window->close(); });
    });
    bool stuck = false;
    QTimer::singleShot(1000, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            stuck = true;
            box->accept();
        }
    });
    clickButton(window->cmdSolve());
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(stuck);
    expectClosedOnceAfterwards();
}

INSTANTIATE_TEST_SUITE_P(Tutors, TutorClosing,
                         testing::Values(TutorCase{"Addition",
                                                   [](ActivityContext &c) -> TutorWindow * {
                                                       return new AdditionWindow(c);
                                                   },
                                                   "47", "38", '1'},
                                         TutorCase{"Subtraction",
                                                   [](ActivityContext &c) -> TutorWindow * {
                                                       return new SubtractionWindow(c);
                                                   },
                                                   "58", "23", '1'}),
                         [](const testing::TestParamInfo<TutorCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
