// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication problem itself, without any drawing: the top number (multiplicand) and the
// bottom number (multiplier) with their digit counts, the check of a problem the child typed,
// and the computer's generator.
#pragma once

#include "platform/random.h"

#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <string_view>

namespace multiplication {

// Digits a number of the problem may have (and characters a problem box takes).
inline constexpr int maxDigits = 5;

// Message box of a typed problem that cannot be worked.
inline constexpr const char *needTwoNumbersText =
    QT_TRANSLATE_NOOP("TutorWindow", "You didn't enter two numbers.");
inline constexpr const char *reEnterTitle = "Re-Enter Problem";

// Digit k of a non-negative number (k = 1 for the units; 0 beyond its digits).
int digitOf(std::int64_t value, int k);
// How many digits the number has written without leading zeros (0 has one).
int digitCount(std::int64_t value);

struct Problem {
    std::int32_t top = 0;    // the multiplicand, written on top
    std::int32_t bottom = 0; // the multiplier, under it
    int topDigits = 1;
    int bottomDigits = 1;

    // Columns of the sum of the subproducts.
    int sumCols() const { return topDigits + bottomDigits; }
    std::int64_t product() const { return std::int64_t{top} * bottom; }
};

// Builds the problem from the texts of the multiplicand box and the multiplier box. Only the
// digits of each text count, at most maxDigits of them; a text without a digit is blank, and
// with a blank box the child is told needTwoNumbersText. Leading zeros do not count ("007" is 7
// with one digit). The multiplicand goes on top unless it has fewer digits than the multiplier.
std::optional<Problem> typedProblem(std::string_view multiplicand, std::string_view multiplier);

// The computer's problem for `digits` (1 to maxDigits, clamped): the top number has exactly that
// many digits, the bottom number 1 to that many, neither begins with 0. The draws, in order: the
// top number's digits from the units up, the bottom number's digit count, its digits.
Problem generateProblem(int digits, const Random &random);

} // namespace multiplication
