// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication problem: typed problems (which number goes on top, what counts as a
// digit) and the computer's generator.
#include "tests/support/scripted_random.h"
#include "tutors/multiplication_problem.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

using multiplication::Problem;

namespace {

// The two texts as typed and the problem they must give. The digit counts belong to the numbers
// after any swap, so topDigits goes with top and not with the first text.
struct TypedCase {
    const char *multiplicand;
    const char *multiplier;
    std::int32_t top;
    std::int32_t bottom;
    int topDigits;
    int bottomDigits;
};

class MultiplicationTypedProblemTest : public testing::TestWithParam<TypedCase> {};

// sumCols() must be the two digit counts added, which is the most digits a product can need: 99999
// x 99999 = 9999800001 has 5 + 5 = 10.
TEST_P(MultiplicationTypedProblemTest, PutsTheMultiplicandOnTopUnlessItIsShorter) {
    const TypedCase &c = GetParam();
    const auto problem = multiplication::typedProblem(c.multiplicand, c.multiplier);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->top, c.top);
    EXPECT_EQ(problem->bottom, c.bottom);
    EXPECT_EQ(problem->topDigits, c.topDigits);
    EXPECT_EQ(problem->bottomDigits, c.bottomDigits);
    EXPECT_EQ(problem->sumCols(), c.topDigits + c.bottomDigits);
}

// The digit counts compare what is left of a text once other characters and leading zeros are
// gone: "007" is 7 with one digit, so against "12" it goes to the bottom, while "000" still counts
// as one digit. "1234567" keeps its first five digits, 12345, and "4 7" closes up to 47.
INSTANTIATE_TEST_SUITE_P(
    Typed, MultiplicationTypedProblemTest,
    testing::Values(TypedCase{"47", "3", 47, 3, 2, 1}, TypedCase{"3", "47", 47, 3, 2, 1},
                    // equal digit counts keep the multiplicand on top, even when smaller
                    TypedCase{"12", "99", 12, 99, 2, 2}, TypedCase{"5", "7", 5, 7, 1, 1},
                    // leading zeros do not count
                    TypedCase{"007", "5", 7, 5, 1, 1}, TypedCase{"007", "12", 12, 7, 2, 1},
                    TypedCase{"3", "00047", 47, 3, 2, 1}, TypedCase{"000", "0", 0, 0, 1, 1},
                    TypedCase{"0", "405", 405, 0, 3, 1},
                    TypedCase{"99999", "99999", 99999, 99999, 5, 5},
                    // no more digits than a box takes, nothing but digits
                    TypedCase{"1234567", "8", 12345, 8, 5, 1}, TypedCase{"4 7", "x3", 47, 3, 2, 1}),
    [](const testing::TestParamInfo<TypedCase> &info) {
        // GoogleTest wants unique names made of letters, digits and underscores. The index keeps
        // the names apart and other characters become underscores: "4 7" with "x3" gives
        // Case11_4_7__3.
        std::string name = "Case" + std::to_string(info.index) + "_";
        for (const char c : std::string(info.param.multiplicand) + "_" + info.param.multiplier)
            name += (c >= '0' && c <= '9') ? c : '_';
        return name;
    });

// An empty text, or one without a single digit, gives no problem. A typed zero does count as a
// number: "000" with "0" is accepted above as 0 x 0.
TEST(MultiplicationTypedProblem, NeedsTwoNumbers) {
    EXPECT_FALSE(multiplication::typedProblem("", "").has_value());
    EXPECT_FALSE(multiplication::typedProblem("47", "").has_value());
    EXPECT_FALSE(multiplication::typedProblem("", "3").has_value());
    EXPECT_FALSE(multiplication::typedProblem("  ", "3").has_value());
    EXPECT_STREQ(multiplication::needTwoNumbersText, "You didn't enter two numbers.");
    EXPECT_STREQ(multiplication::reEnterTitle, "Re-Enter Problem");
}

// randoms lists the draws in the order the generator has to ask for them, so a change in that
// order shows up as other numbers.
struct DrawCase {
    int digits;
    std::vector<double> randoms;
    std::int32_t top;
    std::int32_t bottom;
    int bottomDigits;
};

class MultiplicationGeneratorDrawTest : public testing::TestWithParam<DrawCase> {};

// Worked by hand: the top number's digits from the units (the leading one Int(r * 9) + 1),
// then the bottom number's digit count Int(r * N) + 1, then its digits.
TEST_P(MultiplicationGeneratorDrawTest, BuildsTheNumbersFromTheDraws) {
    const DrawCase &c = GetParam();
    const Random random =
        ScriptedRandom{.script = {c.randoms.begin(), c.randoms.end()}, .whenDone = 0.0};
    const Problem problem = multiplication::generateProblem(c.digits, random);
    EXPECT_EQ(problem.top, c.top);
    EXPECT_EQ(problem.bottom, c.bottom);
    EXPECT_EQ(problem.topDigits, c.digits);
    EXPECT_EQ(problem.bottomDigits, c.bottomDigits);
}

// The first case traced: Int(0.75 * 10) = 7 and Int(0.5 * 9) + 1 = 5 make 57; Int(0.6 * 2) + 1 = 2
// digits; then 0 and Int(0.95 * 9) + 1 = 9 make 90. In the second, 0.4 gives one digit, which is
// then a leading digit, so the draw 0.0 makes it 1 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Draws, MultiplicationGeneratorDrawTest,
    testing::Values(
        DrawCase{2, {0.75, 0.5, 0.6, 0.0, 0.95}, 57, 90, 2},
        DrawCase{2, {0.75, 0.5, 0.4, 0.0}, 57, 1, 1},
        // the leading digits never come out 0, nor above 9
        DrawCase{1, {0.0, 0.0, 0.0}, 1, 1, 1}, DrawCase{1, {0.9999, 0.9999, 0.9999}, 9, 9, 1},
        DrawCase{3, {0.1, 0.2, 0.3, 0.5, 0.5, 0.7}, 321, 75, 2},
        DrawCase{5, {0.1, 0.2, 0.3, 0.4, 0.5, 0.99, 0.3, 0.4, 0.5, 0.6, 0.7}, 54321, 76543, 5}));

// A count outside 1 to maxDigits is brought to the nearer end instead of being refused.
TEST(MultiplicationGenerator, DigitCountIsClamped) {
    const Random random = ScriptedRandom{.whenDone = 0.5};
    EXPECT_EQ(multiplication::generateProblem(9, random).topDigits, multiplication::maxDigits);
    EXPECT_EQ(multiplication::generateProblem(0, random).topDigits, 1);
}

TEST(MultiplicationGenerator, TopHasExactlyTheDigitsAndBottomOneUpToThem) {
    // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
    std::mt19937 engine(2468u);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const Random random = [&] { return uniform(engine); };
    for (int n = 1; n <= multiplication::maxDigits; ++n) {
        std::set<int> bottomWidths;
        std::set<int> leadingDigits;
        for (int i = 0; i < 2000; ++i) {
            const Problem p = multiplication::generateProblem(n, random);
            ASSERT_EQ(p.topDigits, n);
            // The decimal text has no leading zeros, so its length is n only when the number's
            // leading digit is not 0.
            ASSERT_EQ(std::to_string(p.top).size(), static_cast<std::size_t>(n)) << p.top;
            ASSERT_GE(p.bottomDigits, 1);
            ASSERT_LE(p.bottomDigits, n);
            ASSERT_EQ(std::to_string(p.bottom).size(), static_cast<std::size_t>(p.bottomDigits))
                << p.bottom;
            bottomWidths.insert(p.bottomDigits);
            leadingDigits.insert(multiplication::digitOf(p.top, n));
        }
        // Each width was already held to 1..n, so n different ones mean that every width came up.
        EXPECT_EQ(bottomWidths.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(leadingDigits, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

// Places count from 1 at the units, and a place beyond the number reads 0. The ten-digit value
// does not fit in 32 bits, so digitOf has to take a wider type.
TEST(MultiplicationDigits, OfAndCount) {
    EXPECT_EQ(multiplication::digitOf(405, 1), 5);
    EXPECT_EQ(multiplication::digitOf(405, 2), 0);
    EXPECT_EQ(multiplication::digitOf(405, 3), 4);
    EXPECT_EQ(multiplication::digitOf(405, 4), 0);
    EXPECT_EQ(multiplication::digitOf(9999800001LL, 10), 9);
    EXPECT_EQ(multiplication::digitCount(0), 1);
    EXPECT_EQ(multiplication::digitCount(9), 1);
    EXPECT_EQ(multiplication::digitCount(10), 2);
    EXPECT_EQ(multiplication::digitCount(99999), 5);
}

} // namespace
