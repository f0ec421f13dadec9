// SPDX-License-Identifier: GPL-3.0-or-later
// The division problem: typed problems with their refusals and the remainders option they set,
// and the computer's generator.
#include "tests/support/scripted_random.h"
#include "tutors/division_problem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

using division::Problem;
using division::Refusal;
using division::TypedProblem;

namespace {

struct TypedCase {
    const char *dividendBox;
    const char *divisorBox;
    std::int32_t dividend, divisor, quotient, remainder;
    bool remainders;
};

class TypedProblemTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedProblemTest, WorksTheTypedDivision) {
    const TypedCase &c = GetParam();
    const auto result = division::typedProblem(c.dividendBox, c.divisorBox);
    ASSERT_TRUE(std::holds_alternative<TypedProblem>(result)) << std::get<Refusal>(result).message;
    const TypedProblem &typed = std::get<TypedProblem>(result);
    EXPECT_EQ(typed.problem.dividend, c.dividend);
    EXPECT_EQ(typed.problem.divisor, c.divisor);
    EXPECT_EQ(typed.problem.quotient, c.quotient);
    EXPECT_EQ(typed.problem.remainder, c.remainder);
    EXPECT_EQ(typed.remainders, c.remainders);
}

std::string caseName(const char *a, const char *b) {
    std::string name;
    for (const char ch : std::string(a) + "_by_" + b)
        name += (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedProblemTest,
    testing::Values(
        // the dividend with fewer digits than the divisor: the two change places
        TypedCase{"12", "345", 345, 12, 28, 9, true},
        TypedCase{"12345678", "5000", 12345678, 5000, 2469, 678, true},
        TypedCase{"3", "7", 3, 7, 0, 3, true}, TypedCase{"365", "5", 365, 5, 73, 0, false},
        TypedCase{"408", "4", 408, 4, 102, 0, false},
        TypedCase{"1005", "13", 1005, 13, 77, 4, true},
        TypedCase{"1000", "7", 1000, 7, 142, 6, true},
        // equal digit counts stay as typed, even with the smaller value on top
        TypedCase{"12", "34", 12, 34, 0, 12, true}, TypedCase{"0", "5", 0, 5, 0, 0, false},
        // leading zeros do not count as digits
        TypedCase{"0005", "12", 12, 5, 2, 2, true}, TypedCase{"7", "0012", 12, 7, 1, 5, true},
        // only digits count, no more than each box holds
        TypedCase{"9 9x", "3", 99, 3, 33, 0, false},
        TypedCase{"123456789", "50000", 12345678, 5000, 2469, 678, true}),
    [](const testing::TestParamInfo<TypedCase> &info) {
        return caseName(info.param.dividendBox, info.param.divisorBox);
    });

struct RefusedCase {
    const char *dividendBox;
    const char *divisorBox;
    const char *message;
};

class RefusedProblemTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedProblemTest, IsRefusedWithItsMessage) {
    const RefusedCase &c = GetParam();
    const auto result = division::typedProblem(c.dividendBox, c.divisorBox);
    ASSERT_TRUE(std::holds_alternative<Refusal>(result));
    EXPECT_EQ(std::get<Refusal>(result).message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RefusedProblemTest,
    testing::Values(RefusedCase{"", "5", "You didn't enter two numbers."},
                    RefusedCase{"52", "", "You didn't enter two numbers."},
                    RefusedCase{"xy", "5", "You didn't enter two numbers."},
                    RefusedCase{"12345678", "2",
                                "Quotient will have more than 4 digits - won't fit on the screen!"},
                    RefusedCase{"99999999", "9999",
                                "Quotient will have more than 4 digits - won't fit on the screen!"},
                    RefusedCase{"50000", "5",
                                "Quotient will have more than 4 digits - won't fit on the screen!"},
                    RefusedCase{"5", "0", division::DivisorZeroText},
                    RefusedCase{"0", "0000", division::DivisorZeroText},
                    // exchanged: the 0 becomes the divisor
                    RefusedCase{"0", "25", division::DivisorZeroText}),
    [](const testing::TestParamInfo<RefusedCase> &info) {
        return "Case" + std::to_string(info.index) + "_" +
               caseName(info.param.dividendBox, info.param.divisorBox);
    });

TEST(RefusedProblemTest, TheDivisorZeroMessageSaysWhatToDo) {
    const std::string message = division::DivisorZeroText;
    EXPECT_NE(message.find("divide by 0"), std::string::npos);
    EXPECT_NE(message.find("divisor"), std::string::npos);
}

TEST(ProblemDigitsTest, CountsAndPicksDigitsFromBothEnds) {
    EXPECT_EQ(digitCount(0), 1);
    EXPECT_EQ(digitCount(9), 1);
    EXPECT_EQ(digitCount(10), 2);
    EXPECT_EQ(digitCount(99999999), 8);
    EXPECT_EQ(digitOf(2469, 1), 9);
    EXPECT_EQ(digitOf(2469, 4), 2);
    EXPECT_EQ(digitOf(2469, 5), 0);
    EXPECT_EQ(division::digitFromLeft(2469, 1), 2);
    EXPECT_EQ(division::digitFromLeft(2469, 3), 6);
}

struct DrawCase {
    int digits;
    bool remainders;
    std::vector<double> randoms;
    std::int32_t dividend, divisor, quotient, remainder;
};

class GeneratorDrawTest : public testing::TestWithParam<DrawCase> {};

// Worked by hand from the draws: the divisor's digits from the units up (the leading one from
// 1 to 9), the quotient's digit count, its digits, the exchange, then the remainder's two draws.
TEST_P(GeneratorDrawTest, BuildsTheProblemFromTheDraws) {
    const DrawCase &c = GetParam();
    const Problem p = division::generateProblem(c.digits, c.remainders, listedRandom(c.randoms));
    EXPECT_EQ(p.dividend, c.dividend);
    EXPECT_EQ(p.divisor, c.divisor);
    EXPECT_EQ(p.quotient, c.quotient);
    EXPECT_EQ(p.remainder, c.remainder);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, GeneratorDrawTest,
    testing::Values(
        // divisor 3 + 10 * (4 + 1) = 53, two quotient digits 2 + 10 * 1 = 12, kept in place,
        // remainder int(0.99 * 53) = 52
        DrawCase{2, true, {0.35, 0.5, 0.6, 0.2, 0.0, 0.7, 0.5, 0.99}, 688, 53, 12, 52},
        // the same numbers exchanged, one time in ten without a remainder
        DrawCase{2, true, {0.35, 0.5, 0.6, 0.2, 0.0, 0.3, 0.05}, 636, 12, 53, 0},
        // remainders off: no draw for a remainder
        DrawCase{2, false, {0.35, 0.5, 0.6, 0.2, 0.0, 0.7, 0.99, 0.99}, 636, 53, 12, 0},
        // one digit: divisor int(0.99 * 9) + 1 = 9, quotient 1 digit int(0.0 * 9) + 1 = 1
        DrawCase{1, true, {0.99, 0.7, 0.0, 0.9, 0.5, 0.5}, 13, 9, 1, 4},
        // four digits: 9999 by a four-digit 9999 with the largest remainder
        DrawCase{4,
                 true,
                 {0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.99, 0.9999, 0.9999},
                 99989999,
                 9999,
                 9999,
                 9998}),
    [](const testing::TestParamInfo<DrawCase> &info) {
        return "Case" + std::to_string(info.index);
    });

// Over many problems of every size: divisor and quotient have at most N digits and one of them
// exactly N, the remainder stays below the divisor (and is 0 without remainders), the dividend
// fits its 8 places and the quotient its 4.
TEST(GeneratorTest, ProblemsFitTheScreenAndAddUp) {
    ScriptedRandom source;
    const Random random = [&source] { return source(); };
    for (int digits = 1; digits <= 4; ++digits) {
        for (const bool remainders : {false, true}) {
            int withRemainder = 0;
            for (int i = 0; i < 2000; ++i) {
                const Problem p = division::generateProblem(digits, remainders, random);
                ASSERT_GE(p.divisor, 1);
                EXPECT_EQ(p.dividend, p.divisor * p.quotient + p.remainder);
                EXPECT_GE(p.remainder, 0);
                EXPECT_LT(p.remainder, p.divisor);
                EXPECT_LE(p.divisorDigits(), digits);
                EXPECT_LE(p.quotientDigits(), digits);
                EXPECT_TRUE(p.divisorDigits() == digits || p.quotientDigits() == digits);
                EXPECT_LE(p.dividendDigits(), division::MaxDividendDigits);
                EXPECT_LE(p.quotientDigits(), division::MaxQuotientDigits);
                if (!remainders) {
                    EXPECT_EQ(p.remainder, 0);
                }
                if (p.remainder != 0) ++withRemainder;
            }
            // Remainders on: most problems have one (a remainder 0 comes one time in ten, or
            // by the draw itself, mostly with 1-digit divisors).
            if (remainders) {
                EXPECT_GT(withRemainder, digits == 1 ? 1000 : 1500);
            }
        }
    }
}

} // namespace
