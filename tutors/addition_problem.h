// SPDX-License-Identifier: GPL-3.0-or-later
// The addition problem itself, without any drawing: two to six numbers of up to six digits,
// right-aligned one under the other (each padded on the left with blanks to the problem's
// width), the check of a problem the child typed, and the computer's generator.
#pragma once

#include "platform/random.h"

#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace addition {

inline constexpr int maxAddends = 6;
inline constexpr int maxDigits = 6;

// Message box of a typed problem that cannot be worked.
inline constexpr const char *notEnoughAddendsText =
    QT_TRANSLATE_NOOP("TutorWindow", "Not enough non-blank addends.");

struct Problem {
    std::vector<std::string> addends; // as drawn, each padded with blanks to the width

    int count() const { return static_cast<int>(addends.size()); }
    int width() const { return addends.empty() ? 0 : static_cast<int>(addends[0].size()); }
    // Digit of addend i (0 = the top one) in column c (1 = units); 0 where it has none.
    int digit(int addend, int column) const;
    // The value of addend i.
    std::int32_t value(int addend) const;
};

// The computer's numbers: the range of each one by the digit count.
struct AddendRange {
    int lowest;
    int highest;
};
AddendRange addendRange(int digits);

// The child's addends from the problem boxes' texts, in box order: only the digits count (at
// most maxDigits of each), empty boxes are left out, at most maxAddends are taken. The first
// addend has the full width: if it is shorter, it changes places with the first later one that
// has it. Gives nothing when fewer than two boxes hold a number (notEnoughAddendsText).
std::optional<Problem> typedProblem(const std::vector<std::string> &boxes);

// The computer's problem of `count` numbers (2 to 6) of up to `digits` digits (1 to 6), each
// drawn from the range of the digit count; the first one is drawn again until it has all the
// digits.
Problem generateProblem(int count, int digits, const Random &random);

} // namespace addition
