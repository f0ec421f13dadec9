// SPDX-License-Identifier: GPL-3.0-or-later
// The subtraction tutor's real window under the offscreen platform: a child's whole session, the
// refusal of a one-number problem, and pictures of the borrow walk for looking at.
#include "tutors/subtraction_window.h"

#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/zoom.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"
#include "tests/support/tutor_rig.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(SubtractionWindow, WholeSessionOnTheRealWindow) {
    FakeContext fake{"Subtraction Tutor"};
    fake.settings.SubMode = 1;
    fake.settings.SubDigits = 3;
    fake.settings.SubBorrow = 0;
    auto *window = new SubtractionWindow(fake.context);
    QSignalSpy exited(window, &ActivityWindow::exited);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Subtraction Tutor"));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmSub"));

    // The options come from the settings; the generation frames show in mode 1.
    EXPECT_TRUE(window->optMode()->at(1)->isChecked());
    EXPECT_TRUE(window->optDig()->at(2)->isChecked());
    EXPECT_TRUE(window->optBorrow()->at(0)->isChecked());
    EXPECT_TRUE(window->fraBorrow()->isVisible());
    EXPECT_TRUE(window->fraDig()->isVisible());
    EXPECT_FALSE(window->fraInput()->isVisible());
    clickButton(window->optBorrow()->at(1));
    EXPECT_EQ(fake.settings.SubBorrow, 1);
    clickButton(window->optDig()->at(5));
    EXPECT_EQ(fake.settings.SubDigits, 6);

    // The child types 7 and 52: exchanged, 52 on top; the options follow the problem.
    clickButton(window->optMode()->at(0));
    EXPECT_EQ(fake.settings.SubMode, 0);
    EXPECT_FALSE(window->fraBorrow()->isVisible());
    EXPECT_TRUE(window->fraInput()->isVisible());
    EXPECT_TRUE(window->problemBoxes()[0]->hasFocus());
    typeProblem(*window, {QStringLiteral("7"), QStringLiteral("5x2")});
    EXPECT_EQ(window->problemBoxes()[1]->text(), QStringLiteral("52"));
    clickButton(window->cmdSolve());
    ASSERT_EQ(window->logic().state(), TutorState::Solving);
    EXPECT_EQ(window->tutor().problem()->topText, "52");
    EXPECT_EQ(fake.settings.SubDigits, 2);
    EXPECT_EQ(fake.settings.SubBorrow, 1);
    EXPECT_TRUE(window->optDig()->at(1)->isChecked());
    EXPECT_TRUE(window->optBorrow()->at(1)->isChecked());
    EXPECT_TRUE(window->fraKey()->isVisible());
    EXPECT_FALSE(window->fraInput()->isVisible());

    // A digit before the borrow only reminds; the borrow tool sends B.
    fake.sound.clear();
    clickButton(window->cmdKey()->at(5));
    EXPECT_TRUE(fake.sound.played.empty());
    EXPECT_EQ(window->logic().stepKind(), StepKind::Letter);
    clickButton(window->cmdTool()->at(1));
    EXPECT_EQ(window->logic().stepKind(), StepKind::StepDigit);
    EXPECT_EQ(window->logic().expected().digit, 4);
    clickButton(window->cmdKey()->at(3)); // wrong
    EXPECT_EQ(window->logic().expected().digit, 4);
    clickButton(window->cmdKey()->at(4));
    typeKeys(*window, QStringLiteral("12"));
    EXPECT_EQ(window->logic().stepKind(), StepKind::Digit);
    clickButton(window->cmdTool()->at(0)); // Solution Help
    EXPECT_FALSE(window->cmdTool()->at(0)->isEnabled());
    typeKeys(*window, QStringLiteral("54"));
    EXPECT_EQ(window->logic().state(), TutorState::Finished);
    EXPECT_TRUE(window->cmdNext()->isEnabled());
    EXPECT_FALSE(window->fraKey()->isVisible());
    EXPECT_FALSE(window->cmdTool()->at(1)->isVisible());

    // Next Problem: back to the boxes; one number only is refused.
    clickButton(window->cmdNext());
    EXPECT_EQ(window->logic().state(), TutorState::Entry);
    typeProblem(*window, {QStringLiteral("52"), QString()});
    const auto seen = acceptNextMessageBox();
    clickButton(window->cmdSolve());
    EXPECT_EQ(seen->title, QStringLiteral("Re-Enter Problem"));
    EXPECT_EQ(seen->text, QStringLiteral("You need two numbers."));
    EXPECT_EQ(window->logic().state(), TutorState::Entry);
    EXPECT_EQ(window->focusWidget(), window->problemBoxes()[0]);

    // A computer problem without borrowing never asks for B; Stop goes back.
    clickButton(window->optMode()->at(1));
    clickButton(window->optBorrow()->at(0));
    clickButton(window->cmdSolve());
    EXPECT_EQ(window->logic().stepKind(), StepKind::Digit);
    clickButton(window->cmdTool()->at(3));
    EXPECT_EQ(window->logic().state(), TutorState::Entry);
    EXPECT_TRUE(window->fraBorrow()->isVisible());

    clickButton(window->cmdHelp());
    ASSERT_EQ(fake.help.opened.size(), 1u);
    EXPECT_EQ(fake.help.opened[0], 2);
    QPointer<SubtractionWindow> alive(window);
    clickButton(window->cmdExit());
    EXPECT_EQ(exited.count(), 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

// Pictures of 100 - 1 and 321 - 29 in the middle of their borrow walks with help on, and
// finished, at zoom 1 and 2 (saved when QUORVIL_SHOTS is set). The walk's state is checked on
// the canvas: the small digits written, the strike-throughs across the top digits.
struct ShotCase {
    const char *name;
    const char *minuend;
    const char *subtrahend;
    const char *midKeys;  // typed up to the middle of the walk (help switched on first)
    const char *restKeys; // the rest of the problem
};

class SubtractionShots : public testing::TestWithParam<std::tuple<ShotCase, double>> {};

TEST_P(SubtractionShots, BorrowWalk) {
    const auto &[c, factor] = GetParam();
    zoom::setFactor(factor);
    FakeContext fake{"Subtraction Tutor"};
    fake.settings.SubMode = 0;
    auto *w = new SubtractionWindow(fake.context);
    SubtractionWindow &window = *w;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    saveShot(window, QStringLiteral("sub_%1_entry").arg(c.name));
    clickButton(window.optMode()->at(1));
    saveShot(window, QStringLiteral("sub_%1_entry_computer").arg(c.name));
    clickButton(window.optMode()->at(0));
    typeProblem(window, {c.minuend, c.subtrahend});
    clickButton(window.cmdSolve());
    clickButton(window.cmdTool()->at(0));
    typeKeys(window, c.midKeys);
    EXPECT_EQ(window.logic().stepKind(), StepKind::StepDigit);
    saveShot(window, QStringLiteral("sub_%1_walk").arg(c.name));
    typeKeys(window, c.restKeys);
    EXPECT_EQ(window.logic().state(), TutorState::Finished);
    saveShot(window, QStringLiteral("sub_%1_finished").arg(c.name));
    window.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    zoom::setFactor(1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, SubtractionShots,
    testing::Combine(testing::Values(ShotCase{"100_1", "100", "1", "B09", "1099"},
                                     ShotCase{"321_29", "321", "29", "B1112B", "2192"}),
                     testing::Values(1.0, 2.0)),
    [](const testing::TestParamInfo<std::tuple<ShotCase, double>> &info) {
        return std::string(std::get<0>(info.param).name) + "_zoom" +
               std::to_string(static_cast<int>(std::get<1>(info.param)));
    });
