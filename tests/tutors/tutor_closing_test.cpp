// SPDX-License-Identifier: GPL-3.0-or-later
// A tutor window closed by its Exit during the uh-oh of a wrong digit (a synchronous sound that
// really waits here): the window is still there when the wait returns, the wait ends early,
// nothing more is judged, and the window closes once afterwards. Every tutor's waits are closed
// by the window manager in tests/shell/closing_test.cpp.
#include "platform/controls.h"
#include "tests/support/closing.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"
#include "tests/support/tutor_rig.h"
#include "tutors/addition_window.h"
#include "tutors/subtraction_window.h"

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

class TutorClosing : public testing::TestWithParam<TutorCase>, public ClosingWindow<TutorWindow> {
protected:
    void SetUp() override {
        fake.settings.AddMode = 0;
        fake.settings.SubMode = 0;
        open(GetParam().create(fake.context));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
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
    expectClosedAfterwards();
}

// Keys, clicks and shortcuts that come while the uh-oh plays are thrown away: the right digit
// typed or clicked then is not judged, and Alt+X does not press Exit. The window goes on after.
TEST_P(TutorClosing, InputDuringTheUhOhIsThrownAway) {
    solve();
    const int expected = window->logic().expected().digit;
    fake.sound.wait.milliseconds = 200;
    fake.sound.wait.whileWaiting = [this, expected](int number) {
        if (number != 1) return;
        QTest::keyClick(window, static_cast<char>('0' + expected));
        QTest::mouseClick(window->cmdKey()->at(expected), Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
    };
    QTest::keyClick(window, static_cast<char>(GetParam().wrongKey));
    EXPECT_EQ(fake.sound.wait.waits, 1);
    EXPECT_EQ(fake.sound.played.size(), 1u) << "a key or click was judged during the sound";
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->closing());
    EXPECT_EQ(window->logic().expected().digit, expected);
    // Once the sound has played the window takes keys again.
    QTest::keyClick(window, static_cast<char>('0' + expected));
    EXPECT_EQ(fake.sound.played.size(), 2u);
    EXPECT_EQ(exits, 0);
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
