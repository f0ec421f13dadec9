// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/subtraction_problem.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace subtraction {

namespace {

// Turns two typed texts, or a series of random draws, into a subtraction whose top number is never
// the smaller. Typed numbers are reduced to their digits and swapped if needed; generated ones are
// drawn digit by digit from the units so that the top stays at least as large, and an attempt with
// an unusable bottom number is thrown away and repeated. Both ways pad the bottom text with spaces
// on the left to the top's length, so the columns line up.
std::int32_t valueOf(std::string_view text) {
    std::int32_t value = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

// A text of zeros only keeps one: "000" becomes "0", never an empty text.
std::string withoutLeadingZeros(const std::string &digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

} // namespace

// Comparing the untouched digits is enough: a chain of borrows can only start at a column whose
// own bottom digit is larger.
bool Problem::needsBorrow() const {
    for (int c = 1; c <= width(); ++c)
        if (digitOf(bottomValue, c) > digitOf(topValue, c)) return true;
    return false;
}

std::optional<Problem> typedProblem(std::string_view minuend, std::string_view subtrahend) {
    std::string top = digitsOnly(minuend, maxDigits);
    std::string bottom = digitsOnly(subtrahend, maxDigits);
    if (top.empty() || bottom.empty()) return std::nullopt;
    // Compared by value, not length: "007" and "12" are swapped. Equal numbers keep their order.
    if (valueOf(top) < valueOf(bottom)) std::swap(top, bottom);
    // A smaller number written with more characters than the larger one cannot stand under it;
    // without its leading zeros it always fits, its value being the smaller.
    if (bottom.size() > top.size()) bottom = withoutLeadingZeros(bottom);

    Problem problem;
    problem.topText = top;
    problem.bottomDigits = static_cast<int>(bottom.size());
    problem.bottomText = std::string(top.size() - bottom.size(), ' ') + bottom;
    problem.topValue = valueOf(top);
    problem.bottomValue = valueOf(bottom);
    return problem;
}

std::optional<Problem> generationAttempt(int digits, bool borrowing, const Random &random) {
    const int d = std::clamp(digits, 1, maxDigits);
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    for (int p = 1; p <= d; ++p) {
        const auto place = static_cast<std::int32_t>(powerOfTen(p - 1));
        int b = 0;
        int t = 0;
        if (p < d) {
            b = randomBelow(random, 10);
            // Without borrowing the top digit is drawn from b to 9, so no column needs a borrow.
            t = borrowing ? randomBelow(random, 10) : randomBelow(random, 10 - b) + b;
        } else if (borrowing && top < bottom) {
            b = randomBelow(random, 8) + 1;
            t = randomBelow(random, 9 - b) + b + 1;
        } else {
            b = randomBelow(random, 9) + 1;
            t = randomBelow(random, 10 - b) + b;
        }
        top += t * place;
        bottom += b * place;
    }

    const int r = randomBelow(random, 5);
    // Draws 0 to 2 keep the full width, 3 drops one digit and 4 drops two, but one always remains:
    // for d = 4 that is 4, 3 or 2 digits.
    const int bottomDigits = std::max(1, r < 3 ? d : d - (r - 2));
    const auto kept = static_cast<std::int32_t>(bottom % powerOfTen(bottomDigits));
    if (digitOf(kept, bottomDigits) == 0) return std::nullopt; // the kept digits begin with 0

    Problem problem;
    problem.topText = std::to_string(top);
    problem.bottomDigits = bottomDigits;
    problem.bottomText = std::string(d - bottomDigits, ' ') + std::to_string(kept);
    problem.topValue = top;
    problem.bottomValue = kept;
    return problem;
}

Problem generateProblem(int digits, bool borrowing, const Random &random) {
    // Ends because a full-width bottom number begins with 1 to 9 and is always accepted, which
    // three of the five width draws give.
    for (;;)
        if (auto problem = generationAttempt(digits, borrowing, random)) return *problem;
}

} // namespace subtraction
