// SPDX-License-Identifier: GPL-3.0-or-later
// frmSub, the "Subtraction Tutor" window: the common tutor window with the subtraction options
// (borrowing or not, how many digits) and two boxes for the child's own minuend and subtrahend.
#pragma once

#include "tutors/subtraction_tutor.h"
#include "tutors/tutor_window.h"

#include <memory>

class SubtractionWindow : public TutorWindow {
    Q_OBJECT
public:
    explicit SubtractionWindow(ActivityContext &context);
    ~SubtractionWindow() override;

    SubtractionTutor &tutor() { return *tutor_; }
    ControlArray *optBorrow() const { return optBorrow_.buttons; }
    QGroupBox *fraBorrow() const { return optBorrow_.frame; }

protected:
    std::int16_t &modeSetting() override;
    std::int16_t &digitSetting() override;
    void selectTutorOptions() override;

private:
    std::unique_ptr<SubtractionTutor> tutor_;
    OptionFrame optBorrow_;
};

// The menu's factory for the subtraction tutor.
ActivityWindow *createSubtractionWindow(ActivityContext &context);
