// SPDX-License-Identifier: GPL-3.0-or-later
// The column work of a written addition, without any drawing: the column being added, its sum
// with the carry coming in, the carry going out (the letter C, then the carry digit written
// above the next column), and the leading digit of the sum, typed once more when the last
// column carries.
//
// Text cells follow the tutor's 8 x 8 grid: column c (1 = units) stands at cell columnCell(c),
// 19 for the units and 3 less for each further column; its carry is written in text row 2.
#pragma once

#include "tutors/addition_problem.h"

namespace addition {

// Text-cell column of problem column c (1 = units).
constexpr int columnCell(int column) {
    return 22 - 3 * column;
}

enum class Step {
    Sum,          // the digit of the current column's sum is expected
    CarryLetter,  // the column carries; C has not been given yet
    CarryDigit,   // C given: the carry is written above the next column
    LeadingDigit, // after the last column: the last carry typed as the sum's leading digit
    Finished,
};

class Columns {
public:
    explicit Columns(const Problem &problem);

    Step step() const { return step_; }
    // The current column, 1 = units; one past the problem's width for the leading digit.
    int column() const { return column_; }
    int columnCell() const { return addition::columnCell(column_); }
    // In Sum and LeadingDigit: the carry coming into the current column. In CarryLetter and
    // CarryDigit: the carry going out of it into the next column.
    int carry() const { return carry_; }
    // The carry in and the column's digits, added.
    int columnSum() const;
    // The digit the child must type now; -1 when no digit is expected.
    int expected() const;

    // The column's sum digit was typed: on to the carry, or to the next column.
    void sumTyped();
    // C was given in the carry-letter step.
    void giveCarryLetter();
    // The carry digit was written above the next column: on to that column.
    void carryTyped();
    // The leading digit was typed: the problem is done.
    void leadingTyped();

private:
    void nextColumn();

    Problem problem_;
    int column_ = 1;
    int carry_ = 0;
    Step step_ = Step::Sum;
};

} // namespace addition
