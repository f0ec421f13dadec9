// SPDX-License-Identifier: GPL-3.0-or-later
// The long-division work: scripted problems key by key (hint lines word for word, the borrow
// marks where they belong, zero quotient digits, remainders, reminders, clicks), and a scripted
// child over thousands of problems against long division done on the rows the work drew.
#include "glyphs/palette_index.h"
#include "tests/support/scripted_random.h"
#include "tests/tutors/division_paper.h"
#include "tutors/division_problem.h"
#include "tutors/division_steps.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using division::Problem;
using division::Response;
using division::Stage;
using division::Steps;
using division::testing::Paper;

namespace {

constexpr int digitColor = 12;
constexpr int dividendY = 24;
constexpr int quotientY = 1;

// A problem on the canvas and the child working it.
struct Desk {
    explicit Desk(const Problem &problem, bool remainders)
        : steps(problem, remainders, digitColor, paper) {
        steps.start();
        take();
    }
    explicit Desk(std::int32_t dividend, std::int32_t divisor)
        : Desk(division::makeProblem(dividend, divisor),
               division::makeProblem(dividend, divisor).remainder != 0) {}
    Desk(const Desk &) = delete; // the work draws on this desk's paper
    Desk &operator=(const Desk &) = delete;

    // After each move of the work: where its arrow stands.
    void take() { paper.arrow = division::testing::arrowCorner(steps.arrow()); }
    Response press(int key) {
        const Response r = steps.press(key);
        take();
        return r;
    }
    Response click(double x, double y) {
        const Response r = steps.click(x, y);
        take();
        return r;
    }
    // A click in the middle of the place where the quotient begins.
    Response clickStart() { return click(division::cellX(steps.qColumn()) + 3.5, 6); }
    void helpOn() {
        steps.showStep(true);
        take();
    }
    // The key the work waits for.
    int expectedKey() const {
        const Expectation e = steps.awaited();
        return e.kind == StepKind::Digit ? '0' + e.digit : e.letter;
    }
    Response pressExpected() { return press(expectedKey()); }
    // Presses the expected keys until the stage is reached (or the work ends).
    void workUntil(Stage stage) {
        for (int guard = 0; guard < 200 && steps.stage() != stage && steps.active(); ++guard)
            ASSERT_EQ(pressExpected(), Response::Right);
    }
    void workToEnd() { workUntil(Stage::Finished); }

    int dividendX(int k) const { return 104 - 8 * (k - 1); } // dividend digit k from the right

    Paper paper;
    Steps steps;
};

using Lines = std::vector<std::string>;

// --- the problem on the canvas and the starting-column click ----------------------------------

TEST(DivisionStartTest, DrawsTheProblemAndAsksForTheStartingColumn) {
    Desk desk(1005, 13);
    const Paper &paper = desk.paper;
    EXPECT_EQ(paper.row(dividendY), "131005"); // divisor 13, then the dividend
    EXPECT_EQ(paper.numberEndingAt(104, dividendY), 1005);
    EXPECT_EQ(paper.numberEndingAt(static_cast<int>(desk.steps.divisorUnitsX()), dividendY), 13);
    EXPECT_EQ(desk.steps.dividendLeftX(), 80);
    EXPECT_EQ(paper.frames.size(), 4u); // one quotient place per dividend digit
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(paper.frames.count({desk.dividendX(k), 0})) << k;
    EXPECT_EQ(paper.hintLines(), (Lines{"    Click On", "    Starting", "     Column"}));
    EXPECT_EQ(paper.textAt(23, 8)->color, palette::LightCyan);
    EXPECT_EQ(desk.steps.stage(), Stage::Start);
    EXPECT_EQ(desk.steps.qColumn(), 13); // 77 has two digits: above the second 0
    // Keys are not judged before the click.
    EXPECT_EQ(desk.press('7'), Response::Ignored);
    EXPECT_EQ(desk.press('D'), Response::Ignored);
    EXPECT_EQ(desk.steps.stage(), Stage::Start);
}

struct ClickCase {
    double x, y;
    Response response;
};

class StartingClickTest : public testing::TestWithParam<ClickCase> {};

// 365 / 5: the places stand at x 88, 96 and 104; the quotient 73 begins above the 6.
TEST_P(StartingClickTest, JudgesTheClickedPlace) {
    Desk desk(365, 5);
    const ClickCase &c = GetParam();
    EXPECT_EQ(desk.click(c.x, c.y), c.response);
    EXPECT_EQ(desk.steps.stage(), c.response == Response::Right ? Stage::Divide : Stage::Start);
    EXPECT_EQ(desk.paper.frames.empty(), c.response == Response::Right);
}

INSTANTIATE_TEST_SUITE_P(Clicks, StartingClickTest,
                         testing::Values(ClickCase{96, 0, Response::Right},
                                         ClickCase{103.9, 12, Response::Right},
                                         ClickCase{88, 5, Response::Wrong},  // above the 3
                                         ClickCase{104, 5, Response::Wrong}, // above the 5
                                         ClickCase{112, 5, Response::Wrong},
                                         ClickCase{87.9, 5, Response::Ignored}, // left of them
                                         ClickCase{112.1, 5, Response::Ignored},
                                         ClickCase{96, 12.1, Response::Ignored}, // below
                                         ClickCase{40, 30, Response::Ignored}),
                         [](const testing::TestParamInfo<ClickCase> &info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST(StartingClickTest, AWrongClickKeepsWaitingAndTheRightOneStillStarts) {
    Desk desk(365, 5);
    EXPECT_EQ(desk.click(90, 5), Response::Wrong);
    EXPECT_EQ(desk.click(106, 5), Response::Wrong);
    EXPECT_EQ(desk.clickStart(), Response::Right);
    EXPECT_EQ(desk.click(96, 5), Response::Ignored); // once started, clicks are not judged
    // The prompt is gone, a "?" stands where the first quotient digit goes.
    EXPECT_FALSE(desk.paper.textAt(23, 8).has_value());
    const auto question = desk.paper.texts.find({95, 2});
    ASSERT_NE(question, desk.paper.texts.end());
    EXPECT_EQ(question->second.text, "?");
}

TEST(StartingClickTest, SolutionHelpBeforeTheClickStartsTheWork) {
    Desk desk(365, 5);
    desk.helpOn();
    EXPECT_EQ(desk.steps.stage(), Stage::Divide);
    EXPECT_EQ(desk.steps.awaited().digit, 7);
    EXPECT_EQ(desk.click(96, 5), Response::Ignored);
}

// --- 365 / 5 with Solution Help, word for word ------------------------------------------------

TEST(DivisionHelpTest, ThreeSixtyFiveByFiveShowsEveryHintLine) {
    Desk desk(365, 5);
    desk.helpOn();
    EXPECT_EQ(desk.paper.hintLines(), (Lines{"Step 1", "-Divide", " 36/5=7", "Press 7"}));
    EXPECT_EQ(desk.paper.textAt(23, 8)->color, palette::LightCyan);
    EXPECT_EQ(desk.paper.textAt(29, 8)->color, palette::White);
    EXPECT_EQ(desk.paper.textAt(22, 9)->color, palette::White);
    EXPECT_EQ(desk.paper.textAt(23, 10)->color, palette::LightCyan);
    // The divisor and the partial dividend 36 are lit while the child divides.
    EXPECT_EQ(desk.paper.medium.at({88, dividendY}).color, palette::White);
    EXPECT_EQ(desk.paper.medium.at({96, dividendY}).color, palette::White);
    EXPECT_EQ(desk.paper.medium.at({104, dividendY}).color, digitColor);

    struct KeyStep {
        char key;
        Lines hints;
    };
    const std::vector<KeyStep> script = {
        {'7', {"Step 2", "-Multiply", " 7x5=35", "Press 5"}},
        // one-digit divisor: the carry 3 is the product's leading digit, typed without C
        {'5', {"Step 2", "-Multiply", " 7x5=35", "Press 5", "Press 3"}},
        {'3', {"Step 3-", "Subtract", " 6-5=1", "Press 1"}},
        {'1', {"Step 4-", "Digit Down"}},
        {'D', {"Step 1", "-Divide", " 15/5=3", "Press 3"}},
        {'3', {"Step 2", "-Multiply", " 3x5=15", "Press 5"}},
        {'5', {"Step 2", "-Multiply", " 3x5=15", "Press 5", "Press 1"}},
        // 15 - 15 leaves 0: nothing to type, and no digit left to bring down
        {'1', {}},
    };
    for (const KeyStep &s : script) {
        ASSERT_EQ(desk.press(s.key), Response::Right) << s.key;
        EXPECT_EQ(desk.paper.hintLines(), s.hints) << "after " << s.key;
    }
    EXPECT_EQ(desk.steps.stage(), Stage::Finished);
    const Paper &paper = desk.paper;
    EXPECT_EQ(paper.row(quotientY), "73");
    EXPECT_EQ(paper.numberEndingAt(96, 36), 35);  // 7 x 5 under the 36
    EXPECT_EQ(paper.row(60), "15");               // difference 1 and the 5 brought down
    EXPECT_EQ(paper.numberEndingAt(104, 72), 15); // 3 x 5
    EXPECT_EQ(paper.row(96), "");                 // the difference 0 is not written
    EXPECT_EQ(paper.rules.size(), 2u);
    EXPECT_TRUE(paper.boxes.empty());
    EXPECT_FALSE(paper.arrow.has_value());
    // Everything drawn in the problem's colour again.
    for (const auto &[at, digit] : paper.medium)
        EXPECT_EQ(digit.color, digitColor) << at.first << "," << at.second;
}

TEST(DivisionHelpTest, TheArrowStandsUnderTheDigitToBringDown) {
    Desk desk(365, 5);
    desk.helpOn();
    desk.workUntil(Stage::BringDown);
    ASSERT_TRUE(desk.paper.arrow.has_value());
    EXPECT_EQ(*desk.paper.arrow, (division::testing::Point{102, 38})); // under the 5 at x 104
    EXPECT_EQ(desk.press('d'), Response::Right);
    EXPECT_FALSE(desk.paper.arrow.has_value());
    EXPECT_EQ(desk.paper.medium.at({104, 60}).value, 5);
}

TEST(DivisionHelpTest, TheMultiplyStepShowsCarriesAddedAndLightsItsDigits) {
    Desk desk(1005, 13); // 7 x 13: 7 x 3 = 21, carry 2, 7 x 1 + 2 = 9
    desk.helpOn();
    ASSERT_EQ(desk.press('7'), Response::Right);
    EXPECT_EQ(desk.paper.hintLines(), (Lines{"Step 2", "-Multiply", " 7x3=21", "Press 1"}));
    EXPECT_EQ(desk.paper.medium.at({64, dividendY}).color, palette::White); // the 3
    EXPECT_EQ(desk.paper.medium.at({56, dividendY}).color, digitColor);     // the 1
    EXPECT_EQ(desk.paper.medium.at({96, quotientY}).color, palette::White); // the 7
    ASSERT_EQ(desk.press('1'), Response::Right);
    EXPECT_EQ(desk.steps.stage(), Stage::MultiplyCarry);
    EXPECT_EQ(desk.paper.textAt(23, 11)->text, "Carry");
    EXPECT_EQ(desk.paper.textAt(23, 11)->color, palette::Yellow);
    ASSERT_EQ(desk.press('c'), Response::Right);
    // The carry stands small above the 1 of 13; the next line adds it.
    EXPECT_EQ(desk.paper.small.at({56, 16}).value, 2);
    EXPECT_EQ(desk.paper.hintLines(), (Lines{"Step 2", "-Multiply", " 7x1+2=9", "Press 9"}));
    EXPECT_EQ(desk.paper.medium.at({56, dividendY}).color, palette::White);
    EXPECT_EQ(desk.paper.medium.at({64, dividendY}).color, digitColor);
    ASSERT_EQ(desk.press('9'), Response::Right);
    // On to the subtraction: the carries go, the divisor and quotient are back in colour.
    EXPECT_TRUE(desk.paper.small.empty());
    EXPECT_EQ(desk.paper.medium.at({56, dividendY}).color, digitColor);
    EXPECT_EQ(desk.paper.medium.at({96, quotientY}).color, digitColor);
    EXPECT_EQ(desk.steps.stage(), Stage::Borrow);
}

// --- borrowing ------------------------------------------------------------------------------

// A tiny mark stands one text row above the digit it rewrites, 2 right of it, and the digit is
// struck out through its upper part.
void expectRewritten(const Desk &desk, int digitX, int digitY, int value) {
    const auto mark = desk.paper.tiny.find({digitX + 2, digitY - 8});
    ASSERT_NE(mark, desk.paper.tiny.end()) << "no tiny mark over x " << digitX;
    EXPECT_EQ(mark->second.value, value) << "over x " << digitX;
    EXPECT_TRUE(desk.paper.strikes.count({digitX, digitY + 7})) << "not struck at x " << digitX;
}

TEST(DivisionBorrowTest, OneThousandBySevenBorrowsFromTheOne) {
    Desk desk(1000, 7);
    ASSERT_EQ(desk.clickStart(), Response::Right);
    desk.workUntil(Stage::Borrow);
    EXPECT_TRUE(desk.paper.tiny.empty());
    ASSERT_EQ(desk.press('B'), Response::Right);
    // 10 - 7: a tiny 10 over the 0 (x 88) and a tiny 0 over the 1 (x 80), both struck out.
    EXPECT_EQ(desk.paper.tiny.size(), 2u);
    EXPECT_EQ(desk.paper.strikes.size(), 2u);
    expectRewritten(desk, 88, dividendY, 10);
    expectRewritten(desk, 80, dividendY, 0);
    EXPECT_EQ(desk.steps.awaited().digit, 3);
    desk.workToEnd();
    EXPECT_EQ(desk.paper.row(quotientY), "1426"); // 142 R 6
}

TEST(DivisionBorrowTest, TenOhFiveByThirteenBorrowsThroughTheZero) {
    Desk desk(1005, 13);
    ASSERT_EQ(desk.clickStart(), Response::Right);
    desk.workUntil(Stage::Borrow);
    EXPECT_EQ(desk.press('x'), Response::Reminder);
    EXPECT_EQ(desk.paper.textAt(23, 9)->text, "Borrow");
    EXPECT_EQ(desk.paper.textAt(23, 9)->color, palette::LightGreen);
    ASSERT_EQ(desk.press('b'), Response::Right);
    EXPECT_FALSE(desk.paper.textAt(23, 9).has_value()); // the reminder is cleared
    // 100 - 91: a tiny 10 over the units 0, a tiny 9 over the tens 0, a tiny 0 over the 1.
    EXPECT_EQ(desk.paper.tiny.size(), 3u);
    expectRewritten(desk, 96, dividendY, 10);
    expectRewritten(desk, 88, dividendY, 9);
    expectRewritten(desk, 80, dividendY, 0);
    EXPECT_EQ(desk.steps.awaited().kind, StepKind::Digit);
    EXPECT_EQ(desk.steps.awaited().digit, 9);
    ASSERT_EQ(desk.press('9'), Response::Right);
    // Only the 9 is typed: the tens 9 - 9 leave nothing.
    EXPECT_EQ(desk.steps.stage(), Stage::BringDown);
    EXPECT_EQ(desk.paper.row(60), "9");
    desk.workToEnd();
    EXPECT_EQ(desk.paper.row(quotientY), "774"); // 77 R 4
    EXPECT_EQ(desk.paper.medium.at({120, quotientY}).value, 4);
}

TEST(DivisionBorrowTest, SolutionHelpAfterTheBorrowShowsTheBorrowedPlace) {
    Desk desk(1005, 13);
    ASSERT_EQ(desk.clickStart(), Response::Right);
    desk.workUntil(Stage::Borrow);
    // Help in the borrow stage before B shows nothing at all.
    const int drawn = desk.paper.calls;
    desk.steps.showStep(true);
    EXPECT_EQ(desk.paper.calls, drawn);
    desk.steps.showStep(false);
    ASSERT_EQ(desk.press('B'), Response::Right);
    desk.helpOn();
    EXPECT_EQ(desk.paper.hintLines(), (Lines{"Step 3-", "Subtract", " 10-1=9", "Press 9"}));
    EXPECT_EQ(desk.steps.awaited().kind, StepKind::Digit); // no second B
    EXPECT_EQ(desk.steps.awaited().digit, 9);
    // The box around the place: its marks, its minuend digit and its product digit.
    EXPECT_EQ(desk.paper.boxes, (std::set<division::testing::Point>{{94, 15}}));
    EXPECT_EQ(desk.paper.tiny.size(), 3u); // the marks are not written twice
    ASSERT_EQ(desk.press('9'), Response::Right);
    EXPECT_TRUE(desk.paper.boxes.empty());
}

TEST(DivisionBorrowTest, ABorrowFromAPlaceRewrittenBeforeWritesOverItsMark) {
    // 210 / 96: 210 - 192 borrows for the units (tens 1 -> 0), then for the tens (0 -> 10,
    // hundreds 2 -> 1).
    Desk desk(210, 96);
    ASSERT_EQ(desk.clickStart(), Response::Right);
    desk.workToEnd();
    expectRewritten(desk, 104, dividendY, 10);
    expectRewritten(desk, 96, dividendY, 10);
    expectRewritten(desk, 88, dividendY, 1);
    EXPECT_EQ(desk.paper.numberEndingAt(104, 60), 18);
}

// --- zero quotient digits and remainders ------------------------------------------------------

TEST(DivisionZeroDigitTest, FourOhEightByFourGoesStraightToDigitDown) {
    Desk desk(408, 4);
    ASSERT_EQ(desk.clickStart(), Response::Right);
    EXPECT_EQ(desk.steps.qColumn(), 12);
    for (const char key : {'1', '4'})
        ASSERT_EQ(desk.press(key), Response::Right);
    // 4 - 4 leaves 0: not typed, D is awaited at once.
    EXPECT_EQ(desk.steps.stage(), Stage::BringDown);
    ASSERT_EQ(desk.press('D'), Response::Right);
    EXPECT_EQ(desk.paper.row(60), "0");
    ASSERT_EQ(desk.press('0'), Response::Right);
    // The quotient digit 0: no multiplication, no subtraction.
    EXPECT_EQ(desk.steps.stage(), Stage::BringDown);
    EXPECT_EQ(desk.steps.awaited().letter, 'D');
    EXPECT_EQ(desk.paper.rules.size(), 1u);
    ASSERT_EQ(desk.press('D'), Response::Right);
    EXPECT_EQ(desk.paper.row(60), "08"); // the 8 comes down beside the 0, in the same row
    EXPECT_EQ(desk.paper.numberEndingAt(104, 60), 8);
    EXPECT_EQ(desk.steps.awaited().digit, 2);
    desk.workToEnd();
    EXPECT_EQ(desk.paper.row(quotientY), "102");
    EXPECT_EQ(desk.paper.numberEndingAt(104, 72), 8);   // 2 x 4 under the 8
    EXPECT_FALSE(desk.paper.textAt(15, 1).has_value()); // no remainder asked
}

TEST(DivisionRemainderTest, ThreeBySevenIsZeroRemainderThree) {
    Desk desk(3, 7);
    EXPECT_EQ(desk.click(105, 3), Response::Right); // above the 3
    ASSERT_EQ(desk.press('0'), Response::Right);
    EXPECT_EQ(desk.steps.stage(), Stage::Remainder);
    // A digit while R is awaited: the reminder, not judged.
    EXPECT_EQ(desk.press('3'), Response::Reminder);
    EXPECT_EQ(desk.paper.textAt(23, 8)->text, "Remainder");
    EXPECT_EQ(desk.paper.textAt(23, 8)->color, palette::LightRed);
    EXPECT_EQ(desk.steps.stage(), Stage::Remainder);
    EXPECT_EQ(desk.steps.awaited().letter, 'R');
    ASSERT_EQ(desk.press('r'), Response::Right);
    EXPECT_FALSE(desk.paper.textAt(23, 8).has_value());
    EXPECT_EQ(desk.paper.textAt(15, 1)->text, "R");
    EXPECT_EQ(desk.press('4'), Response::Wrong);
    ASSERT_EQ(desk.press('3'), Response::Right);
    EXPECT_EQ(desk.steps.stage(), Stage::Finished);
    EXPECT_EQ(desk.paper.row(quotientY), "03"); // quotient 0, remainder 3 after the R
    EXPECT_EQ(desk.paper.medium.at({120, quotientY}).value, 3);
}

TEST(DivisionRemainderTest, RemaindersOffFinishesWithoutAskingForR) {
    Desk desk(division::makeProblem(367, 5), false);
    ASSERT_EQ(desk.clickStart(), Response::Right);
    desk.workToEnd();
    EXPECT_EQ(desk.steps.stage(), Stage::Finished);
    EXPECT_EQ(desk.paper.row(quotientY), "73");
    EXPECT_EQ(desk.paper.numberEndingAt(104, 96), 2); // the 2 left over stands in the work only
    EXPECT_FALSE(desk.paper.textAt(15, 1).has_value());
}

TEST(DivisionRemainderTest, WithHelpTheRemainderIsLitInTheWork) {
    Desk desk(1005, 13);
    desk.helpOn();
    desk.workUntil(Stage::Remainder);
    EXPECT_EQ(desk.paper.hintLines(), (Lines{"Remainder"}));
    ASSERT_EQ(desk.press('R'), Response::Right);
    EXPECT_EQ(desk.paper.hintLines(), (Lines{"Remainder", "Press 4"}));
    EXPECT_EQ(desk.paper.medium.at({104, 96}).color, palette::White);
    ASSERT_EQ(desk.press('4'), Response::Right);
    EXPECT_EQ(desk.paper.medium.at({104, 96}).color, digitColor);
    EXPECT_EQ(desk.steps.stage(), Stage::Finished);
}

// --- the judge --------------------------------------------------------------------------------

struct ReminderCase {
    std::int32_t dividend, divisor;
    Stage stage;
    int col, row;
    const char *word;
    int color;
    char letter;
};

class ReminderTest : public testing::TestWithParam<ReminderCase> {};

// Any other key in place of the awaited letter prints its reminder and changes nothing; the
// letter in either case goes on and, with help off, takes the reminder away.
TEST_P(ReminderTest, OtherKeysGetTheReminderAndTheLetterTakesItAway) {
    const ReminderCase &c = GetParam();
    Desk desk(c.dividend, c.divisor);
    ASSERT_EQ(desk.clickStart(), Response::Right);
    desk.workUntil(c.stage);
    ASSERT_EQ(desk.steps.stage(), c.stage);
    for (const int key : std::vector<int>{'5', 'x', 'C', 'B', 'D', 'R', 8}) {
        if (key == c.letter || key == c.letter + 32) continue;
        EXPECT_EQ(desk.press(key), Response::Reminder) << key;
    }
    const auto reminder = desk.paper.textAt(c.col, c.row);
    ASSERT_TRUE(reminder.has_value());
    EXPECT_EQ(reminder->text, c.word);
    EXPECT_EQ(reminder->color, c.color);
    EXPECT_EQ(desk.steps.stage(), c.stage);
    EXPECT_EQ(desk.press(c.letter + 32), Response::Right);
    EXPECT_FALSE(desk.paper.textAt(c.col, c.row).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Letters, ReminderTest,
    testing::Values(
        ReminderCase{1005, 13, Stage::MultiplyCarry, 23, 11, "Carry", palette::Yellow, 'C'},
        ReminderCase{1005, 13, Stage::Borrow, 23, 9, "Borrow", palette::LightGreen, 'B'},
        ReminderCase{365, 5, Stage::BringDown, 23, 9, "Digit Down", palette::LightMagenta, 'D'},
        ReminderCase{3, 7, Stage::Remainder, 23, 8, "Remainder", palette::LightRed, 'R'}),
    [](const testing::TestParamInfo<ReminderCase> &info) {
        return std::string(1, info.param.letter);
    });

TEST(DivisionJudgeTest, DigitStepsTakeOnlyTheRightDigit) {
    Desk desk(365, 5);
    ASSERT_EQ(desk.clickStart(), Response::Right);
    for (const int key : std::vector<int>{8, 'C', 'd', ' ', 13}) {
        const int drawn = desk.paper.calls;
        EXPECT_EQ(desk.press(key), Response::Ignored) << key; // Backspace and letters too
        EXPECT_EQ(desk.paper.calls, drawn);
    }
    EXPECT_EQ(desk.press('6'), Response::Wrong);
    EXPECT_EQ(desk.steps.stage(), Stage::Divide);
    EXPECT_EQ(desk.paper.row(quotientY), "");
    EXPECT_EQ(desk.press('7'), Response::Right);
    EXPECT_EQ(desk.paper.medium.at({96, quotientY}).value, 7);
    desk.workToEnd();
    EXPECT_EQ(desk.press('1'), Response::Ignored);
}

// --- the scripted child over thousands of problems --------------------------------------------

enum class HelpWhen { Never, BeforeTheClick, Midway };

// The child clicks the right place (unless help starts the work) and then presses exactly the
// expected keys, letters in either case; help may come at a random moment.
void workAsChild(Desk &desk, HelpWhen when, std::mt19937 &rng, const std::string &label) {
    if (when == HelpWhen::BeforeTheClick)
        desk.helpOn();
    else
        ASSERT_EQ(desk.clickStart(), Response::Right) << label;
    const int helpAt = std::uniform_int_distribution<int>(0, 30)(rng);
    for (int key = 0; desk.steps.active(); ++key) {
        ASSERT_LT(key, 400) << label;
        if (when == HelpWhen::Midway && key == helpAt) desk.helpOn();
        int k = desk.expectedKey();
        if (k >= 'A' && k <= 'Z' && (rng() & 1)) k += 'a' - 'A';
        ASSERT_EQ(desk.press(k), Response::Right) << label << " key " << key;
    }
    EXPECT_EQ(desk.steps.stage(), Stage::Finished) << label;
}

TEST(DivisionPropertyTest, AScriptedChildWorksTypedAndGeneratedProblemsCorrectly) {
    std::mt19937 rng(20261222);
    ScriptedRandom source;
    const Random random = [&source] { return source(); };
    int worked = 0;
    for (int i = 0; i < 4000; ++i) {
        const HelpWhen when = static_cast<HelpWhen>(i % 3);
        Problem problem;
        bool remainders = false;
        std::string label;
        if (i % 2 == 0) {
            const int dividendDigits = std::uniform_int_distribution<int>(1, 8)(rng);
            const int divisorDigits = std::uniform_int_distribution<int>(1, 4)(rng);
            std::string dividend, divisor;
            for (int d = 0; d < dividendDigits; ++d)
                dividend += static_cast<char>('0' + rng() % 10);
            for (int d = 0; d < divisorDigits; ++d)
                divisor += static_cast<char>('0' + rng() % 10);
            const auto typed = division::typedProblem(dividend, divisor);
            if (!std::holds_alternative<division::TypedProblem>(typed)) continue;
            problem = std::get<division::TypedProblem>(typed).problem;
            remainders = std::get<division::TypedProblem>(typed).remainders;
            label = "typed " + dividend + " / " + divisor;
        } else {
            remainders = (i / 2) % 2 == 1;
            problem = division::generateProblem(1 + (i / 4) % 4, remainders, random);
            label = "generated " + std::to_string(problem.dividend) + " / " +
                    std::to_string(problem.divisor);
        }
        Desk desk(problem, remainders);
        workAsChild(desk, when, rng, label);
        division::testing::checkWorkedDivision(desk.paper, problem, remainders, label);
        if (testing::Test::HasFailure()) return;
        ++worked;
    }
    EXPECT_GT(worked, 3000);
}

} // namespace
