// SPDX-License-Identifier: GPL-3.0-or-later
// The column work of a written subtraction, without any drawing: which column is being worked,
// whether it borrows, which digits each borrow rewrites in the small borrow row above the numbers,
// the walk through that row from the leftmost changed column to the units, and the digit the
// child must type next.
//
// Text cells follow the tutor's 8 x 8 grid: the big digits of problem column c stand at cell
// columnCell(c) (19 for the units, 3 less for each further column). In the borrow row, column c
// has two cells: columnCell(c) + 1 for the "1" written in front of its digit, and
// columnCell(c) + 2 for its rewritten digit, above the left and right halves of its big digit.
#pragma once

#include "tutors/subtraction_problem.h"

#include <array>
#include <cstdint>

namespace subtraction {

inline constexpr int borrowRowCells = 21;
inline constexpr int nothingPending = -1;

// Text-cell column of problem column c (1 = units).
constexpr int columnCell(int column) {
    return 22 - 3 * column;
}
// Walk column k (1 to 6, left to right) is problem column 7 - k.
constexpr int problemColumnOfWalk(int walkColumn) {
    return maxDigits + 1 - walkColumn;
}
// Borrow-row cell of walk column k, part 1 (the "1") or 2 (the rewritten digit).
constexpr int walkCell(int walkColumn, int walkPart) {
    return 3 * walkColumn + 1 + walkPart;
}

enum class Step {
    Difference,   // a difference digit is expected
    BorrowLetter, // the column borrows; B has not been given yet
    BorrowDigit,  // B given: walking through the borrow row
    Finished,     // every column of the difference has been typed
};

class Columns {
public:
    explicit Columns(const Problem &problem);

    Step step() const { return step_; }
    int column() const { return column_; }
    int columnCell() const { return subtraction::columnCell(column_); }
    // Number of columns to solve: the digits of the difference.
    int diffDigits() const { return diffDigits_; }
    int topDigit() const { return topDigit_; }
    int bottomDigit() const { return bottomDigit_; }
    int borrowed() const { return borrowed_; }
    // Set once a column beyond the bottom number's digits has been reached.
    bool noBottomDigit() const { return noBottomDigit_; }
    // The top number as the borrows so far have changed it.
    std::int32_t topValue() const { return topValue_; }
    // The digit waiting to be written in borrow-row cell n (1 to 21), or nothingPending.
    int borrowRow(int cell) const;
    bool rewritten(int column) const;
    bool borrowDone(int column) const;
    int walkColumn() const { return walkColumn_; }
    int walkPart() const { return walkPart_; }
    // The borrow-row cell the walk stands on.
    int currentWalkCell() const { return walkCell(walkColumn_, walkPart_); }
    // The walk stands on a cell with a digit to write.
    bool walkCellPending() const { return borrowRow(currentWalkCell()) != nothingPending; }

    // The digit the child must type now: the column's difference in a difference step, the
    // pending borrow-row digit while walking; -1 when no digit is expected.
    int expected() const;

    // Looks at the current column in a difference step whose borrow is not complete yet: takes
    // its two digits and, when the top digit is the smaller, starts the borrow (fills the borrow
    // row and takes one from the next column). Does nothing in any other step.
    void analyse();

    // B was given in the borrow-letter step.
    void giveBorrowLetter();

    // The walk moves to its next cell (after a digit written there, or past an empty cell). When
    // it passes the units the borrow is complete and the column's difference is asked for;
    // returns true then.
    bool advanceWalk();

    // The current column's difference digit was typed; moves to the next column, or finishes.
    void advanceColumn();

private:
    int &borrowCell(int cell);

    std::int32_t topValue_;
    std::int32_t bottomValue_;
    int bottomDigits_;
    int diffDigits_;
    int column_ = 1;
    int topDigit_ = 0;
    int bottomDigit_ = 0;
    int borrowed_ = 0;
    bool noBottomDigit_ = false;
    Step step_ = Step::Difference;
    std::array<int, borrowRowCells + 1> borrowRow_{}; // indexed by cell, 1 to 21
    std::array<bool, maxDigits + 2> rewritten_{};     // indexed by column, 1 to 6 (7 for safety)
    std::array<bool, maxDigits + 2> borrowDone_{};
    int walkColumn_ = 1;
    int walkPart_ = 1;
};

} // namespace subtraction
