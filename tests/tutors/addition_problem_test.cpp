// SPDX-License-Identifier: GPL-3.0-or-later
// The addition problem and its column work without any drawing: the typed problem's rules, and a
// walk through the columns that must give the true sum with the true carries.
#include "tutors/addition_columns.h"
#include "tutors/addition_problem.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace addition;

// One set of typed boxes and the addends it must give. The addends are written with their leading
// blanks, since the test compares whole strings: "5" under "123" is "  5".
struct TypedCase {
    const char *name;
    std::vector<std::string> boxes;
    std::optional<std::vector<std::string>> addends; // nothing: refused
};

// Lets a failure message show the case's name in place of the struct's raw bytes.
std::ostream &operator<<(std::ostream &os, const TypedCase &c) {
    return os << c.name;
}

class TypedAddition : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedAddition, KeepsTheDigitsOfTheFilledBoxesAndPutsTheWidestOnTop) {
    const TypedCase &c = GetParam();
    const std::optional<Problem> p = typedProblem(c.boxes);
    // Fatal, because the comparison below reads c.addends whenever p has a value.
    ASSERT_EQ(p.has_value(), c.addends.has_value());
    if (p) {
        EXPECT_EQ(p->addends, *c.addends);
    }
}

// The widest number is swapped to the top, not sorted there: in WidestSwappedToTheTop 6789 and 12
// change places while 345 and 4444 stay where they were. Of two equally wide numbers the earlier
// one wins. A seventh digit or a seventh addend is dropped without refusing the problem.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedAddition,
    testing::Values(TypedCase{"EmptyBoxesLeftOut", {"", "5", "", "", "123", ""}, {{"123", "  5"}}},
                    TypedCase{"WidestSwappedToTheTop",
                              {"12", "345", "6789", "4444"},
                              {{"6789", " 345", "  12", "4444"}}},
                    TypedCase{"OnlyDigitsCount", {"a1b2", " 3 "}, {{"12", " 3"}}},
                    TypedCase{"SixDigitsAtMost", {"1234567", "1"}, {{"123456", "     1"}}},
                    TypedCase{"SixAddendsAtMost",
                              {"1", "2", "3", "4", "5", "6", "7"},
                              {{"1", "2", "3", "4", "5", "6"}}},
                    TypedCase{"LeadingZerosStay", {"007", "12"}, {{"007", " 12"}}},
                    TypedCase{"OneNumberIsRefused", {"", "42", ""}, std::nullopt},
                    TypedCase{"TextWithoutDigitsIsRefused", {"x", "-"}, std::nullopt}),
    [](const testing::TestParamInfo<TypedCase> &info) { return std::string(info.param.name); });

TEST(AdditionColumns, NineAndNineCarriesAndTypesTheLeadingDigit) {
    Columns c(*typedProblem({"9", "9"}));
    EXPECT_EQ(c.step(), Step::Sum);
    // 9 + 9 = 18, so the 8 is written in this column and the 1 is left to carry.
    EXPECT_EQ(c.expected(), 8);
    c.sumTyped();
    EXPECT_EQ(c.step(), Step::CarryLetter);
    // No digit is expected while the letter is awaited.
    EXPECT_EQ(c.expected(), -1);
    c.carryTyped(); // not before C
    EXPECT_EQ(c.step(), Step::CarryLetter);
    c.giveCarryLetter();
    EXPECT_EQ(c.step(), Step::CarryDigit);
    EXPECT_EQ(c.expected(), 1);
    // The column moves on only when the carry digit is typed, so it is still the ones here and 2
    // after the next call.
    EXPECT_EQ(c.column(), 1);
    c.carryTyped();
    EXPECT_EQ(c.step(), Step::LeadingDigit);
    EXPECT_EQ(c.column(), 2);
    EXPECT_EQ(c.columnCell(), 16);
    // Column 2 has no addend digits, so the carry alone is the digit to type.
    EXPECT_EQ(c.expected(), 1);
    c.leadingTyped();
    EXPECT_EQ(c.step(), Step::Finished);
}

// Random problems of every size worked by a child who types what is expected: the typed digits
// spell the true sum, every carry asked for is the true carry, and no carry of 0 is asked.
TEST(AdditionColumns, WalkGivesTheTrueSumAndTheTrueCarries) {
    // A fixed seed gives the same problems on each run.
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const Random random = [&] { return uniform(engine); };
    for (int count = 2; count <= maxAddends; ++count)
        for (int digits = 1; digits <= maxDigits; ++digits)
            for (int round = 0; round < 200; ++round) {
                const Problem p = generateProblem(count, digits, random);
                long long total = 0;
                // The sum is taken from the whole numbers, so it doesn't depend on the column work
                // under test.
                for (int i = 0; i < p.count(); ++i)
                    total += p.value(i);
                Columns c(p);
                std::string typed;
                while (c.step() != Step::Finished) {
                    switch (c.step()) {
                    case Step::Sum:
                        // The columns go from right to left, so a new digit belongs in front: 9 +
                        // 9 gives "8", then "18".
                        typed.insert(typed.begin(), static_cast<char>('0' + c.expected()));
                        c.sumTyped();
                        break;
                    case Step::CarryLetter:
                        c.giveCarryLetter();
                        break;
                    case Step::CarryDigit: {
                        ASSERT_GT(c.expected(), 0);
                        // The carry out of column c: the numbers cut to their last c digits,
                        // added, over 10^c.
                        long long place = 1;
                        // For 9 + 9 in column 1, place becomes 10, the cut numbers add to 18, and
                        // 18 / 10 gives the carry 1.
                        for (int k = 0; k < c.column(); ++k)
                            place *= 10;
                        long long lastDigits = 0;
                        for (int i = 0; i < p.count(); ++i)
                            lastDigits += p.value(i) % place;
                        ASSERT_EQ(c.expected(), lastDigits / place);
                        // Must come after the check, since it moves column() on to the next
                        // column.
                        c.carryTyped();
                        break;
                    }
                    case Step::LeadingDigit:
                        typed.insert(typed.begin(), static_cast<char>('0' + c.expected()));
                        c.leadingTyped();
                        break;
                    // The loop's condition keeps this case out; it is here to complete the switch.
                    case Step::Finished:
                        break;
                    }
                }
                EXPECT_EQ(std::stoll(typed), total) << p.addends[0] << " + ...";
            }
}

} // namespace
