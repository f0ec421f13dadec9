// SPDX-License-Identifier: GPL-3.0-or-later
// The column work of the long multiplication: what a child is asked to type, in which order and
// where it goes, against the product worked out by plain arithmetic.
#include "tutors/multiplication_columns.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using multiplication::Advance;
using multiplication::Columns;
using multiplication::Phase;
using multiplication::Problem;
using multiplication::Step;

namespace {

// A child typing exactly what is asked: the keys ('C' for the letter), and every big digit
// with the place it was written at.
struct Worked {
    std::string keys;
    std::map<std::pair<int, int>, int> bigDigits;      // (x, y) -> digit
    std::map<std::pair<int, int>, int> productCarries; // small carries, (x, y); each row anew
    std::vector<int> sumCarries;                       // written by C, by column (index 0 unused)
    bool finished = false;
    bool placeWrittenTwice = false;
};

// Plays the session through to its end and leaves columns in the final state, which callers go on
// to query. The place of each digit is read before accept(), because accept() moves the cursor and
// the expected digit on.
Worked workAsChild(Columns &columns) {
    Worked worked;
    // emplace() refuses a place that is already taken, so the first digit stays in the map and the
    // flag keeps the fact that a second one was written there.
    const auto write = [&](int x, int y, int digit) {
        if (!worked.bigDigits.emplace(std::make_pair(x, y), digit).second)
            worked.placeWrittenTwice = true;
    };
    // The guard turns a step that never advances into finished == false instead of a hang. The
    // longest key sequence in the table below, 99999 x 99999, takes 88 keys.
    for (int guard = 0; guard < 1000 && columns.step() != Step::Finished; ++guard) {
        const int expected = columns.expected();
        switch (columns.step()) {
        case Step::CarryLetter:
        case Step::SumCarry:
            worked.keys += 'C';
            columns.giveLetter();
            // This continues the for loop, not just the switch: a letter has no digit to record
            // and must not reach accept().
            continue;
        case Step::CarryDigit:
            // Plain assignment, unlike write(): the carries of every row go above the same top
            // digits, so a later row may replace an earlier one's.
            worked.productCarries[{columns.carryX() + 1, multiplication::productCarryY}] = expected;
            break;
        case Step::ProductDigit:
        case Step::LeadingCarry:
        case Step::SumDigit:
            write(columns.cursor().x, columns.cursor().y, expected);
            break;
        case Step::Finished:
            break;
        }
        worked.keys += static_cast<char>('0' + expected);
        columns.accept();
    }
    worked.finished = columns.step() == Step::Finished;
    // Starts at 0 so that the index in sumCarries equals the column number.
    for (int c = 0; c <= columns.problem().sumCols(); ++c)
        worked.sumCarries.push_back(columns.writtenSumCarry(c));
    return worked;
}

// The number the big digits on line y spell, read left to right (digits must stand 12 apart).
std::int64_t numberOnLine(const Worked &worked, int y, bool *gapless) {
    std::int64_t value = 0;
    // -1 means that no digit has been met yet, so the first one is exempt from the spacing check.
    int lastX = -1;
    // The map is ordered by x first, so the digits of one line come from left to right: 1, 4, 1 at
    // 116, 128, 140 build 1, 14, 141. An empty line gives 0 just as a zero row does; only
    // unitsXOnLine() tells them apart. gapless is only ever cleared, so one flag can serve several
    // lines.
    for (const auto &[place, digit] : worked.bigDigits) {
        if (place.second != y) continue;
        if (lastX >= 0 && place.first != lastX + multiplication::placeWidth) *gapless = false;
        lastX = place.first;
        value = value * 10 + digit;
    }
    return value;
}

// The right edge of line y: where its units digit stands.
int unitsXOnLine(const Worked &worked, int y) {
    // The last match wins, which is the rightmost because the map is ordered by x; -1 is left for
    // an empty line.
    int x = -1;
    for (const auto &[place, digit] : worked.bigDigits)
        if (place.second == y) x = place.first;
    return x;
}

// One problem with the exact keys it takes, rows first and then the sum. The rows are listed from
// the multiplier's units digit upwards and without their shift: 123 x 405 has 492 as its third
// row, not 49200.
struct KeysCase {
    const char *name;
    const char *multiplicand;
    const char *multiplier;
    const char *keys;
    std::vector<std::int64_t> rows;
};

class MultiplicationKeysTest : public testing::TestWithParam<KeysCase> {};

TEST_P(MultiplicationKeysTest, AsksForTheRowsAndThenTheSum) {
    const KeysCase &c = GetParam();
    // The result of typedProblem() is dereferenced unchecked, so each case has to be a pair it
    // accepts.
    Columns columns(*multiplication::typedProblem(c.multiplicand, c.multiplier));
    const Worked worked = workAsChild(columns);
    ASSERT_TRUE(worked.finished);
    EXPECT_EQ(worked.keys, c.keys);
    std::vector<std::int64_t> rows;
    for (int r = 1; r <= columns.problem().bottomDigits; ++r)
        rows.push_back(columns.rowValue(r));
    EXPECT_EQ(rows, c.rows);
}

// The key strings are split into one literal per row and one for the sum; the compiler joins them.
// For 99 x 19 the sum reads 1, then 9 + 9 = 18 as 8C, then 8 + 9 + 1 = 18 as 8C, then the lone
// carry 1. The case names become part of the test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MultiplicationKeysTest,
    testing::Values(
        // the row's last carry goes straight in, without C
        KeysCase{"FortySevenTimesThree", "47", "3", "1C241", {141}},
        // the 0 of the multiplier gives the row 0; the sum's empty leftmost column is passed by
        KeysCase{"ZeroRow",
                 "123",
                 "405",
                 "5C11C16"
                 "0"
                 "2C194"
                 "51894",
                 {615, 0, 492}},
        KeysCase{"SkippedColumn",
                 "12",
                 "12",
                 "42"
                 "21"
                 "441",
                 {24, 12}},
        KeysCase{"AllTenColumns",
                 "99999",
                 "99999",
                 "1C89C89C89C898"
                 "1C89C89C89C898"
                 "1C89C89C89C898"
                 "1C89C89C89C898"
                 "1C89C89C89C898"
                 "10C0C0C0C8C9C9C9C9",
                 {899991, 899991, 899991, 899991, 899991}},
        // the leftmost column holds no digit but receives a carry
        KeysCase{"CarryIntoEmptyColumn",
                 "99",
                 "19",
                 "1C898"
                 "99"
                 "18C8C1",
                 {891, 99}},
        KeysCase{"ZeroMultiplier", "5", "0", "0", {0}},
        KeysCase{"TwoZeroRows",
                 "100",
                 "100",
                 "0"
                 "0"
                 "001"
                 "00001",
                 {0, 0, 100}},
        KeysCase{"LeadingZerosTyped", "007", "6", "24", {42}}),
    [](const testing::TestParamInfo<KeysCase> &info) { return std::string(info.param.name); });

TEST(MultiplicationColumns, FortySevenTimesThreeStepByStep) {
    Columns columns(*multiplication::typedProblem("47", "3"));
    EXPECT_EQ(columns.phase(), Phase::Products);
    EXPECT_EQ(columns.step(), Step::ProductDigit);
    EXPECT_EQ(columns.productText(), " 3 x 7 = 21");
    EXPECT_EQ(Columns::pressText(columns.expected()), "Press 1");
    EXPECT_EQ(columns.cursor().x, 140);
    EXPECT_EQ(columns.cursor().y, 52);

    EXPECT_EQ(columns.accept(), Advance::Carry);
    EXPECT_EQ(columns.step(), Step::CarryLetter);
    // -1 stands for "no digit wanted", both while C is awaited and after the finish, so step() is
    // needed to tell the two apart.
    EXPECT_EQ(columns.expected(), -1);
    EXPECT_EQ(columns.pendingCarry(), 2);
    EXPECT_EQ(columns.accept(), Advance::Carry); // no digit before C
    EXPECT_EQ(columns.step(), Step::CarryLetter);
    columns.giveLetter();
    EXPECT_EQ(columns.step(), Step::CarryDigit);
    EXPECT_EQ(columns.expected(), 2);
    EXPECT_EQ(columns.carryX(), 128); // above the 4

    EXPECT_EQ(columns.accept(), Advance::NextDigit);
    EXPECT_EQ(columns.productText(), " 3 x 4 + 2 = 14");
    EXPECT_EQ(columns.expected(), 4);
    EXPECT_EQ(columns.cursor().x, 128);

    // The same Advance::Carry as after the 21, but 4 was the last top digit, so the 1 of 14 has no
    // digit to stand above and goes into the row. Only step() shows the difference.
    EXPECT_EQ(columns.accept(), Advance::Carry);
    EXPECT_EQ(columns.step(), Step::LeadingCarry);
    EXPECT_EQ(columns.expected(), 1);
    EXPECT_EQ(columns.cursor().x, 116); // one place further left, in the row
    columns.giveLetter();               // C means nothing here
    EXPECT_EQ(columns.step(), Step::LeadingCarry);

    // A multiplier of one digit has no rows to add, so the work ends here without a sum phase.
    EXPECT_EQ(columns.accept(), Advance::Finished);
    EXPECT_EQ(columns.step(), Step::Finished);
    EXPECT_EQ(columns.rowValue(1), 141);
    EXPECT_EQ(columns.expected(), -1);
}

TEST(MultiplicationColumns, ZeroRowIsASingleDigitAtTheUnitsPlace) {
    Columns columns(*multiplication::typedProblem("123", "405"));
    // Stops at the start of row 2, which workAsChild() could not do. The cast to void gives both
    // branches of the conditional the same type, since accept() returns an Advance.
    while (columns.row() == 1)
        columns.step() == Step::CarryLetter ? columns.giveLetter() : void(columns.accept());
    EXPECT_EQ(columns.bottomDigit(), 0);
    EXPECT_EQ(columns.expected(), 0);
    EXPECT_EQ(columns.cursor().x, 128); // under the tens of the operands
    EXPECT_EQ(columns.cursor().y, 68);
    EXPECT_EQ(columns.accept(), Advance::NextRow);
    EXPECT_EQ(columns.row(), 3);
    // The second index counts places from the left, with one place more than the top number has
    // digits for a leading carry; 4 is therefore the units place of a row of 123.
    EXPECT_EQ(columns.subproduct(2, 4), 0);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(columns.subproduct(2, p), multiplication::noDigit) << p;
}

TEST(MultiplicationColumns, RowWithoutLastCarryLeavesItsLeadingPlaceBlank) {
    Columns columns(*multiplication::typedProblem("12", "12"));
    // Only the state left in columns matters here, so the returned record is dropped.
    workAsChild(columns);
    EXPECT_EQ(columns.subproduct(1, 1), multiplication::noDigit);
    EXPECT_EQ(columns.subproduct(2, 1), multiplication::noDigit);
    EXPECT_TRUE(columns.columnDigits(4).empty());
    // From top to bottom: the tens digit of 24 and, shifted by one place, the units digit of 12.
    EXPECT_EQ(columns.columnDigits(2), (std::vector<int>{2, 2}));
}

TEST(MultiplicationColumns, SumLinesOfAllTenColumns) {
    Columns columns(*multiplication::typedProblem("99999", "99999"));
    while (columns.phase() == Phase::Products)
        columns.step() == Step::CarryLetter ? columns.giveLetter() : void(columns.accept());
    EXPECT_EQ(columns.step(), Step::SumDigit);
    std::vector<std::string> lines;
    std::vector<int> cursorsX;
    // The line and the cursor are taken before accept() moves to the next column. The C steps are
    // passed over because they belong to a column already noted.
    while (columns.step() != Step::Finished) {
        if (columns.step() == Step::SumCarry) {
            columns.giveLetter();
            continue;
        }
        lines.push_back(columns.sumText());
        cursorsX.push_back(columns.cursor().x);
        columns.accept();
    }
    // Each row is 899991, shifted one place further than the last. A carry leads its line: column
    // 2 adds 9 and 1 to 10, so column 3 starts with 1. The units column holds a single digit and
    // has nothing to add, hence the empty first line.
    EXPECT_EQ(lines, (std::vector<std::string>{"", "9+1=10", "1+9+9+1=20", "2+9+9+9+1=30",
                                               "3+9+9+9+9+1=40", "4+8+9+9+9+9=48", "4+8+9+9+9=39",
                                               "3+8+9+9=29", "2+8+9=19", "1+8=9"}));
    EXPECT_EQ(cursorsX.front(), 140);
    // The tenth column lies nine places left of the units: 140 - 9 * 12 = 32.
    EXPECT_EQ(cursorsX.back(), 32);
    EXPECT_EQ(columns.sumCol(), 11);
    EXPECT_EQ(columns.writtenSumCarry(2), 0);
    // Column 5 adds up to 40, so 4 is carried into column 6.
    EXPECT_EQ(columns.writtenSumCarry(6), 4);
    EXPECT_EQ(columns.writtenSumCarry(10), 1);
}

TEST(MultiplicationColumns, ColumnWithOnlyACarryHasNoSumLine) {
    Columns columns(*multiplication::typedProblem("99", "19"));
    // Waiting for the digit step as well as for column 4 makes sure that the C for column 3's
    // carry has been given.
    while (columns.sumCol() < 4 || columns.step() != Step::SumDigit)
        columns.step() == Step::CarryLetter || columns.step() == Step::SumCarry
            ? columns.giveLetter()
            : void(columns.accept());
    EXPECT_TRUE(columns.columnDigits(4).empty());
    EXPECT_EQ(columns.carryIn(), 1);
    EXPECT_EQ(columns.expected(), 1);
    EXPECT_EQ(columns.sumText(), "");
}

// The ASSERT macros leave only this function, so a caller that loops has to check
// HasFatalFailure() to stop.
void expectWorksLikeArithmetic(const Problem &problem) {
    const std::string what = std::to_string(problem.top) + " x " + std::to_string(problem.bottom);
    Columns columns(problem);
    const Worked worked = workAsChild(columns);
    ASSERT_TRUE(worked.finished) << what;
    ASSERT_FALSE(worked.placeWrittenTwice) << what;
    bool gapless = true;
    for (int r = 1; r <= problem.bottomDigits; ++r) {
        const std::int64_t row =
            std::int64_t{problem.top} * multiplication::digitOf(problem.bottom, r);
        const int y = multiplication::rowY(r);
        ASSERT_EQ(numberOnLine(worked, y, &gapless), row) << what << ", row " << r;
        // The digits as placed on the canvas and the value the class reports are checked
        // separately against the same product.
        ASSERT_EQ(columns.rowValue(r), row) << what << ", row " << r;
        // each row ends one place further left than the one above
        ASSERT_EQ(unitsXOnLine(worked, y), multiplication::placeX(r)) << what << ", row " << r;
    }
    // With a single row the row itself is the product, and no sum line is written.
    if (problem.bottomDigits > 1) {
        const int y = multiplication::sumY(problem.bottomDigits);
        ASSERT_EQ(numberOnLine(worked, y, &gapless), problem.product()) << what;
        ASSERT_EQ(unitsXOnLine(worked, y), multiplication::placeX(1)) << what;
        // the carries C wrote are those of adding the rows: the carry into column c is what the
        // rows' parts below column c add up to, in whole 10^(c - 1)
        std::int64_t place = 1;
        // For 99 x 19 and c = 3, place is 100 and the shifted rows are 891 and 990: 91 + 90 = 181,
        // so 1 is carried into column 3. The rows need 64 bits, as 899991 shifted by four places
        // exceeds 32.
        for (int c = 2; c <= problem.sumCols(); ++c) {
            place *= 10;
            std::int64_t low = 0;
            for (int r = 1; r <= problem.bottomDigits; ++r) {
                std::int64_t row =
                    std::int64_t{problem.top} * multiplication::digitOf(problem.bottom, r);
                for (int i = 1; i < r; ++i)
                    row *= 10;
                low += row % place;
            }
            ASSERT_EQ(worked.sumCarries[static_cast<std::size_t>(c)], low / place)
                << what << ", column " << c;
        }
    }
    ASSERT_TRUE(gapless) << what;
    // every product carry stands above a top digit other than the units
    for (const auto &[place, digit] : worked.productCarries) {
        // A carry of 0 is never asked for, and the largest product, 9 x 9 + 8 = 89, carries 8.
        ASSERT_GE(digit, 1) << what;
        ASSERT_LE(digit, 8) << what;
        // Undoes placeX() and the offset of 1 to find the top digit below the carry: (141 - 129) /
        // 12 + 1 = 2, the tens. The division rounds, so the last check converts k back to catch an
        // x between two places.
        const int k = (multiplication::unitsX + 1 - place.first) / multiplication::placeWidth + 1;
        ASSERT_GE(k, 2) << what;
        ASSERT_LE(k, problem.topDigits) << what;
        ASSERT_EQ(place.first, multiplication::placeX(k) + 1) << what;
    }
}

TEST(MultiplicationColumnsProperty, TypedProblemsOfEverySizeWorkLikeArithmetic) {
    // A fixed seed repeats the same problems on every run. Digits are drawn freely, so leading
    // zeros and all-zero numbers occur too.
    std::mt19937 engine(4711u);
    for (int i = 0; i < 3000; ++i) {
        std::string a, b;
        const int aWidth = 1 + static_cast<int>(engine() % 5);
        const int bWidth = 1 + static_cast<int>(engine() % 5);
        for (int k = 0; k < aWidth; ++k)
            a += static_cast<char>('0' + engine() % 10);
        for (int k = 0; k < bWidth; ++k)
            b += static_cast<char>('0' + engine() % 10);
        expectWorksLikeArithmetic(*multiplication::typedProblem(a, b));
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST(MultiplicationColumnsProperty, GeneratedProblemsOfEverySizeWorkLikeArithmetic) {
    std::mt19937 engine(1357u);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // The lambda holds engine and uniform by reference, so successive problems continue one random
    // sequence instead of repeating it.
    const Random random = [&] { return uniform(engine); };
    for (int n = 1; n <= multiplication::maxDigits; ++n) {
        for (int i = 0; i < 600; ++i) {
            expectWorksLikeArithmetic(multiplication::generateProblem(n, random));
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

} // namespace
