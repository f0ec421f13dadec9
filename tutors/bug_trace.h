// SPDX-License-Identifier: GPL-3.0-or-later
// What a child did in one tutor problem, step by step, as the finder of systematic mistakes reads
// it: the operation, the numbers of the problem as they were worked, and for every step of the
// walk its kind, its place, the key it expected, the first key the child typed there (not the
// corrections after an uh-oh), how many wrong keys came, and whether Solution Help was on (the
// child was then shown the key to press). The record of the children's work keeps the same
// fields; traceFromRecord() (bug_record.h) turns one of its items into a trace.
//
// Keys are characters: '0' to '9' for digits, the capital step letters 'C', 'B', 'D' and 'R'.
#pragma once

#include <cstdint>
#include <vector>

namespace bugs {

enum class Operation { Addition, Subtraction, Multiplication, Division };

enum class StepKind {
    Digit,     // a digit of the answer: sum, difference, product row, quotient, remainder
    Carry,     // a carried digit (written small, or a row's last carry as its leading digit)
    Borrow,    // a digit of the subtraction's borrow row
    BringDown, // D, bringing the next digit of the dividend down
    Letter,    // another step letter: C before a carry, B before a borrow, R before the remainder
};

inline constexpr char noKey = 0;

struct TraceStep {
    StepKind kind = StepKind::Digit;
    int row = 1;    // the row of the work the step writes in (1 = the first)
    int column = 1; // its column counted from the right (1 = units)
    char expected = noKey;
    char firstKey = noKey; // noKey when the child typed nothing there (the problem was left)
    int wrongKeys = 0;
    bool help = false; // Solution Help was on at this step
};

struct ProblemTrace {
    Operation operation = Operation::Addition;
    // As worked: the addends (top first); top and bottom number; dividend and divisor.
    std::vector<std::int32_t> operands;
    std::vector<TraceStep> steps;
    std::int64_t time = 0; // when the problem ended, seconds since 1970 (UTC)
};

} // namespace bugs
