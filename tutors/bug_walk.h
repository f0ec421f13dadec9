// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a tutor problem as the tutor's own walk takes them, with what each step works on
// as the child sees it on the paper. It is made by running the tutor's real column logic
// (addition::Columns, subtraction::Columns, multiplication::Columns, division::Steps) with the
// right key at every step, so that its steps line up one for one with the steps the tutor asks
// for and the record keeps. The catalogue's procedures read it to say what a child with a given
// mistake types at each step.
#pragma once

#include "tutors/bug_trace.h"

#include <cstdint>
#include <vector>

namespace bugs {

struct WalkStep {
    StepKind kind = StepKind::Digit;
    int row = 1;
    int column = 1; // from the right
    char expected = noKey;
    // Addition: sum = the column's digits added without the carry, carry = the carry coming in
    // (carry letter: the column that carries).
    // Subtraction: top and bottom digit of the column (top as borrows before have left it),
    // borrowed = the column has borrowed, hasBottom; in the borrow row: column = the column the
    // cell stands over, part 1 (the "1") or 2 (the digit rewritten), before = the digit there
    // before the borrow.
    // Multiplication: top and bottom digit of the product, carry = the carry into it, sum = the
    // product's total; in the sum phase sum = the column's digits added, carry = the carry in.
    // Division: partial = the partial dividend of the quotient digit; digitIndex = which quotient
    // digit (1 = leftmost).
    int top = 0, bottom = 0, carry = 0, sum = 0;
    bool borrowed = false, hasBottom = true;
    int part = 0, before = 0;
    bool sumPhase = false;
    std::int32_t partial = 0;
    int digitIndex = 0;
    bool quotient = false; // division: the step asks for a quotient digit
};

// The whole walk of the problem, every step with its right key; empty when the operands make no
// problem the tutor works. Division walks include the remainder's steps (a problem worked with
// remainders off ends before them).
std::vector<WalkStep> walkOf(Operation operation, const std::vector<std::int32_t> &operands);

} // namespace bugs
