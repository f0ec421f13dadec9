// SPDX-License-Identifier: GPL-3.0-or-later
// The division tutor on the frame: typed and computer problems with the settings they change,
// the starting-column click with its sounds, the judge as division fills it in (wrong digits not
// waited for, Backspace not judged, four letters with their reminders), Solution Help at any
// moment, and the finish.
#include "glyphs/palette_index.h"
#include "tests/support/tutor_rig.h"
#include "tests/tutors/division_paper.h"
#include "tutors/division_tutor.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The division tutor with every drawing call of the frame's watched on a paper as well.
class WatchedDivisionTutor final : public DivisionTutor {
public:
    using DivisionTutor::DivisionTutor;
    division::testing::Paper paper;

protected:
    void fillBox(double x1, double y1, double x2, double y2, int color) override {
        paper.fillBox(x1, y1, x2, y2, color);
        DivisionTutor::fillBox(x1, y1, x2, y2, color);
    }
    void printAtPoint(double x, double y, int color, const QString &text) override {
        paper.printAtPoint(x, y, color, text);
        DivisionTutor::printAtPoint(x, y, color, text);
    }
    void setColor(int index) override {
        paper.setColor(index);
        DivisionTutor::setColor(index);
    }
    void drawGlyphAt(double x, double y, std::string_view glyph) override {
        paper.drawGlyphAt(x, y, glyph);
        DivisionTutor::drawGlyphAt(x, y, glyph);
    }
    void drawDigitOf(DigitSet set, double x, double y, int digit, int color) override {
        paper.drawDigitOf(set, x, y, digit, color);
        DivisionTutor::drawDigitOf(set, x, y, digit, color);
    }
    void drawLine(double x1, double y1, double x2, double y2, int width, int color) override {
        paper.drawLine(x1, y1, x2, y2, width, color);
        DivisionTutor::drawLine(x1, y1, x2, y2, width, color);
    }
    void drawOutline(double x1, double y1, double x2, double y2, int color) override {
        paper.drawOutline(x1, y1, x2, y2, color);
        DivisionTutor::drawOutline(x1, y1, x2, y2, color);
    }
};

using Rig = TutorRig<WatchedDivisionTutor>;

// The texts the frame printed, in order, from x = 166 rightwards (the hint panel).
std::vector<std::string> hintTexts(const Rig &rig) {
    std::vector<std::string> texts;
    for (const PrintedText &t : rig.printedTexts())
        if (t.x >= 166) texts.push_back(t.text.toStdString());
    return texts;
}

division::testing::Paper paperOf(const WatchedDivisionTutor &tutor) {
    division::testing::Paper paper = tutor.paper;
    paper.arrow = division::testing::arrowCorner(tutor.arrow());
    return paper;
}

// Clicks the place above the first quotient digit.
void clickStart(DivisionTutor &tutor) {
    tutor.clickCanvas(8.0 * (tutor.steps()->qColumn() - 1) + 3, 6);
}

// The keys of the rest of the work, as a child types them.
void workToEnd(Rig &rig) {
    for (int guard = 0; guard < 200 && rig.tutor.state() == TutorState::Solving; ++guard) {
        const Expectation e = rig.tutor.expected();
        ASSERT_NE(e.kind, StepKind::None);
        rig.tutor.keyPressed(e.kind == StepKind::Letter ? e.letter : '0' + e.digit);
    }
}

TEST(DivisionTutorTest, TypedProblemsAreExchangedAndSetTheOptions) {
    Rig rig;
    rig.fake.settings.DivMode = 0;
    rig.fake.settings.DivDigits = 4;
    rig.fake.settings.DivRemainders = 0;
    // Box 0 is the divisor, box 1 the dividend: 12 typed as dividend and 345 as divisor.
    EXPECT_EQ(rig.tutor.startProblem({"345", "12"}), QString());
    ASSERT_TRUE(rig.tutor.problem().has_value());
    EXPECT_EQ(rig.tutor.problem()->dividend, 345);
    EXPECT_EQ(rig.tutor.problem()->divisor, 12);
    EXPECT_EQ(rig.fake.settings.DivDigits, 2);
    EXPECT_EQ(rig.fake.settings.DivRemainders, 1); // 345 = 28 x 12 + 9
    EXPECT_TRUE(rig.tutor.steps()->remainders());

    rig.tutor.resetForEntry();
    EXPECT_EQ(rig.tutor.startProblem({"5", "365"}), QString());
    EXPECT_EQ(rig.fake.settings.DivRemainders, 0);
    EXPECT_EQ(rig.fake.settings.DivDigits, 1);
    EXPECT_FALSE(rig.tutor.steps()->remainders());
}

TEST(DivisionTutorTest, RefusedProblemsChangeNothing) {
    Rig rig;
    rig.fake.settings.DivMode = 0;
    rig.fake.settings.DivDigits = 3;
    rig.fake.settings.DivRemainders = 1;
    EXPECT_EQ(rig.tutor.startProblem({"2", "12345678"}),
              QStringLiteral("Quotient will have more than 4 digits - won't fit on the screen!"));
    EXPECT_EQ(rig.tutor.startProblem({"", "12"}), QStringLiteral("You didn't enter two numbers."));
    EXPECT_EQ(rig.tutor.startProblem({"0", "12"}).toStdString(), division::DivisorZeroText);
    EXPECT_EQ(rig.tutor.state(), TutorState::Entry);
    EXPECT_EQ(rig.fake.settings.DivDigits, 3);
    EXPECT_EQ(rig.fake.settings.DivRemainders, 1);
    // 12345678 / 5000 fits.
    EXPECT_EQ(rig.tutor.startProblem({"5000", "12345678"}), QString());
    EXPECT_EQ(rig.tutor.problem()->quotient, 2469);
}

TEST(DivisionTutorTest, ComputerProblemsFollowTheSettings) {
    Rig rig;
    rig.fake.settings.DivMode = 1;
    rig.fake.settings.DivDigits = 2;
    rig.fake.settings.DivRemainders = 1;
    // The digit colour first (index 1 of 12, 10, 11, 13, 14), then the problem's draws.
    rig.random->script = {0.2, 0.35, 0.5, 0.6, 0.2, 0.0, 0.7, 0.5, 0.99};
    EXPECT_EQ(rig.tutor.startProblem({}), QString());
    EXPECT_EQ(rig.tutor.digitColor(), 10);
    EXPECT_EQ(rig.tutor.problem()->dividend, 688);
    EXPECT_EQ(rig.tutor.problem()->divisor, 53);
    EXPECT_TRUE(rig.tutor.steps()->remainders());
}

TEST(DivisionTutorTest, TheStartingColumnIsClickedBeforeAnyKey) {
    Rig rig;
    rig.fake.settings.DivMode = 0;
    ASSERT_EQ(rig.tutor.startProblem({"5", "365"}), QString());
    EXPECT_EQ(rig.tutor.expected(), Expectation::nothing());
    rig.clearRecords();
    rig.press("7D");
    EXPECT_EQ(rig.sounds(), "");
    rig.tutor.clickCanvas(40, 5);  // left of the quotient places
    rig.tutor.clickCanvas(97, 20); // below them
    EXPECT_EQ(rig.sounds(), "");
    rig.tutor.clickCanvas(89, 5); // above the 3: a short ding, then the uh-oh waited for
    EXPECT_EQ(rig.sounds(), "dU");
    EXPECT_EQ(rig.tutor.expected(), Expectation::nothing());
    rig.clearRecords();
    rig.tutor.clickCanvas(97, 5); // above the 6
    EXPECT_EQ(rig.sounds(), "d");
    EXPECT_EQ(rig.tutor.expected(), Expectation::answerDigit(7));
}

TEST(DivisionTutorTest, TheJudgeAsDivisionFillsItIn) {
    Rig rig;
    rig.fake.settings.DivMode = 0;
    ASSERT_EQ(rig.tutor.startProblem({"13", "1005"}), QString());
    clickStart(rig.tutor);
    rig.clearRecords();
    rig.tutor.keyPressed(keyBackspace); // not judged
    rig.press("xC");                    // letters are not judged while a digit is awaited
    EXPECT_EQ(rig.sounds(), "");
    rig.press("6"); // wrong: the uh-oh, not waited for
    EXPECT_EQ(rig.sounds(), "u");
    rig.clearRecords();
    rig.press("71"); // 7, then the units of 7 x 13
    EXPECT_EQ(rig.sounds(), "dd");
    EXPECT_EQ(rig.tutor.expected(), Expectation::stepLetter('C'));
    rig.clearRecords();
    rig.press("9"); // a digit in place of C: the reminder, no sound
    EXPECT_EQ(rig.sounds(), "");
    ASSERT_FALSE(rig.printedTexts().empty());
    const PrintedText reminder = rig.printedTexts().back();
    EXPECT_EQ(reminder.text, QStringLiteral("Carry"));
    EXPECT_EQ(reminder.x, 176);
    EXPECT_EQ(reminder.y, 80);
    EXPECT_EQ(reminder.color, palette::Yellow);
    rig.press("c9b");
    EXPECT_EQ(rig.sounds(), "ddd");
    EXPECT_EQ(rig.tutor.expected(), Expectation::answerDigit(9));
    rig.clearRecords();
    workToEnd(rig);
    EXPECT_EQ(rig.tutor.state(), TutorState::Finished);
    EXPECT_EQ(rig.sounds().back(), 't');
    EXPECT_FALSE(rig.tutor.problemActive());
    EXPECT_FALSE(rig.tutor.solutionHelpEnabled());
    rig.clearRecords();
    rig.press("4R");
    EXPECT_EQ(rig.sounds(), ""); // nothing after the finish
    EXPECT_EQ(paperOf(rig.tutor).row(1), "774");
}

TEST(DivisionTutorTest, SolutionHelpBeforeTheClickStartsTheWorkAndPrintsEveryLine) {
    Rig rig;
    rig.fake.settings.DivMode = 0;
    ASSERT_EQ(rig.tutor.startProblem({"5", "365"}), QString());
    rig.clearDrawing();
    rig.tutor.solutionHelp();
    EXPECT_FALSE(rig.tutor.solutionHelpEnabled());
    EXPECT_EQ(rig.tutor.expected(), Expectation::answerDigit(7));
    rig.press("7531D3551");
    EXPECT_EQ(rig.tutor.state(), TutorState::Finished);
    // Each line as the hint panel shows it, in order; the difference 0 of 15 - 15 is not
    // asked for.
    EXPECT_EQ(hintTexts(rig),
              (std::vector<std::string>{"Step 1",    "-Divide", " 36/5=7", "Press 7", "Step 2",
                                        "-Multiply", " 7x5=35", "Press 5", "Press 3", "Step 3-",
                                        "Subtract",  " 6-5=1",  "Press 1", "Step 4-", "Digit Down",
                                        "Step 1",    "-Divide", " 15/5=3", "Press 3", "Step 2",
                                        "-Multiply", " 3x5=15", "Press 5", "Press 1"}));
    EXPECT_EQ(paperOf(rig.tutor).row(1), "73");
}

TEST(DivisionTutorTest, HelpSwitchedOnAfterABorrowShowsTheBorrowedPlace) {
    Rig rig;
    rig.fake.settings.DivMode = 0;
    ASSERT_EQ(rig.tutor.startProblem({"13", "1005"}), QString());
    clickStart(rig.tutor);
    rig.press("71C9B");
    ASSERT_EQ(rig.tutor.expected(), Expectation::answerDigit(9));
    rig.clearDrawing();
    rig.tutor.solutionHelp();
    EXPECT_EQ(hintTexts(rig),
              (std::vector<std::string>{"Step 3-", "Subtract", " 10-1=9", "Press 9"}));
    EXPECT_EQ(rig.tutor.expected(), Expectation::answerDigit(9));
}

TEST(DivisionTutorTest, StopAndNextStartAfresh) {
    Rig rig;
    rig.fake.settings.DivMode = 1;
    rig.fake.settings.DivDigits = 1;
    rig.fake.settings.DivRemainders = 0;
    ASSERT_EQ(rig.tutor.startProblem({}), QString());
    rig.tutor.solutionHelp();
    rig.tutor.resetForEntry();
    EXPECT_EQ(rig.tutor.state(), TutorState::Entry);
    EXPECT_EQ(rig.tutor.expected(), Expectation::nothing());
    ASSERT_EQ(rig.tutor.startProblem({}), QString());
    EXPECT_FALSE(rig.tutor.helpOn());
    EXPECT_TRUE(rig.tutor.steps()->awaitingStart());
    rig.press("0123456789CBDR"); // nothing is judged before the click
    EXPECT_TRUE(rig.tutor.steps()->awaitingStart());
    clickStart(rig.tutor);
    workToEnd(rig);
    EXPECT_EQ(rig.tutor.state(), TutorState::Finished);
    rig.tutor.nextProblem(); // mode 1: a new problem at once, waiting for its click
    EXPECT_EQ(rig.tutor.state(), TutorState::Solving);
    EXPECT_TRUE(rig.tutor.steps()->awaitingStart());
}

// Through the frame's judge, as the window calls it: typed problems of every size, help off,
// on before the click or switched on midway, letters in either case; the worked division drawn
// must be right.
TEST(DivisionTutorTest, AScriptedChildWorksProblemsThroughTheFrame) {
    std::mt19937 rng(4);
    int worked = 0;
    for (int i = 0; i < 600; ++i) {
        Rig rig;
        rig.fake.settings.DivMode = 0;
        std::string dividend, divisor;
        for (int d = std::uniform_int_distribution<int>(1, 8)(rng); d > 0; --d)
            dividend += static_cast<char>('0' + rng() % 10);
        for (int d = std::uniform_int_distribution<int>(1, 4)(rng); d > 0; --d)
            divisor += static_cast<char>('0' + rng() % 10);
        if (!rig.tutor
                 .startProblem({QString::fromStdString(divisor), QString::fromStdString(dividend)})
                 .isEmpty())
            continue;
        const int helpAt = i % 3 == 0 ? -1 : (i % 3 == 1 ? 0 : 1 + static_cast<int>(rng() % 20));
        if (helpAt == 0)
            rig.tutor.solutionHelp();
        else
            clickStart(rig.tutor);
        for (int key = 1; rig.tutor.state() == TutorState::Solving; ++key) {
            ASSERT_LT(key, 400);
            if (key == helpAt) rig.tutor.solutionHelp();
            const Expectation e = rig.tutor.expected();
            ASSERT_NE(e.kind, StepKind::None);
            const int code =
                e.kind == StepKind::Letter ? e.letter + (rng() % 2) * ('a' - 'A') : '0' + e.digit;
            rig.clearRecords();
            rig.tutor.keyPressed(code);
            ASSERT_EQ(rig.sounds().front(), 'd') << dividend << " / " << divisor;
        }
        EXPECT_EQ(rig.sounds(), "dt");
        division::testing::checkWorkedDivision(paperOf(rig.tutor), *rig.tutor.problem(),
                                               rig.fake.settings.DivRemainders == 1,
                                               dividend + " / " + divisor);
        if (testing::Test::HasFailure()) return;
        ++worked;
    }
    EXPECT_GT(worked, 400);
}

} // namespace
