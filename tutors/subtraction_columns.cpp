// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/subtraction_columns.h"

#include "platform/numbers.h"

namespace subtraction {

namespace {

bool validColumn(int column) {
    return column >= 1 && column <= maxDigits;
}

} // namespace

Columns::Columns(const Problem &problem)
    : topValue_(problem.topValue), bottomValue_(problem.bottomValue),
      bottomDigits_(problem.bottomDigits),
      diffDigits_(digitCount(problem.topValue - problem.bottomValue)) {
    borrowRow_.fill(nothingPending);
}

int Columns::borrowRow(int cell) const {
    if (cell < 1 || cell > borrowRowCells) return nothingPending;
    return borrowRow_[static_cast<std::size_t>(cell)];
}

int &Columns::borrowCell(int cell) {
    return borrowRow_[static_cast<std::size_t>(cell)];
}

bool Columns::rewritten(int column) const {
    return validColumn(column) && rewritten_[static_cast<std::size_t>(column)];
}

bool Columns::borrowDone(int column) const {
    return validColumn(column) && borrowDone_[static_cast<std::size_t>(column)];
}

int Columns::expected() const {
    switch (step_) {
    case Step::Difference:
        return topDigit_ + 10 * borrowed_ - bottomDigit_;
    case Step::BorrowDigit:
        return borrowRow(currentWalkCell());
    case Step::BorrowLetter:
    case Step::Finished:
        break;
    }
    return -1;
}

void Columns::analyse() {
    if (step_ != Step::Difference || borrowDone(column_)) return;

    if (column_ <= bottomDigits_) {
        bottomDigit_ = digitOf(bottomValue_, column_);
    } else {
        bottomDigit_ = 0;
        noBottomDigit_ = true;
    }
    topDigit_ = digitOf(topValue_, column_);
    if (topDigit_ >= bottomDigit_) {
        borrowed_ = 0;
        return;
    }

    // The column borrows: it gets a "1" in front of its digit (and its digit written again above
    // it unless an earlier borrow has already rewritten it), and the next column gives one.
    walkColumn_ = 1;
    walkPart_ = 1;
    step_ = Step::BorrowLetter;
    borrowed_ = 1;
    for (int k = 1; k <= maxDigits; ++k) {
        borrowCell(walkCell(k, 1)) = nothingPending;
        borrowCell(walkCell(k, 2)) = nothingPending;
    }
    const int cell = columnCell();
    borrowCell(cell + 1) = 1;
    if (!rewritten(column_)) borrowCell(cell + 2) = topDigit_;

    const std::int32_t before = topValue_;
    topValue_ -= static_cast<std::int32_t>(powerOfTen(column_));
    // Every digit the subtraction changed is rewritten: through zeros each 0 becomes 9, and a
    // leading 1 that disappears becomes 0. The first unchanged digit ends the change.
    for (int j = column_ + 1; j <= maxDigits; ++j) {
        const int newDigit = digitOf(topValue_, j);
        if (newDigit == digitOf(before, j)) break;
        borrowCell(subtraction::columnCell(j) + 2) = newDigit;
        rewritten_[static_cast<std::size_t>(j)] = true;
    }
}

void Columns::giveBorrowLetter() {
    if (step_ == Step::BorrowLetter) step_ = Step::BorrowDigit;
}

bool Columns::advanceWalk() {
    if (step_ != Step::BorrowDigit) return false;
    if (++walkPart_ > 2) {
        walkPart_ = 1;
        ++walkColumn_;
    }
    if (walkColumn_ <= maxDigits) return false;
    step_ = Step::Difference;
    borrowDone_[static_cast<std::size_t>(column_)] = true;
    return true;
}

void Columns::advanceColumn() {
    if (step_ != Step::Difference) return;
    ++column_;
    if (column_ > diffDigits_) step_ = Step::Finished;
}

} // namespace subtraction
