// SPDX-License-Identifier: GPL-3.0-or-later
// frmMul, the "Multiplication Tutor" window: the common tutor window with the digit count of the
// computer's problems and two boxes for the child's own multiplicand and multiplier.
#pragma once

#include "tutors/multiplication_tutor.h"
#include "tutors/tutor_window.h"

#include <memory>

class MultiplicationWindow : public TutorWindow {
    Q_OBJECT
public:
    explicit MultiplicationWindow(ActivityContext &context);
    ~MultiplicationWindow() override;

    MultiplicationTutor &tutor() { return *tutor_; }

protected:
    std::int16_t &modeSetting() override;
    std::int16_t &digitSetting() override;
    void selectTutorOptions() override {}

private:
    std::unique_ptr<MultiplicationTutor> tutor_;
};

// The menu's factory for the multiplication tutor.
ActivityWindow *createMultiplicationWindow(ActivityContext &context);
