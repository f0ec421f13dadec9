// SPDX-License-Identifier: GPL-3.0-or-later
// The division problem itself, without any drawing: dividend, divisor, quotient and remainder,
// the check of a problem the child typed (with the messages of its refusals) and the computer's
// generator.
#pragma once

#include "platform/numbers.h"
#include "platform/random.h"

#include <QtGlobal>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace division {

// The dividend box takes 8 characters, the divisor box 4; the quotient must fit in the 4 places
// left of the remainder mark.
inline constexpr int MaxDividendDigits = 8;
inline constexpr int MaxDivisorDigits = 4;
inline constexpr int MaxQuotientDigits = 4;

// Message boxes of a typed problem that cannot be worked.
inline constexpr const char *ReEnterTitle = "Re-Enter Problem";
inline constexpr const char *NeedTwoNumbersText =
    QT_TRANSLATE_NOOP("TutorWindow", "You didn't enter two numbers.");
inline constexpr const char *QuotientTooLongText = QT_TRANSLATE_NOOP(
    "TutorWindow", "Quotient will have more than 4 digits - won't fit on the screen!");
inline constexpr const char *DivisorZeroText = QT_TRANSLATE_NOOP(
    "TutorWindow", "You can't divide by 0. Please enter a divisor that is not 0.");

// Digit k of a non-negative number counted from the left (1 = the leading digit).
int digitFromLeft(std::int32_t value, int k);

struct Problem {
    std::int32_t dividend = 0;
    std::int32_t divisor = 1;
    std::int32_t quotient = 0;
    std::int32_t remainder = 0;

    int dividendDigits() const { return digitCount(dividend); }
    int divisorDigits() const { return digitCount(divisor); }
    int quotientDigits() const { return digitCount(quotient); }
};

// The problem dividend / divisor (divisor at least 1) with its quotient and remainder.
Problem makeProblem(std::int32_t dividend, std::int32_t divisor);

// A typed problem the window can work: the problem, and the remainders option it sets (on when
// the division leaves a remainder).
struct TypedProblem {
    Problem problem;
    bool remainders = false;
};
// Or the reason it cannot be worked, for the "Re-Enter Problem" box.
struct Refusal {
    std::string message;
};

// Checks the two boxes of the input frame: the dividend box and the divisor box. Only digits
// count, at most as many as each box holds. A blank box, a divisor of 0 and a quotient of more
// than 4 digits are refused. When the dividend has fewer digits than the divisor the two change
// places.
std::variant<TypedProblem, Refusal> typedProblem(std::string_view dividendText,
                                                 std::string_view divisorText);

// The computer's problem for `digits` (1 to 4, clamped): divisor and quotient of up to that many
// digits, one of them exactly that many; a remainder only with remainders on (and then one time
// in ten none all the same).
Problem generateProblem(int digits, bool remainders, const Random &random);

} // namespace division
