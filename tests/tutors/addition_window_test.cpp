// SPDX-License-Identifier: GPL-3.0-or-later
// The addition tutor's real window under the offscreen platform: a child's whole session, and
// pictures of the window for looking at.
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/tool_tips.h"
#include "platform/zoom.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"
#include "tests/support/tutor_rig.h"
#include "tutors/addition_window.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(AdditionWindow, WholeSessionOnTheRealWindow) {
    FakeContext fake{"Addition Tutor"};
    fake.settings.AddMode = 1;
    fake.settings.AddCount = 3;
    fake.settings.AddDigits = 2;
    auto *window = new AdditionWindow(fake.context);
    QSignalSpy exited(window, &ActivityWindow::exited);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // The options were selected from the settings; Next Problem is disabled at load.
    EXPECT_TRUE(window->optMode()->at(1)->isChecked());
    EXPECT_TRUE(window->optNum()->at(1)->isChecked());
    EXPECT_TRUE(window->optDig()->at(1)->isChecked());
    EXPECT_TRUE(window->fraNum()->isVisible());
    EXPECT_FALSE(window->fraInput()->isVisible());
    EXPECT_FALSE(window->cmdNext()->isEnabled());

    // The child chooses to type a problem.
    clickButton(window->optMode()->at(0));
    EXPECT_EQ(fake.settings.AddMode, 0);
    EXPECT_TRUE(window->fraInput()->isVisible());
    EXPECT_FALSE(window->fraNum()->isVisible());
    EXPECT_FALSE(window->fraDig()->isVisible());
    QLineEdit *first = window->problemBoxes()[0];
    EXPECT_TRUE(first->hasFocus());
    QTest::keyClicks(first, QStringLiteral("4x7"));
    QTest::keyClick(first, Qt::Key_Return);
    QLineEdit *second = window->problemBoxes()[1];
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClicks(second, QStringLiteral("58"));
    EXPECT_EQ(first->text(), QStringLiteral("47"));

    clickButton(window->cmdSolve());
    EXPECT_EQ(window->logic().state(), TutorState::Solving);
    EXPECT_EQ(fake.settings.AddCount, 2);
    EXPECT_EQ(fake.settings.AddDigits, 2);
    EXPECT_TRUE(window->optNum()->at(0)->isChecked());
    EXPECT_FALSE(window->fraMode()->isVisible());
    EXPECT_FALSE(window->fraInput()->isVisible());
    EXPECT_TRUE(window->fraKey()->isVisible());
    for (int i = 0; i <= 3; ++i)
        EXPECT_TRUE(window->cmdTool()->at(i)->isVisible()) << i;

    // 47 + 58 = 105: 5, carry C and 1, 0, carry C and 1, leading 1. A wrong key first.
    clickButton(window->cmdKey()->at(6));
    EXPECT_EQ(fake.sound.count(window->logic().sounds().uhOh, PlayMode::Sync), 1);
    clickButton(window->cmdKey()->at(5));
    clickButton(window->cmdTool()->at(1)); // the carry tool
    EXPECT_EQ(window->logic().stepKind(), StepKind::StepDigit);
    clickButton(window->cmdKey()->at(1));
    QTest::keyClick(window, Qt::Key_0);
    QTest::keyClick(window, Qt::Key_C);
    QTest::keyClick(window, Qt::Key_1);
    clickButton(window->cmdTool()->at(0)); // Solution Help in the final step
    EXPECT_FALSE(window->cmdTool()->at(0)->isEnabled());
    EXPECT_EQ(window->logic().state(), TutorState::Solving);
    saveShot(*window, QStringLiteral("add_final_step_help"));
    clickButton(window->cmdKey()->at(1));

    EXPECT_EQ(window->logic().state(), TutorState::Finished);
    EXPECT_EQ(fake.sound.count(window->logic().sounds().tada), 1);
    EXPECT_TRUE(window->cmdNext()->isEnabled());
    EXPECT_TRUE(window->cmdNext()->hasFocus());
    EXPECT_FALSE(window->fraKey()->isVisible());
    EXPECT_FALSE(window->cmdTool()->at(1)->isVisible());
    EXPECT_TRUE(window->cmdTool()->at(3)->isVisible());

    // Next Problem in mode 0 goes back to the empty boxes.
    clickButton(window->cmdNext());
    EXPECT_EQ(window->logic().state(), TutorState::Entry);
    EXPECT_FALSE(window->cmdNext()->isEnabled());
    EXPECT_TRUE(first->text().isEmpty());
    EXPECT_TRUE(window->fraInput()->isVisible());

    // A computer problem, then Stop.
    clickButton(window->optMode()->at(1));
    clickButton(window->cmdSolve());
    EXPECT_EQ(window->logic().state(), TutorState::Solving);
    clickButton(window->cmdTool()->at(3));
    EXPECT_EQ(window->logic().state(), TutorState::Entry);
    EXPECT_TRUE(window->fraMode()->isVisible());
    EXPECT_TRUE(window->fraNum()->isVisible());
    EXPECT_FALSE(window->fraKey()->isVisible());
    EXPECT_FALSE(window->cmdTool()->at(0)->isVisible());

    // Help at the addition topic, then Exit.
    clickButton(window->cmdHelp());
    ASSERT_EQ(fake.help.opened.size(), 1u);
    EXPECT_EQ(fake.help.opened[0], 1);
    QPointer<AdditionWindow> alive(window);
    clickButton(window->cmdExit());
    EXPECT_EQ(exited.count(), 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST(AdditionWindow, OptionsWriteTheSettingsAtOnceAndTooFewAddendsAreRefused) {
    FakeContext fake{"Addition Tutor"};
    fake.settings.AddMode = 1;
    fake.settings.AddCount = 2;
    fake.settings.AddDigits = 1;
    AdditionWindow window(fake.context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    clickButton(window.optNum()->at(3));
    EXPECT_EQ(fake.settings.AddCount, 5);
    clickButton(window.optDig()->at(5));
    EXPECT_EQ(fake.settings.AddDigits, 6);
    clickButton(window.optMode()->at(0));
    EXPECT_EQ(fake.settings.AddMode, 0);

    QTest::keyClicks(window.problemBoxes()[3], QStringLiteral("42"));
    const auto seen = acceptNextMessageBox();
    clickButton(window.cmdSolve());
    EXPECT_EQ(seen->title, QStringLiteral("Re-Enter Problem"));
    EXPECT_EQ(seen->text, QStringLiteral("Not enough non-blank addends."));
    EXPECT_EQ(window.logic().state(), TutorState::Entry);
    EXPECT_TRUE(window.fraInput()->isVisible());
    // The first box has the window's focus (it gets the keys once the window is active again).
    EXPECT_EQ(window.focusWidget(), window.problemBoxes()[0]);
    EXPECT_EQ(window.problemBoxes()[3]->text(), QStringLiteral("42"));
    EXPECT_EQ(fake.settings.AddCount, 5);
}

// Pictures of the window for looking at (only when QUORVIL_SHOTS names a directory): the option
// screen, the middle of a problem with Solution Help on, and the finished problem, at zoom 1
// and 2.
TEST(AdditionWindow, Pictures) {
    if (!shotsWanted()) GTEST_SKIP() << "QUORVIL_SHOTS not set";
    for (double z : {1.0, 2.0}) {
        zoom::setFactor(z);
        FakeContext fake{"Addition Tutor"};
        fake.settings.AddMode = 0;
        {
            AdditionWindow window(fake.context);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            // Typed box by box with the focus left in the first, as this picture was first taken.
            const QStringList problem = {"478", "395", "26"};
            for (int i = 0; i < problem.size(); ++i)
                QTest::keyClicks(window.problemBoxes()[static_cast<std::size_t>(i)], problem[i]);
            saveShot(window, QStringLiteral("add_options"));
            QTest::mouseClick(window.cmdSolve(), Qt::LeftButton);
            QTest::mouseClick(window.cmdTool()->at(0), Qt::LeftButton);
            for (const char *k : {"9", "C", "1"})
                QTest::keyClicks(&window, QString::fromLatin1(k));
            saveShot(window, QStringLiteral("add_help"));
            for (const char *k : {"9", "C", "1", "8"})
                QTest::keyClicks(&window, QString::fromLatin1(k));
            ASSERT_EQ(window.logic().state(), TutorState::Finished);
            saveShot(window, QStringLiteral("add_finished"));
        }
        {
            fake.settings.AddMode = 1;
            fake.settings.AddCount = 6;
            fake.settings.AddDigits = 6;
            AdditionWindow window(fake.context);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            saveShot(window, QStringLiteral("add_options_computer"));
            QTest::mouseClick(window.cmdSolve(), Qt::LeftButton);
            QTest::mouseClick(window.cmdTool()->at(0), Qt::LeftButton);
            QTest::mouseMove(window.cmdTool()->at(1));
            window.toolTips().showPending();
            saveShot(window, QStringLiteral("add_six_by_six_help"));
        }
    }
    zoom::setFactor(1.0);
}
