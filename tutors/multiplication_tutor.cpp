// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/multiplication_tutor.h"

#include "frame/settings.h"
#include "glyphs/glyph_string.h"
#include "glyphs/palette.h"
#include "platform/surface.h"

#include <QCoreApplication>

using namespace multiplication;

namespace {

// The hint area above the message area, the message area, the small carries of the rows.
constexpr CanvasRect hintArea{166, 0, 319, 159};
constexpr CanvasRect messageArea{0, 160, 319, 199};
constexpr CanvasRect productCarryRow{0, 0, 140, 7};
// Hint lines by cell.
constexpr int productCell = 23, hintCell = 24;
// Cells count from 1 on the 8-pixel grid: cell 24 of row 9 begins at pixel (184, 64), the corner
// of the "Carry" reminder's rectangle in frameValues(). The rows follow the order of a step: the
// product, the key to press, the reminder, the carry digit to press.
constexpr int lineRow = 7, pressRow = 8, carryRow = 9, carryPressRow = 10;
// Explanations, from cell (6, 22) down.
constexpr int explanationCell = 6, explanationRow = 22;
constexpr int ruleWidth = 3;
constexpr int timesSignY = 28;
// The outline of a sum column: 11 wide, from just above the first row down to the sum's rule.
constexpr int outlineTop = 42;

QString text(const std::string &s) {
    return QString::fromStdString(s);
}

} // namespace

// Static because the constructor passes its result to the base class, before any member of this
// object exists.
TutorFrameValues MultiplicationTutor::frameValues() {
    TutorFrameValues values;
    values.workArea = {0, 0, 162, 199};
    values.separator = {164, 0, 165, 160};
    values.separatorColor = palette::LightMagenta;
    values.hintPanel = {166, 0, 319, 199};
    values.digitPalette = {palette::LightRed, palette::LightGreen, palette::LightCyan,
                           palette::LightMagenta, palette::Yellow};
    values.digitSet = DigitSet::D;
    values.stepLetters = {{'C', QCoreApplication::translate("Tutor", "Carry"), hintCell, carryRow,
                           0, palette::Yellow, CanvasRect{184, 64, 319, 76}}};
    values.answerDigits.wrongWaits = false;
    // The coach's hint under the step tool, above the keypad.
    values.coachColumn = 22;
    values.coachRow = 10;
    values.coachStrip = {168, 72, 319, 95};
    // The carry digit of a row: any other key is wrong, and its uh-oh is heard to the end.
    values.stepDigits.anyKeyIsWrong = true;
    return values;
}

// The settings are held by reference and must outlive the tutor: mode() reads them at every call
// and takeTypedProblem() writes the digit count back.
MultiplicationTutor::MultiplicationTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds,
                                         Random random, Settings &settings)
    : TutorLogic(surface, sound, std::move(sounds), std::move(random), frameValues()),
      settings_(settings) {}

int MultiplicationTutor::mode() const {
    return settings_.MulMode;
}

// Tells the base class which kind of key comes next. The last carry of a row counts as a step
// digit, like the small carries, although its digit is written in the row itself.
Expectation MultiplicationTutor::expected() const {
    if (!problemActive() || !columns_) return Expectation::nothing();
    switch (columns_->step()) {
    case Step::ProductDigit:
    case Step::SumDigit:
        return Expectation::answerDigit(columns_->expected());
    case Step::CarryLetter:
    case Step::SumCarry:
        return Expectation::stepLetter('C');
    case Step::CarryDigit:
    case Step::LeadingCarry:
        return Expectation::stepDigit(columns_->expected());
    case Step::Finished:
        break;
    }
    return Expectation::nothing();
}

// An empty result means success. A missing entry of the list reads as an empty text, so a short
// list is answered like a blank box. The former problem is replaced even when the new one is
// refused.
QString MultiplicationTutor::takeTypedProblem(const QStringList &typed) {
    problem_ = typedProblem(typed.value(0).toStdString(), typed.value(1).toStdString());
    if (!problem_) return QString::fromLatin1(needTwoNumbersText);
    // The count follows the number that ends up on top, whichever box it came from: 12 and 345 put
    // 345 on top and set MulDigits to 3.
    settings_.MulDigits = static_cast<std::int16_t>(problem_->topDigits);
    return {};
}

void MultiplicationTutor::generateProblem() {
    // The namespace must be written out, since the member of the same name hides the free
    // function.
    problem_ = multiplication::generateProblem(settings_.MulDigits, randomSource());
}

bugs::Operation MultiplicationTutor::operation() const {
    return bugs::Operation::Multiplication;
}

bugs::Operands MultiplicationTutor::workedNumbers() const {
    if (!problem_) return {};
    return {problem_->top, problem_->bottom};
}

// Goes through typedProblem() so that practice problems keep the same order on the canvas: {12,
// 345} is worked as 345 over 12. Unlike a typed problem it leaves MulDigits alone.
bool MultiplicationTutor::takePracticeProblem(const bugs::Operands &operands) {
    if (operands.size() != 2) return false;
    problem_ = typedProblem(std::to_string(operands[0]), std::to_string(operands[1]));
    return problem_.has_value();
}

void MultiplicationTutor::prompt(double x, double y) {
    printAtPoint(x, y, palette::White, QStringLiteral("?"));
}

// The global drawDigit takes x before y, while the inherited one used in drawProblem() and
// acceptDigit() takes y first; the leading :: picks the global one.
void MultiplicationTutor::smallDigit(double x, double y, int digit) {
    ::drawDigit(surface(), DigitSet::C, x, y, digit, palette::White);
}

// Needs a problem to be set. Places count from 1 at the units, so both numbers line up on the
// right.
void MultiplicationTutor::drawProblem() {
    const Problem &p = *problem_;
    for (int k = 1; k <= p.topDigits; ++k)
        drawDigit(topNumberY, placeX(k), digitOf(p.top, k));
    for (int k = 1; k <= p.bottomDigits; ++k)
        drawDigit(bottomNumberY, placeX(k), digitOf(p.bottom, k));
    setColor(palette::White);
    surface().setDrawWidth(ruleWidth);
    // The top number never has fewer digits than the bottom one, so a rule measured by the top
    // number spans both.
    surface().line(placeX(p.topDigits) - 16, operandRuleY, ruleRightX, operandRuleY);
    // The width stays with the surface, so it goes back to 1 or later strokes, such as the column
    // outline, would come out thick.
    surface().setDrawWidth(1);
    // One place left of the top number's first digit is free in the lower line too, whatever the
    // length of the multiplier.
    printAtPoint(placeX(p.topDigits + 1), timesSignY, palette::White, QStringLiteral("X"));
}

// Starts the column work afresh and forgets the lit digits and the outline without drawing, so
// nothing of the former problem is later repainted over this one.
void MultiplicationTutor::startWork() {
    columns_.emplace(*problem_);
    lit_.reset();
    outlined_.reset();
}

// Repaints the lit pair in the given colour: white to light it, digitColor() to put it back. lit_
// must therefore be set before lighting and reset only after restoring.
void MultiplicationTutor::drawOperandDigits(int color) {
    if (!lit_) return;
    const Problem &p = *problem_;
    const auto [topPosition, bottomPosition] = *lit_;
    ::drawDigit(surface(), DigitSet::D, placeX(topPosition), topNumberY,
                digitOf(p.top, topPosition), color);
    ::drawDigit(surface(), DigitSet::D, placeX(bottomPosition), bottomNumberY,
                digitOf(p.bottom, bottomPosition), color);
}

// Draws right, down, left and up by equal lengths, which closes the box at its start. The height
// ends it 2 pixels above the sum's rule: with the rule at y = 100, h is 56 and the lower edge lies
// at 42 + 56 = 98.
void MultiplicationTutor::outlineColumn(int x, int color) {
    const std::string h = std::to_string(sumRuleY(problem_->bottomDigits) - 44);
    setColor(color);
    drawGlyphAt(x - 2, outlineTop, "c" + std::to_string(color) + "r11d" + h + "l11u" + h);
}

// Wipes the outline by drawing it again in black, so it must run while the problem still has the
// same number of rows. Without an outline it does nothing.
void MultiplicationTutor::removeOutline() {
    if (outlined_) outlineColumn(*outlined_, palette::Black);
    outlined_.reset();
}

// The message area ends at y = 199, so from row 22 three lines fit; the longest explanation here
// has three.
void MultiplicationTutor::showExplanation(const QString &text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        printAt(explanationCell, explanationRow + i, palette::LightCyan, lines[i]);
}

// Draws the question for the current step and leaves the column work as it is. The "?" appears
// with or without help; the hints, lit digits and outline only with it.
void MultiplicationTutor::showStep() {
    const Columns &c = *columns_;
    const Place at = c.cursor();
    const QString press = text(Columns::pressText(c.expected()));
    switch (c.step()) {
    case Step::ProductDigit:
        // Said once, at the first digit of the first row, and not for a one-digit multiplier,
        // which has a single row and nothing to add. It lies below the hint area, so it outlasts
        // the erasing between steps until startSum() or showFinished() clears it.
        if (helpOn() && c.row() == 1 && c.col() == 1 && problem_->bottomDigits != 1)
            showExplanation(QCoreApplication::translate("Tutor",
                                                        "Form the subproducts by\n"
                                                        "multiplying the top number by\n"
                                                        "each digit of the bottom number."));
        prompt(at.x, at.y + 2);
        if (helpOn()) {
            lit_ = {c.col(), c.row()};
            drawOperandDigits(palette::White);
            printAt(productCell, lineRow, palette::White, text(c.productText()));
            printAt(hintCell, pressRow, palette::LightCyan, press);
        }
        return;
    case Step::CarryLetter:
    case Step::SumCarry:
        if (helpOn()) showReminder('C');
        return;
    case Step::CarryDigit:
        // One row below the "Carry" reminder, so the two do not overprint.
        if (helpOn()) printAt(hintCell, carryPressRow, palette::LightCyan, press);
        prompt(c.carryX(), productCarryY);
        return;
    case Step::LeadingCarry:
        prompt(at.x, at.y + 2);
        if (helpOn()) printAt(hintCell, carryRow, palette::LightCyan, press);
        return;
    case Step::SumDigit:
        if (helpOn()) {
            // The old outline goes first because outlined_ holds a single position; once
            // overwritten, the former column could no longer be wiped. After a sum carry it is
            // already gone and the call does nothing.
            removeOutline();
            outlineColumn(at.x, palette::White);
            outlined_ = at.x;
        }
        prompt(at.x, at.y + 2);
        if (helpOn()) {
            if (const std::string sum = c.sumText(); !sum.empty())
                printAt(hintCell, lineRow, palette::White, text(sum));
            printAt(hintCell, pressRow, palette::LightCyan, press);
        }
        return;
    case Step::Finished:
        return;
    }
}

// Must run before advanceStep(), whose accept() moves the column work on: the step and the cursor
// read here still have to be those of the digit just typed.
void MultiplicationTutor::acceptDigit(int digit) {
    const Columns &c = *columns_;
    if (c.step() == Step::CarryDigit) {
        // Blacks out the 8 x 8 cell of the "?" first, since the small digit would otherwise be
        // drawn over it.
        fillBox(c.carryX(), productCarryY, c.carryX() + 7, productCarryY + 7, palette::Black);
        smallDigit(c.carryX() + 1, productCarryY, digit);
        return;
    }
    const Place at = c.cursor();
    drawDigit(at.y, at.x, digit);
}

void MultiplicationTutor::acceptLetter(char) {
    Columns &c = *columns_;
    // Noted before giveLetter(), which moves the work past the letter step. In a row, C only opens
    // the carry digit, which the child then types; in the sum, no digit step follows for the
    // carry.
    const bool sumCarry = c.step() == Step::SumCarry;
    c.giveLetter();
    if (!sumCarry) return;
    // C writes the sum's carry for the child; the column that gave it loses its outline.
    erase(hintArea);
    smallDigit(c.cursor().x + 1, sumCarryY, c.carryIn());
    removeOutline();
}

// Rule and plus sign begin one place left of the widest possible sum: 345 x 12 has 3 + 2 = 5 sum
// columns, so they start at place 6. The message area is cleared first to make room for the new
// explanation.
void MultiplicationTutor::startSum() {
    const int b = problem_->bottomDigits;
    const int left = placeX(problem_->sumCols() + 1);
    clearMessageArea();
    setColor(palette::White);
    surface().setDrawWidth(ruleWidth);
    surface().line(left, sumRuleY(b), ruleRightX, sumRuleY(b));
    surface().setDrawWidth(1);
    printAtPoint(left, sumRuleY(b) - 12, palette::White, QStringLiteral("+"));
    if (helpOn())
        showExplanation(QCoreApplication::translate("Tutor", "Sum the subproducts to find\n"
                                                             "the completed product."));
}

void MultiplicationTutor::advanceStep() {
    Columns &c = *columns_;
    // Read before accept(), which may already switch from the rows to the sum; the digit just
    // typed has to be tidied up by the rules of its own phase.
    const Phase phase = c.phase();
    const Advance advance = c.accept();
    if (phase == Phase::Products) {
        // The hint area and the lit digits stay, so the child still sees the product whose carry
        // is asked for.
        if (advance == Advance::Carry) {
            showStep();
            return;
        }
        erase(hintArea);
        // The small carries belong to one row; left standing, they would be taken for carries of
        // the next row.
        if (advance != Advance::NextDigit) erase(productCarryRow);
        // Restores the operand colours while lit_ still says which digits to repaint.
        if (helpOn()) drawOperandDigits(digitColor());
        lit_.reset();
        // The work can end straight from the rows, without a sum.
        if (advance == Advance::Finished) {
            showFinished();
            return;
        }
        // The rule and plus sign have to stand before showStep() outlines and asks for the first
        // sum column.
        if (advance == Advance::SumStarted) startSum();
        showStep();
        return;
    }
    if (advance == Advance::Finished) {
        erase(hintArea);
        removeOutline();
        showFinished();
        return;
    }
    // When a carry follows instead, the sum stays readable until C is typed, and acceptLetter()
    // then erases it.
    if (advance == Advance::NextDigit) erase(hintArea);
    showStep();
}

void MultiplicationTutor::clearMessageArea() {
    erase(messageArea);
}

void MultiplicationTutor::showFinished() {
    clearMessageArea();
    finishProblem();
}

work::StepPlace MultiplicationTutor::stepPlace() const {
    using work::StepKind;
    if (!columns_) return {};
    const int row = columns_->row();
    // Counted from 0 at the units, each row standing one place further left: row 2, column 3 gives
    // 1 + 2 = 3, the thousands.
    const int place = row - 1 + columns_->col() - 1;
    const QString product = QStringLiteral("product"), carry = QStringLiteral("carry"),
                  sum = QStringLiteral("sum");
    switch (columns_->step()) {
    case Step::ProductDigit:
        return {StepKind::Digit, product, row, place};
    case Step::CarryLetter:
        return {StepKind::Letter, carry, row, place};
    // A row's carry is written small above the top number's next place.
    case Step::CarryDigit:
        return {StepKind::Carry, carry, row, columns_->col()};
    case Step::LeadingCarry:
        // One place beyond the row's last product digit: row 2 under a three-digit number gives 1
        // + 3 = 4.
        return {StepKind::Digit, product, row, row - 1 + columns_->problem().topDigits};
    case Step::SumCarry:
        return {StepKind::Letter, sum, 0, columns_->sumCol() - 1};
    // Covers the sum digits and also the finished state. Row 0 stands for the sum, the subproducts
    // being numbered from 1.
    default:
        return {StepKind::Digit, sum, 0, columns_->sumCol() - 1};
    }
}

// The options are filled in even when no problem is set; operands and problem text then stay
// untouched.
void MultiplicationTutor::describeProblem(work::WorkItem &item) const {
    item.options =
        work::keyValues({{QStringLiteral("mode"), QString::number(settings_.MulMode)},
                         {QStringLiteral("digits"), QString::number(settings_.MulDigits)}});
    if (!problem_) return;
    item.operands = {problem_->top, problem_->bottom};
    item.problem = QStringLiteral("%1 x %2").arg(problem_->top).arg(problem_->bottom);
}

QString MultiplicationTutor::problemText() const {
    if (!problem_) return {};
    return QCoreApplication::translate("MultiplicationTutor", "%1 times %2")
        .arg(problem_->top)
        .arg(problem_->bottom);
}

// Has the same guard as expected(), so a text is given just when a key is awaited.
QString MultiplicationTutor::stepText() const {
    if (!problemActive() || !columns_) return {};
    const Columns &c = *columns_;
    switch (c.step()) {
    case Step::ProductDigit:
        // A zero carry is left out of the sentence. In row 1 of 345 x 12 the units read "2 times
        // 5"; the tens read "2 times 4 plus the carried 1".
        if (c.carryIn() > 0)
            return QCoreApplication::translate(
                       "MultiplicationTutor",
                       "Row %1, %2: type the digit of %3 times %4 plus the carried %5.")
                .arg(c.row())
                .arg(columnPhrase(c.col(), ColumnPhrase::Alone))
                .arg(c.bottomDigit())
                .arg(c.topDigit())
                .arg(c.carryIn());
        return QCoreApplication::translate("MultiplicationTutor",
                                           "Row %1, %2: type the digit of %3 times %4.")
            .arg(c.row())
            .arg(columnPhrase(c.col(), ColumnPhrase::Alone))
            .arg(c.bottomDigit())
            .arg(c.topDigit());
    case Step::CarryLetter:
        return QCoreApplication::translate("MultiplicationTutor", "Row %1: carry %2 %3: type C.")
            .arg(c.row())
            .arg(c.pendingCarry())
            .arg(columnPhrase(c.col() + 1, ColumnPhrase::To));
    case Step::CarryDigit:
        return QCoreApplication::translate("MultiplicationTutor",
                                           "Row %1: type the digit carried %2.")
            .arg(c.row())
            .arg(columnPhrase(c.col() + 1, ColumnPhrase::To));
    case Step::LeadingCarry:
        return QCoreApplication::translate("MultiplicationTutor",
                                           "Row %1: type the last carry as the row's first digit.")
            .arg(c.row());
    case Step::SumCarry:
        return QCoreApplication::translate("MultiplicationTutor",
                                           "Adding the rows, %1: a carry comes in: type C.")
            .arg(columnPhrase(c.sumCol(), ColumnPhrase::Inside));
    case Step::SumDigit:
        return QCoreApplication::translate("MultiplicationTutor",
                                           "Adding the rows: type the digit of the %1.")
            .arg(columnPhrase(c.sumCol(), ColumnPhrase::Inside));
    case Step::Finished:
        break;
    }
    return {};
}
