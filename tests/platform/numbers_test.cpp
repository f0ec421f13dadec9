// SPDX-License-Identifier: GPL-3.0-or-later
// The number helpers: place values, digits of a number, the spaced form, number patterns, the
// digit filter.
#include "platform/numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, PowersOfTen) {
    EXPECT_EQ(powerOfTen(0), 1);
    EXPECT_EQ(powerOfTen(1), 10);
    EXPECT_EQ(powerOfTen(9), 1000000000);
    EXPECT_EQ(powerOfTen(12), 1000000000000LL); // beyond 32 bits
    EXPECT_EQ(powerOfTen(-1), 1);
}

TEST(Numbers, DigitsOfANumber) {
    EXPECT_EQ(digitOf(321, 1), 1);
    EXPECT_EQ(digitOf(321, 2), 2);
    EXPECT_EQ(digitOf(321, 3), 3);
    EXPECT_EQ(digitOf(321, 4), 0);
    EXPECT_EQ(digitOf(99999999, 8), 9);
    EXPECT_EQ(digitOf(321, 0), 0);
    EXPECT_EQ(digitCount(0), 1);
    EXPECT_EQ(digitCount(9), 1);
    EXPECT_EQ(digitCount(10), 2);
    EXPECT_EQ(digitCount(999999), 6);
    EXPECT_EQ(digitCount(9999999999LL), 10);
}

TEST(Numbers, SpacedFormHasTheBlankOfANonNegativeNumber) {
    EXPECT_EQ(spacedNumber(0), QStringLiteral(" 0"));
    EXPECT_EQ(spacedNumber(42), QStringLiteral(" 42"));
    EXPECT_EQ(spacedNumber(-7), QStringLiteral("-7"));
}

TEST(Numbers, DigitFilterKeepsDigitsInOrderUpToTheLength) {
    EXPECT_EQ(digitsOnly(QStringLiteral("a1 2-3"), 6), QStringLiteral("123"));
    EXPECT_EQ(digitsOnly(QStringLiteral("1234567"), 6), QStringLiteral("123456"));
    EXPECT_EQ(digitsOnly(QStringLiteral("x"), 6), QString());
    EXPECT_EQ(digitsOnly(std::string_view("0x0y7"), 2), std::string("00"));
    EXPECT_EQ(digitsOnly(std::string_view("+-"), 6), std::string());
}

struct PatternCase {
    double value;
    const char *pattern;
    const char *text;
};

class NumberPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(NumberPatternTest, DigitsMarkedZeroAlwaysAndHashesOnlyWhenSignificant) {
    EXPECT_EQ(formatPattern(GetParam().value, QString::fromLatin1(GetParam().pattern)),
              QLatin1String(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, NumberPatternTest,
    ::testing::Values(
        // Hashes before the point: no leading zeros, at least the digits marked 0.
        PatternCase{39.370079, "###0.0", "39.4"}, PatternCase{0.04, "###0.0", "0.0"},
        PatternCase{1234.56, "###0.0", "1234.6"}, PatternCase{235.6, "####0", "236"},
        PatternCase{0, "####0", "0"}, PatternCase{12345.4, "##0", "12345"},
        PatternCase{6, "#", "6"}, PatternCase{0, "#", ""},
        // Hashes after the point: only significant decimals, unless a 0 follows them.
        PatternCase{0.02, "0.##0", "0.020"}, PatternCase{1, "0.##0", "1.000"},
        PatternCase{3.5, "#0.#", "3.5"}, PatternCase{3, "#0.#", "3"},
        PatternCase{0.05, "0.#0", "0.05"}, PatternCase{1, "0.#0", "1.00"},
        PatternCase{7.5, "#0.#0", "7.50"},
        // A minus sign only on what does not round to zero.
        PatternCase{-0.01, "###0.0", "0.0"}, PatternCase{-2.25, "#0.#0", "-2.25"},
        PatternCase{-0.4, "##0", "0"}, PatternCase{-12.75, "##0.0", "-12.8"},
        PatternCase{-0.004, "0.#0", "0.00"},
        // Text around the placeholders stays as it stands.
        PatternCase{1.5, "0.#0 V", "1.50 V"}, PatternCase{-1.5, "0.#0 V", "-1.50 V"},
        PatternCase{-0.001, "0.#0 V", "0.00 V"}, PatternCase{0, "##0.0 s", "0.0 s"},
        PatternCase{12.5, "##0.0 s", "12.5 s"}, PatternCase{2.3, "#0.#0 Seconds", "2.30 Seconds"},
        PatternCase{4, "x = #0", "x = 4"}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

} // namespace
