// SPDX-License-Identifier: GPL-3.0-or-later
// The subtraction problem: typed problems, the computer's generator and its regeneration rule.
#include "tests/support/scripted_random.h"
#include "tutors/subtraction_problem.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

using subtraction::Problem;

namespace {

struct TypedCase {
    const char *minuend;
    const char *subtrahend;
    const char *top;
    const char *bottom;
    int bottomDigits;
    bool needsBorrow;
};

class TypedProblemTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedProblemTest, PutsTheLargerValueOnTopAndPadsTheSmaller) {
    const TypedCase &c = GetParam();
    const auto problem = subtraction::typedProblem(c.minuend, c.subtrahend);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->topText, c.top);
    EXPECT_EQ(problem->bottomText, c.bottom);
    EXPECT_EQ(problem->bottomDigits, c.bottomDigits);
    EXPECT_EQ(problem->width(), static_cast<int>(std::string(c.top).size()));
    EXPECT_EQ(problem->needsBorrow(), c.needsBorrow);
    EXPECT_GE(problem->topValue, problem->bottomValue);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedProblemTest,
    testing::Values(
        TypedCase{"52", "7", "52", " 7", 1, true},
        TypedCase{"7", "52", "52", " 7", 1, true}, // exchanged
        TypedCase{"100", "1", "100", "  1", 1, true}, TypedCase{"321", "29", "321", " 29", 2, true},
        TypedCase{"5", "5", "5", "5", 1, false}, TypedCase{"98", "37", "98", "37", 2, false},
        TypedCase{"999999", "123456", "999999", "123456", 6, false},
        // equal values keep the minuend on top
        TypedCase{"05", "5", "05", " 5", 1, false},
        // leading zeros stay as typed where the bottom number fits...
        TypedCase{"052", "7", "052", "  7", 1, true}, TypedCase{"52", "07", "52", "07", 2, true},
        // ...and a longer smaller number loses them
        TypedCase{"0005", "12", "12", " 5", 1, true}, TypedCase{"12", "0005", "12", " 5", 1, true},
        TypedCase{"5", "05", "5", "5", 1, false}, TypedCase{"3", "0000", "3", "0", 1, false},
        TypedCase{"000", "0", "000", "  0", 1, false},
        // no more digits than a box holds, nothing but digits
        TypedCase{"12345678", "9", "123456", "     9", 1, true},
        TypedCase{"5 2", "x7", "52", " 7", 1, true}),
    [](const testing::TestParamInfo<TypedCase> &info) {
        std::string name = "Case" + std::to_string(info.index) + "_";
        for (const char c : std::string(info.param.minuend) + "_" + info.param.subtrahend)
            name += (c >= '0' && c <= '9') ? c : '_';
        return name;
    });

TEST(TypedProblem, NeedsTwoNumbers) {
    EXPECT_FALSE(subtraction::typedProblem("", "").has_value());
    EXPECT_FALSE(subtraction::typedProblem("52", "").has_value());
    EXPECT_FALSE(subtraction::typedProblem("", "7").has_value());
    EXPECT_STREQ(subtraction::needTwoNumbersText, "You need two numbers.");
    EXPECT_STREQ(subtraction::reEnterTitle, "Re-Enter Problem");
}

struct DrawCase {
    int digits;
    bool borrowing;
    std::vector<double> randoms;
    const char *top;
    const char *bottom;
};

class GeneratorDrawTest : public testing::TestWithParam<DrawCase> {};

// Worked by hand from the generator's rule: per position bottom digit then top digit, the
// leading position last, then the shortening draw.
TEST_P(GeneratorDrawTest, BuildsTheNumbersFromTheDraws) {
    const DrawCase &c = GetParam();
    const Problem problem =
        subtraction::generateProblem(c.digits, c.borrowing, listedRandom(c.randoms));
    EXPECT_EQ(problem.topText, c.top);
    EXPECT_EQ(problem.bottomText, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, GeneratorDrawTest,
    testing::Values(
        // no borrowing: t = Int(r * (10 - b)) + b; leading b = Int(r * 9) + 1
        DrawCase{2, false, {0.75, 0.5, 0.3, 0.9, 0.1}, "98", "37"},
        // one digit: b = 1 + Int(0.5 * 9) = 5, t = 5 + Int(0.99 * 5) = 9
        DrawCase{1, false, {0.5, 0.99, 0.0}, "9", "5"},
        // borrowing, units 2 over 7 so far smaller: leading b = Int(0.5 * 8) + 1 = 5,
        // t = Int(0.0 * 4) + 6 = 6
        DrawCase{2, true, {0.75, 0.2, 0.5, 0.0, 0.4}, "62", "57"},
        // borrowing, units 8 over 3: leading as without borrowing, b = 1, t = 1
        DrawCase{2, true, {0.3, 0.8, 0.0, 0.0, 0.0}, "18", "13"},
        // shortening draw 4: three digits keep one bottom digit, draw 3 keeps two
        DrawCase{3, false, {0.55, 0.0, 0.2, 0.0, 0.5, 0.3, 0.8}, "625", "  5"},
        DrawCase{3, false, {0.55, 0.0, 0.2, 0.0, 0.5, 0.3, 0.6}, "625", " 25"},
        // kept digits "05" begin with 0: the whole problem is drawn again
        DrawCase{3,
                 false,
                 {0.55, 0.0, 0.0, 0.0, 0.5, 0.0, 0.6, // 505 over 505, kept "05": discarded
                  0.55, 0.0, 0.2, 0.0, 0.5, 0.3, 0.0},
                 "625",
                 "525"},
        // a single kept 0 begins with 0 as well
        // (10 over 10 keeping "0", then 33 over 13)
        DrawCase{2, false, {0.0, 0.0, 0.0, 0.0, 0.8, 0.35, 0.0, 0.0, 0.25, 0.0}, "33", "13"}));

TEST(Generator, KeptDigitsBeginningWithZeroThrowTheTryAway) {
    const auto attempt = subtraction::generationAttempt(
        3, false, listedRandom({0.55, 0.0, 0.0, 0.0, 0.5, 0.0, 0.6}));
    EXPECT_FALSE(attempt.has_value());
}

struct GeneratorCase {
    int digits;
    bool borrowing;
};

class GeneratorPropertyTest : public testing::TestWithParam<GeneratorCase> {};

TEST_P(GeneratorPropertyTest, KeepsItsPromises) {
    const auto [digits, borrowing] = GetParam();
    std::mt19937 engine(1234u + static_cast<unsigned>(digits) * 2 + (borrowing ? 1 : 0));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const Random random = [&] { return uniform(engine); };
    int borrowingProblems = 0;
    for (int i = 0; i < 2000; ++i) {
        const Problem p = subtraction::generateProblem(digits, borrowing, random);
        ASSERT_EQ(p.width(), digits);
        ASSERT_NE(p.topText.front(), '0') << p.topText;
        ASSERT_EQ(std::to_string(p.topValue), p.topText);
        ASSERT_GE(p.topValue, p.bottomValue) << p.topText << " - " << p.bottomText;
        ASSERT_EQ(p.bottomText.size(), p.topText.size());
        const std::string kept = p.bottomText.substr(p.bottomText.size() - p.bottomDigits);
        ASSERT_EQ(p.bottomText.find_first_not_of(' '), p.bottomText.size() - p.bottomDigits);
        ASSERT_EQ(std::to_string(p.bottomValue), kept);
        ASSERT_NE(kept.front(), '0') << p.bottomText;
        if (!borrowing) {
            ASSERT_FALSE(p.needsBorrow()) << p.topText << " - " << p.bottomText;
        }
        borrowingProblems += p.needsBorrow() ? 1 : 0;
    }
    // With borrowing allowed, problems of two or more digits do borrow now and then; a
    // one-digit problem never does.
    if (borrowing && digits > 1) {
        EXPECT_GT(borrowingProblems, 100);
    } else if (digits == 1) {
        EXPECT_EQ(borrowingProblems, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllWidths, GeneratorPropertyTest,
                         testing::Values(GeneratorCase{1, false}, GeneratorCase{1, true},
                                         GeneratorCase{2, false}, GeneratorCase{2, true},
                                         GeneratorCase{3, false}, GeneratorCase{3, true},
                                         GeneratorCase{4, false}, GeneratorCase{4, true},
                                         GeneratorCase{5, false}, GeneratorCase{5, true},
                                         GeneratorCase{6, false}, GeneratorCase{6, true}));

} // namespace
