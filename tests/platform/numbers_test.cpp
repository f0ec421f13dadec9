// The number helpers: place values, digits of a number, the spaced form, the digit filter.
#include "numbers.h"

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

} // namespace
