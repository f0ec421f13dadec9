// SPDX-License-Identifier: GPL-3.0-or-later
// The division tutor's thinking: the problem (typed or the computer's), the starting-column
// click and the long-division work, which draws itself on the tutor canvas through the frame's
// drawing calls: medium digits with set F, the carries with set C, the borrow marks with set E
// and their cross-out stroke, rules, the quotient places and the place boxes; the bring-down
// arrow is an image over the canvas, which the window places where arrow() says.
// The window (frmDiv) only wires its controls to it.
#pragma once

#include "tutors/division_problem.h"
#include "tutors/division_steps.h"
#include "tutors/tutor_logic.h"

#include <QRectF>
#include <functional>
#include <optional>
#include <vector>

struct Settings;

class DivisionTutor : public TutorLogic {
public:
    // The frame values of the division tutor: a narrower work area, glyph set F, the letters C,
    // B, D and R with their reminders, wrong digits not waited for and Backspace not judged.
    static TutorFrameValues frameValues();

    DivisionTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds, Random random,
                  Settings &settings);

    int mode() const override;
    Expectation expected() const override;
    bugs::Operation operation() const override;
    bugs::Operands workedNumbers() const override;

    // A click on the canvas at (x, y) in canvas units: the starting column while the work
    // waits for it. A wrong place gets a short ding and then the uh-oh, waited for.
    void clickCanvas(double x, double y);

    // The problem being worked (nothing on the option screen) and its work.
    const std::optional<division::Problem> &problem() const { return problem_; }
    const division::Steps *steps() const { return steps_ ? &*steps_ : nullptr; }

    // Where the bring-down arrow stands (canvas units); empty while it is hidden.
    QRectF arrow() const { return arrow_; }
    // Called when the arrow is shown, moved or hidden.
    void setOnArrowChanged(std::function<void()> callback) {
        onArrowChanged_ = std::move(callback);
    }

protected:
    // Mode 0 takes the divisor from typed[0] and the dividend from typed[1]; DivDigits and
    // DivRemainders then follow the typed problem.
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
    // Places the arrow where the work has it; finishes the problem once the work is done.
    void render();
    void placeArrow(const QRectF &where);

    Settings &settings_;
    std::optional<division::Problem> problem_;
    std::optional<division::Steps> steps_;
    QRectF arrow_;
    std::function<void()> onArrowChanged_;
};
