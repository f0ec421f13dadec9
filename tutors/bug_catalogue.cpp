// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/bug_catalogue.h"

#include "platform/numbers.h"
#include "tutors/division_problem.h"

#include <QtGlobal>
#include <algorithm>

namespace bugs {

namespace {

char key(int digit) {
    return static_cast<char>('0' + digit);
}

int digitValue(char k) {
    return k - '0';
}

// Adds the prediction unless it is the step's right key (or no digit at all).
void predict(std::vector<Prediction> &out, const std::vector<WalkStep> &walk, std::size_t step,
             int digit) {
    if (digit < 0 || digit > 9) return;
    if (walk[step].expected == key(digit)) return;
    out.push_back({static_cast<int>(step), key(digit)});
}

int widthOf(const Operands &operands) {
    int width = 0;
    for (const std::int32_t v : operands)
        width = std::max(width, digitCount(v));
    return width;
}

// --- addition -----------------------------------------------------------------------------

bool isColumnSum(const WalkStep &s, int width) {
    return s.kind == StepKind::Digit && s.column <= width;
}

// The next column's sum step after step i, if any.
const WalkStep *nextSum(const std::vector<WalkStep> &walk, std::size_t i, int width) {
    for (std::size_t j = i + 1; j < walk.size(); ++j)
        if (isColumnSum(walk[j], width)) return &walk[j];
    return nullptr;
}

// Adds each column's digits and never the carry; where a column carries, goes straight on to the
// next column instead of pressing C.
std::vector<Prediction> carryForgotten(const Operands &operands,
                                       const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    const int width = widthOf(operands);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (isColumnSum(s, width) && s.carry > 0) predict(out, walk, i, s.sum % 10);
        if (s.kind == StepKind::Letter)
            if (const WalkStep *next = nextSum(walk, i, width))
                predict(out, walk, i, next->sum % 10);
    }
    return out;
}

// Writes the whole column sum, its tens first (12 in one column), so it never carries either.
std::vector<Prediction> carryWritten(const Operands &operands, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out = carryForgotten(operands, walk);
    const int width = widthOf(operands);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (isColumnSum(s, width) && s.sum + s.carry >= 10)
            predict(out, walk, i, (s.sum + s.carry) / 10);
    }
    std::sort(out.begin(), out.end(),
              [](const Prediction &a, const Prediction &b) { return a.step < b.step; });
    return out;
}

// Adds each carry one column too far left: column k gets the carry out of column k - 2.
std::vector<Prediction> carryWrongColumn(const Operands &operands,
                                         const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    const int width = widthOf(operands);
    // carryInto[k]: the right carry into column k.
    std::vector<int> carryInto(static_cast<std::size_t>(width) + 3, 0);
    for (const WalkStep &s : walk)
        if (s.kind == StepKind::Digit && s.column <= width + 1)
            carryInto[static_cast<std::size_t>(s.column)] = s.carry;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (s.kind != StepKind::Digit) continue;
        const int moved = s.column >= 2 ? carryInto[static_cast<std::size_t>(s.column - 1)] : 0;
        if (s.column <= width)
            predict(out, walk, i, (s.sum + moved) % 10);
        else if (moved > 0)
            predict(out, walk, i, moved); // the leading digit
    }
    return out;
}

// --- subtraction ----------------------------------------------------------------------------

// Where a column borrows, takes the smaller digit from the larger one instead.
std::vector<Prediction> smallerFromLarger(const Operands &, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if ((s.kind == StepKind::Letter) || (s.kind == StepKind::Digit && s.borrowed))
            predict(out, walk, i, s.bottom - s.top);
    }
    return out;
}

// A column whose top digit is 0 and that borrows gives `result(bottom)`; other columns are right.
template <int (*result)(int)>
std::vector<Prediction> zeroMinus(const Operands &, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (s.top != 0 || s.bottom == 0) continue;
        if (s.kind == StepKind::Letter || (s.kind == StepKind::Digit && s.borrowed))
            predict(out, walk, i, result(s.bottom));
    }
    return out;
}
int sameAsBottom(int bottom) {
    return bottom;
}
int zero(int) {
    return 0;
}

// The digits a borrow takes one from (the columns left of the borrowing one), as walk steps,
// grouped by borrow, in walk order: from the left, so the column right next to the borrowing one
// comes last.
std::vector<std::vector<std::size_t>> lenderCells(const std::vector<WalkStep> &walk) {
    std::vector<std::vector<std::size_t>> borrows;
    int borrowing = 0;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (s.kind == StepKind::Letter) {
            borrowing = s.column;
            borrows.emplace_back();
        } else if (s.kind == StepKind::Borrow && s.part == 2 && s.column > borrowing &&
                   !borrows.empty()) {
            borrows.back().push_back(i);
        }
    }
    return borrows;
}

// Writes the "1" in front of the borrowing digit but takes nothing from the digits to its left.
std::vector<Prediction> borrowNoDecrement(const Operands &, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    for (const auto &cells : lenderCells(walk))
        for (const std::size_t i : cells)
            predict(out, walk, i, walk[i].before);
    return out;
}

// Borrowing across a 0, takes the one from the first digit that is not 0 but leaves the zeros.
std::vector<Prediction> borrowSkipsZero(const Operands &, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    for (const auto &cells : lenderCells(walk))
        for (const std::size_t i : cells)
            if (walk[i].before == 0) predict(out, walk, i, 0);
    return out;
}

// When the digit to borrow from is 0, takes nothing from anywhere.
std::vector<Prediction> borrowStopsAtZero(const Operands &, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    for (const auto &cells : lenderCells(walk))
        if (!cells.empty() && walk[cells.back()].before == 0)
            for (const std::size_t i : cells)
                predict(out, walk, i, walk[i].before);
    return out;
}

// Borrows in every column, needed or not: each column after one that did not need to borrow is
// one less.
std::vector<Prediction> borrowUnneeded(const Operands &, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    const WalkStep *previous = nullptr; // the last column's difference step
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (s.kind != StepKind::Digit) continue;
        if (!s.borrowed && s.hasBottom && previous && !previous->borrowed && previous->hasBottom)
            predict(out, walk, i, (s.top - 1 - s.bottom + 10) % 10);
        previous = &s;
    }
    return out;
}

// --- multiplication -------------------------------------------------------------------------

bool isProduct(const WalkStep &s) {
    return !s.sumPhase && (s.kind == StepKind::Digit || s.kind == StepKind::Carry);
}

// Predicts every product step from what the child takes as the product's total.
template <int (*total)(const WalkStep &)>
std::vector<Prediction> productBy(const Operands &, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (!isProduct(s) || s.carry == 0) continue;
        const int t = total(s);
        if (s.kind == StepKind::Digit)
            predict(out, walk, i, t % 10);
        else if (t / 10 > 0)
            predict(out, walk, i, t / 10);
    }
    return out;
}
int withoutCarry(const WalkStep &s) {
    return s.top * s.bottom;
}
int carryFirst(const WalkStep &s) {
    return (s.top + s.carry) * s.bottom;
}

// Adds the rows as if each stood under the top number's units (no place moved left).
std::vector<Prediction> notShifted(const Operands &operands, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    if (operands.size() != 2) return out;
    const bool swapped = digitCount(operands[0]) < digitCount(operands[1]);
    const std::int32_t worked = swapped ? operands[1] : operands[0];
    const std::int32_t by = swapped ? operands[0] : operands[1];
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (!s.sumPhase || s.kind != StepKind::Digit) continue;
        int column = s.carry;
        for (int r = 1; r <= digitCount(by); ++r)
            column += digitOf(static_cast<long long>(worked) * digitOf(by, r), s.column);
        predict(out, walk, i, column % 10);
    }
    return out;
}

// Adds the carries the row before left over each top digit as well as its own.
std::vector<Prediction> rowCarriesKept(const Operands &operands,
                                       const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    if (operands.size() != 2) return out;
    const bool swapped = digitCount(operands[0]) < digitCount(operands[1]);
    const std::int32_t top = swapped ? operands[1] : operands[0];
    const std::int32_t bottom = swapped ? operands[0] : operands[1];
    // The carry into top position col of row r.
    auto carryInto = [&](int row, int col) {
        int carry = 0;
        for (int k = 1; k < col; ++k)
            carry = (digitOf(top, k) * digitOf(bottom, row) + carry) / 10;
        return carry;
    };
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (s.sumPhase || s.kind != StepKind::Digit || s.row < 2) continue;
        const int left = carryInto(s.row - 1, s.column - s.row + 1);
        if (left > 0) predict(out, walk, i, (s.sum + left) % 10);
    }
    return out;
}

// --- division -------------------------------------------------------------------------------

// A quotient digit 0 after a bring-down is left out: the child writes the next digit there.
std::vector<Prediction> quotientZeroLeftOut(const Operands &operands,
                                            const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    if (operands.size() != 2 || operands[1] < 1) return out;
    const std::int32_t quotient = operands[0] / operands[1];
    const int digits = digitCount(quotient);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (!s.quotient || s.expected != '0' || s.digitIndex < 2) continue;
        for (int k = s.digitIndex + 1; k <= digits; ++k)
            if (const int d = division::digitFromLeft(quotient, k); d != 0) {
                predict(out, walk, i, d);
                break;
            }
    }
    return out;
}

// Takes a quotient digit one too small and goes on with a remainder as big as the divisor.
std::vector<Prediction> remainderTooBig(const Operands &, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        if (s.quotient && digitValue(s.expected) >= 2)
            predict(out, walk, i, digitValue(s.expected) - 1);
    }
    return out;
}

// Divides the difference as it stands instead of bringing the next digit down: it goes 0 times.
std::vector<Prediction> bringDownSkipped(const Operands &, const std::vector<WalkStep> &walk) {
    std::vector<Prediction> out;
    for (std::size_t i = 0; i < walk.size(); ++i)
        if (walk[i].kind == StepKind::BringDown) out.push_back({static_cast<int>(i), '0'});
    return out;
}

// --- practice problems ----------------------------------------------------------------------

int pick(const Random &random, int lowest, int highest) {
    return lowest + randomBelow(random, highest - lowest + 1);
}

std::int32_t fromDigits(const std::vector<int> &digits) { // units first
    std::int32_t value = 0;
    for (std::size_t k = digits.size(); k-- > 0;)
        value = value * 10 + digits[k];
    return value;
}

// Two numbers of three digits whose units carry, whose tens carry or not.
Operands carryPractice(const Random &random) {
    std::vector<int> a(3), b(3);
    a[0] = pick(random, 5, 9);
    b[0] = pick(random, 10 - a[0] + 1, 9);
    if (randomBelow(random, 2) == 0) {
        a[1] = pick(random, 4, 9);
        b[1] = pick(random, 9 - a[1], 9);
    } else {
        a[1] = pick(random, 0, 5);
        b[1] = pick(random, 0, 7 - a[1]);
    }
    a[2] = pick(random, 1, 7);
    b[2] = pick(random, 1, 8 - a[2]);
    return {fromDigits(a), fromDigits(b)};
}

// Three digits: the units borrow (from a top digit 0 when zeroUnits), then the tens borrow from
// a digit that is not 0.
Operands borrowPracticeWith(const Random &random, bool zeroUnits) {
    std::vector<int> t(3), b(3);
    t[0] = zeroUnits ? 0 : pick(random, 1, 7);
    b[0] = pick(random, t[0] + 1, 9);
    t[1] = pick(random, 2, 7);
    b[1] = pick(random, t[1], 9);
    t[2] = pick(random, 3, 9);
    b[2] = pick(random, 1, t[2] - 2);
    return {fromDigits(t), fromDigits(b)};
}

// Borrows: one time in four a round number such as 1000 - 680, else as borrowPracticeWith.
Operands borrowPractice(const Random &random) {
    if (randomBelow(random, 4) == 0) {
        const int digits = pick(random, 3, 4);
        const std::int32_t top =
            pick(random, 1, 9) * static_cast<std::int32_t>(powerOfTen(digits - 1));
        std::vector<int> b(static_cast<std::size_t>(digits) - 1);
        for (int &d : b)
            d = pick(random, 1, 9);
        return {top, fromDigits(b)};
    }
    return borrowPracticeWith(random, randomBelow(random, 2) == 0);
}

// A top digit 0 in the units, with a borrow from a digit that is not 0 beside it.
Operands zeroTopPractice(const Random &random) {
    return borrowPracticeWith(random, true);
}

// Two borrows, the first from a digit that is not 0, the second across one or two zeros (5073 -
// 1298: the 7 lends to the units, then the 0 of the hundreds to the tens).
Operands lendingPractice(const Random &random) {
    const std::size_t digits = randomBelow(random, 2) == 0 ? 4 : 5;
    std::vector<int> t(digits), b(digits);
    t[0] = pick(random, 0, 8);
    b[0] = pick(random, t[0] + 1, 9);
    t[1] = pick(random, 1, 8);
    b[1] = pick(random, t[1], 9);
    for (std::size_t k = 2; k + 1 < digits; ++k) {
        t[k] = 0;
        b[k] = pick(random, 0, 9);
    }
    t.back() = pick(random, 2, 9);
    b.back() = pick(random, 1, t.back() - 1);
    return {fromDigits(t), fromDigits(b)};
}

// Three or four digits, no column needs a borrow.
Operands noBorrowPractice(const Random &random) {
    const int digits = pick(random, 3, 4);
    std::vector<int> t(static_cast<std::size_t>(digits)), b(static_cast<std::size_t>(digits));
    for (std::size_t k = 0; k < t.size(); ++k) {
        t[k] = pick(random, k + 1 == t.size() ? 2 : 1, 9);
        b[k] = pick(random, k + 1 == t.size() ? 1 : 0, t[k] - (k + 1 == t.size() ? 1 : 0));
    }
    return {fromDigits(t), fromDigits(b)};
}

// A top number of two or three large digits times two digits: carries in every row.
Operands productPractice(const Random &random) {
    const int digits = pick(random, 2, 3);
    std::vector<int> t(static_cast<std::size_t>(digits)), b(2);
    for (int &d : t)
        d = pick(random, 3, 9);
    t[0] = pick(random, 4, 9); // the units product always carries
    for (int &d : b)
        d = pick(random, 3, 9);
    return {fromDigits(t), fromDigits(b)};
}

// A divisor of one digit and a quotient of three digits from 2 to 9, with a 0 in its middle
// when zeroInside.
Operands quotientPracticeWith(const Random &random, bool zeroInside) {
    const std::int32_t divisor = pick(random, 3, 9);
    std::vector<int> q(3);
    for (int &d : q)
        d = pick(random, 2, 9);
    if (zeroInside) q[1] = 0;
    const std::int32_t quotient = fromDigits(q);
    return {quotient * divisor + randomBelow(random, divisor), divisor};
}
Operands quotientPractice(const Random &random) {
    return quotientPracticeWith(random, randomBelow(random, 2) == 0);
}
Operands zeroQuotientPractice(const Random &random) {
    return quotientPracticeWith(random, true);
}

const std::vector<Bug> table = {
    {"add-carry-forgotten",
     Operation::Addition,
     QT_TRANSLATE_NOOP("Mistakes", "forgets to add the carry"),
     {QT_TRANSLATE_NOOP("Mistakes", "Remember the"), QT_TRANSLATE_NOOP("Mistakes", "carry on top:"),
      QT_TRANSLATE_NOOP("Mistakes", "add it in too!")},
     carryForgotten,
     carryPractice},
    {"add-carry-written",
     Operation::Addition,
     QT_TRANSLATE_NOOP(
         "Mistakes", "writes the whole column sum (such as 12) in one column instead of carrying"),
     {QT_TRANSLATE_NOOP("Mistakes", "Only one digit"),
      QT_TRANSLATE_NOOP("Mistakes", "goes here. The"),
      QT_TRANSLATE_NOOP("Mistakes", "ten is carried!")},
     carryWritten,
     carryPractice},
    {"add-carry-wrong-column",
     Operation::Addition,
     QT_TRANSLATE_NOOP("Mistakes", "adds the carry to the wrong column"),
     {QT_TRANSLATE_NOOP("Mistakes", "The carry goes"),
      QT_TRANSLATE_NOOP("Mistakes", "to the very next"), QT_TRANSLATE_NOOP("Mistakes", "column.")},
     carryWrongColumn,
     carryPractice},

    {"sub-smaller-from-larger",
     Operation::Subtraction,
     QT_TRANSLATE_NOOP("Mistakes",
                       "subtracts the smaller digit from the larger instead of borrowing"),
     {QT_TRANSLATE_NOOP("Mistakes", "Top digit too"),
      QT_TRANSLATE_NOOP("Mistakes", "small? Borrow"),
      QT_TRANSLATE_NOOP("Mistakes", "first, then go!")},
     smallerFromLarger,
     borrowPractice},
    {"sub-borrow-no-decrement",
     Operation::Subtraction,
     QT_TRANSLATE_NOOP("Mistakes", "borrows without taking one from the next column"),
     {QT_TRANSLATE_NOOP("Mistakes", "You borrowed one,"),
      QT_TRANSLATE_NOOP("Mistakes", "so the next digit"),
      QT_TRANSLATE_NOOP("Mistakes", "gets one smaller.")},
     borrowNoDecrement,
     lendingPractice},
    {"sub-borrow-skips-zero",
     Operation::Subtraction,
     QT_TRANSLATE_NOOP("Mistakes", "borrows across a zero but leaves the zero as it was"),
     {QT_TRANSLATE_NOOP("Mistakes", "A 0 has nothing"),
      QT_TRANSLATE_NOOP("Mistakes", "to lend. It"),
      QT_TRANSLATE_NOOP("Mistakes", "borrows too: 9!")},
     borrowSkipsZero,
     lendingPractice},
    {"sub-borrow-stops-at-zero",
     Operation::Subtraction,
     QT_TRANSLATE_NOOP(
         "Mistakes", "does not borrow across a zero: nothing is taken from the digits to its left"),
     {QT_TRANSLATE_NOOP("Mistakes", "The 0 borrows"),
      QT_TRANSLATE_NOOP("Mistakes", "from its left"),
      QT_TRANSLATE_NOOP("Mistakes", "neighbour first.")},
     borrowStopsAtZero,
     lendingPractice},
    {"sub-zero-minus-n-is-n",
     Operation::Subtraction,
     QT_TRANSLATE_NOOP("Mistakes", "writes 0 - N = N instead of borrowing"),
     {QT_TRANSLATE_NOOP("Mistakes", "Nothing on top?"),
      QT_TRANSLATE_NOOP("Mistakes", "Borrow 10 first,"),
      QT_TRANSLATE_NOOP("Mistakes", "then take away.")},
     zeroMinus<sameAsBottom>,
     zeroTopPractice},
    {"sub-zero-minus-n-is-zero",
     Operation::Subtraction,
     QT_TRANSLATE_NOOP("Mistakes", "writes 0 - N = 0 instead of borrowing"),
     {QT_TRANSLATE_NOOP("Mistakes", "0 is too small:"),
      QT_TRANSLATE_NOOP("Mistakes", "borrow 10 first,"),
      QT_TRANSLATE_NOOP("Mistakes", "then take away.")},
     zeroMinus<zero>,
     zeroTopPractice},
    {"sub-borrow-unneeded",
     Operation::Subtraction,
     QT_TRANSLATE_NOOP("Mistakes", "borrows in columns that need no borrow"),
     {QT_TRANSLATE_NOOP("Mistakes", "Nothing was"), QT_TRANSLATE_NOOP("Mistakes", "borrowed here:"),
      QT_TRANSLATE_NOOP("Mistakes", "the top stays.")},
     borrowUnneeded,
     noBorrowPractice},

    {"mul-carry-not-added",
     Operation::Multiplication,
     QT_TRANSLATE_NOOP("Mistakes", "does not add the carry to the next product"),
     {QT_TRANSLATE_NOOP("Mistakes", "Now add the"),
      QT_TRANSLATE_NOOP("Mistakes", "carry you wrote"),
      QT_TRANSLATE_NOOP("Mistakes", "to the product.")},
     productBy<withoutCarry>,
     productPractice},
    {"mul-carry-before",
     Operation::Multiplication,
     QT_TRANSLATE_NOOP("Mistakes", "adds the carry before multiplying"),
     {QT_TRANSLATE_NOOP("Mistakes", "Multiply first,"),
      QT_TRANSLATE_NOOP("Mistakes", "then add the"), QT_TRANSLATE_NOOP("Mistakes", "carry after.")},
     productBy<carryFirst>,
     productPractice},
    {"mul-not-shifted",
     Operation::Multiplication,
     QT_TRANSLATE_NOOP("Mistakes", "adds the subproducts without moving each row one place left "
                                   "(the placeholder 0 left out)"),
     {QT_TRANSLATE_NOOP("Mistakes", "Add straight down"),
      QT_TRANSLATE_NOOP("Mistakes", "the columns, just"),
      QT_TRANSLATE_NOOP("Mistakes", "as they stand.")},
     notShifted,
     productPractice},
    {"mul-row-carries-kept",
     Operation::Multiplication,
     QT_TRANSLATE_NOOP("Mistakes", "adds the carries of one row in the next row"),
     {QT_TRANSLATE_NOOP("Mistakes", "New row, new"),
      QT_TRANSLATE_NOOP("Mistakes", "carries: start"),
      QT_TRANSLATE_NOOP("Mistakes", "again from 0.")},
     rowCarriesKept,
     productPractice},

    {"div-zero-left-out",
     Operation::Division,
     QT_TRANSLATE_NOOP("Mistakes", "leaves the 0 out of the quotient when the brought-down number "
                                   "is smaller than the divisor"),
     {QT_TRANSLATE_NOOP("Mistakes", "Too small to"),
      QT_TRANSLATE_NOOP("Mistakes", "divide? Then this"),
      QT_TRANSLATE_NOOP("Mistakes", "digit is a 0.")},
     quotientZeroLeftOut,
     zeroQuotientPractice},
    {"div-remainder-too-big",
     Operation::Division,
     QT_TRANSLATE_NOOP("Mistakes", "accepts a remainder that is not smaller than the divisor"),
     {QT_TRANSLATE_NOOP("Mistakes", "Can the divisor"),
      QT_TRANSLATE_NOOP("Mistakes", "go in once more?"),
      QT_TRANSLATE_NOOP("Mistakes", "Try one bigger!")},
     remainderTooBig,
     quotientPractice},
    {"div-bring-down-skipped",
     Operation::Division,
     QT_TRANSLATE_NOOP("Mistakes", "skips bringing the next digit down"),
     {QT_TRANSLATE_NOOP("Mistakes", "Now bring the"),
      QT_TRANSLATE_NOOP("Mistakes", "next digit down:"), QT_TRANSLATE_NOOP("Mistakes", "press D.")},
     bringDownSkipped,
     quotientPractice},
};

} // namespace

const std::vector<Bug> &catalogue() {
    return table;
}

const Bug *bugById(std::string_view id) {
    for (const Bug &bug : table)
        if (bug.id == id) return &bug;
    return nullptr;
}

std::vector<Prediction> predictionsOf(const Bug &bug, const Operands &operands) {
    const std::vector<WalkStep> walk = walkOf(bug.operation, operands);
    if (walk.empty()) return {};
    return bug.predict(operands, walk);
}

} // namespace bugs
