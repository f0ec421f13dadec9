// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/bug_walk.h"

#include "platform/numbers.h"
#include "tutors/addition_columns.h"
#include "tutors/division_steps.h"
#include "tutors/multiplication_columns.h"
#include "tutors/subtraction_columns.h"

#include <string>

namespace bugs {

namespace {

// The digit must be 0 to 9: it is added to the character '0', so 7 gives the key '7', while 10
// would give a character that is no digit key.
char digitKey(int digit) {
    return static_cast<char>('0' + digit);
}

// Plays the whole addition with the right key at every step. Each step is noted first, and then
// the call that accepts its key moves the columns on. The operands pass through the typed-problem
// check as texts, and a problem it turns down gives an empty walk.
std::vector<WalkStep> additionWalk(const std::vector<std::int32_t> &operands) {
    std::vector<std::string> texts;
    for (const std::int32_t v : operands)
        texts.push_back(std::to_string(v));
    const std::optional<addition::Problem> problem = addition::typedProblem(texts);
    if (!problem) return {};
    std::vector<WalkStep> walk;
    addition::Columns columns(*problem);
    for (;;) {
        WalkStep s;
        s.column = columns.column();
        // Each working case ends in continue and so takes the next step. Finished leaves just the
        // switch and reaches the break after it, which ends the loop. The subtraction and
        // multiplication walks are built the same way.
        switch (columns.step()) {
        case addition::Step::Sum:
            s.kind = StepKind::Digit;
            s.carry = columns.carry();
            // The column sum has the incoming carry in it, so the carry is taken off again: 8 + 7
            // with a carry of 1 makes 16, and sum keeps 15.
            s.sum = columns.columnSum() - s.carry;
            s.expected = digitKey(columns.expected());
            walk.push_back(s);
            columns.sumTyped();
            continue;
        case addition::Step::CarryLetter:
            s.kind = StepKind::Letter;
            s.expected = 'C';
            // The letter step takes over the carry and sum of the step noted just before it, so
            // the walk must not be empty here.
            s.carry = walk.back().carry;
            s.sum = walk.back().sum;
            walk.push_back(s);
            columns.giveCarryLetter();
            continue;
        case addition::Step::CarryDigit:
            s.kind = StepKind::Carry;
            // The carried digit belongs to the next column on the left, one higher than the column
            // it comes out of.
            s.column = columns.column() + 1;
            s.expected = digitKey(columns.expected());
            walk.push_back(s);
            columns.carryTyped();
            continue;
        case addition::Step::LeadingDigit:
            s.kind = StepKind::Digit;
            s.carry = columns.carry();
            s.expected = digitKey(columns.expected());
            walk.push_back(s);
            columns.leadingTyped();
            continue;
        case addition::Step::Finished:
            break;
        }
        break;
    }
    return walk;
}

std::vector<WalkStep> subtractionWalk(const std::vector<std::int32_t> &operands) {
    // The operands are checked before they become texts: exactly two numbers, none below 0, and a
    // top number at least as large as the bottom one.
    if (operands.size() != 2 || operands[0] < operands[1] || operands[1] < 0) return {};
    const std::optional<subtraction::Problem> problem =
        subtraction::typedProblem(std::to_string(operands[0]), std::to_string(operands[1]));
    if (!problem) return {};
    std::vector<WalkStep> walk;
    subtraction::Columns columns(*problem);
    std::int32_t beforeBorrow = columns.topValue();
    for (;;) {
        // The top value is taken again as long as the column has not borrowed, and before
        // analyse(), after which the step is read anew. Once the column has borrowed it stays as
        // it was, so the borrow row can still look up the old digits: with 403 on top, column 3
        // gives 4.
        if (columns.step() == subtraction::Step::Difference &&
            !columns.borrowDone(columns.column()))
            beforeBorrow = columns.topValue();
        columns.analyse();
        WalkStep s;
        s.column = columns.column();
        s.top = columns.topDigit();
        s.bottom = columns.bottomDigit();
        s.borrowed = columns.borrowed() != 0;
        // In 125 - 7 the bottom number has one digit, so columns 2 and 3 have no bottom digit to
        // take away.
        s.hasBottom = columns.column() <= problem->bottomDigits;
        switch (columns.step()) {
        case subtraction::Step::Difference:
            s.kind = StepKind::Digit;
            s.expected = digitKey(columns.expected());
            walk.push_back(s);
            columns.advanceColumn();
            continue;
        case subtraction::Step::BorrowLetter:
            s.kind = StepKind::Letter;
            s.expected = 'B';
            walk.push_back(s);
            columns.giveBorrowLetter();
            continue;
        case subtraction::Step::BorrowDigit:
            // A cell that is not pending asks for no key and gets no step, but advanceWalk() runs
            // in both cases, or the loop would stay on this cell.
            if (columns.walkCellPending()) {
                s.kind = StepKind::Borrow;
                // Row 0 keeps the cells of the borrow row apart from the difference, which stays
                // in the default row 1.
                s.row = 0;
                s.column = subtraction::problemColumnOfWalk(columns.walkColumn());
                s.part = columns.walkPart();
                s.before = digitOf(beforeBorrow, s.column);
                s.expected = digitKey(columns.expected());
                walk.push_back(s);
            }
            columns.advanceWalk();
            continue;
        case subtraction::Step::Finished:
            break;
        }
        break;
    }
    return walk;
}

std::vector<WalkStep> multiplicationWalk(const std::vector<std::int32_t> &operands) {
    if (operands.size() != 2) return {};
    const std::optional<multiplication::Problem> problem =
        multiplication::typedProblem(std::to_string(operands[0]), std::to_string(operands[1]));
    if (!problem) return {};
    using multiplication::Step;
    std::vector<WalkStep> walk;
    multiplication::Columns columns(*problem);
    // There is one product row for each digit of the bottom number, and the sum stands below them:
    // with a two-digit bottom number it is row 3.
    const int sumRow = problem->bottomDigits + 1;
    for (;;) {
        WalkStep s;
        s.row = columns.row();
        // Each product row starts one place further left than the row above it, so the first digit
        // of row 2 stands in column 2 of the paper.
        s.column = columns.col() + columns.row() - 1;
        s.top = columns.topDigit();
        s.bottom = columns.bottomDigit();
        s.carry = columns.carryIn();
        s.sum = s.top * s.bottom + s.carry; // the product's total
        switch (columns.step()) {
        case Step::ProductDigit:
            s.kind = StepKind::Digit;
            s.expected = digitKey(columns.expected());
            walk.push_back(s);
            columns.accept();
            continue;
        case Step::CarryLetter:
            s.kind = StepKind::Letter;
            s.expected = 'C';
            walk.push_back(s);
            columns.giveLetter();
            continue;
        case Step::CarryDigit:
        case Step::LeadingCarry:
            s.kind = StepKind::Carry;
            // Both kinds of carry are noted one column to the left of the product digit they come
            // from.
            s.column += 1;
            s.expected = digitKey(columns.expected());
            walk.push_back(s);
            columns.accept();
            continue;
        case Step::SumCarry:
            // The step is made afresh because the fields filled in above the switch describe a
            // product, which means nothing for a carry letter of the sum.
            s = WalkStep{};
            s.kind = StepKind::Letter;
            s.row = sumRow;
            s.column = columns.sumCol();
            s.expected = 'C';
            s.sumPhase = true;
            walk.push_back(s);
            columns.giveLetter();
            continue;
        case Step::SumDigit:
            s.kind = StepKind::Digit;
            s.row = sumRow;
            s.column = columns.sumCol();
            s.top = s.bottom = 0;
            s.carry = columns.carryIn();
            // The product total set above the switch is replaced by the sum of this column's
            // digits. The carry stays apart in its own field, as in the addition walk.
            s.sum = 0; // the column's digits added
            for (const int d : columns.columnDigits(columns.sumCol()))
                s.sum += d;
            s.sumPhase = true;
            s.expected = digitKey(columns.expected());
            walk.push_back(s);
            columns.accept();
            continue;
        case Step::Finished:
            break;
        }
        break;
    }
    return walk;
}

std::vector<WalkStep> divisionWalk(const std::vector<std::int32_t> &operands) {
    // A divisor below 1 has to be turned away before makeProblem() divides by it.
    if (operands.size() != 2 || operands[1] < 1 || operands[0] < 0) return {};
    const division::Problem problem = division::makeProblem(operands[0], operands[1]);
    if (problem.quotientDigits() > division::MaxQuotientDigits ||
        problem.dividendDigits() > division::MaxDividendDigits ||
        problem.divisorDigits() > division::MaxDivisorDigits)
        return {};
    division::Steps steps(problem, true, 10); // the digit colour does not matter here
    steps.start();
    // Starts the work as the child would: 3 units into the cell of the first quotient digit, at a
    // height of 6, which is within the limit of 12 in click(). A click that was not accepted would
    // leave the stage at Start, where no key is awaited, and the walk would stay empty.
    steps.click(8.0 * (steps.qColumn() - 1) + 3, 6);
    const int quotientDigits = problem.quotientDigits();

    // The partial dividend of each quotient digit, as the work forms them.
    std::vector<std::int32_t> partials;
    // Cuts off the dividend digits that are brought down later. For 156 / 12 = 13 the quotient has
    // two digits, so the first partial is 156 / 10 = 15.
    std::int32_t partial =
        problem.dividend / static_cast<std::int32_t>(powerOfTen(quotientDigits - 1));
    for (int i = 1; i <= quotientDigits; ++i) {
        partials.push_back(partial);
        const std::int32_t difference =
            partial - division::digitFromLeft(problem.quotient, i) * problem.divisor;
        // Nothing comes down after the last quotient digit. In 156 / 12 the first difference is 15
        // - 12 = 3, the next dividend digit is number 3 - 2 + 1 + 1 = 3 from the left, a 6, and
        // the second partial is 36.
        if (i < quotientDigits)
            partial = difference * 10 +
                      division::digitFromLeft(problem.dividend,
                                              problem.dividendDigits() - quotientDigits + i + 1);
    }

    std::vector<WalkStep> walk;
    int digitIndex = 0;
    int placeInRow = 0; // digits typed in the current product or difference
    division::Stage lastStage = division::Stage::Start;
    // The limit of 400 steps ends the loop even if the stage should not reach Finished.
    while (steps.stage() != division::Stage::Finished && walk.size() < 400) {
        const Expectation now = steps.awaited();
        if (now.kind == ::StepKind::None) break;
        const division::Stage stage = steps.stage();
        // The right key always leads out of Divide into another stage, so this counts each
        // quotient digit once.
        if (stage == division::Stage::Divide) ++digitIndex;
        if (stage != lastStage &&
            (stage == division::Stage::Multiply ||
             (stage == division::Stage::Subtract && lastStage != division::Stage::Borrow)))
            placeInRow = 0;
        WalkStep s;
        s.digitIndex = digitIndex;
        s.row = digitIndex;
        // Quotient columns count from the right: with three quotient digits the first one is in
        // column 3 and the last in column 1.
        s.column = quotientDigits - digitIndex + 1;
        // The index is tested before it is used, as it is 0 until the first Divide step. The
        // remainder's steps still carry the partial of the last quotient digit.
        if (digitIndex >= 1 && digitIndex <= quotientDigits)
            s.partial = partials[static_cast<std::size_t>(digitIndex - 1)];
        switch (stage) {
        case division::Stage::Divide:
            s.kind = StepKind::Digit;
            s.quotient = true;
            break;
        case division::Stage::Multiply:
        case division::Stage::Subtract:
            s.kind = StepKind::Digit;
            s.column += placeInRow++;
            break;
        case division::Stage::MultiplyCarry:
            // The stage alone does not tell the two apart: the C before a carry is a letter, while
            // the carry out of the divisor's leading digit is typed as a digit.
            s.kind = now.kind == ::StepKind::Digit ? StepKind::Carry : StepKind::Letter;
            s.column += placeInRow;
            break;
        case division::Stage::BringDown:
            s.kind = StepKind::BringDown;
            // The D is noted in the column of the next quotient digit, one to the right of the
            // digit just worked.
            s.column -= 1;
            break;
        case division::Stage::Borrow:
        case division::Stage::Remainder:
            s.kind = now.kind == ::StepKind::Digit ? StepKind::Digit : StepKind::Letter;
            // The remainder gets a row of its own after the rows of the quotient digits.
            if (stage == division::Stage::Remainder) s.row = quotientDigits + 1;
            break;
        case division::Stage::Start:
        case division::Stage::Finished:
            break;
        }
        s.expected = now.kind == ::StepKind::Digit ? digitKey(now.digit) : now.letter;
        // The step is stored before its key is pressed, because press() moves the stage on and
        // changes what is awaited.
        walk.push_back(s);
        lastStage = stage;
        steps.press(s.expected);
    }
    return walk;
}

} // namespace

// Negative operands are turned away here for all four operations, so that the walks start from
// numbers of 0 or more.
std::vector<WalkStep> walkOf(Operation operation, const std::vector<std::int32_t> &operands) {
    for (const std::int32_t v : operands)
        if (v < 0) return {};
    switch (operation) {
    case Operation::Addition:
        return additionWalk(operands);
    case Operation::Subtraction:
        return subtractionWalk(operands);
    case Operation::Multiplication:
        return multiplicationWalk(operands);
    case Operation::Division:
        return divisionWalk(operands);
    }
    return {};
}

} // namespace bugs
