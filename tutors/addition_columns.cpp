// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/addition_columns.h"

namespace addition {

Columns::Columns(const Problem &problem) : problem_(problem) {
    // A problem without addends has no column to add, so it starts out done.
    if (problem_.count() == 0) step_ = Step::Finished;
}

// Blank and absent digits count as 0, so short addends need no special case.
int Columns::columnSum() const {
    int sum = carry_;
    for (int i = 0; i < problem_.count(); ++i)
        sum += problem_.digit(i, column_);
    return sum;
}

int Columns::expected() const {
    switch (step_) {
    case Step::Sum:
        return columnSum() % 10;
    case Step::CarryDigit:
    case Step::LeadingDigit:
        return carry_;
    case Step::CarryLetter:
    case Step::Finished:
        break;
    }
    return -1;
}

void Columns::sumTyped() {
    if (step_ != Step::Sum) return;
    // columnSum() still adds the carry that came in; only then does carry_ become the carry going
    // out. For 58 + 7, 8 + 7 = 15 leaves 1.
    carry_ = columnSum() / 10;
    if (carry_ != 0)
        step_ = Step::CarryLetter;
    else
        nextColumn();
}

void Columns::giveCarryLetter() {
    if (step_ == Step::CarryLetter) step_ = Step::CarryDigit;
}

void Columns::carryTyped() {
    if (step_ == Step::CarryDigit) nextColumn();
}

void Columns::leadingTyped() {
    if (step_ == Step::LeadingDigit) step_ = Step::Finished;
}

// Past the width only a carry still has to be written: 58 + 67 ends at column 3 with carry 1.
void Columns::nextColumn() {
    ++column_;
    if (column_ <= problem_.width())
        step_ = Step::Sum;
    else
        step_ = carry_ != 0 ? Step::LeadingDigit : Step::Finished;
}

} // namespace addition
