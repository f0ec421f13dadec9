// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/division_tutor.h"

#include "frame/settings.h"
#include "glyphs/glyph_tables.h"

#include <QCoreApplication>
#include <cmath>
#include <variant>

// Connects the long-division work in steps_ to the tutor frame. A problem is generated, typed or
// taken from practice into problem_, and drawing it builds a fresh Steps over it. After that,
// digits and letters reach steps_ through the accept, advance and show calls, and each of these
// ends in render(), which passes on the arrow and the finish. The click on the starting column is
// judged separately, in clickCanvas(). For the child's record and the spoken prompts, the current
// stage is translated into a place and a sentence.
TutorFrameValues DivisionTutor::frameValues() {
    TutorFrameValues values;
    values.workArea = {0, 0, 162, 199};
    values.separator = {164, 0, 165, 192};
    values.hintPanel = {division::rightPanelLeft, 0, 319, 199};
    values.digitPalette = {12, 10, 11, 13, 14};
    values.digitSet = DigitSet::F;
    values.stepLetters = division::stepLetters();
    // A wrong digit gets the uh-oh without waiting for it; Backspace is not judged.
    values.answerDigits = {false, false, false};
    values.stepDigits = values.answerDigits;
    // The coach's hint in the rows of the step's lines.
    values.coachColumn = 22;
    values.coachStrip = {168, 56, 319, 79};
    return values;
}

// frameValues() runs while the base class is being built, before settings_ is bound, so it must
// not read any member.
DivisionTutor::DivisionTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds,
                             Random random, Settings &settings)
    : TutorLogic(surface, sound, std::move(sounds), std::move(random), frameValues()),
      settings_(settings) {}

int DivisionTutor::mode() const {
    return settings_.DivMode;
}

Expectation DivisionTutor::expected() const {
    // Nothing also while the starting-column click is awaited.
    if (!problemActive() || !steps_) return Expectation::nothing();
    return steps_->awaited();
}

// Returns the refusal's message, or an empty string once the problem is taken; a refusal leaves
// problem_ and the settings as they were. A missing entry reaches the parser as empty text,
// because value() tolerates an index out of range.
QString DivisionTutor::takeTypedProblem(const QStringList &typed) {
    const auto result =
        division::typedProblem(typed.value(1).toStdString(), typed.value(0).toStdString());
    if (const auto *refusal = std::get_if<division::Refusal>(&result))
        return QString::fromStdString(refusal->message);
    const auto &accepted = std::get<division::TypedProblem>(result);
    problem_ = accepted.problem;
    // The accepted problem also overwrites the settings, so problems generated afterwards follow
    // its divisor length and its choice of remainders.
    settings_.DivRemainders = accepted.remainders ? 1 : 0;
    settings_.DivDigits = static_cast<std::int16_t>(accepted.problem.divisorDigits());
    return {};
}

void DivisionTutor::generateProblem() {
    problem_ = division::generateProblem(settings_.DivDigits, settings_.DivRemainders != 0,
                                         randomSource());
}

bugs::Operation DivisionTutor::operation() const {
    return bugs::Operation::Division;
}

bugs::Operands DivisionTutor::workedNumbers() const {
    if (!problem_) return {};
    return {problem_->dividend, problem_->divisor};
}

// Expects the dividend first, as workedNumbers() gives it. A divisor below 1 is refused before the
// modulo can divide by zero, and a refusal keeps the current problem.
bool DivisionTutor::takePracticeProblem(const bugs::Operands &operands) {
    if (operands.size() != 2 || operands[1] < 1) return false;
    // With remainders off, 47 by 5 becomes 45 by 5, and a dividend smaller than the divisor
    // becomes 0.
    std::int32_t dividend = operands[0];
    // Without remainders the problem comes out even, as the tutor's own problems do.
    if (settings_.DivRemainders == 0) dividend -= dividend % operands[1];
    problem_ = division::makeProblem(dividend, operands[1]);
    return true;
}

void DivisionTutor::drawProblem() {
    // The old arrow is taken away before the Steps it came from is replaced. problem_ must already
    // be set, since it is dereferenced unchecked.
    placeArrow({});
    steps_.emplace(*problem_, settings_.DivRemainders == 1, digitColor(), *this);
    steps_->drawProblem();
    render();
}

// Leaves the work waiting in its start stage; the division itself begins with the right click or
// with Solution Help.
void DivisionTutor::startWork() {
    steps_->startStep();
    render();
}

void DivisionTutor::showStep() {
    if (!steps_) return;
    steps_->showStep(helpOn());
    render();
}

// The digit is not passed on, because steps_ already holds the one it was waiting for.
void DivisionTutor::acceptDigit(int) {
    steps_->acceptDigit();
    render();
}

void DivisionTutor::advanceStep() {
    steps_->advance();
    render();
}

void DivisionTutor::acceptLetter(char) {
    steps_->acceptLetter();
    render();
}

void DivisionTutor::clickCanvas(double x, double y) {
    if (!problemActive() || !steps_) return;
    // Both are read before click(), because a right click leaves the start stage and stepPlace()
    // would then describe the divide step.
    const bool waiting = steps_->awaitingStart();
    const work::StepPlace place = stepPlace();
    const division::Response response = steps_->click(x, y);
    if (response == division::Response::Ignored) return;
    // The place clicked, by its value under the dividend (whose units end at the bracket's end).
    if (waiting) {
        // Counts columns leftwards from the units, which are 0: x = 108 gives floor(-0.5) = -1 and
        // so 0, x = 100 gives 1. Plain truncation would turn the units into -1.
        const int clicked = -1 - static_cast<int>(std::floor((x - division::unitsRight) / 8));
        noteKey(place, QStringLiteral("@%1").arg(place.column), QStringLiteral("@%1").arg(clicked),
                response == division::Response::Right);
    }
    noteClick();
    playDing();
    if (response == division::Response::Wrong) {
        playUhOh(true);
        return; // nothing more: the window may have closed during the sound
    }
    render();
    showCoachHint();
}

// Needs steps_ to exist, so callers check it or run after drawProblem().
void DivisionTutor::render() {
    placeArrow(steps_->arrow());
    if (steps_->stage() == division::Stage::Finished && problemActive()) showFinished();
}

void DivisionTutor::placeArrow(const QRectF &where) {
    if (where == arrow_) return;
    // Stored before the callback runs, so a listener that asks for the arrow gets the new place.
    // An unchanged arrow never gets this far, which lets render() run after every step.
    arrow_ = where;
    if (onArrowChanged_) onArrowChanged_();
}

// Columns are powers of ten, with units as 0. Row 2i - 1 is the product of quotient digit i and
// row 2i its difference; the other stages use row 0.
work::StepPlace DivisionTutor::stepPlace() const {
    using division::Stage;
    using work::StepKind;
    if (!steps_) return {};
    const int i = steps_->quotientIndex();
    // The first of three quotient digits gives 2, the hundreds.
    const int place = steps_->quotientDigits() - i; // of quotient digit i
    const int k = steps_->workIndex();              // 1 = the first digit typed (the units)
    const bool letter = steps_->awaited().kind == ::StepKind::Letter;
    switch (steps_->stage()) {
    case Stage::Start:
        return {StepKind::Place, QStringLiteral("start"), 0, place};
    case Stage::Divide:
        return {StepKind::Digit, QStringLiteral("divide"), 0, place};
    case Stage::Multiply:
        // For the second of three quotient digits, place is 1, so the product's units stand in
        // column 1 of row 3 and its next digit in column 2.
        return {StepKind::Digit, QStringLiteral("multiply"), 2 * i - 1, place + k - 1};
    case Stage::MultiplyCarry:
        // An awaited C belongs to the column of product digit k, while a last carry typed as a
        // digit stands one column further left.
        return {letter ? StepKind::Letter : StepKind::Digit, QStringLiteral("multiply"), 2 * i - 1,
                place + k - (letter ? 1 : 0)};
    case Stage::Subtract:
        return {StepKind::Digit, QStringLiteral("subtract"), 2 * i, place + k - 1};
    case Stage::Borrow:
        return {StepKind::Letter, QStringLiteral("borrow"), 2 * i, place + k - 1};
    case Stage::BringDown:
        // The digit brought down is the one just right of the current quotient digit's column.
        return {StepKind::BringDown, QStringLiteral("down"), 2 * i, place - 1};
    case Stage::Remainder:
        // The remainder is typed from its leading digit, so columns fall as k grows: with two
        // digits, k = 1 gives 1 and k = 2 gives 0.
        return {letter ? StepKind::Letter : StepKind::Digit, QStringLiteral("remainder"), 0,
                letter ? 0 : steps_->remainderDigits() - k};
    case Stage::Finished:
        break;
    }
    return {};
}

void DivisionTutor::describeProblem(work::WorkItem &item) const {
    item.options =
        work::keyValues({{QStringLiteral("mode"), QString::number(settings_.DivMode)},
                         {QStringLiteral("digits"), QString::number(settings_.DivDigits)},
                         {QStringLiteral("remainders"), QString::number(settings_.DivRemainders)}});
    if (!problem_) return;
    // The divisor comes first here, the reverse of workedNumbers().
    item.operands = {problem_->divisor, problem_->dividend};
    item.problem = QStringLiteral("%1 / %2").arg(problem_->dividend).arg(problem_->divisor);
}

QString DivisionTutor::problemText() const {
    if (!problem_) return {};
    return QCoreApplication::translate("DivisionTutor", "%1 divided by %2")
        .arg(problem_->dividend)
        .arg(problem_->divisor);
}

QString DivisionTutor::stepText() const {
    if (problemActive() && steps_ && steps_->awaitingStart())
        return QCoreApplication::translate(
            "DivisionTutor",
            "Choose the place of the answer's first digit: the Left and Right arrows, then "
            "Enter.");
    if (!problemActive() || !steps_) return {};
    switch (steps_->stage()) {
    case division::Stage::Divide:
        return QCoreApplication::translate("DivisionTutor",
                                           "Divide: type the next digit of the answer.");
    case division::Stage::Multiply:
        return QCoreApplication::translate(
                   "DivisionTutor",
                   "Multiply the answer's digit by %1: type the next digit of the product, units "
                   "first.")
            .arg(problem_->divisor);
    case division::Stage::MultiplyCarry:
        // The frame's own sentence fills the gap, since this stage can await either the letter C
        // or a digit.
        return QCoreApplication::translate("DivisionTutor", "Multiply: the product carries. %1")
            .arg(TutorLogic::stepText());
    case division::Stage::Subtract:
        return QCoreApplication::translate(
            "DivisionTutor", "Subtract: type the next digit of the difference, units first.");
    case division::Stage::Borrow:
        return QCoreApplication::translate("DivisionTutor", "Subtract: borrow: type B.");
    case division::Stage::BringDown:
        return QCoreApplication::translate("DivisionTutor", "Bring the next digit down: type D.");
    case division::Stage::Remainder:
        return QCoreApplication::translate("DivisionTutor", "The remainder. %1")
            .arg(TutorLogic::stepText());
    default:
        return TutorLogic::stepText();
    }
}
