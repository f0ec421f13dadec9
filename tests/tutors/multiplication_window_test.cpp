// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication tutor's real window under the offscreen platform: a child's whole session,
// the options kept in the settings file, the refusal of a one-number problem, closing the window
// in the middle of its waits, and pictures of the worked problem for looking at.
#include "tests/support/dialogs.h"
#include "tutors/multiplication_window.h"

#include "frame/settings_file.h"
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/zoom.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void typeProblem(MultiplicationWindow &window, const QString &multiplicand,
                 const QString &multiplier) {
    QLineEdit *first = window.problemBoxes()[0];
    QLineEdit *second = window.problemBoxes()[1];
    first->clear();
    second->clear();
    QTest::keyClicks(first, multiplicand);
    QTest::keyClick(first, Qt::Key_Return);
    QTest::keyClicks(second, multiplier);
}

void typeKeys(QWidget &window, const QString &keys) {
    for (const QChar c : keys)
        QTest::keyClicks(&window, QString(c));
}

// Types what the tutor asks for, `count` keys (all of them when negative).
void typeExpected(MultiplicationWindow &window, int count = -1) {
    for (int i = 0; (count < 0 || i < count) && window.logic().problemActive(); ++i) {
        const Expectation e = window.logic().expected();
        typeKeys(window,
                 QString(QLatin1Char(
                     e.kind == StepKind::Letter ? e.letter : static_cast<char>('0' + e.digit))));
    }
}

} // namespace

TEST(MultiplicationWindow, WholeSessionOnTheRealWindow) {
    FakeContext fake{"Multiplication Tutor"};
    fake.settings.MulMode = 1;
    fake.settings.MulDigits = 3;
    auto *window = new MultiplicationWindow(fake.context);
    QSignalSpy exited(window, &ActivityWindow::exited);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Multiplication Tutor"));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmMul"));
    EXPECT_EQ(window->lblTitle()->text(), QStringLiteral("Multiplication"));

    // The options come from the settings, and go back into them and into the settings file.
    EXPECT_TRUE(window->optMode()->at(1)->isChecked());
    EXPECT_TRUE(window->optDig()->at(2)->isChecked());
    EXPECT_EQ(window->optDig()->highest(), 4);
    EXPECT_TRUE(window->fraDig()->isVisible());
    EXPECT_FALSE(window->fraInput()->isVisible());
    clickButton(window->optDig()->at(4));
    EXPECT_EQ(fake.settings.MulDigits, 5);
    clickButton(window->optMode()->at(0));
    EXPECT_EQ(fake.settings.MulMode, 0);
    Settings reread;
    ASSERT_EQ(parseSettings(formatSettings(fake.settings), reread), SettingsReadResult::Read);
    EXPECT_EQ(reread.MulMode, 0);
    EXPECT_EQ(reread.MulDigits, 5);

    // The child's problem: "007" is 7 with one digit, and the digit count follows it.
    EXPECT_FALSE(window->fraDig()->isVisible());
    EXPECT_TRUE(window->fraInput()->isVisible());
    EXPECT_TRUE(window->problemBoxes()[0]->hasFocus());
    EXPECT_EQ(window->problemBoxes()[0]->maxLength(), 5);
    typeProblem(*window, QStringLiteral("007"), QStringLiteral("6x"));
    EXPECT_EQ(window->problemBoxes()[1]->text(), QStringLiteral("6"));
    clickButton(window->cmdSolve());
    ASSERT_EQ(window->logic().state(), TutorState::Solving);
    EXPECT_EQ(window->tutor().problem()->top, 7);
    EXPECT_EQ(fake.settings.MulDigits, 1);
    EXPECT_TRUE(window->optDig()->at(0)->isChecked());
    EXPECT_TRUE(window->fraKey()->isVisible());
    EXPECT_FALSE(window->fraInput()->isVisible());

    // 7 x 6: the keypad types the 2; the carry tool is a wrong key while the row's last carry
    // is awaited, and that uh-oh is heard to its end; the 4 goes straight in.
    fake.sound.clear();
    clickButton(window->cmdKey()->at(2));
    EXPECT_EQ(window->logic().expected(), Expectation::stepDigit(4));
    clickButton(window->cmdTool()->at(1));
    ASSERT_FALSE(fake.sound.played.empty());
    EXPECT_EQ(fake.sound.played.back().mode, PlayMode::Sync);
    EXPECT_EQ(window->logic().expected(), Expectation::stepDigit(4));
    clickButton(window->cmdKey()->at(4));
    EXPECT_EQ(window->logic().state(), TutorState::Finished);
    EXPECT_TRUE(window->cmdNext()->isEnabled());
    EXPECT_FALSE(window->fraKey()->isVisible());
    EXPECT_FALSE(window->cmdTool()->at(1)->isVisible());
    EXPECT_FALSE(window->cmdTool()->at(0)->isEnabled());

    // Next Problem: back to the emptied boxes; one number only is refused.
    clickButton(window->cmdNext());
    EXPECT_EQ(window->logic().state(), TutorState::Entry);
    EXPECT_TRUE(window->problemBoxes()[0]->text().isEmpty());
    typeProblem(*window, QStringLiteral("47"), QString());
    QString title, text;
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(shownDialog())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    clickButton(window->cmdSolve());
    EXPECT_EQ(title, QStringLiteral("Re-Enter Problem"));
    EXPECT_EQ(text, QStringLiteral("You didn't enter two numbers."));
    EXPECT_EQ(window->logic().state(), TutorState::Entry);
    EXPECT_EQ(window->focusWidget(), window->problemBoxes()[0]);

    // The computer's problem has MulDigits digits on top; Solution Help, then Stop.
    clickButton(window->optMode()->at(1));
    clickButton(window->optDig()->at(3));
    clickButton(window->cmdSolve());
    EXPECT_EQ(window->tutor().problem()->topDigits, 4);
    clickButton(window->cmdTool()->at(0));
    EXPECT_TRUE(window->logic().helpOn());
    EXPECT_FALSE(window->cmdTool()->at(0)->isEnabled());
    typeExpected(*window, 3);
    clickButton(window->cmdTool()->at(3));
    EXPECT_EQ(window->logic().state(), TutorState::Entry);
    EXPECT_TRUE(window->fraDig()->isVisible());

    clickButton(window->cmdHelp());
    ASSERT_EQ(fake.help.opened.size(), 1u);
    EXPECT_EQ(fake.help.opened[0], 3);
    QPointer<MultiplicationWindow> alive(window);
    clickButton(window->cmdExit());
    EXPECT_EQ(exited.count(), 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST(MultiplicationWindow, TheInputFrameNamesBothNumbers) {
    FakeContext fake{"Multiplication Tutor"};
    fake.settings.MulMode = 0;
    MultiplicationWindow window(fake.context);
    QStringList labels;
    for (const QLabel *label : window.fraInput()->findChildren<QLabel *>())
        labels << label->text();
    labels.sort();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Multiplicand"), QStringLiteral("Multiplier"),
                                   QStringLiteral("x")}));
    EXPECT_EQ(window.problemBoxes()[0]->objectName(), QStringLiteral("txtMul0"));
    EXPECT_EQ(window.problemBoxes()[1]->objectName(), QStringLiteral("txtMul1"));
}

// Pictures of 47 x 3 with help in the middle of its row and of 999 x 99 finished, at zoom 1 and
// 2 (saved when QUORVIL_SHOTS is set).
struct ShotCase {
    const char *name;
    const char *multiplicand;
    const char *multiplier;
    bool help;
    int keys; // keys typed before the picture, -1 for all
};

class MultiplicationShots : public testing::TestWithParam<std::tuple<ShotCase, double>> {};

TEST_P(MultiplicationShots, WorkedProblem) {
    const auto &[c, factor] = GetParam();
    zoom::setFactor(factor);
    FakeContext fake{"Multiplication Tutor"};
    fake.settings.MulMode = 0;
    auto *w = new MultiplicationWindow(fake.context);
    MultiplicationWindow &window = *w;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    saveShot(window, QStringLiteral("mul_%1_entry").arg(c.name));
    clickButton(window.optMode()->at(1));
    saveShot(window, QStringLiteral("mul_%1_entry_computer").arg(c.name));
    clickButton(window.optMode()->at(0));
    typeProblem(window, c.multiplicand, c.multiplier);
    clickButton(window.cmdSolve());
    if (c.help) clickButton(window.cmdTool()->at(0));
    typeExpected(window, c.keys);
    EXPECT_EQ(window.logic().state(), c.keys < 0 ? TutorState::Finished : TutorState::Solving);
    saveShot(window, QStringLiteral("mul_%1").arg(c.name));
    window.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    zoom::setFactor(1.0);
}

// Closed by the window manager at any moment between steps (right after a key, while its ding
// plays, in the products and in the sum): the window goes once, and the menu hears of it once.
TEST(MultiplicationWindow, ClosedBetweenSteps) {
    for (int keys = 0; keys <= 14; keys += 2) {
        FakeContext fake{"Multiplication Tutor"};
        fake.settings.MulMode = 0;
        QPointer<MultiplicationWindow> window = new MultiplicationWindow(fake.context);
        QSignalSpy exited(window.data(), &ActivityWindow::exited);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        typeProblem(*window, QStringLiteral("47"), QStringLiteral("36"));
        clickButton(window->cmdSolve());
        clickButton(window->cmdTool()->at(0));
        typeExpected(*window, keys);
        window->close();
        for (int i = 0; i < 5 && window; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(window.isNull()) << keys << " keys";
        EXPECT_EQ(exited.count(), 1) << keys << " keys";
    }
}

// Stop while explanation 1 stands in the message area: the option screen comes back on a clean
// canvas (the message area too).
TEST(MultiplicationWindow, StopClearsTheMessageArea) {
    FakeContext fake{"Multiplication Tutor"};
    fake.settings.MulMode = 0;
    MultiplicationWindow window(fake.context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    typeProblem(window, QStringLiteral("47"), QStringLiteral("36"));
    clickButton(window.cmdSolve());
    clickButton(window.cmdTool()->at(0));
    clickButton(window.cmdTool()->at(3));
    saveShot(window, QStringLiteral("mul_stopped_after_explanation"));
    const Surface &s = window.surface();
    int lit = 0;
    for (double x = 0; x < 320; x += 0.5)
        for (double y = 160; y < 200; y += 0.5)
            if ((s.pixel(x, y) & 0xffffff) != 0) ++lit;
    EXPECT_EQ(lit, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, MultiplicationShots,
    testing::Combine(testing::Values(ShotCase{"47x3_help_mid_row", "47", "3", true, 3},
                                     ShotCase{"999x99_finished", "999", "99", false, -1},
                                     ShotCase{"999x99_help_sum", "999", "99", true, 19},
                                     ShotCase{"12345x405_help_rows", "12345", "405", true, 2}),
                     testing::Values(1.0, 2.0)),
    [](const testing::TestParamInfo<std::tuple<ShotCase, double>> &info) {
        return std::string(std::get<0>(info.param).name) + "_zoom" +
               std::to_string(static_cast<int>(std::get<1>(info.param)));
    });
