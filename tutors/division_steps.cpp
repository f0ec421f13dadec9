// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/division_steps.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>

namespace division {

namespace {

std::string plain(std::int32_t value) {
    return std::to_string(value);
}
std::string spaced(std::int32_t value) {
    return " " + std::to_string(value);
}

bool isDigitKey(int key) {
    return key >= '0' && key <= '9';
}
bool isLetterKey(int key, char capital) {
    // A letter counts in both cases: the distance from 'A' to 'a' is 32, so for 'C' (67) the key
    // 99, 'c', is accepted too.
    return key == capital || key == capital + ('a' - 'A');
}

// The outline around a place (borrow marks, minuend digit, product digit), 8 by 33, drawn in
// white or in black to take it away.
constexpr const char *placeBoxShown = "c15r8d33l8u33";
constexpr const char *placeBoxRemoved = "c0r8d33l8u33";
// The stroke that crosses out a digit borrowed from.
constexpr const char *strikeGlyph = "E7";
// The bracket and the rules.
constexpr int ruleWidth = 2;

// A text of the walk in the program's language, as the canvas prints it (UTF-8).
std::string stepText(const char *english) {
    return QCoreApplication::translate("Tutor", english).toStdString();
}

} // namespace

const std::vector<StepLetter> &stepLetters() {
    // The list is made once and lives as long as the program, so references into it stay valid.
    // The reminder texts are written again at each call.
    static std::vector<StepLetter> letters = {
        {carryLetter, {}, 23, 11, 0, palette::Yellow, {176, 80, 319, 92}},
        {borrowLetter, {}, 23, 9, 0, palette::LightGreen, {176, 64, 319, 76}},
        {downLetter, {}, 23, 9, 0, palette::LightMagenta, {176, 64, 319, 76}},
        {remainderLetter, {}, 23, 8, 0, palette::LightRed, {176, 56, 319, 68}},
    };
    // The reminders in the language spoken now.
    static const char *const reminders[] = {
        QT_TRANSLATE_NOOP("Tutor", "Carry"), QT_TRANSLATE_NOOP("Tutor", "Borrow"),
        QT_TRANSLATE_NOOP("Tutor", "Digit Down"), QT_TRANSLATE_NOOP("Tutor", "Remainder")};
    // Letters and reminders are paired by their position, so both lists must keep the same order.
    for (std::size_t i = 0; i < letters.size(); ++i)
        letters[i].reminder = QCoreApplication::translate("Tutor", reminders[i]);
    return letters;
}

const StepLetter &stepLetterOf(char letter) {
    for (const StepLetter &l : stepLetters())
        if (l.letter == letter) return l;
    // A letter that is not in the list gets the first entry, the carry's, so a caller always has
    // an entry to work with.
    return stepLetters().front();
}

std::string divideLine(std::int32_t partial, std::int32_t divisor, int digit) {
    return spaced(partial) + "/" + plain(divisor) + "=" + plain(digit);
}
std::string multiplyLine(int qDigit, int divisorDigit, int carry, int value) {
    std::string line = spaced(qDigit) + "x" + plain(divisorDigit);
    // The carry is left out when it is 0: 3 times 7 with a carry of 2 reads " 3x7+2=23", without
    // one " 3x7=21".
    if (carry != 0) line += "+" + plain(carry);
    return line + "=" + plain(value);
}
std::string subtractLine(int minuend, int subtrahend, int value) {
    return spaced(minuend) + "-" + plain(subtrahend) + "=" + plain(value);
}
std::string pressLine(int digit) {
    return QCoreApplication::translate("Tutor", "Press %1").arg(digit).toStdString();
}

// The digit counts are taken once, as the problem does not change during the work. The drawing is
// kept as a pointer, so it must outlive the steps.
Steps::Steps(const Problem &problem, bool remainders, int digitColor, TutorDrawing &drawing)
    : drawing_(&drawing), problem_(problem), remainders_(remainders), digitColor_(digitColor),
      dividendDigits_(problem.dividendDigits()), divisorDigits_(problem.divisorDigits()),
      quotientDigits_(problem.quotientDigits()) {}

// --- drawing --------------------------------------------------------------------------------

void Steps::clear(double x1, double y1, double x2, double y2) {
    drawing_->fillBox(x1, y1, x2, y2, palette::Black);
}

void Steps::text(double x, double y, int color, const std::string &s) {
    drawing_->printAtPoint(x, y, color, QString::fromStdString(s));
}

void Steps::titleAt(int col, int row, const std::string &title, const std::string &word) {
    textAt(col, row, palette::LightCyan, title);
    // The word starts right behind the title. The length is counted in QString characters and not
    // in the bytes of the UTF-8 text, which would push the word too far right after an accented
    // letter.
    textAt(col + static_cast<int>(QString::fromStdString(title).size()), row, palette::White, word);
}

void Steps::question(double x, double y) {
    text(x, y, palette::White, "?");
    // The place is remembered because acceptDigit() has to clear the mark where it was drawn, and
    // that is not always the cell of the digit.
    questionShown_ = true;
    questionX_ = x;
    questionY_ = y;
}

void Steps::medium(double x, double y, int digit, int color) {
    drawing_->drawDigitOf(DigitSet::F, x, y, digit, color);
}

// The units digit stands at unitsX and each higher digit 8 units further left.
void Steps::mediumNumber(std::int32_t value, double unitsX, double y, int color) {
    const int digits = digitCount(value);
    for (int k = 1; k <= digits; ++k)
        medium(unitsX - 8.0 * (k - 1), y, digitOf(value, k), color);
}

void Steps::drawPartial(int color) {
    // The first partial is part of the dividend itself. Later ones stand 1.5 rows above the
    // product row, where bringDigitDown() completed them before it moved workRow_ down.
    const double y = firstPartial_ ? dividendTop : 8.0 * (workRow_ - 1.5);
    mediumNumber(partial_, cellX(qColumn_), y, color);
}

void Steps::tiny(double row, int column, int value) {
    drawing_->drawDigitOf(DigitSet::E, cellX(column) + 2, std::nearbyint(8.0 * row), value, -1);
}

void Steps::strike(double row, int column) {
    drawing_->setColor(palette::White);
    drawing_->drawGlyphAt(cellX(column), 8.0 * row + 15, strikeGlyph);
}

// The place counts from the units of the partial. By now workRow_ is the difference row, with the
// partial 4.5 rows above it, so the box begins a little over one row higher than its digits. Its
// position is stored for removeOutline().
void Steps::outline(int place, bool shown) {
    const double x = 8.0 * (qColumn_ - place) - 2;
    const double y = 8.0 * (workRow_ - 5.5) - 1;
    drawing_->setColor(shown ? palette::White : palette::Black);
    drawing_->drawGlyphAt(x, y, shown ? placeBoxShown : placeBoxRemoved);
    boxShown_ = shown;
    boxX_ = x;
    boxY_ = y;
}

// The box goes where it was drawn, whatever has moved since.
void Steps::removeOutline() {
    if (!boxShown_) return;
    drawing_->setColor(palette::Black);
    drawing_->drawGlyphAt(boxX_, boxY_, placeBoxRemoved);
    boxShown_ = false;
}

void Steps::hideArrow() {
    if (!arrowShown_) return;
    arrowShown_ = false;
}

// --- the problem and the start ----------------------------------------------------------------

void Steps::drawProblem() {
    // The bracket stands 4 units left of the leading digit: with three digits it is at 84 and that
    // digit at 88.
    const double bracketX = 108.0 - 8.0 * dividendDigits_;
    clear(0, 0, 162, 199);
    drawing_->drawLine(unitsRight, 14, bracketX, 14, ruleWidth, palette::White);
    drawing_->drawLine(bracketX, 14, bracketX, 36, ruleWidth, palette::White);
    for (int k = 1; k <= dividendDigits_; ++k) {
        const double x = 104.0 - 8.0 * (k - 1);
        drawing_->drawOutline(x, 0, x + 7, 11, palette::White);
        medium(x, dividendTop, digitOf(problem_.dividend, k), digitColor_);
    }
    drawDivisor(digitColor_);
    textAt(23, 8, palette::LightCyan, stepText(QT_TRANSLATE_NOOP("Tutor", "    Click On")));
    textAt(23, 9, palette::LightCyan, stepText(QT_TRANSLATE_NOOP("Tutor", "    Starting")));
    textAt(23, 10, palette::LightCyan, stepText(QT_TRANSLATE_NOOP("Tutor", "     Column")));
}

void Steps::startStep() {
    help_ = false;
    stage_ = Stage::Start;
    // The units of the quotient are in column 14, so a two-digit quotient starts in column 13.
    qColumn_ = 15 - quotientDigits_;
    workRow_ = 4.5;
    // The span sets how far left the subtraction rule reaches. bringDigitDown() shortens it by one
    // for each further digit.
    ruleSpan_ = dividendDigits_ + 2;
}

Response Steps::click(double x, double y) {
    if (stage_ != Stage::Start) return Response::Ignored;
    if (x < dividendLeftX() || x > unitsRight || y > 12) return Response::Ignored;
    // The first dividend cell has column 15 less the number of digits. In 156 / 12 the cells are
    // 12, 13 and 14, and column 13 is right, because 15 is the first partial that 12 goes into.
    const int column =
        static_cast<int>(std::floor((x - dividendLeftX()) / 8)) + 15 - dividendDigits_;
    if (column != qColumn_) return Response::Wrong;
    startWork();
    return Response::Right;
}

void Steps::startWork() {
    stage_ = Stage::Divide;
    clear(0, 0, 158, 12);
    clearRightPanel();
    question(cellX(qColumn_) - 1, 2);
    firstPartial_ = true;
    qIndex_ = 1;
    // Takes the leading digits that the first quotient digit works on: for 7392 / 24 = 308 that is
    // 7392 / 100 = 73.
    partial_ = problem_.dividend / static_cast<std::int32_t>(powerOfTen(quotientDigits_ - 1));
    divideStep();
}

// --- divide -----------------------------------------------------------------------------------

void Steps::divideStep() {
    // The digit is read from the finished quotient. The method changes nothing in the numbers of
    // the work, so showStep() can run it again when help is switched.
    const int v = digitFromLeft(problem_.quotient, qIndex_);
    question(cellX(qColumn_) - 1, 2);
    if (help_) {
        drawDivisor(palette::White);
        drawPartial(palette::White);
        titleAt(23, 8, stepText(QT_TRANSLATE_NOOP("Tutor", "Step 1")),
                stepText(QT_TRANSLATE_NOOP("Tutor", "-Divide")));
        textAt(22, 9, palette::White, divideLine(partial_, problem_.divisor, v));
        textAt(23, 10, palette::LightCyan, pressLine(v));
    }
    expected_ = v;
    cursorX_ = cellX(qColumn_);
    cursorY_ = quotientTop;
}

void Steps::afterQuotientDigit() {
    if (help_) {
        drawDivisor(digitColor_);
        drawPartial(digitColor_);
    }
    // Cleared after the partial has been drawn in its normal colour, because drawPartial() chooses
    // the row by this flag.
    firstPartial_ = false;
    qDigit_ = expected_;
    workColumn_ = qColumn_;
    if (qDigit_ == 0) {
        // Nothing to multiply or subtract: the next digit comes down beside the partial itself.
        workRow_ -= 1.5;
        // The whole partial is left over and becomes the difference. The 1.5 rows taken off
        // workRow_ come back in bringDigitDown(), so a 0 in the quotient uses no rows.
        difference_ = partial_;
        stage_ = Stage::BringDown;
        downAsked_ = false;
        bringDownAdvance();
        return;
    }
    stage_ = Stage::Multiply;
    mulIndex_ = 1;
    lastCarry_ = false;
    product_ = qDigit_ * problem_.divisor;
    // Carries of the quotient digit before must go, or afterProductDigit() would ask for a carry
    // this product does not have.
    mulCarry_.fill(0);
    multiplyStep();
}

// --- multiply ---------------------------------------------------------------------------------

void Steps::multiplyStep() {
    const int d = digitOf(problem_.divisor, mulIndex_);
    const int carry = mulCarry_[mulIndex_];
    // At most 9 x 9 + 8 = 89, so a carry has a single digit. A total of 58 leaves 8 to type and
    // puts 5 in the slot of the next divisor digit. The slot read here is not changed, so the step
    // can be run again with the same result.
    int v = d * qDigit_ + carry;
    question(cellX(workColumn_) - 1, 8.0 * workRow_ + 2);
    clear(167, 0, 319, 199);
    if (help_) {
        drawDivisor(digitColor_);
        medium(divisorUnitsX() - 8.0 * (mulIndex_ - 1), dividendTop, d, palette::White);
        medium(cellX(qColumn_), quotientTop, qDigit_, palette::White);
        highlighted_ = true;
        titleAt(23, 8, stepText(QT_TRANSLATE_NOOP("Tutor", "Step 2")),
                stepText(QT_TRANSLATE_NOOP("Tutor", "-Multiply")));
        textAt(22, 9, palette::White, multiplyLine(qDigit_, d, carry, v));
    }
    if (v >= 10) {
        mulCarry_[mulIndex_ + 1] = v / 10;
        v %= 10;
    }
    if (help_) textAt(23, 10, palette::LightCyan, pressLine(v));
    expected_ = v;
    cursorX_ = cellX(workColumn_);
    cursorY_ = 8.0 * workRow_;
}

void Steps::afterProductDigit() {
    // A digit that carries comes through here twice. The first time carryAsked_ is false and the
    // carry is asked for; carryStep() calls again after the C, and then the work goes on to the
    // next divisor digit.
    if (mulCarry_[mulIndex_ + 1] != 0 && !carryAsked_) {
        stage_ = Stage::MultiplyCarry;
        // The carry out of the divisor's leading digit needs no C: it is typed at once as the
        // product's leading digit.
        lastCarry_ = mulIndex_ == divisorDigits_;
        carryAsked_ = lastCarry_;
        carryStep();
        return;
    }
    ++mulIndex_;
    carryAsked_ = false;
    --workColumn_;
    clearRightPanel();
    // After the last divisor digit the subtraction starts at once, with no key in between.
    if (mulIndex_ > divisorDigits_) {
        stage_ = Stage::Subtract;
        firstSubtract_ = true;
        subtractAdvance();
    } else {
        multiplyStep();
    }
}

void Steps::carryStep() {
    // Runs once before the C, where it shows at most the help text, and again after it, when
    // acceptLetter() has set carryAsked_.
    if (!carryAsked_) {
        if (help_) textAt(23, 11, palette::Yellow, stepText(QT_TRANSLATE_NOOP("Tutor", "Carry")));
        return; // waits for C
    }
    const int carry = mulCarry_[mulIndex_ + 1];
    if (!lastCarry_) {
        // The carry stands small above the divisor digit it goes to.
        drawing_->drawDigitOf(DigitSet::C, 8.0 * (12 - dividendDigits_ - mulIndex_), 16, carry,
                              palette::White);
        // The child types no digit for this carry. carryAsked_ is still true, so the call below
        // does not ask again and moves on to the next divisor digit.
        stage_ = Stage::Multiply;
        afterProductDigit();
        return;
    }
    // The leading digit goes one column left of the product digit just typed; workColumn_ itself
    // is not moved.
    question(cellX(workColumn_ - 1) - 1, 8.0 * workRow_ + 2);
    expected_ = carry;
    if (help_) textAt(23, 11, palette::LightCyan, pressLine(carry));
    cursorX_ = cellX(workColumn_ - 1);
    cursorY_ = 8.0 * workRow_;
}

// --- subtract ---------------------------------------------------------------------------------

void Steps::subtractAdvance() {
    // The divisor and quotient digits that help made white in multiplyStep() get their normal
    // colour back.
    if (highlighted_) {
        drawDivisor(digitColor_);
        medium(cellX(qColumn_), quotientTop, qDigit_, digitColor_);
        highlighted_ = false;
    }
    carryAsked_ = false;
    clearRightPanel();
    // The first call for a quotient digit draws the rule and sets up the subtraction; each later
    // call comes after a typed difference digit and moves one place left.
    if (firstSubtract_) {
        firstSubtract_ = false;
        // The carries of the multiplication go (from a unit higher: the pen of their top
        // strokes reaches over the row's edge at large zooms).
        clear(0, 15, dividendLeftX() - 12, 22);
        borrowed_ = false;
        workColumn_ = qColumn_;
        // Worked out before workRow_ moves down 3 rows below: the marks belong one row above the
        // partial, not near the difference.
        tinyRow_ = workRow_ - 2.5;
        const double ruleY = 8.0 * (workRow_ + 1.75);
        const double ruleLeft = 8.0 * (14 - ruleSpan_);
        drawing_->drawLine(unitsRight, ruleY, ruleLeft, ruleY, ruleWidth, palette::White);
        text(ruleLeft - 2, ruleY - 12, palette::White, "-");
        workRow_ += 3;
        // Taken before any borrow, since borrowStep() lowers partial_ while the true difference
        // stays the same.
        difference_ = partial_ - product_;
        // Just the digits of the difference are asked for, so leading zeros are not typed: 15 - 12
        // = 3 ends after the units.
        subDigits_ = digitCount(difference_);
        if (difference_ == 0) {
            // Nothing to type: the next digit comes down at once.
            stage_ = Stage::BringDown;
            downAsked_ = false;
            bringDownAdvance();
            return;
        }
        subIndex_ = 1;
        borrowAsked_ = false;
        subtractStep();
        return;
    }
    // The flag holds for a single column, so the next one can borrow in its turn.
    borrowed_ = false;
    ++subIndex_;
    if (subIndex_ > subDigits_) {
        stage_ = Stage::BringDown;
        downAsked_ = false;
        bringDownAdvance();
        return;
    }
    --workColumn_;
    subtractStep();
}

void Steps::subtractStep() {
    // The digit comes from partial_ as earlier borrows have left it, so a place that gave one away
    // already counts one less.
    const int m = digitOf(partial_, subIndex_);
    const int s = digitOf(product_, subIndex_);
    if (help_) {
        removeOutline();
        outline(subIndex_, true);
        titleAt(23, 8, stepText(QT_TRANSLATE_NOOP("Tutor", "Step 3-")),
                stepText(QT_TRANSLATE_NOOP("Tutor", "Subtract")));
    }
    // After the borrow this runs again for the same column with m still below s; borrowed_ keeps
    // it from asking for a second B.
    if (m < s && !borrowed_) {
        borrowed_ = true;
        stage_ = Stage::Borrow;
        borrowAsked_ = false;
        if (help_)
            textAt(23, 9, palette::LightGreen, stepText(QT_TRANSLATE_NOOP("Tutor", "Borrow")));
        return; // waits for B
    }
    borrowAsked_ = false;
    // In 31 - 24 the units are 1 and 4. After the borrow the top is 11 and the digit to type is 7.
    const int top = m + (borrowed_ ? 10 : 0);
    const int v = top - s;
    question(cellX(workColumn_), 8.0 * workRow_ + 2);
    if (help_) {
        textAt(22, 10, palette::White, subtractLine(top, s, v));
        textAt(23, 11, palette::LightCyan, pressLine(v));
    }
    expected_ = v;
    cursorX_ = cellX(workColumn_);
    cursorY_ = 8.0 * workRow_;
}

// The borrow marks: the place gets 10 more, written tiny above it; every place the one is taken
// through (zeros become 9, the first non-zero digit one less) is rewritten tiny above its digit,
// and a leading 1 that becomes 0 gets a tiny 0. Each rewritten digit is struck out.
void Steps::borrowStep() {
    const int p0 = subIndex_;
    tiny(tinyRow_, workColumn_, 10 + digitOf(partial_, p0));
    strike(tinyRow_, workColumn_);
    const std::int32_t old = partial_;
    // Takes one from the next higher place and leaves the digit at p0 itself alone, so
    // subtractStep() adds the 10. With 403 and p0 = 1 this gives 393: the 0 is rewritten as 9 and
    // the 4 as 3.
    partial_ -= static_cast<std::int32_t>(powerOfTen(p0));
    const int newDigits = digitCount(partial_);
    bool stopped = false;
    for (int p = p0 + 1; p <= newDigits && !stopped; ++p) {
        // The first digit that has not changed ends the marks, as the borrow goes no further: 453
        // becomes 443, and the hundreds stay unmarked.
        if (digitOf(partial_, p) == digitOf(old, p)) {
            stopped = true;
        } else {
            tiny(tinyRow_, workColumn_ - (p - p0), digitOf(partial_, p));
            strike(tinyRow_, workColumn_ - (p - p0));
        }
    }
    // The loop ends at the length of the new number and so misses a leading 1 that has gone. 103
    // becomes 93, and the place two columns left of the units gets the 0.
    if (!stopped && newDigits < digitCount(old)) {
        const int column = workColumn_ - (digitCount(old) - p0);
        tiny(tinyRow_, column, 0);
        strike(tinyRow_, column);
    }
    stage_ = Stage::Subtract;
    // The same column is worked again, now with the borrowed 10, and waits for its difference
    // digit.
    subtractStep();
}

// --- bring down -------------------------------------------------------------------------------

void Steps::bringDownAdvance() {
    clearRightPanel();
    if (help_) removeOutline();
    // The column moves on after the last digit as well, when no quotient digit follows.
    ++qColumn_;
    if (qIndex_ == quotientDigits_) {
        // The option alone decides: with it on, a remainder of 0 is asked for too; with it off,
        // the problem ends here.
        if (remainders_) {
            stage_ = Stage::Remainder;
            remAsked_ = false;
            remainderStep();
        } else {
            finish();
        }
        return;
    }
    bringDownStep();
}

void Steps::bringDownStep() {
    // The D is awaited with or without help; help adds the arrow and the title.
    if (!help_) return; // waits for D
    arrow_ = QRectF(cellX(qColumn_) - 2, 38, 8, 20);
    arrowShown_ = true;
    titleAt(23, 8, stepText(QT_TRANSLATE_NOOP("Tutor", "Step 4-")),
            stepText(QT_TRANSLATE_NOOP("Tutor", "Digit Down")));
}

void Steps::bringDigitDown() {
    // Uses qIndex_ before it is raised. In 7392 / 24 = 308 the first digit leaves 73 - 72 = 1, and
    // digit 4 - 3 + 1 + 1 = 3 from the left is the 9.
    const int digit =
        digitFromLeft(problem_.dividend, dividendDigits_ - quotientDigits_ + qIndex_ + 1);
    medium(cellX(qColumn_), 8.0 * workRow_, digit, digitColor_);
    // The difference 1 and the 9 make 19. The quotient digit is then 0, the 19 stays as the
    // difference, and the next digit makes 192.
    partial_ = difference_ * 10 + digit;
    clearRightPanel();
    stage_ = Stage::Divide;
    // The next product is written below the row where this partial has just been completed.
    workRow_ += 1.5;
    --ruleSpan_;
    // Must come before divideStep(), which looks up the quotient digit by this index.
    ++qIndex_;
    divideStep();
}

// --- remainder and finish ---------------------------------------------------------------------

void Steps::remainderStep() {
    if (!remAsked_) {
        // The first call, before the R, sets up the count of digits; the calls after it go through
        // the remainder from its leading digit.
        remIndex_ = 1;
        remDigits_ = digitCount(problem_.remainder);
        if (help_)
            textAt(23, 8, palette::LightRed, stepText(QT_TRANSLATE_NOOP("Tutor", "Remainder")));
        return; // waits for R
    }
    expected_ = digitFromLeft(problem_.remainder, remIndex_);
    if (help_) {
        // The remainder stands in the last difference row, its units digit in column 14.
        medium(cellX(14 - remDigits_ + remIndex_), 8.0 * workRow_, expected_, palette::White);
        textAt(23, 9, palette::LightCyan, pressLine(expected_));
    }
    // The digits are typed in the quotient's row to the right of the R, the first at 120 and the
    // next at 128.
    cursorX_ = 8.0 * (14 + remIndex_);
    cursorY_ = quotientTop;
}

void Steps::afterRemainderDigit() {
    // Painted over before remIndex_ goes up, because the place is worked out from it: a two-digit
    // remainder stands in columns 13 and 14.
    if (help_) medium(cellX(14 - remDigits_ + remIndex_), 8.0 * workRow_, expected_, digitColor_);
    clearRightPanel();
    ++remIndex_;
    if (remIndex_ <= remDigits_) {
        remainderStep();
        return;
    }
    remAsked_ = false;
    finish();
}

void Steps::finish() {
    // From here on awaited() gives nothing, so press() ignores every key.
    stage_ = Stage::Finished;
}

// --- the judge --------------------------------------------------------------------------------

Expectation Steps::awaited() const {
    switch (stage_) {
    case Stage::Divide:
    case Stage::Multiply:
    case Stage::Subtract:
        return Expectation::answerDigit(expected_);
    case Stage::MultiplyCarry:
        // Tested first, because the last carry sets carryAsked_ as well and would otherwise count
        // as nothing awaited.
        if (lastCarry_) return Expectation::answerDigit(expected_);
        if (!carryAsked_) return Expectation::stepLetter(carryLetter);
        break;
    case Stage::Borrow:
        if (!borrowAsked_) return Expectation::stepLetter(borrowLetter);
        break;
    case Stage::BringDown:
        if (!downAsked_) return Expectation::stepLetter(downLetter);
        break;
    case Stage::Remainder:
        if (remAsked_) return Expectation::answerDigit(expected_);
        return Expectation::stepLetter(remainderLetter);
    case Stage::Start:
    case Stage::Finished:
        break;
    }
    return Expectation::nothing();
}

Response Steps::press(int key) {
    const Expectation now = awaited();
    switch (now.kind) {
    case StepKind::Digit:
        if (!isDigitKey(key)) return Response::Ignored; // Backspace and letters included
        // A wrong digit returns before anything is drawn or moved, so the same step stays open.
        if (key - '0' != now.digit) return Response::Wrong;
        acceptDigit();
        advance();
        return Response::Right;
    case StepKind::Letter:
        // Any other key, a digit included, brings up the reminder and leaves the step as it is.
        if (!isLetterKey(key, now.letter)) {
            remind();
            return Response::Reminder;
        }
        // Clears the strip where remind() may have written. With help on it is left alone.
        if (!help_) {
            const CanvasRect &strip = stepLetterOf(now.letter).strip;
            clear(strip.x1, strip.y1, strip.x2, strip.y2);
        }
        acceptLetter();
        // acceptLetter() has just set the flag of this stage, and showStep() acts on it: it goes
        // on with the carry, the borrow marks, the digit brought down or the remainder.
        showStep(help_);
        return Response::Right;
    case StepKind::None:
    case StepKind::StepDigit:
        break;
    }
    return Response::Ignored;
}

void Steps::acceptDigit() {
    if (awaited().kind != StepKind::Digit) return;
    // The "?" may stand a unit left of the digit's cell: it goes first.
    if (questionShown_) clear(questionX_, questionY_, questionX_ + 7, questionY_ + 8);
    questionShown_ = false;
    // The digit is drawn from expected_ and the cursor, so this has to run before advance(), which
    // sets both for the next step.
    medium(cursorX_, cursorY_, expected_, digitColor_);
}

void Steps::advance() {
    switch (stage_) {
    case Stage::Divide:
        afterQuotientDigit();
        break;
    case Stage::Multiply:
        afterProductDigit();
        break;
    case Stage::MultiplyCarry: // the last carry, the product's leading digit
        if (!lastCarry_) break;
        // Cleared before the subtraction, so that it does not reach into the carries of the next
        // quotient digit.
        lastCarry_ = false;
        stage_ = Stage::Subtract;
        firstSubtract_ = true;
        subtractAdvance();
        break;
    case Stage::Subtract:
        subtractAdvance();
        break;
    case Stage::Remainder:
        if (remAsked_) afterRemainderDigit();
        break;
    default:
        break;
    }
}

// Notes that the letter has come and leaves the stage alone; the move to the next step happens in
// showStep().
void Steps::acceptLetter() {
    if (awaited().kind != StepKind::Letter) return;
    switch (stage_) {
    case Stage::MultiplyCarry:
        carryAsked_ = true;
        break;
    case Stage::Borrow:
        borrowAsked_ = true;
        break;
    case Stage::BringDown:
        if (help_) hideArrow();
        downAsked_ = true;
        break;
    case Stage::Remainder:
        textAt(15, 1, palette::White, stepText(QT_TRANSLATE_NOOP("Tutor", "R")));
        remAsked_ = true;
        break;
    default:
        break;
    }
}

// Writes the reminder of the awaited letter in that letter's own colour and place, and does
// nothing while a digit is awaited.
void Steps::remind() {
    const Expectation now = awaited();
    if (now.kind != StepKind::Letter) return;
    const StepLetter &l = stepLetterOf(now.letter);
    textAt(l.column, l.row, l.color, l.reminder.toStdString());
}

// --- Solution Help ----------------------------------------------------------------------------

void Steps::showStep(bool help) {
    help_ = help;
    switch (stage_) {
    case Stage::Start:
        // Switching help on at the start takes the place of the click on the starting column.
        if (help_) startWork();
        break;
    case Stage::Divide:
        divideStep();
        break;
    case Stage::Multiply:
        multiplyStep();
        break;
    case Stage::MultiplyCarry:
        carryStep();
        break;
    case Stage::Subtract:
        subtractStep();
        break;
    case Stage::Borrow:
        if (borrowAsked_) borrowStep(); // before B nothing is shown
        break;
    case Stage::BringDown:
        // Before the D the call shows the step again; after it the digit comes down.
        // bringDigitDown() leaves the stage, so the same digit cannot come down twice.
        if (downAsked_)
            bringDigitDown();
        else
            bringDownStep();
        break;
    case Stage::Remainder:
        remainderStep();
        break;
    case Stage::Finished:
        break;
    }
}

} // namespace division
