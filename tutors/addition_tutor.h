// SPDX-License-Identifier: GPL-3.0-or-later
// The addition tutor's thinking: the problem (typed or the computer's), the column work with its
// carries, and what it draws on the tutor canvas and says in the hint panel. The window (frmAdd)
// only wires its controls to it.
#pragma once

#include "tutors/addition_columns.h"
#include "tutors/addition_problem.h"
#include "tutors/tutor_logic.h"

#include <optional>

struct Settings;

class AdditionTutor : public TutorLogic {
public:
    // The frame values of the addition tutor: glyph set A, the step letter C and its reminder
    // "Carry" in yellow at cell (25, 13), four units up.
    static TutorFrameValues frameValues();

    AdditionTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds, Random random,
                  Settings &settings);

    int mode() const override;
    Expectation expected() const override;
    bugs::Operation operation() const override;
    bugs::Operands workedNumbers() const override;

    // The problem being worked (nothing on the option screen) and its column work.
    const std::optional<addition::Problem> &problem() const { return problem_; }
    const addition::Columns *columns() const { return columns_ ? &*columns_ : nullptr; }
    // The addends as drawn, each padded with blanks to the problem's width.
    std::vector<QString> addends() const;
    // Text row of the sum's big digits.
    int answerRow() const;

protected:
    // Mode 0 takes the addends from the boxes; AddCount and AddDigits then follow the problem.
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
    int ruleY() const;
    void drawColumnFrame(int cell, int color);
    void showColumnHelp();

    Settings &settings_;
    std::optional<addition::Problem> problem_;
    std::optional<addition::Columns> columns_;
};
