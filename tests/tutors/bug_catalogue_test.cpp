// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of systematic mistakes: each procedure's predictions on small problems worked by
// hand, the practice problems exercising their bug, and the child's hint texts.
#include "tutors/bug_catalogue.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

using namespace bugs;

namespace {

// A prediction as "kind column key" ("digit 2 7": at the sum digit of the tens, 7), read in walk
// order, so that a case reads like the worked problem.
std::string describe(const Bug &bug, const Operands &operands) {
    const std::vector<WalkStep> walk = walkOf(bug.operation, operands);
    std::string text;
    for (const Prediction &p : bug.predict(operands, walk)) {
        const WalkStep &s = walk[static_cast<std::size_t>(p.step)];
        const char *kind = s.kind == StepKind::Digit    ? "digit"
                           : s.kind == StepKind::Carry  ? "carry"
                           : s.kind == StepKind::Borrow ? "borrow"
                           : s.kind == StepKind::Letter ? "letter"
                                                        : "down";
        if (!text.empty()) text += ", ";
        text += std::string(kind) + " " + std::to_string(s.column) + " " + p.key;
    }
    return text;
}

struct Case {
    const char *bug;
    Operands operands;
    const char *predicted;
};

class Predictions : public testing::TestWithParam<Case> {};

TEST_P(Predictions, AreWhatAChildWithTheMistakeTypes) {
    const Case &c = GetParam();
    const Bug *bug = bugById(c.bug);
    ASSERT_NE(bug, nullptr) << c.bug;
    EXPECT_EQ(describe(*bug, c.operands), c.predicted) << c.bug;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, Predictions,
    testing::Values(
        // 47 + 38: 15 in the units, 8 in the tens with the carry.
        Case{"add-carry-forgotten", {47, 38}, "letter 1 7, digit 2 7"},
        Case{"add-carry-written", {47, 38}, "digit 1 1, letter 1 7, digit 2 7"},
        Case{"add-carry-wrong-column", {47, 38}, "digit 2 7"},
        // 185 + 237 = 422: both columns carry; the carry of the units lands in the hundreds.
        Case{"add-carry-wrong-column", {185, 237}, "digit 2 1"},
        Case{"add-carry-wrong-column", {175, 247}, "digit 2 1"},
        Case{"add-carry-wrong-column", {105, 207}, "digit 2 0, digit 3 4"},
        Case{"add-carry-forgotten", {105, 207}, "letter 1 0, digit 2 0"},
        Case{"add-carry-forgotten", {12, 34}, ""},
        // 53 - 27: the units borrow (7 - 3 = 4 for a child who takes the smaller from the larger).
        Case{"sub-smaller-from-larger", {53, 27}, "letter 1 4, digit 1 4"},
        // 52 - 27: 7 - 2 is 12 - 7: the difference does not tell.
        Case{"sub-smaller-from-larger", {52, 27}, "letter 1 5"},
        Case{"sub-smaller-from-larger", {57, 22}, ""},
        Case{"sub-borrow-no-decrement", {52, 27}, "borrow 2 5"},
        Case{"sub-borrow-skips-zero", {52, 27}, ""}, Case{"sub-borrow-stops-at-zero", {52, 27}, ""},
        // 1000 - 680: the tens borrow across the 0 of the hundreds from the 1.
        Case{"sub-smaller-from-larger", {1000, 680}, "letter 2 8, digit 2 8"},
        Case{"sub-borrow-no-decrement", {1000, 680}, "borrow 4 1, borrow 3 0"},
        Case{"sub-borrow-skips-zero", {1000, 680}, "borrow 3 0"},
        Case{"sub-borrow-stops-at-zero", {1000, 680}, "borrow 4 1, borrow 3 0"},
        Case{"sub-zero-minus-n-is-n", {1000, 680}, "letter 2 8, digit 2 8"},
        Case{"sub-zero-minus-n-is-zero", {1000, 680}, "letter 2 0, digit 2 0"},
        // 530 - 184: 0 - 4 in the units, then 2 - 8 in the tens (a top digit that is not 0).
        Case{"sub-zero-minus-n-is-n", {530, 184}, "letter 1 4, digit 1 4"},
        Case{"sub-smaller-from-larger", {530, 184}, "letter 1 4, digit 1 4, letter 2 6, digit 2 6"},
        // 5073 - 1298: the 7 lends to the units; the 0 of the hundreds then lends to the tens.
        Case{"sub-borrow-no-decrement", {5073, 1298}, "borrow 2 7, borrow 4 5, borrow 3 0"},
        Case{"sub-borrow-skips-zero", {5073, 1298}, "borrow 3 0"},
        Case{"sub-borrow-stops-at-zero", {5073, 1298}, "borrow 4 5, borrow 3 0"},
        // 786 - 354 needs no borrow: a child who borrows anyway has one less in the tens and
        // the hundreds.
        Case{"sub-borrow-unneeded", {786, 354}, "digit 2 2, digit 3 3"},
        Case{"sub-borrow-unneeded", {52, 7}, ""},
        // 47 x 3: 21, then 4 x 3 + 2 = 14.
        Case{"mul-carry-not-added", {47, 3}, "digit 2 2"},
        Case{"mul-carry-before", {47, 3}, "digit 2 8"},
        // 59 x 7: 63, then 5 x 7 + 6 = 41; without the carry 35, its carry 3.
        Case{"mul-carry-not-added", {59, 7}, "digit 2 5, carry 3 3"},
        // 68 x 7: without the carry 6 x 7 = 42 has the same carry as 47.
        Case{"mul-carry-not-added", {68, 7}, "digit 2 2"},
        // 12 x 12: rows 24 and 12 (one place left); unshifted the units add 4 + 2, the tens 2 + 1.
        Case{"mul-not-shifted", {12, 12}, "digit 1 6, digit 2 3, digit 3 0"},
        // 58 x 46: row 1 (x 6) carries 4 into the tens; row 2 (x 4) then adds it again.
        Case{"mul-row-carries-kept", {58, 46}, "digit 3 7"},
        Case{"mul-row-carries-kept", {58, 6}, ""},
        // 408 / 4 = 102: the 0 after bringing the 0 down.
        Case{"div-zero-left-out", {408, 4}, "digit 2 2"}, Case{"div-zero-left-out", {365, 5}, ""},
        // 365 / 5 = 73: 7 and 3 one too small.
        Case{"div-remainder-too-big", {365, 5}, "digit 2 6, digit 1 2"},
        Case{"div-bring-down-skipped", {365, 5}, "down 1 0"}));

// Nearly always: adding the carry first can give the same digit by chance (76 x 99).
TEST(Catalogue, PracticeProblemsGiveTheirBugAChanceToShow) {
    std::mt19937 engine(27);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const Random random = [&] { return uniform(engine); };
    constexpr int problems = 400;
    for (const Bug &bug : catalogue()) {
        int showing = 0;
        for (int i = 0; i < problems; ++i) {
            const Operands operands = bug.practice(random);
            EXPECT_FALSE(walkOf(bug.operation, operands).empty()) << bug.id;
            if (!predictionsOf(bug, operands).empty()) ++showing;
        }
        EXPECT_GE(showing, problems * 95 / 100) << bug.id;
    }
}

TEST(Catalogue, EveryBugHasItsWordsAndAShortEncouragingHint) {
    std::set<std::string_view> ids;
    for (const Bug &bug : catalogue()) {
        EXPECT_TRUE(ids.insert(bug.id).second) << bug.id;
        EXPECT_FALSE(bug.description.empty()) << bug.id;
        EXPECT_EQ(std::string(bug.description).find("bug"), std::string::npos) << bug.id;
        for (const std::string_view line : bug.hint) {
            EXPECT_FALSE(line.empty()) << bug.id;
            EXPECT_LE(static_cast<int>(line.size()), hintLineLength) << bug.id << ": " << line;
            EXPECT_EQ(std::string(line).find("bug"), std::string::npos) << bug.id;
            EXPECT_EQ(std::string(line).find("wrong"), std::string::npos) << bug.id;
        }
        EXPECT_EQ(bugById(bug.id), &bug);
    }
    // At least the mistakes the research names, in every operation.
    for (const char *id :
         {"add-carry-forgotten", "add-carry-written", "add-carry-wrong-column",
          "sub-smaller-from-larger", "sub-borrow-no-decrement", "sub-borrow-skips-zero",
          "sub-borrow-stops-at-zero", "sub-zero-minus-n-is-n", "sub-zero-minus-n-is-zero",
          "sub-borrow-unneeded", "mul-carry-not-added", "mul-carry-before", "mul-not-shifted",
          "mul-row-carries-kept", "div-zero-left-out", "div-remainder-too-big",
          "div-bring-down-skipped"})
        EXPECT_NE(bugById(id), nullptr) << id;
}

TEST(Walk, NumbersTheTutorsDoNotWorkMakeNoWalk) {
    EXPECT_TRUE(walkOf(Operation::Subtraction, {3, 5}).empty());
    EXPECT_TRUE(walkOf(Operation::Division, {5, 0}).empty());
    EXPECT_TRUE(walkOf(Operation::Division, {123456, 1}).empty()); // six quotient digits
    EXPECT_TRUE(walkOf(Operation::Addition, {5}).empty());
    EXPECT_TRUE(walkOf(Operation::Multiplication, {-3, 4}).empty());
}

} // namespace
