// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication tutor's thinking on the tutor canvas: the problem (typed or the computer's),
// the subproduct rows and their sum as the column work walks through them, and what it draws and
// says in the hint panel and the message area below. The window (frmMul) only wires its controls
// to it.
#pragma once

#include "tutors/multiplication_columns.h"
#include "tutors/multiplication_problem.h"
#include "tutors/tutor_logic.h"

#include <optional>

struct Settings;

class MultiplicationTutor : public TutorLogic {
public:
    // The frame values of the multiplication tutor: a narrower work area with a light magenta
    // separator, a hint panel over a message area, glyph set D, the step letter C and its
    // reminder "Carry" in yellow at cell (24, 9); a wrong digit does not wait for the uh-oh,
    // except a wrong carry digit of a row.
    static TutorFrameValues frameValues();

    MultiplicationTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds, Random random,
                        Settings &settings);

    int mode() const override;
    Expectation expected() const override;
    bugs::Operation operation() const override;
    bugs::Operands workedNumbers() const override;

    // The problem being worked (nothing on the option screen) and its column work.
    const std::optional<multiplication::Problem> &problem() const { return problem_; }
    const multiplication::Columns *columns() const { return columns_ ? &*columns_ : nullptr; }

protected:
    // The explanations in the message area under the hint panel go with the worked problem.
    void eraseForEntry() override { clearMessageArea(); }
    // Mode 0 takes the multiplicand and the multiplier from typed[0] and typed[1]; MulDigits
    // then follows the top number.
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
    void showFinished() override;

private:
    // Erases the message area under the hint panel.
    void clearMessageArea();
    void prompt(double x, double y);
    void smallDigit(double x, double y, int digit);
    void drawOperandDigits(int color);
    void outlineColumn(int x, int color);
    void removeOutline();
    void startSum();
    void showExplanation(const QString &text); // its lines parted by '\n'

    Settings &settings_;
    std::optional<multiplication::Problem> problem_;
    std::optional<multiplication::Columns> columns_;
    // The operand digits shown in white while help is on: top position, bottom position.
    std::optional<std::pair<int, int>> lit_;
    // Left edge of the sum column standing in its outline.
    std::optional<int> outlined_;
};
