// SPDX-License-Identifier: GPL-3.0-or-later
// The column work of the subtraction: the borrow row each borrow fills and the order the walk
// asks for it, against pencil-and-paper borrowing done on a row of digits.
#include "tutors/subtraction_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

using subtraction::Columns;
using subtraction::Problem;
using subtraction::Step;

namespace {

// What a child typing exactly the expected digits is asked for.
struct Worked {
    std::vector<std::pair<int, int>> borrowDigits; // (borrow-row cell, digit) in asked order
    std::vector<int> difference;                   // difference digits, units first
    std::vector<int> borrowColumns;                // columns that borrowed
    // Stays false when the step guard runs out, so a walk that never ends fails a check instead of
    // hanging the test.
    bool finished = false;
};

// Plays the child by following step() alone. analyse() runs before every move, also between the
// cells of one borrow, so the record comes out right only if a repeated analysis leaves the work
// in hand untouched.
Worked workAsChild(const Problem &problem) {
    Columns columns(problem);
    Worked worked;
    for (int guard = 0; guard < 1000 && columns.step() != Step::Finished; ++guard) {
        columns.analyse();
        switch (columns.step()) {
        case Step::Difference:
            // The digit is read before advanceColumn(), which moves on to the next column on the
            // left.
            worked.difference.push_back(columns.expected());
            columns.advanceColumn();
            break;
        case Step::BorrowLetter:
            worked.borrowColumns.push_back(columns.column());
            columns.giveBorrowLetter();
            break;
        case Step::BorrowDigit:
            // A cell with nothing to write is passed without a record: in 321 - 29 the tens
            // already hold a rewritten 1 when they borrow, so only their "1" at cell 17 is noted.
            if (columns.walkCellPending())
                worked.borrowDigits.emplace_back(columns.currentWalkCell(), columns.expected());
            columns.advanceWalk();
            break;
        case Step::Finished:
            break;
        }
    }
    worked.finished = columns.step() == Step::Finished;
    return worked;
}

// Borrowing as on paper: the top number as a row of digits; a column whose digit is too small
// takes one from the nearest non-zero digit on its left, every 0 passed becomes 9.
Worked workOnPaper(const Problem &problem) {
    // Indexed by column, with 1 for the units; slot 0 stays unused.
    std::array<int, 8> top{};
    std::array<int, 8> bottom{};
    std::array<bool, 8> rewritten{};
    for (int c = 1; c <= 6; ++c) {
        top[c] = digitOf(problem.topValue, c);
        bottom[c] = digitOf(problem.bottomValue, c);
    }
    const std::int32_t difference = problem.topValue - problem.bottomValue;
    // There are as many columns to work as the difference has digits: 1000 - 999 is done in the
    // units alone, and 5 - 5 still has one column for its 0. The columns left out hold equal
    // digits by then and need no borrow.
    const int columns = static_cast<int>(std::to_string(difference).size());
    Worked worked;
    for (int c = 1; c <= columns; ++c) {
        if (top[c] < bottom[c]) {
            worked.borrowColumns.push_back(c);
            std::vector<std::pair<int, int>> asked;
            int j = c + 1;
            // The search ends inside the number because the top value is at least the bottom one,
            // so a column that is too small has a non-zero digit somewhere on its left. For 100 -
            // 1 the tens turn into 9 and the hundreds drop from 1 to 0.
            while (top[j] == 0) {
                top[j] = 9;
                rewritten[j] = true;
                asked.emplace_back(subtraction::columnCell(j) + 2, 9);
                ++j;
            }
            top[j] -= 1;
            rewritten[j] = true;
            asked.emplace_back(subtraction::columnCell(j) + 2, top[j]);
            asked.emplace_back(subtraction::columnCell(c) + 1, 1);
            // A digit rewritten by an earlier borrow already stands in the row and is not asked
            // again. In 52 - 7 the units are untouched, so their 2 is copied next to the "1".
            if (!rewritten[c]) asked.emplace_back(subtraction::columnCell(c) + 2, top[c]);
            std::sort(asked.begin(), asked.end()); // the walk goes left to right
            worked.borrowDigits.insert(worked.borrowDigits.end(), asked.begin(), asked.end());
            // Added only after the cells are noted: the row shows the 2 of 52 beside a separate
            // "1", while the subtraction needs 12.
            top[c] += 10;
        }
        worked.difference.push_back(top[c] - bottom[c]);
    }
    worked.finished = true;
    return worked;
}

std::string describe(const Problem &p) {
    return p.topText + " - " + p.bottomText;
}

void expectSameWork(const Problem &problem) {
    const Worked child = workAsChild(problem);
    const Worked paper = workOnPaper(problem);
    ASSERT_TRUE(child.finished) << describe(problem);
    EXPECT_EQ(child.borrowColumns, paper.borrowColumns) << describe(problem);
    EXPECT_EQ(child.borrowDigits, paper.borrowDigits) << describe(problem);
    ASSERT_EQ(child.difference, paper.difference) << describe(problem);
    std::string typed;
    for (auto it = child.difference.rbegin(); it != child.difference.rend(); ++it)
        typed += static_cast<char>('0' + *it);
    // Plain arithmetic is the third witness, so a mistake shared by both workings would still
    // show. The digits were gathered units first, hence the reversed loop above.
    EXPECT_EQ(typed, std::to_string(problem.topValue - problem.bottomValue)) << describe(problem);
}

struct WalkCase {
    const char *top;
    const char *bottom;
    std::vector<std::pair<int, int>> borrowDigits;
    std::vector<int> difference;
};

class ColumnWalkTest : public testing::TestWithParam<WalkCase> {};

TEST_P(ColumnWalkTest, AsksTheBorrowRowFromTheLeftAndThenTheDifference) {
    const WalkCase &c = GetParam();
    // Both strings must hold a digit, or the optional is empty and must not be dereferenced.
    const Worked worked = workAsChild(*subtraction::typedProblem(c.top, c.bottom));
    EXPECT_EQ(worked.borrowDigits, c.borrowDigits);
    EXPECT_EQ(worked.difference, c.difference);
}

// Cells: units 20 ("1") and 21 (digit), tens 17 and 18, hundreds 14 and 15, thousands 11 and 12.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ColumnWalkTest,
    testing::Values(WalkCase{"52", "7", {{18, 4}, {20, 1}, {21, 2}}, {5, 4}},
                    WalkCase{"100", "1", {{15, 0}, {18, 9}, {20, 1}, {21, 0}}, {9, 9}},
                    // the tens, already rewritten as 1, get only their "1"
                    WalkCase{"321", "29", {{18, 1}, {20, 1}, {21, 1}, {15, 2}, {17, 1}}, {2, 9, 2}},
                    WalkCase{"5", "5", {}, {0}},
                    WalkCase{"7", "52", {{18, 4}, {20, 1}, {21, 2}}, {5, 4}},
                    WalkCase{"98", "37", {}, {1, 6}},
                    WalkCase{"1000", "999", {{12, 0}, {15, 9}, {18, 9}, {20, 1}, {21, 0}}, {1}}),
    [](const testing::TestParamInfo<WalkCase> &info) {
        // GoogleTest wants unique names of letters, digits and underscores, so the cases here must
        // be plain digit strings and no pair may appear twice.
        return std::string("Top") + info.param.top + "Bottom" + info.param.bottom;
    });

TEST(Columns, AnalysisOfTheFirstBorrow) {
    Columns columns(*subtraction::typedProblem("100", "1"));
    EXPECT_EQ(columns.diffDigits(), 2);
    columns.analyse();
    EXPECT_EQ(columns.step(), Step::BorrowLetter);
    EXPECT_EQ(columns.topDigit(), 0);
    EXPECT_EQ(columns.bottomDigit(), 1);
    EXPECT_EQ(columns.borrowed(), 1);
    // The ten lent to the units is gone from 100, leaving 9 tens and 0 units; borrowed() reports
    // the lent 1 separately.
    EXPECT_EQ(columns.topValue(), 90);
    EXPECT_TRUE(columns.rewritten(2));
    EXPECT_TRUE(columns.rewritten(3));
    EXPECT_FALSE(columns.rewritten(1));
    EXPECT_EQ(columns.expected(), -1); // nothing to type before B
    columns.giveBorrowLetter();
    EXPECT_EQ(columns.step(), Step::BorrowDigit);
    EXPECT_EQ(columns.walkColumn(), 1);
    EXPECT_EQ(columns.walkPart(), 1);
}

// 152 - 7 = 145 has three columns: the 7 stands under the units, and the flag must hold for the
// tens and still for the hundreds.
TEST(Columns, NoBottomDigitStaysOnceReached) {
    Columns columns(*subtraction::typedProblem("152", "7"));
    std::vector<bool> seen;
    while (columns.step() != Step::Finished) {
        columns.analyse();
        if (columns.step() == Step::BorrowLetter) columns.giveBorrowLetter();
        while (columns.step() == Step::BorrowDigit)
            columns.advanceWalk();
        seen.push_back(columns.noBottomDigit());
        columns.advanceColumn();
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
}

TEST(Columns, AnalysisKeepsACompletedBorrow) {
    Columns columns(*subtraction::typedProblem("52", "7"));
    columns.analyse();
    columns.giveBorrowLetter();
    // advanceWalk() returns true on the move that completes the borrow, so the empty body is
    // enough.
    while (!columns.advanceWalk()) {
    }
    EXPECT_EQ(columns.step(), Step::Difference);
    EXPECT_TRUE(columns.borrowDone(1));
    const std::int32_t top = columns.topValue();
    columns.analyse(); // asked again, e.g. when Solution Help is switched on
    EXPECT_EQ(columns.step(), Step::Difference);
    EXPECT_EQ(columns.topValue(), top);
    EXPECT_EQ(columns.expected(), 5);
}

TEST(ColumnsProperty, TypedProblemsOfEveryWidthWorkLikePaper) {
    // The fixed seed gives the same problems on every run, so a failure can be repeated.
    std::mt19937 engine(77u);
    for (int i = 0; i < 3000; ++i) {
        const int topWidth = 1 + static_cast<int>(engine() % 6);
        const int bottomWidth = 1 + static_cast<int>(engine() % 6);
        std::string a, b;
        for (int k = 0; k < topWidth; ++k)
            a += static_cast<char>('0' + engine() % 10);
        for (int k = 0; k < bottomWidth; ++k)
            b += static_cast<char>('0' + engine() % 10);
        expectSameWork(*subtraction::typedProblem(a, b));
        // A fatal assertion in expectSameWork() leaves only that helper; this check is what stops
        // the loop at the first bad problem.
        if (testing::Test::HasFailure()) return;
    }
}

TEST(ColumnsProperty, GeneratedProblemsWorkLikePaperAndNeverBorrowWithoutBorrowing) {
    std::mt19937 engine(99u);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const Random random = [&] { return uniform(engine); };
    for (int digits = 1; digits <= 6; ++digits) {
        for (const bool borrowing : {false, true}) {
            for (int i = 0; i < 500; ++i) {
                const Problem problem = subtraction::generateProblem(digits, borrowing, random);
                expectSameWork(problem);
                if (!borrowing) {
                    // The comparison with paper would also pass if both sides borrowed, so the
                    // absence of borrows needs its own check.
                    EXPECT_TRUE(workAsChild(problem).borrowColumns.empty());
                }
                if (testing::Test::HasFailure()) return;
            }
        }
    }
}

} // namespace
