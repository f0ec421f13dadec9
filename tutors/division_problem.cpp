// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/division_problem.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace division {

namespace {

// The decimal value of the digits of a typed text, at most `maxDigits` of them (the box takes
// no more); nothing when the text has no digit.
std::optional<std::int32_t> typedValue(std::string_view text, int maxDigits) {
    const std::string digits = digitsOnly(text, maxDigits);
    if (digits.empty()) return std::nullopt;
    // With at most 8 digits the largest value is 99999999, which fits in 32 bits.
    return static_cast<std::int32_t>(std::stol(digits));
}

// A number of exactly `digits` digits: random digits, the leading one never 0.
std::int32_t randomNumber(int digits, const Random &random) {
    std::int32_t value = 0;
    for (int k = 1; k <= digits; ++k) {
        // The digits are made from the units upwards, so the last one, k == digits, is the leading
        // digit and is drawn from 1 to 9.
        const int digit = k < digits ? randomBelow(random, 10) : randomBelow(random, 9) + 1;
        value += static_cast<std::int32_t>(powerOfTen(k - 1)) * digit;
    }
    return value;
}

} // namespace

int digitFromLeft(std::int32_t value, int k) {
    // For 156 and k = 1 this asks for place 3 - 1 + 1 = 3 from the right, which is the 1.
    return digitOf(value, digitCount(value) - k + 1);
}

Problem makeProblem(std::int32_t dividend, std::int32_t divisor) {
    Problem problem;
    problem.dividend = dividend;
    problem.divisor = divisor;
    problem.quotient = dividend / divisor;
    problem.remainder = dividend - divisor * problem.quotient;
    return problem;
}

std::variant<TypedProblem, Refusal> typedProblem(std::string_view dividendText,
                                                 std::string_view divisorText) {
    const auto dividendEntry = typedValue(dividendText, MaxDividendDigits);
    const auto divisorEntry = typedValue(divisorText, MaxDivisorDigits);
    if (!dividendEntry || !divisorEntry) return Refusal{NeedTwoNumbersText};
    std::int32_t dividend = *dividendEntry;
    std::int32_t divisor = *divisorEntry;
    // The exchange comes before the test for 0, because it can make the divisor 0: 0 and 12 become
    // 12 and 0.
    if (digitCount(dividend) < digitCount(divisor)) std::swap(dividend, divisor);
    if (divisor == 0) return Refusal{DivisorZeroText};

    TypedProblem typed{makeProblem(dividend, divisor), false};
    if (typed.problem.quotientDigits() > MaxQuotientDigits) return Refusal{QuotientTooLongText};
    typed.remainders = typed.problem.remainder != 0;
    return typed;
}

Problem generateProblem(int digits, bool remainders, const Random &random) {
    // Four digits at most keep the dividend within 8: 9999 x 9999 is 99980001, and a remainder
    // below 9999 adds no digit.
    const int n = std::clamp(digits, 1, MaxDivisorDigits);
    std::int32_t divisor = randomNumber(n, random);
    std::int32_t quotient = randomNumber(randomBelow(random, n) + 1, random);
    // Either of the two numbers can thus be the one with exactly n digits.
    if (random() < 0.5) std::swap(divisor, quotient);

    Problem problem;
    problem.divisor = divisor;
    problem.quotient = quotient;
    problem.dividend = divisor * quotient;
    if (remainders && random() >= 0.1) {
        // The remainder stays below the divisor, so the quotient chosen above remains the right
        // one.
        problem.remainder = randomBelow(random, divisor);
        problem.dividend += problem.remainder;
    }
    return problem;
}

} // namespace division
