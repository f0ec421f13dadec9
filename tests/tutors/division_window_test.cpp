// SPDX-License-Identifier: GPL-3.0-or-later
// The division tutor's real window under the offscreen platform: a child's session with typed
// and computer problems, the starting-column click, the tools, closing the window during its
// waits, and pictures of the window for looking at.
#include "platform/controls.h"
#include "platform/surface.h"
#include "platform/surface_view.h"
#include "platform/zoom.h"
#include "tests/support/closing.h"
#include "tests/support/dialogs.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"
#include "tutors/division_arrow.h"
#include "tutors/division_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Clicks the canvas at a point in canvas units.
void clickCanvas(DivisionWindow &window, double x, double y) {
    const QPointF at = window.surface().toPixels(x, y);
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, at.toPoint() + QPoint(1, 1));
}

void typeProblem(DivisionWindow &window, const QString &divisor, const QString &dividend) {
    QTest::keyClicks(window.problemBoxes()[0], divisor);
    QTest::keyClicks(window.problemBoxes()[1], dividend);
}

// Clicks an option button on its round indicator, as a child does (a radio button takes clicks
// on its indicator and its label only).
void clickOption(QAbstractButton *button) {
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->height() / 2, button->height() / 2));
}

// Presses the keys the work waits for until it is finished.
void workToEnd(DivisionWindow &window) {
    for (int guard = 0; guard < 200 && window.tutor().state() == TutorState::Solving; ++guard) {
        const Expectation e = window.tutor().expected();
        ASSERT_NE(e.kind, StepKind::None);
        if (e.kind == StepKind::Letter)
            QTest::keyClick(&window, e.letter);
        else
            QTest::keyClick(&window, static_cast<char>('0' + e.digit));
    }
}

// A window on the fakes, closed at a chosen moment: it must hide at once, stay alive until its
// wait has returned and then close once.
struct DivisionClosing : ClosingWindow<DivisionWindow> {
    DivisionClosing() : ClosingWindow("Division Tutor") {
        fake.settings.DivMode = 0;
        open(new DivisionWindow(fake.context));
    }
};

} // namespace

TEST(DivisionWindow, AChildsSessionOnTheRealWindow) {
    FakeContext fake{"Division Tutor"};
    fake.settings.DivMode = 0;
    fake.settings.DivDigits = 4;
    fake.settings.DivRemainders = 0;
    auto *window = new DivisionWindow(fake.context);
    QSignalSpy exited(window, &ActivityWindow::exited);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmDiv"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Division Tutor"));
    EXPECT_EQ(window->lblTitle()->text(), QStringLiteral("Division"));
    EXPECT_TRUE(window->optMode()->at(0)->isChecked());
    EXPECT_TRUE(window->fraInput()->isVisible());
    EXPECT_FALSE(window->fraRem()->isVisible());
    EXPECT_FALSE(window->cmdNext()->isEnabled());
    EXPECT_TRUE(window->problemBoxes()[0]->hasFocus()); // the divisor box
    EXPECT_EQ(window->problemBoxes()[0]->maxLength(), 4);
    EXPECT_EQ(window->problemBoxes()[1]->maxLength(), 8);

    // 12 as dividend and 345 as divisor: worked as 345 / 12; the options follow the problem.
    typeProblem(*window, QStringLiteral("345"), QStringLiteral("12"));
    clickButton(window->cmdSolve());
    ASSERT_EQ(window->tutor().state(), TutorState::Solving);
    EXPECT_EQ(window->tutor().problem()->dividend, 345);
    EXPECT_EQ(fake.settings.DivDigits, 2);
    EXPECT_TRUE(window->optDig()->at(1)->isChecked());
    EXPECT_EQ(fake.settings.DivRemainders, 1);
    EXPECT_TRUE(window->optRem()->at(1)->isChecked());
    EXPECT_FALSE(window->fraMode()->isVisible());
    EXPECT_TRUE(window->fraKey()->isVisible());
    for (int i = 0; i <= 6; ++i)
        EXPECT_TRUE(window->cmdTool()->at(i)->isVisible()) << i;
    // The row of three and the block of four above the keypad.
    const QRect help = window->cmdTool()->at(0)->geometry();
    EXPECT_EQ(window->cmdTool()->at(1)->geometry().left(), help.right() + 1);
    EXPECT_EQ(window->cmdTool()->at(2)->geometry().top(), help.top());
    const QRect carry = window->cmdTool()->at(3)->geometry();
    EXPECT_EQ(window->cmdTool()->at(4)->geometry().left(), carry.right() + 1);
    EXPECT_EQ(window->cmdTool()->at(5)->geometry().top(), carry.bottom() + 1);
    EXPECT_EQ(window->cmdTool()->at(6)->geometry().topLeft(),
              QPoint(carry.right() + 1, carry.bottom() + 1));
    EXPECT_LT(window->cmdTool()->at(6)->geometry().bottom(), window->fraKey()->geometry().top());
    EXPECT_GT(carry.top(), help.bottom());

    // Keys wait for the click; Stop goes back to the boxes.
    QTest::keyClick(window, Qt::Key_2);
    EXPECT_TRUE(window->tutor().steps()->awaitingStart());
    clickButton(window->cmdTool()->at(2));
    EXPECT_EQ(window->tutor().state(), TutorState::Entry);
    EXPECT_TRUE(window->fraInput()->isVisible());
    EXPECT_TRUE(window->problemBoxes()[0]->text().isEmpty());
    EXPECT_FALSE(window->cmdTool()->at(3)->isVisible());

    // 365 / 5: a wrong place, the right one, then keypad and tools.
    typeProblem(*window, QStringLiteral("5"), QStringLiteral("365"));
    clickButton(window->cmdSolve());
    clickCanvas(*window, 90, 5);
    EXPECT_EQ(fake.sound.count(window->tutor().sounds().uhOh, PlayMode::Sync), 1);
    EXPECT_TRUE(window->tutor().steps()->awaitingStart());
    clickCanvas(*window, 98, 5);
    EXPECT_EQ(window->tutor().expected(), Expectation::answerDigit(7));
    clickButton(window->cmdKey()->at(7));
    clickButton(window->cmdTool()->at(0)); // Solution Help in the middle
    EXPECT_FALSE(window->cmdTool()->at(0)->isEnabled());
    EXPECT_FALSE(window->imgArrow()->shown());
    for (const int key : {5, 3, 1})
        clickButton(window->cmdKey()->at(key));
    // Bring Digit Down: the arrow shows where the 5 comes down, and goes when it has come.
    EXPECT_TRUE(window->imgArrow()->shown());
    EXPECT_EQ(window->imgArrow()->geometry().center().x(),
              qRound(window->surface().toPixels(105, 0).x()));
    clickButton(window->cmdTool()->at(4)); // Borrow in place of D: the reminder, no D
    EXPECT_EQ(window->tutor().expected(), Expectation::stepLetter('D'));
    clickButton(window->cmdTool()->at(5));
    EXPECT_FALSE(window->imgArrow()->shown());
    for (const char key : {'3', '5', '1'})
        QTest::keyClick(window, key);
    EXPECT_EQ(window->tutor().state(), TutorState::Finished);
    EXPECT_TRUE(window->cmdNext()->isEnabled());
    EXPECT_FALSE(window->fraKey()->isVisible());
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(window->cmdTool()->at(i)->isVisible(), i <= 2) << i;
    EXPECT_EQ(fake.sound.count(window->tutor().sounds().tada), 1);
    clickButton(window->cmdNext());
    EXPECT_EQ(window->tutor().state(), TutorState::Entry);

    // The computer's problems: the remainders option shows and writes the settings at once.
    clickOption(window->optMode()->at(1));
    EXPECT_EQ(fake.settings.DivMode, 1);
    EXPECT_TRUE(window->fraRem()->isVisible());
    EXPECT_TRUE(window->fraDig()->isVisible());
    clickOption(window->optRem()->at(0));
    EXPECT_EQ(fake.settings.DivRemainders, 0);
    clickOption(window->optDig()->at(2));
    EXPECT_EQ(fake.settings.DivDigits, 3);
    clickButton(window->cmdSolve());
    EXPECT_EQ(window->tutor().problem()->remainder, 0);
    EXPECT_TRUE(window->tutor().problem()->divisorDigits() == 3 ||
                window->tutor().problem()->quotientDigits() == 3);

    clickButton(window->cmdHelp());
    ASSERT_EQ(fake.help.opened.size(), 1u);
    EXPECT_EQ(fake.help.opened[0], 4);
    clickButton(window->cmdTool()->at(1)); // Program Help
    EXPECT_EQ(fake.help.opened.size(), 2u);
    QPointer<DivisionWindow> alive(window);
    clickButton(window->cmdExit());
    EXPECT_EQ(exited.count(), 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST(DivisionWindow, StopTakesTheArrowAwayWithTheWork) {
    FakeContext fake{"Division Tutor"};
    fake.settings.DivMode = 0;
    DivisionWindow window(fake.context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    typeProblem(window, QStringLiteral("5"), QStringLiteral("365"));
    clickButton(window.cmdSolve());
    clickButton(window.cmdTool()->at(0));
    for (const char k : {'7', '5', '3', '1'})
        QTest::keyClick(&window, k);
    ASSERT_TRUE(window.imgArrow()->shown());
    clickButton(window.cmdTool()->at(2));
    EXPECT_EQ(window.tutor().state(), TutorState::Entry);
    EXPECT_FALSE(window.imgArrow()->shown());
    // A new problem starts without it, and without help.
    window.problemBoxes()[0]->setText(QStringLiteral("5"));
    window.problemBoxes()[1]->setText(QStringLiteral("365"));
    clickButton(window.cmdSolve());
    EXPECT_FALSE(window.imgArrow()->shown());
    EXPECT_TRUE(window.cmdTool()->at(0)->isEnabled());
    EXPECT_FALSE(window.tutor().helpOn());
}

TEST(DivisionWindow, ARefusedProblemSaysWhyAndKeepsTheBoxes) {
    FakeContext fake{"Division Tutor"};
    fake.settings.DivMode = 0;
    DivisionWindow window(fake.context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto &[divisor, dividend, message] :
         std::vector<std::tuple<QString, QString, QString>>{
             {"2", "12345678", "Quotient will have more than 4 digits - won't fit on the screen!"},
             {"0", "45", QString::fromLatin1(division::DivisorZeroText)},
             {"", "45", "You didn't enter two numbers."}}) {
        window.problemBoxes()[0]->setText(divisor);
        window.problemBoxes()[1]->setText(dividend);
        QString title, text;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(shownDialog())) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        clickButton(window.cmdSolve());
        EXPECT_EQ(title, QStringLiteral("Re-Enter Problem"));
        EXPECT_EQ(text, message);
        EXPECT_EQ(window.tutor().state(), TutorState::Entry);
        EXPECT_EQ(window.problemBoxes()[1]->text(), dividend);
        EXPECT_EQ(window.focusWidget(), window.problemBoxes()[0]);
    }
}

// The bracket over the dividend box stands clear of the divisor box above it, so that the two
// boxes do not read as a fraction, and it covers neither box; everything stays inside the frame.
TEST(DivisionWindow, TheBracketStandsClearOfTheDivisorBox) {
    for (double z : {1.0, 2.0}) {
        zoom::setFactor(z);
        FakeContext fake{"Division Tutor"};
        fake.settings.DivMode = 0;
        DivisionWindow window(fake.context);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect divisor = window.problemBoxes()[0]->geometry();
        const QRect dividend = window.problemBoxes()[1]->geometry();
        auto *over = window.fraInput()->findChild<QWidget *>(QStringLiteral("Line2"));
        auto *down = window.fraInput()->findChild<QWidget *>(QStringLiteral("Line1"));
        ASSERT_TRUE(over && down);
        const QRect bracket = over->geometry().united(down->geometry());
        const int gap = bracket.top() - (divisor.bottom() + 1);
        EXPECT_GE(gap, std::max(3 * over->height() / 2, static_cast<int>(3 * z)))
            << "zoom " << z << ": the bracket is " << gap << " px below the divisor box";
        EXPECT_FALSE(bracket.intersects(divisor)) << "zoom " << z;
        EXPECT_FALSE(over->geometry().intersects(dividend)) << "zoom " << z;
        EXPECT_FALSE(down->geometry().intersects(dividend)) << "zoom " << z;
        EXPECT_LE(dividend.bottom(), window.fraInput()->contentsRect().bottom()) << "zoom " << z;
    }
    zoom::setFactor(1.0);
}

// The window may be closed at any moment, also in the middle of the work and after the finish
// (its waits are closed in tests/shell/closing_test.cpp).
TEST(DivisionWindowClosing, InTheMiddleOfTheWorkAndAfterTheFinish) {
    for (const bool finished : {false, true}) {
        DivisionClosing c;
        typeProblem(*c.window, QStringLiteral("13"), QStringLiteral("1005"));
        clickButton(c.window->cmdSolve());
        clickButton(c.window->cmdTool()->at(0)); // help: the arrow will show
        for (const char k : {'7', '1', 'C', '9', 'B', '9'})
            QTest::keyClick(c.window, k);
        ASSERT_TRUE(c.window->imgArrow()->shown());
        if (finished) workToEnd(*c.window);
        c.closeNow();
        EXPECT_TRUE(c.hiddenAtOnce);
        c.expectGoneOnceEventsRan();
    }
}

TEST(DivisionWindow, Pictures) {
    if (!shotsWanted()) GTEST_SKIP() << "QUORVIL_SHOTS not set";
    for (double z : {1.0, 2.0}) {
        zoom::setFactor(z);
        FakeContext fake{"Division Tutor"};
        fake.settings.DivMode = 0;
        {
            DivisionWindow window(fake.context);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            typeProblem(window, QStringLiteral("13"), QStringLiteral("1005"));
            saveShot(window, QStringLiteral("div_options"));
            clickButton(window.cmdSolve());
            saveShot(window, QStringLiteral("div_click_on_starting_column"));
            clickButton(window.cmdTool()->at(0));
            for (const char k : {'7', '1', 'C', '9', 'B'})
                QTest::keyClick(&window, k);
            saveShot(window, QStringLiteral("div_1005_by_13_borrow_help"));
            for (const char k : {'9'})
                QTest::keyClick(&window, k);
            saveShot(window, QStringLiteral("div_1005_by_13_digit_down_help"));
        }
        {
            DivisionWindow window(fake.context);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            typeProblem(window, QStringLiteral("5"), QStringLiteral("365"));
            clickButton(window.cmdSolve());
            clickCanvas(window, 98, 5);
            workToEnd(window);
            saveShot(window, QStringLiteral("div_365_by_5_finished"));
        }
        {
            fake.settings.DivMode = 1;
            fake.settings.DivDigits = 4;
            fake.settings.DivRemainders = 1;
            DivisionWindow window(fake.context);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            saveShot(window, QStringLiteral("div_options_computer"));
        }
    }
    zoom::setFactor(1.0);
}
