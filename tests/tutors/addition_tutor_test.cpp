// SPDX-License-Identifier: GPL-3.0-or-later
// The addition tutor's logic: scripted key sequences of the edge cases (what is expected, what
// is printed where, which sounds play), a scripted child over thousands of generated problems,
// and the computer's range table.
#include "glyphs/palette.h"
#include "platform/surface.h"
#include "tests/support/tutor_rig.h"
#include "tutors/addition_tutor.h"

#include <QString>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Rig = TutorRig<AdditionTutor>;

// A text expected at cell (col, row), moved up by lift, in a palette colour.
struct Hint {
    QString text;
    // Columns and rows count from 1 in cells of 8 units, so column 21, row 11 stands for x = 160,
    // y = 80.
    int col;
    int row;
    // Canvas units taken off y: row 12 with a lift of 4 is y = 8 * 11 - 4 = 84.
    int lift;
    int color;
};

// Compares the two lists entry by entry, so the order of printing counts as well as text, place
// and colour. Differences are added to why, and the result is whether why is empty; the caller
// must therefore pass an empty string in.
bool sameHints(const std::vector<PrintedText> &printed, const std::vector<Hint> &expected,
               std::string &why) {
    if (printed.size() != expected.size()) why = "count differs";
    // Runs to the end of the longer list, so that a missing or surplus text is reported against
    // "-" and not just as a wrong count.
    for (std::size_t i = 0; i < std::max(printed.size(), expected.size()); ++i) {
        // Both sides are compared as formatted strings. The printed x and y are doubles and the
        // expected ones whole numbers, but 160.0 is formatted as "160", so they agree when the
        // place is right.
        const QString got = i < printed.size() ? QStringLiteral("'%1'@(%2,%3)c%4")
                                                     .arg(printed[i].text)
                                                     .arg(printed[i].x)
                                                     .arg(printed[i].y)
                                                     .arg(printed[i].color)
                                               : QStringLiteral("-");
        const QString want = i < expected.size()
                                 ? QStringLiteral("'%1'@(%2,%3)c%4")
                                       .arg(expected[i].text)
                                       .arg(8 * (expected[i].col - 1))
                                       .arg(8 * (expected[i].row - 1) - expected[i].lift)
                                       .arg(expected[i].color)
                                 : QStringLiteral("-");
        if (got != want)
            why += " [" + std::to_string(i) + "] got " + got.toStdString() + " want " +
                   want.toStdString();
    }
    return why.empty();
}

constexpr int White = palette::White;
constexpr int Cyan = palette::LightCyan;
constexpr int Yellow = palette::Yellow;

// One key (or '?' for the Solution Help tool) and what it must lead to.
struct Step {
    char key;
    StepKind after;     // what the judge expects afterwards
    int expected;       // the expected digit afterwards (-1: not checked)
    // An empty string demands silence. A capital means the sound was played to its end: "U" is a
    // wrong digit's uh-oh, "dt" the ding and tada of the last right digit.
    std::string sounds; // sounds played by this key (the rig's alphabet)
    // The full list of what this key prints, in order; an empty list demands that it prints
    // nothing.
    std::vector<Hint> printed;
};

struct ScriptCase {
    const char *name;
    std::vector<QString> boxes; // the child's problem (mode 0)
    std::vector<Hint> atStart;  // printed when the problem starts
    // Checked in each case, unlike the expected digit of a step, which -1 leaves out.
    int expectedAtStart;
    std::vector<Step> steps;
    // Solving for a script that stops in the middle of its problem.
    TutorState end;
};

// The suite below is instantiated without a name function, so its tests are only numbered; this is
// how a failure tells which case it was.
std::ostream &operator<<(std::ostream &os, const ScriptCase &c) {
    return os << c.name;
}

class AdditionScript : public testing::TestWithParam<ScriptCase> {};

// Starts the case's problem on a fresh rig, then sends the keys one at a time. After each key it
// compares the kind of step, the expected digit, the sounds and the printed texts with the table.
// The checks in the loop are not fatal, so one wrong step still lets the later ones be reported.
TEST_P(AdditionScript, KeysPromptsHintsAndSounds) {
    const ScriptCase &c = GetParam();
    Rig rig;
    // Mode 0 takes the problem from the boxes, so it must be set before startProblem.
    rig.fake.settings.AddMode = 0;
    QStringList boxes;
    for (const QString &b : c.boxes)
        boxes << b;
    // startProblem returns the reason for a refusal, so an empty string means the problem has
    // started. Without one the steps would mean nothing, hence the ASSERT.
    ASSERT_TRUE(rig.tutor.startProblem(boxes).isEmpty());
    std::string why;
    EXPECT_TRUE(sameHints(rig.printedTexts(), c.atStart, why)) << "start:" << why;
    EXPECT_EQ(rig.tutor.expected().digit, c.expectedAtStart);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step &s = c.steps[i];
        // Both records are emptied before the key, so that what is compared afterwards comes from
        // this key alone.
        rig.clearDrawing();
        rig.fake.sound.clear();
        // '?' stands for the tool and is never sent as a key.
        if (s.key == '?')
            rig.tutor.solutionHelp();
        else
            rig.tutor.keyPressed(static_cast<unsigned char>(s.key));
        const std::string at = "step " + std::to_string(i) + " key '" + s.key + "'";
        EXPECT_EQ(rig.tutor.stepKind(), s.after) << at;
        // Letter steps and the finished state are given -1 in the tables, as no digit is awaited
        // there.
        if (s.expected >= 0) {
            EXPECT_EQ(rig.tutor.expected().digit, s.expected) << at;
        }
        EXPECT_EQ(rig.sounds(), s.sounds) << at;
        // sameHints only appends, so an old difference left here would fail all the later steps
        // too.
        why.clear();
        EXPECT_TRUE(sameHints(rig.printedTexts(), s.printed, why)) << at << why;
    }
    EXPECT_EQ(rig.tutor.state(), c.end);
}

// Short names that keep the tables below readable: an answer digit, the letter C, the carry digit,
// and no step at all once the problem is finished.
const StepKind Dig = StepKind::Digit;
const StepKind Let = StepKind::Letter;
const StepKind Car = StepKind::StepDigit;
const StepKind End = StepKind::None;

// The answer's prompt starts at column 21 and goes 3 cells left for each further digit: 21, 18,
// 15. Its row grows by 3 with each addend: 11 for two, 17 for four, 23 for six. The carry's prompt
// is at column 18, row 2 in these cases, since each carry here goes to the tens. With help on, the
// hints are printed before the new prompt, so "?" comes last in those lists. A wrong digit plays
// "U" and prints nothing, but a wrong key in the letter step is silent.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AdditionScript,
    testing::Values(
        // 9 + 9: 8, C, the carry 1 above the tens, the leading 1 again; then tada.
        ScriptCase{"NineAndNine",
                   {"9", "9"},
                   {{"?", 21, 11, 0, White}},
                   8,
                   {{'8', Let, -1, "d", {}},
                    {'C', Car, 1, "d", {{"?", 18, 2, 0, White}}},
                    {'1', Dig, 1, "d", {{" 1", 17, 2, 0, White}, {"?", 18, 11, 0, White}}},
                    {'1', End, -1, "dt", {}}},
                   TutorState::Finished},
        // The same with Solution Help from the start, then again in the final step.
        ScriptCase{
            "NineAndNineWithHelp",
            {"9", "9"},
            {{"?", 21, 11, 0, White}},
            8,
            {{'?',
              Dig,
              8,
              "",
              {{" 1's Column:", 23, 8, 0, Cyan},
               {" 9+9=18", 23, 10, 0, White},
               {"Press 8", 25, 12, 4, Cyan},
               {"?", 21, 11, 0, White}}},
             {'8', Let, -1, "d", {{"Carry", 25, 13, 4, Yellow}}},
             {'x', Let, -1, "", {{"Carry", 25, 13, 4, Yellow}}},
             {'c', Car, 1, "d", {{"Press 1", 25, 14, 4, Cyan}, {"?", 18, 2, 0, White}}},
             {'1',
              Dig,
              1,
              "d",
              {{" 1", 17, 2, 0, White}, {"Press 1", 25, 8, 0, Cyan}, {"?", 18, 11, 0, White}}},
             {'0', Dig, 1, "U", {}},
             {'1', End, -1, "dt", {}}},
            TutorState::Finished},
        // Six addends of 999999, help on: sums 54 and 59, carries of 5 typed exactly.
        ScriptCase{"SixTimes999999",
                   {"999999", "999999", "999999", "999999", "999999", "999999"},
                   {{"?", 21, 23, 0, White}},
                   4,
                   {{'?',
                     Dig,
                     4,
                     "",
                     {{" 1's Column:", 23, 8, 0, Cyan},
                      {" 9+9+9+9+9+9=54", 23, 10, 0, White},
                      {"Press 4", 25, 12, 4, Cyan},
                      {"?", 21, 23, 0, White}}},
                    {'4', Let, -1, "d", {{"Carry", 25, 13, 4, Yellow}}},
                    {'C', Car, 5, "d", {{"Press 5", 25, 14, 4, Cyan}, {"?", 18, 2, 0, White}}},
                    {'4', Car, 5, "U", {}},
                    {'5',
                     Dig,
                     9,
                     "d",
                     {{" 5", 17, 2, 0, White},
                      {" 10's Column:", 23, 8, 0, Cyan},
                      {" 5+9+9+9+9+9+9=59", 23, 10, 0, White},
                      {"Press 9", 25, 12, 4, Cyan},
                      {"?", 18, 23, 0, White}}}},
                   TutorState::Solving},
        // Boxes 2 and 5 filled: "123" goes first, "5" is padded; tens and hundreds leave the
        // 5 out, and a column of one addend prints no addition.
        ScriptCase{"SecondAndFifthBox",
                   {"", "5", "", "", "123", ""},
                   {{"?", 21, 11, 0, White}},
                   8,
                   {{'?',
                     Dig,
                     8,
                     "",
                     {{" 1's Column:", 23, 8, 0, Cyan},
                      {" 3+5=8", 23, 10, 0, White},
                      {"Press 8", 25, 12, 4, Cyan},
                      {"?", 21, 11, 0, White}}},
                    {'8',
                     Dig,
                     2,
                     "d",
                     {{" 10's Column:", 23, 8, 0, Cyan},
                      {"Press 2", 25, 12, 4, Cyan},
                      {"?", 18, 11, 0, White}}},
                    {'\b', Dig, 2, "U", {}},
                    {'2',
                     Dig,
                     1,
                     "d",
                     {{" 100's Column:", 23, 8, 0, Cyan},
                      {"Press 1", 25, 12, 4, Cyan},
                      {"?", 15, 11, 0, White}}},
                    {'1', End, -1, "dt", {}},
                    {'1', End, -1, "", {}}},
                   TutorState::Finished},
        // Blanks in shorter addends count 0 and leave those addends out of the help line; a
        // typed 0 of a short addend's own digits stays in.
        ScriptCase{"BlanksInShorterAddends",
                   {"1234", "56", "7", "30"},
                   {{"?", 21, 17, 0, White}},
                   7,
                   {{'?',
                     Dig,
                     7,
                     "",
                     {{" 1's Column:", 23, 8, 0, Cyan},
                      {" 4+6+7+0=17", 23, 10, 0, White},
                      {"Press 7", 25, 12, 4, Cyan},
                      {"?", 21, 17, 0, White}}},
                    {'7', Let, -1, "d", {{"Carry", 25, 13, 4, Yellow}}},
                    {'C', Car, 1, "d", {{"Press 1", 25, 14, 4, Cyan}, {"?", 18, 2, 0, White}}},
                    {'1',
                     Dig,
                     2,
                     "d",
                     {{" 1", 17, 2, 0, White},
                      {" 10's Column:", 23, 8, 0, Cyan},
                      {" 1+3+5+3=12", 23, 10, 0, White},
                      {"Press 2", 25, 12, 4, Cyan},
                      {"?", 18, 17, 0, White}}}},
                   TutorState::Solving},
        // A digit typed before C only shows the reminder, silently; so does the step tool's
        // letter in a digit step do nothing.
        ScriptCase{"DigitBeforeCarryLetter",
                   {"5", "7"},
                   {{"?", 21, 11, 0, White}},
                   2,
                   {{'C', Dig, 2, "", {}},
                    {'2', Let, -1, "d", {}},
                    {'1', Let, -1, "", {{"Carry", 25, 13, 4, Yellow}}},
                    {'\b', Let, -1, "", {{"Carry", 25, 13, 4, Yellow}}},
                    {'C', Car, 1, "d", {{"?", 18, 2, 0, White}}},
                    {'\b', Car, 1, "U", {}},
                    {'c', Car, 1, "", {}},
                    {'1', Dig, 1, "d", {{" 1", 17, 2, 0, White}, {"?", 18, 11, 0, White}}}},
                   TutorState::Solving}));

TEST(AdditionTutor, TooFewAddendsAreRefusedAndNothingStarts) {
    Rig rig;
    rig.fake.settings.AddMode = 0;
    // Values that the single number below could not give, so that finding them unchanged at the
    // end shows that a refused problem writes no settings.
    rig.fake.settings.AddCount = 4;
    rig.fake.settings.AddDigits = 5;
    // One filled box is not enough, just as none is; both get the same message.
    EXPECT_EQ(rig.tutor.startProblem({"", "", "42", "", "", ""}),
              QStringLiteral("Not enough non-blank addends."));
    EXPECT_EQ(rig.tutor.startProblem({"", "", "", "", "", ""}),
              QStringLiteral("Not enough non-blank addends."));
    EXPECT_EQ(rig.tutor.state(), TutorState::Entry);
    EXPECT_FALSE(rig.tutor.problemActive());
    EXPECT_TRUE(rig.drawnDigits().empty());
    EXPECT_TRUE(rig.fake.sound.played.empty());
    EXPECT_EQ(rig.fake.settings.AddCount, 4);
    EXPECT_EQ(rig.fake.settings.AddDigits, 5);
}

TEST(AdditionTutor, TypedProblemSetsCountAndWidthAndSwapsTheWidestFirst) {
    Rig rig;
    rig.fake.settings.AddMode = 0;
    ASSERT_TRUE(rig.tutor.startProblem({"", "5", "", "", "123", ""}).isEmpty());
    // A typed problem overwrites these settings with its own size: two filled boxes, the widest of
    // three digits.
    EXPECT_EQ(rig.fake.settings.AddCount, 2);
    EXPECT_EQ(rig.fake.settings.AddDigits, 3);
    // "5" came first in the boxes, but the wider "123" takes the top place and "5" is padded to
    // its width.
    EXPECT_EQ(rig.tutor.addends(), (std::vector<QString>{"123", "  5"}));
    // The blanks of "  5" are not drawn: 3 + 1 digits.
    EXPECT_EQ(rig.drawnDigits().size(), 4u);
}

TEST(AdditionTutor, LeadingZerosStayAndAreDrawn) {
    Rig rig;
    rig.fake.settings.AddMode = 0;
    ASSERT_TRUE(rig.tutor.startProblem({"007", "12"}).isEmpty());
    EXPECT_EQ(rig.tutor.addends(), (std::vector<QString>{"007", " 12"}));
    // Three digits of "007" and two of " 12"; the zeros are drawn, the padding blank is not.
    // Fatal, because the next lines read the first entry.
    ASSERT_EQ(rig.drawnDigits().size(), 5u);
    EXPECT_EQ(rig.drawnDigits()[0].digit, 0);
    // 8 * 13 + 4 = 108, which is two places of 24 units left of 156, where the last test of this
    // file finds the ones digit of the answer.
    EXPECT_EQ(rig.drawnDigits()[0].left, 8 * (22 - 9) + 4);
}

TEST(AdditionTutor, KeysOnTheOptionScreenAndAfterTheFinishDoNothing) {
    Rig rig;
    // No problem has been started on this rig, so these keys arrive in the Entry state.
    for (int key : {int{'5'}, int{'C'}, int{'c'}, keyBackspace, int{' '}})
        rig.tutor.keyPressed(key);
    rig.tutor.solutionHelp();
    EXPECT_TRUE(rig.fake.sound.played.empty());
    EXPECT_TRUE(rig.printedTexts().empty());
    EXPECT_EQ(rig.tutor.state(), TutorState::Entry);

    rig.fake.settings.AddMode = 0;
    ASSERT_TRUE(rig.tutor.startProblem({"1", "2"}).isEmpty());
    // 1 + 2 = 3 has one column and no carry, so a single key finishes it.
    rig.tutor.keyPressed('3');
    ASSERT_EQ(rig.tutor.state(), TutorState::Finished);
    // Forgets the digits drawn and the sounds of finishing, so that the checks below see only what
    // the late keys do.
    rig.clearDrawing();
    rig.fake.sound.clear();
    for (int key : {int{'3'}, int{'0'}, int{'C'}, keyBackspace})
        rig.tutor.keyPressed(key);
    rig.tutor.solutionHelp();
    EXPECT_TRUE(rig.fake.sound.played.empty());
    EXPECT_TRUE(rig.printedTexts().empty());
    EXPECT_TRUE(rig.drawnDigits().empty());
    EXPECT_FALSE(rig.tutor.solutionHelpEnabled());
}

TEST(AdditionTutor, StopAndNextProblemByMode) {
    Rig rig;
    // In mode 1 the computer makes the problem, so the list of boxes can be empty.
    rig.fake.settings.AddMode = 1;
    ASSERT_TRUE(rig.tutor.startProblem({}).isEmpty());
    EXPECT_EQ(rig.tutor.state(), TutorState::Solving);
    EXPECT_TRUE(rig.tutor.solutionHelpEnabled());
    rig.tutor.resetForEntry();
    EXPECT_EQ(rig.tutor.state(), TutorState::Entry);
    EXPECT_FALSE(rig.tutor.problemActive());
    // The work area and the hint panel are black again; the separator is not touched.
    rig.tutor.drawSeparator();
    // The first point lies in the work area, the second on the separator line just drawn.
    EXPECT_EQ(rig.surface->pixel(100, 100), palette::color(palette::Black));
    EXPECT_EQ(rig.surface->pixel(180, 50), palette::color(palette::Yellow));

    rig.tutor.nextProblem(); // mode 1: a new problem at once
    EXPECT_EQ(rig.tutor.state(), TutorState::Solving);
    // The mode is changed while a problem is running, and nextProblem must go by the new value.
    rig.fake.settings.AddMode = 0;
    rig.tutor.nextProblem(); // mode 0: back to the boxes
    EXPECT_EQ(rig.tutor.state(), TutorState::Entry);
}

TEST(AdditionTutor, DigitColourComesFromThePaletteByTheFirstRandomNumber) {
    // Palette indices in the order in which rising random numbers choose them.
    const std::array<int, 5> palette = {10, 11, 13, 14, 12};
    for (int i = 0; i < 5; ++i) {
        // The numbers are 0.1, 0.3, 0.5, 0.7 and 0.9, the middles of five equal parts, so rounding
        // can't move a choice to its neighbour. The script holds only this one number; later draws
        // come from the generator.
        Rig rig({(i + 0.5) / 5.0});
        rig.fake.settings.AddMode = 0;
        ASSERT_TRUE(rig.tutor.startProblem({"1", "2"}).isEmpty());
        EXPECT_EQ(rig.tutor.digitColor(), palette[static_cast<std::size_t>(i)]);
        // The digits of both addends must share the chosen colour.
        for (const DrawnDigit &d : rig.drawnDigits())
            EXPECT_EQ(d.color, palette[static_cast<std::size_t>(i)]);
    }
}

// The computer's numbers for each digit count: the range table, and the first number always of
// the full width.
struct RangeCase {
    int digits;
    int lowest;
    int highest;
};

class AdditionRanges : public testing::TestWithParam<RangeCase> {};

// Checks one row of the table in three ways: the range itself, its two ends reached by scripted
// random numbers, and 300 generated problems that must stay inside it and come near both ends.
TEST_P(AdditionRanges, ComputerProblemsKeepToTheTable) {
    const RangeCase c = GetParam();
    EXPECT_EQ(addition::addendRange(c.digits).lowest, c.lowest);
    EXPECT_EQ(addition::addendRange(c.digits).highest, c.highest);
    // The extremes of the random numbers give the ends of the range; a short first number is
    // drawn again.
    {
        // The first 0.0 chooses the colour and the second gives the lowest number. With three
        // digits that is 0, too short for the first addend, so 0.999999 is drawn and gives 999;
        // the last 0.0 then makes the second addend 0. With one digit 0 is already of full width,
        // so it stays first and 0.999999 makes the second addend 9.
        Rig rig({0.0, 0.0, 0.999999, 0.0});
        rig.fake.settings.AddMode = 1;
        // By the third addend the script can have run out, so that number may come from the
        // generator and is not checked.
        rig.fake.settings.AddCount = 3;
        rig.fake.settings.AddDigits = static_cast<std::int16_t>(c.digits);
        ASSERT_TRUE(rig.tutor.startProblem({}).isEmpty());
        const std::vector<QString> a = rig.tutor.addends();
        EXPECT_EQ(a[0].trimmed().toInt(), c.digits == 1 ? 0 : c.highest);
        EXPECT_EQ(a[1].trimmed().toInt(), c.digits == 1 ? c.highest : c.lowest);
    }
    std::map<int, int> seenWidths;
    // Each starts at the opposite end, so that the first number seen replaces it.
    int smallest = c.highest, largest = c.lowest;
    for (int seed = 0; seed < 300; ++seed) {
        Rig rig;
        // A new rig's generator has a fixed seed; without this line all 300 problems would be the
        // same.
        rig.random->generator.seed(static_cast<unsigned>(seed));
        rig.fake.settings.AddMode = 1;
        rig.fake.settings.AddCount = 6;
        rig.fake.settings.AddDigits = static_cast<std::int16_t>(c.digits);
        ASSERT_TRUE(rig.tutor.startProblem({}).isEmpty());
        const std::vector<QString> a = rig.tutor.addends();
        ASSERT_EQ(a.size(), 6u);
        // The first addend must have all its digits. Trimming takes off the padding, which would
        // otherwise hide a short number.
        EXPECT_EQ(a[0].trimmed().size(), c.digits) << a[0].toStdString();
        for (const QString &addend : a) {
            // Before trimming, each addend has the full width, filled up with blanks.
            ASSERT_EQ(addend.size(), c.digits);
            const int v = addend.trimmed().toInt();
            EXPECT_GE(v, c.lowest);
            EXPECT_LE(v, c.highest);
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
            ++seenWidths[static_cast<int>(addend.trimmed().size())];
        }
    }
    EXPECT_GT(seenWidths[c.digits], 0);
    // The smallest number must lie in about the lowest tenth of the range and the largest in the
    // highest. For three digits that means below 100 and above 899. For one digit the division
    // gives 0, so exactly 0 and 9 must turn up among the 1800 numbers.
    EXPECT_LT(smallest, c.lowest + (c.highest - c.lowest) / 10 + 1);
    EXPECT_GT(largest, c.highest - (c.highest - c.lowest) / 10 - 1);
}

// From four digits on the lowest number rises too, so a later addend is at most two digits shorter
// than the first: 10 among four digits, 1000 among six.
INSTANTIATE_TEST_SUITE_P(Table, AdditionRanges,
                         testing::Values(RangeCase{1, 0, 9}, RangeCase{2, 0, 99},
                                         RangeCase{3, 0, 999}, RangeCase{4, 10, 9999},
                                         RangeCase{5, 100, 99999}, RangeCase{6, 1000, 999999}));

// A child who types exactly what is expected finishes every problem with the true sum in the
// answer row; any wrong key on the way leaves the step as it was.
TEST(AdditionTutor, ScriptedChildFinishesEveryGeneratedProblemWithTheTrueSum) {
    // The wrong keys have an engine of their own, so choosing them doesn't use up the tutor's
    // random numbers.
    std::mt19937 wrongKeys(99);
    int problems = 0;
    for (int count = 2; count <= 6; ++count)
        for (int digits = 1; digits <= 6; ++digits)
            for (int round = 0; round < 100; ++round) {
                Rig rig;
                // The seed follows from the loop counters, so a failing problem can be made again:
                // 3 addends, 4 digits and round 7 give 3047.
                rig.random->generator.seed(
                    static_cast<unsigned>(1000 * count + 10 * digits + round));
                rig.fake.settings.AddMode = 1;
                rig.fake.settings.AddCount = static_cast<std::int16_t>(count);
                rig.fake.settings.AddDigits = static_cast<std::int16_t>(digits);
                ASSERT_TRUE(rig.tutor.startProblem({}).isEmpty());
                // Every third problem is worked with help on, which must change neither the steps
                // nor the answer.
                if (round % 3 == 0) rig.tutor.solutionHelp();
                long long sum = 0;
                for (const QString &a : rig.tutor.addends())
                    sum += a.trimmed().toLongLong();
                // The top of the digits in the answer row, used below to tell them from those of
                // the addends and the carries.
                const double answerTop = 8.0 * rig.tutor.answerRow() + 2;
                int keys = 0;
                // The limit of 100 keys ends the loop if the tutor stops moving on; the check for
                // Finished after it then fails, and the test doesn't hang.
                while (rig.tutor.state() == TutorState::Solving && keys < 100) {
                    // The step is noted before the wrong key, to be compared with what the tutor
                    // says after it.
                    const StepKind kind = rig.tutor.stepKind();
                    const int expected = rig.tutor.expected().digit;
                    const int column = rig.tutor.columns()->column();
                    const std::size_t drawn = rig.drawnDigits().size();
                    // A wrong key first: another digit, Backspace, or a letter that is not C.
                    const int wrongs[] = {
                        keyDigit0 + (expected + 1 + static_cast<int>(wrongKeys() % 9)) % 10,
                        keyBackspace, 'x'};
                    // The wrong digit is 1 to 9 above the expected one, modulo 10, so it can't be
                    // the right one: for 7 it is 8, 9 or 0 to 6. In a letter step the choice is
                    // Backspace or 'x'; in a digit step it is the wrong digit or Backspace.
                    const int wrong = kind == StepKind::Letter ? wrongs[1 + wrongKeys() % 2]
                                                               : wrongs[wrongKeys() % 2];
                    rig.tutor.keyPressed(wrong);
                    ASSERT_EQ(rig.tutor.stepKind(), kind);
                    ASSERT_EQ(rig.tutor.expected().digit, expected);
                    ASSERT_EQ(rig.tutor.columns()->column(), column);
                    // A wrong key must not leave a digit on the canvas either.
                    ASSERT_EQ(rig.drawnDigits().size(), drawn);
                    // The right key for the step noted above, which the wrong key has just been
                    // shown to leave in place.
                    rig.tutor.keyPressed(kind == StepKind::Letter ? 'C' : keyDigit0 + expected);
                    ++keys;
                }
                ASSERT_EQ(rig.tutor.state(), TutorState::Finished);
                std::vector<DrawnDigit> answer;
                for (const DrawnDigit &d : rig.drawnDigits())
                    if (d.top == answerTop) answer.push_back(d);
                // The answer is written from the ones leftwards, so the digits come in the reverse
                // of reading order and are sorted by their left edge.
                std::sort(answer.begin(), answer.end(),
                          [](const DrawnDigit &a, const DrawnDigit &b) { return a.left < b.left; });
                long long shown = 0;
                for (std::size_t i = 0; i < answer.size(); ++i) {
                    // Reads the row as a number: for the digits 1 and 8, first 1, then 1 * 10 + 8
                    // = 18.
                    shown = shown * 10 + answer[i].digit;
                    if (i > 0) {
                        // Neighbouring digits are 24 units apart; a digit left out in the middle
                        // would show as a gap of 48.
                        ASSERT_EQ(answer[i].left - answer[i - 1].left, 24);
                    }
                }
                ASSERT_EQ(shown, sum);
                // The last digit must stand in the ones column, so that the answer lines up
                // however long it is.
                ASSERT_EQ(answer.back().left, 156);
                // The tada is played once for a problem, even with all the wrong keys on the way.
                ASSERT_EQ(rig.fake.sound.count(rig.tutor.sounds().tada), 1);
                ++problems;
            }
    // 5 addend counts * 6 widths * 100 rounds. A failed ASSERT above leaves the whole test at
    // once, so this line is reached only when all the problems were solved.
    EXPECT_EQ(problems, 3000);
}

} // namespace
