// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/multiplication_problem.h"

#include <algorithm>
#include <utility>

namespace multiplication {

namespace {

// The value of the digits of a typed text (at most as many as a problem box takes), or nothing
// when the text has no digit.
std::optional<std::int32_t> typedValue(std::string_view text) {
    std::int32_t value = 0;
    int digits = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || digits == maxDigits) continue;
        value = value * 10 + (c - '0');
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    return value;
}

// A number of exactly `digits` digits: each below the leading one is Int(random * 10), the
// leading one Int(random * 9) + 1.
std::int32_t randomNumber(int digits, const Random &random) {
    std::int32_t value = 0;
    std::int32_t place = 1;
    for (int k = 1; k <= digits; ++k) {
        const int digit = k < digits ? randomBelow(random, 10) : randomBelow(random, 9) + 1;
        value += place * digit;
        place *= 10;
    }
    return value;
}

} // namespace

int digitOf(std::int64_t value, int k) {
    for (int i = 1; i < k; ++i)
        value /= 10;
    return static_cast<int>(value % 10);
}

int digitCount(std::int64_t value) {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

std::optional<Problem> typedProblem(std::string_view multiplicand, std::string_view multiplier) {
    const auto first = typedValue(multiplicand);
    const auto second = typedValue(multiplier);
    if (!first || !second) return std::nullopt;
    Problem problem{*first, *second, digitCount(*first), digitCount(*second)};
    if (problem.topDigits < problem.bottomDigits) {
        std::swap(problem.top, problem.bottom);
        std::swap(problem.topDigits, problem.bottomDigits);
    }
    return problem;
}

Problem generateProblem(int digits, const Random &random) {
    const int n = std::clamp(digits, 1, maxDigits);
    Problem problem;
    problem.top = randomNumber(n, random);
    problem.topDigits = n;
    problem.bottomDigits = randomBelow(random, n) + 1;
    problem.bottom = randomNumber(problem.bottomDigits, random);
    return problem;
}

} // namespace multiplication
