// SPDX-License-Identifier: GPL-3.0-or-later
// The column work of a written long multiplication, without any drawing: first one subproduct
// row per digit of the bottom number, built from the right digit by digit with its carries, then
// the sum of the rows column by column. It knows which digit the child must type next, where it
// goes on the canvas, and what the hint lines say about it.
//
// Places on the canvas (320 x 200 units): the operands' digit k (1 = units) at
// x = 140 - 12(k - 1), the top number at y = 8, the bottom one at y = 24. Subproduct row r stands
// at y = 36 + 16r, one place further left for each row. Position p of a row counts from its
// leading digit (p = 1, the row's last carry) to its units (p = topDigits + 1). Column c of the
// sum stands under digit c of the operands.
#pragma once

#include "tutors/multiplication_problem.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace multiplication {

// Canvas geometry of the worked problem.
inline constexpr int unitsX = 140;    // left edge of the operands' units digits
inline constexpr int placeWidth = 12; // from one digit to the next
inline constexpr int topNumberY = 8;
inline constexpr int bottomNumberY = 24;
inline constexpr int operandRuleY = 40;
inline constexpr int ruleRightX = 149;
inline constexpr int productCarryY = 0; // small carries of the subproducts, above the top number
inline constexpr int sumCarryY = 44;    // small carries of the sum, above the first row

// Left edge of digit k of an operand, and of column k of the sum.
constexpr int placeX(int k) {
    return unitsX - placeWidth * (k - 1);
}
constexpr int rowY(int row) {
    return 36 + 16 * row;
}
// Left edge of position p of subproduct row `row`.
constexpr int rowPlaceX(int row, int position, int topDigits) {
    return unitsX + placeWidth - placeWidth * row - placeWidth * (topDigits + 1 - position);
}
constexpr int sumRuleY(int bottomDigits) {
    return 52 + 16 * bottomDigits;
}
constexpr int sumY(int bottomDigits) {
    return 60 + 16 * bottomDigits;
}

// Room for the carries: entry c is the carry into top position c (products) or into sum column
// c (sum), up to the carry out of the tenth column.
inline constexpr int carryEntries = 2 * maxDigits + 2;
inline constexpr int noDigit = -1; // a blank position of a subproduct row

enum class Phase { Products, Sum };

enum class Step {
    ProductDigit, // a digit of the current subproduct row
    CarryLetter,  // the product left a carry into the next top position; C is awaited
    CarryDigit,   // C given: the carry is typed small above the next top position
    LeadingCarry, // the row's last carry, typed straight into the row as its leading digit
    SumCarry,     // a carry into the current sum column waits for C, which writes it
    SumDigit,     // a digit of the sum
    Finished,
};

// What an accepted digit led to.
enum class Advance {
    NextDigit,  // the next digit of the same row, or the next column of the sum
    Carry,      // the product digit left a carry (CarryLetter or LeadingCarry now)
    NextRow,    // the row is complete; the next row begins
    SumStarted, // the last row is complete; the sum begins
    SumCarry,   // the sum moved to a column that receives a carry (SumCarry now)
    Finished,   // nothing is left to type
};

struct Place {
    int x = 0;
    int y = 0;
};

class Columns {
public:
    explicit Columns(const Problem &problem);

    const Problem &problem() const { return problem_; }
    Step step() const { return step_; }
    // Products until the last row is complete (for good when the multiplier has one digit).
    Phase phase() const { return phase_; }
    // The subproduct row, 1 = the bottom number's units (the last row once the rows are done).
    int row() const { return row_; }
    int col() const { return col_; }       // the top position being multiplied, 1 = units
    int sumCol() const { return sumCol_; } // the sum column, 1 = units

    // The current product: digit col of the top number times digit row of the bottom number
    // plus the carry into col.
    int topDigit() const { return topDigit_; }
    int bottomDigit() const { return bottomDigit_; }
    int carryIn() const { return carryIn_; }
    // The carry waiting in a carry step (into top position col + 1, or into the sum column).
    int pendingCarry() const;
    // The digits standing in sum column c, in row order (rows' blank positions left out).
    const std::vector<int> &columnDigits(int c) const;

    // The digit the child must type now; -1 in the letter steps and when finished.
    int expected() const;

    // Top-left corner of the big digit to be typed next (in the letter steps: of the digit just
    // typed, or of the sum column waiting for its carry).
    Place cursor() const;
    // Left edge of the "?" of the small carry above top position col + 1; the carry itself
    // stands one unit further right.
    int carryX() const { return unitsX - placeWidth * col_; }

    // Hint lines: the product (" 3 x 7 + 2 = 23"), the sum of a column ("1+4+8=13", empty when
    // the column holds a single digit and receives nothing, or none), the key to press.
    std::string productText() const;
    std::string sumText() const;
    static std::string pressText(int digit);

    // Row r (1 to bottomDigits) as far as it has been typed: position p (1 to topDigits + 1),
    // noDigit where nothing stands.
    int subproduct(int row, int position) const;
    // The number row r shows (its digits read left to right; 0 for an empty row).
    std::int64_t rowValue(int row) const;
    // The carry the sum wrote into column c (0 when none).
    int writtenSumCarry(int c) const;

    // The expected digit was typed: write it in and move on. In a letter step, and when finished,
    // nothing changes (the answer says what is still awaited).
    Advance accept();
    // C was given in a letter step: in the products the carry is then typed; in the sum C writes
    // the carry (writtenSumCarry) and the column's digit is asked for. Does nothing otherwise.
    void giveLetter();

private:
    int &carry(int c) { return carry_[static_cast<std::size_t>(c)]; }
    int carryAt(int c) const { return carry_[static_cast<std::size_t>(c)]; }
    int &place(int row, int position);
    void enterProduct();
    Advance nextPosition();
    Advance endRow();
    void startSum();
    // Moves on to the next sum column that has something to type, or finishes.
    Advance enterColumn();
    void addColumn();

    Problem problem_;
    Phase phase_ = Phase::Products;
    Step step_ = Step::ProductDigit;
    int row_ = 1;
    int col_ = 1;
    int sumCol_ = 1;
    int topDigit_ = 0;
    int bottomDigit_ = 0;
    int carryIn_ = 0;
    int total_ = 0;
    std::array<int, carryEntries + 1> carry_{};
    std::array<std::array<int, maxDigits + 2>, maxDigits + 1> subproducts_{};
    std::array<std::vector<int>, carryEntries + 1> columnDigits_{};
    std::array<int, carryEntries + 1> sumCarries_{};
};

} // namespace multiplication
