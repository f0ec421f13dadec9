// SPDX-License-Identifier: GPL-3.0-or-later
// The subtraction problem itself, without any drawing: the two numbers as they are written (the
// larger on top, the smaller right-aligned under it), the check of a problem the child typed,
// and the computer's generator.
#pragma once

#include "platform/numbers.h"
#include "platform/random.h"

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace subtraction {

inline constexpr int maxDigits = 6;

// Message box of a typed problem that cannot be worked.
inline constexpr const char *needTwoNumbersText =
    QT_TRANSLATE_NOOP("TutorWindow", "You need two numbers.");
inline constexpr const char *reEnterTitle = "Re-Enter Problem";

struct Problem {
    std::string topText;    // the larger number as it is drawn
    std::string bottomText; // the smaller one, padded on the left with blanks to the top's width
    int bottomDigits = 0;   // characters of the bottom number before the blanks
    std::int32_t topValue = 0;
    std::int32_t bottomValue = 0;

    // Number of columns as drawn (the top number's width).
    int width() const { return static_cast<int>(topText.size()); }
    // Some column has a bottom digit greater than its top digit (the problem needs a borrow).
    bool needsBorrow() const;
};

// Builds the problem from the two numbers typed as minuend and subtrahend. Only the digits of
// each text count, at most maxDigits of them (the boxes take nothing else). Gives nothing when
// either text has no digit: the child is told needTwoNumbersText. The larger value goes on top (the
// minuend on equal values). Leading zeros stay as typed, except that a bottom number written longer
// than the top one (such as "0005" under "12") loses its leading zeros so that it fits under the
// top number.
std::optional<Problem> typedProblem(std::string_view minuend, std::string_view subtrahend);

// One try of the computer's generator for `digits` digits (1 to 6, clamped): gives nothing when
// the bottom number, shortened, would begin with 0 (the try is then thrown away).
std::optional<Problem> generationAttempt(int digits, bool borrowing, const Random &random);

// The computer's problem: tries until one is kept. The top number always has exactly `digits`
// digits and is never smaller than the bottom one; without borrowing no column needs a borrow.
Problem generateProblem(int digits, bool borrowing, const Random &random);

} // namespace subtraction
