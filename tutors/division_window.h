// SPDX-License-Identifier: GPL-3.0-or-later
// frmDiv, the "Division Tutor" window: the common tutor window with the remainders option, two
// boxes for the child's own divisor and dividend (inside a drawn division bracket), seven tools
// (Solution Help, Program Help and Stop in the frame's row; Carry, Borrow, Bring Digit Down and
// Enter Remainder in a block of two by two above the keypad), the starting-column click on the
// canvas and the bring-down arrow.
#pragma once

#include "tutors/division_tutor.h"
#include "tutors/tutor_window.h"

#include <memory>

class DivisionArrow;
class QFrame;

class DivisionWindow : public TutorWindow {
    Q_OBJECT
public:
    explicit DivisionWindow(ActivityContext &context);
    ~DivisionWindow() override;

    DivisionTutor &tutor() { return *tutor_; }
    ControlArray *optRem() const { return optRem_.buttons; }
    QGroupBox *fraRem() const { return optRem_.frame; }
    DivisionArrow *imgArrow() const { return imgArrow_; }

protected:
    std::int16_t &modeSetting() override;
    std::int16_t &digitSetting() override;
    void selectTutorOptions() override;
    std::vector<ToolSpec> tools() const override;
    void placeTools() override;
    int rightAlignedTipTool() const override { return -1; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    // While the work waits for its starting place: Left and Right move a cursor over the
    // dividend's places, Enter or Space chooses the place under it.
    bool takeKey(QKeyEvent &event, QWidget &target) override;

private:
    void buildInputFrame();
    int bracketWidth() const;
    void placeBracket();
    void placeArrow();
    void showPlaceCursor();

    int placeCursor_ = -1; // the dividend place (0 the leftmost) under the cursor; -1 none

    std::unique_ptr<DivisionTutor> tutor_;
    OptionFrame optRem_;
    DivisionArrow *imgArrow_ = nullptr;
    QFrame *line1_ = nullptr;
    QFrame *line2_ = nullptr;
};

// The menu's factory for the division tutor.
ActivityWindow *createDivisionWindow(ActivityContext &context);
