// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/multiplication_columns.h"

#include <QCoreApplication>

namespace multiplication {

namespace {

// A number in spaced form: a blank, then its digits.
std::string spaced(int value) {
    return ' ' + std::to_string(value);
}

} // namespace

Columns::Columns(const Problem &problem) : problem_(problem) {
    // Zero is a digit a row can hold, so blank places need noDigit; otherwise untyped places would
    // read as written zeros and enter the column sums.
    for (auto &row : subproducts_)
        row.fill(noDigit);
    enterProduct();
}

int Columns::pendingCarry() const {
    switch (step_) {
    case Step::CarryLetter:
    case Step::CarryDigit:
    case Step::LeadingCarry:
        // enterProduct has already stored the carry out of the current product one place ahead,
        // and col_ moves only after that carry is typed.
        return carryAt(col_ + 1);
    case Step::SumCarry:
        return carryAt(sumCol_);
    case Step::ProductDigit:
    case Step::SumDigit:
    case Step::Finished:
        break;
    }
    return 0;
}

const std::vector<int> &Columns::columnDigits(int c) const {
    // The result is a reference, so an out-of-range column needs an empty vector that outlives the
    // call.
    static const std::vector<int> none;
    if (c < 1 || c > problem_.sumCols()) return none;
    return columnDigits_[static_cast<std::size_t>(c)];
}

int Columns::expected() const {
    switch (step_) {
    case Step::ProductDigit:
    case Step::SumDigit:
        return total_ % 10;
    case Step::CarryDigit:
    case Step::LeadingCarry:
        return pendingCarry();
    case Step::CarryLetter:
    case Step::SumCarry:
    case Step::Finished:
        break;
    }
    return -1;
}

Place Columns::cursor() const {
    const int t = problem_.topDigits;
    switch (step_) {
    case Step::ProductDigit:
    case Step::CarryLetter:
    case Step::CarryDigit:
        // Positions count from the left and col_ from the right: with three top digits, column 1
        // maps to position 4 and column 3 to position 2, leaving position 1 for the last carry.
        return {rowPlaceX(row_, t - col_ + 2, t), rowY(row_)};
    case Step::LeadingCarry:
        return {rowPlaceX(row_, 1, t), rowY(row_)};
    case Step::SumCarry:
    case Step::SumDigit:
    case Step::Finished:
        break;
    }
    return {placeX(sumCol_), sumY(problem_.bottomDigits)};
}

std::string Columns::productText() const {
    std::string text = spaced(bottomDigit_) + " x" + spaced(topDigit_);
    if (carryIn_ != 0) text += " +" + spaced(carryIn_);
    return text + " =" + spaced(total_);
}

std::string Columns::sumText() const {
    if (phase() != Phase::Sum || step_ == Step::Finished) return {};
    const std::vector<int> &digits = columnDigits(sumCol_);
    if (digits.empty() || (digits.size() == 1 && carryIn_ == 0)) return {};
    std::string text;
    if (carryIn_ != 0) text = std::to_string(carryIn_) + '+';
    for (std::size_t i = 0; i < digits.size(); ++i)
        text += (i == 0 ? "" : "+") + std::to_string(digits[i]);
    return text + '=' + std::to_string(total_);
}

std::string Columns::pressText(int digit) {
    return QCoreApplication::translate("Tutor", "Press %1").arg(digit).toStdString();
}

// Unlike subproduct, this does not check its indexes; callers must pass a current row and a
// position from 1 to topDigits + 1.
int &Columns::place(int row, int position) {
    return subproducts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(position)];
}

int Columns::subproduct(int row, int position) const {
    if (row < 1 || row > problem_.bottomDigits || position < 1 || position > problem_.topDigits + 1)
        return noDigit;
    return subproducts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(position)];
}

// Blanks are skipped, not read as zeros, and the row's shift is left out: in 47 x 23 the finished
// second row gives 94, not 940.
std::int64_t Columns::rowValue(int row) const {
    std::int64_t value = 0;
    for (int p = 1; p <= problem_.topDigits + 1; ++p)
        if (const int d = subproduct(row, p); d != noDigit) value = value * 10 + d;
    return value;
}

int Columns::writtenSumCarry(int c) const {
    if (c < 1 || c > carryEntries) return 0;
    return sumCarries_[static_cast<std::size_t>(c)];
}

// Needs row_, col_ and the carry into col_ to be set first. For 47 x 6, column 1 gives 42, so 2 is
// expected and 4 is carried; column 2 gives 4 x 6 + 4 = 28. The total never passes 9 x 9 + 8 = 89,
// so a carry is always one digit.
void Columns::enterProduct() {
    step_ = Step::ProductDigit;
    topDigit_ = digitOf(problem_.top, col_);
    bottomDigit_ = digitOf(problem_.bottom, row_);
    carryIn_ = carryAt(col_);
    total_ = topDigit_ * bottomDigit_ + carryIn_;
    carry(col_ + 1) = total_ / 10;
}

Advance Columns::accept() {
    const int t = problem_.topDigits;
    switch (step_) {
    case Step::ProductDigit:
        place(row_, t - col_ + 2) = total_ % 10;
        // A multiplier digit 0 gives the row the single digit 0 at its units place.
        if (bottomDigit_ == 0) return endRow();
        if (carryAt(col_ + 1) != 0) {
            // Past the top number's last digit there is no further product to add the carry to, so
            // it becomes the row's leading digit without a letter step.
            step_ = col_ == t ? Step::LeadingCarry : Step::CarryLetter;
            return Advance::Carry;
        }
        return nextPosition();
    case Step::CarryDigit:
        return nextPosition();
    case Step::LeadingCarry:
        place(row_, 1) = carryAt(t + 1);
        return nextPosition();
    case Step::SumDigit:
        ++sumCol_;
        return enterColumn();
    case Step::CarryLetter:
        return Advance::Carry;
    case Step::SumCarry:
        return Advance::SumCarry;
    case Step::Finished:
        break;
    }
    return Advance::Finished;
}

void Columns::giveLetter() {
    if (step_ == Step::CarryLetter) {
        step_ = Step::CarryDigit;
    } else if (step_ == Step::SumCarry) {
        // Kept apart from carry_, which holds the carry before C is given, so writtenSumCarry
        // reports it only from here on.
        sumCarries_[static_cast<std::size_t>(sumCol_)] = carryAt(sumCol_);
        addColumn();
    }
}

// A carry for the new column must already be in carry_, since enterProduct reads it at once.
Advance Columns::nextPosition() {
    if (++col_ > problem_.topDigits) return endRow();
    enterProduct();
    return Advance::NextDigit;
}

Advance Columns::endRow() {
    carry_.fill(0);
    col_ = 1;
    if (row_ < problem_.bottomDigits) {
        ++row_;
        enterProduct();
        return Advance::NextRow;
    }
    // A one-digit multiplier's row is the product itself.
    if (problem_.bottomDigits == 1) {
        step_ = Step::Finished;
        return Advance::Finished;
    }
    startSum();
    return Advance::SumStarted;
}

void Columns::startSum() {
    const int t = problem_.topDigits;
    // Column c takes position t + r - c + 1 of each row r.
    for (int c = 1; c <= problem_.sumCols(); ++c) {
        // With two top digits, row 2 has position 4 for column 1, which is outside the row, so
        // subproduct answers noDigit and the shift needs no special case.
        std::vector<int> &digits = columnDigits_[static_cast<std::size_t>(c)];
        digits.clear();
        for (int r = 1; r <= problem_.bottomDigits; ++r)
            if (const int d = subproduct(r, t + r - c + 1); d != noDigit) digits.push_back(d);
    }
    carry_.fill(0);
    phase_ = Phase::Sum;
    sumCol_ = 1;
    // The result can be dropped: column 1 always holds the first row's units digit and receives no
    // carry, so a digit is awaited.
    enterColumn();
}

Advance Columns::enterColumn() {
    for (;; ++sumCol_) {
        if (sumCol_ > problem_.sumCols()) {
            step_ = Step::Finished;
            return Advance::Finished;
        }
        // Tested before the empty check, because a column without digits may still receive a
        // carry. In 47 x 23 the third column is 1 + 9 = 10, and the fourth holds only the carried
        // 1.
        if (carryAt(sumCol_) != 0) {
            step_ = Step::SumCarry;
            return Advance::SumCarry;
        }
        // A column holding no digit and receiving no carry (the leftmost, when the last row has
        // no leading digit) is passed by.
        if (!columnDigits(sumCol_).empty()) break;
    }
    addColumn();
    return Advance::NextDigit;
}

void Columns::addColumn() {
    step_ = Step::SumDigit;
    carryIn_ = carryAt(sumCol_);
    total_ = carryIn_;
    for (const int d : columnDigits(sumCol_))
        total_ += d;
    // Stored before the digit is typed, so enterColumn finds it once accept has moved sumCol_ on.
    carry(sumCol_ + 1) = total_ / 10;
}

} // namespace multiplication
