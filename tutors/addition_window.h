// SPDX-License-Identifier: GPL-3.0-or-later
// frmAdd, the "Addition Tutor" window: the common tutor window with the addition options (how
// many numbers, how many digits) and six boxes for the child's own addends.
#pragma once

#include "tutors/addition_tutor.h"
#include "tutors/tutor_window.h"

#include <memory>

class AdditionWindow : public TutorWindow {
    Q_OBJECT
public:
    explicit AdditionWindow(ActivityContext &context);
    ~AdditionWindow() override;

    AdditionTutor &tutor() { return *tutor_; }
    ControlArray *optNum() const { return optNum_.buttons; }
    QGroupBox *fraNum() const { return optNum_.frame; }

protected:
    std::int16_t &modeSetting() override;
    std::int16_t &digitSetting() override;
    void selectTutorOptions() override;

private:
    std::unique_ptr<AdditionTutor> tutor_;
    OptionFrame optNum_;
};

// The menu's factory for the addition tutor.
ActivityWindow *createAdditionWindow(ActivityContext &context);
