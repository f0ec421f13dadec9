// SPDX-License-Identifier: GPL-3.0-or-later
// The subtraction tutor's thinking: the problem (typed or the computer's), the column work with
// the borrow walk, and what it draws on the tutor canvas and says in the hint panel. The window
// (frmSub) only wires its controls to it.
#pragma once

#include "tutors/subtraction_columns.h"
#include "tutors/subtraction_problem.h"
#include "tutors/tutor_logic.h"

#include <optional>

struct Settings;

namespace subtraction {

// Hint-panel texts (a number as text has a leading blank).
QString columnSubtractionText(int top, int bottom, int difference); // " 13 - 7 = 6"
QString pressText(int digit);                                       // "Press 6"

} // namespace subtraction

class SubtractionTutor : public TutorLogic {
public:
    // The frame values of the subtraction tutor: glyph set B, the step letter B and its
    // reminder "Borrow" in light red at cell (26, 10).
    static TutorFrameValues frameValues();

    SubtractionTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds, Random random,
                     Settings &settings);

    int mode() const override;
    Expectation expected() const override;
    bugs::Operation operation() const override;
    bugs::Operands workedNumbers() const override;

    // The problem being worked (nothing on the option screen) and its column work.
    const std::optional<subtraction::Problem> &problem() const { return problem_; }
    const subtraction::Columns *columns() const { return columns_ ? &*columns_ : nullptr; }

protected:
    // Mode 0 takes the minuend and the subtrahend from typed[0] and typed[1]; SubBorrow and
    // SubDigits then follow the typed problem.
    QString takeTypedProblem(const QStringList &typed) override;
    void generateProblem() override;
    bool takePracticeProblem(const bugs::Operands &operands) override;
    void drawProblem() override;
    void startWork() override;
    void showStep() override;
    void advanceStep() override;
    void acceptDigit(int digit) override;
    void acceptLetter(char letter) override;
    work::StepPlace stepPlace() const override;
    void describeProblem(work::WorkItem &item) const override;
    QString problemText() const override;
    QString stepText() const override;

private:
    void showColumnHelp();
    // Prints in the borrow row, starting at the given cell.
    void printInBorrowRow(int cell, const QString &text);

    Settings &settings_;
    std::optional<subtraction::Problem> problem_;
    std::optional<subtraction::Columns> columns_;
};
