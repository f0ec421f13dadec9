// SPDX-License-Identifier: GPL-3.0-or-later
// The window the four column-arithmetic tutors share: 40 x 25 cells of the fixed-pitch font,
// a 320 x 200 canvas filling the client area (work area on the left, hint panel on the right),
// and the controls: the title banner, Next Problem, the keypad, the tool buttons with their tips,
// Help and Exit, and on the option screen the problem mode, the digit count, the tutor's own
// option frames, the boxes for the child's own problem and Solve Problem.
//
// How a tutor window plugs in (see AdditionWindow for a whole example; the tutor's logic plugs
// into TutorLogic as tutor_logic.h says):
//   1. <tutor>_window.h/.cpp derives from TutorWindow; it passes the title banner's text, its
//      TutorWindowLayout and the digit count's highest value to the constructor (the window's
//      caption and help topic come from its registry row).
//   2. Its constructor creates the tutor's logic on surface(), context().sound,
//      loadTutorSounds() and randomSource(), then adds its option frames with
//      addOptionFrame() (generation frames are shown in mode 1), makes the boxes of the
//      child's problem with addProblemBoxes(), and finally calls loadTutor(logic).
//   3. It implements modeSetting(), digitSetting() (the settings fields behind optMode and
//      optDig) and selectTutorOptions() (selects its own option buttons from the settings;
//      called at load and after every startProblem, which may change the settings).
//   4. Optionally it overrides tools() (the tool buttons: role, tip, picture, key sent),
//      placeTools(), toolVisibleWhenFinished() and rightAlignedTipTool() when its tool set
//      differs from Solution Help, step letter, Program Help, Stop; or only calls
//      setStepTool() for another tip and picture of the step tool.
//   5. A factory function is registered in shell/activities.cpp.
// The frame itself (this file and tutor_logic, with platform/tool_pictures, tool_tips and
// tutor_surface) is only called, never copied or changed for one tutor.
#pragma once

#include "frame/activity_window.h"
#include "platform/tool_pictures.h"
#include "tutors/tutor_logic.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class ControlArray;
class QGroupBox;
class QLabel;
class QLayout;
class QFrame;
class QLineEdit;
class QPushButton;
class Surface;
class SurfaceView;
class ThreeDButton;
class ToolTips;

// What a tool button does.
enum class ToolRole {
    SolutionHelp, // switch Solution Help on for the rest of the problem
    StepKey,      // sends its key to the key judge (carry, borrow, bring down...)
    ProgramHelp,  // as the Help button
    Stop          // back to the option screen
};

struct ToolSpec {
    ToolRole role;
    QString tip; // the tool tip text, blanks included
    ToolPicture picture;
    char key = 0; // StepKey: the capital letter sent (also drawn by ToolPicture::Letter)
};

// Where the frame's controls stand, in canvas units (the tutors differ in these).
struct TutorWindowLayout {
    double optionCentreX = 90; // the option frames are centred on this x
    double keypadTop = 120;
    double stepToolTop = 84; // top of the step letter's tool (index 1 of the default tools)
    // The option frames' width; where their captions do not fit it, the text of every option
    // frame is set a little smaller, alike.
    double optionWidth = 172;
    double helpAndExitTop = 181;
};

class TutorWindow : public ActivityWindow {
    Q_OBJECT
public:
    // A child is shown their progress picture after every this many problems finished in one
    // opening of the window.
    static constexpr int problemsInARound = 5;

    // Controls by the names the tutors give them (for tests and tools).
    QPushButton *cmdNext() const { return cmdNext_; }
    QPushButton *cmdSolve() const { return cmdSolve_; }
    QPushButton *cmdHelp() const { return cmdHelp_; }
    QPushButton *cmdExit() const { return cmdExit_; }
    ControlArray *cmdKey() const { return cmdKey_; }
    ControlArray *cmdTool() const { return cmdTool_; }
    ControlArray *optMode() const { return optMode_; }
    ControlArray *optDig() const { return optDig_; }
    QGroupBox *fraMode() const { return fraMode_; }
    QGroupBox *fraDig() const { return fraDig_; }
    QGroupBox *fraInput() const { return fraInput_; }
    QFrame *fraKey() const { return fraKey_; }
    QLabel *lblTip() const;
    QLabel *lblTitle() const { return lblTitle_; }
    ToolTips &toolTips() { return *tips_; }
    const std::vector<QLineEdit *> &problemBoxes() const { return boxes_; }
    Surface &surface() { return *surface_; }
    SurfaceView *canvas() const { return view_; }
    TutorLogic &logic() { return *logic_; }

protected:
    // Tells a screen reader what the canvas shows now (after every key, click and tool).
    void describeCanvas();

    // The window's caption and help topic come from the activity's registry entry; title is the
    // heading drawn on the canvas.
    TutorWindow(ActivityContext &context, const QString &title, TutorWindowLayout layout,
                int maxDigits);
    ~TutorWindow() override;

    // The settings fields behind optMode (0 or 1) and optDig (the digit count, 1 up).
    virtual std::int16_t &modeSetting() = 0;
    virtual std::int16_t &digitSetting() = 0;
    // Selects the tutor's own option buttons from the settings.
    virtual void selectTutorOptions() = 0;
    // The tool buttons by index; the default is Solution Help, the step letter's tool (tip and
    // picture given), Program Help, Stop.
    virtual std::vector<ToolSpec> tools() const;
    // Places the tools: the default puts Solution Help, Program Help and Stop in a row centred
    // under the title (Program Help in the middle) and the step tool, index 1, at stepToolTop,
    // right-aligned with the keypad.
    virtual void placeTools();
    // Whether tool i stays visible on the finished problem (default: all but the step tool).
    virtual bool toolVisibleWhenFinished(int index) const;
    // Index of the tool whose tip is right-aligned under it (-1 for none); default 1.
    virtual int rightAlignedTipTool() const { return 1; }

    // The step tool's tip and picture for the default tool set.
    void setStepTool(const QString &tip, ToolPicture picture);

    // An option frame in the work area with option buttons in a row (or rows of `perRow`);
    // clicking button i calls onClick(i). Generation frames are shown in mode 1 only; frames
    // are stacked below fraMode in the order added.
    struct OptionFrame {
        QGroupBox *frame = nullptr;
        ControlArray *buttons = nullptr;
    };
    OptionFrame addOptionFrame(const QString &name, const QString &caption,
                               const QStringList &labels, bool generation,
                               std::function<void(int)> onClick, int perRow = 0);
    // The boxes of the "Input Problem" frame (mode 0), named <namePrefix>0, <namePrefix>1...,
    // each keeping only digits, at most maxLength; Enter moves from each box to the next, from
    // the last back to the first. Two forms: a heading (label "Label1") over `count` boxes one
    // under the other, right-aligned like the sum; or, without a heading, one box a row with
    // its label to the left ("Label1_0", "Label1_1"...) and an optional sign just in front of
    // the box (numbered after the row labels), as the problem will be written.
    struct ProblemBoxRow {
        QString label;
        QString sign;
    };
    struct ProblemBoxes {
        QString namePrefix;
        int maxLength = 6;
        QString heading;
        int count = 0;
        std::vector<ProblemBoxRow> rows;
        int rowSpacing = 60; // twips between the rows' boxes (the form without a heading)
    };
    void addProblemBoxes(const ProblemBoxes &boxes);

    // Finishes the window once the tutor's controls exist: the remaining steps of loading.
    void loadTutor(TutorLogic &logic);

    // Canvas units to pixels of this window, and back.
    QRect unitRect(double x, double y, double w, double h) const;
    double unitsToPixelsX(double units) const;
    double unitsToPixelsY(double units) const;

    // Random numbers from the window's generator, seeded from the clock when the window loads.
    Random randomSource();

    void stopActivity() override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // Tool tips follow the mouse over the tools; the window's keys go to the judge.
    bool takeKey(QKeyEvent &event, QWidget &target) override;

private:
    void buildCommonControls(const QString &title, int maxDigits);
    QLineEdit *addProblemBox(const QString &name, int maxLength);
    void buildTools();
    void placeOptionFrames();
    void showModeFrames();
    void controlsChanged();
    void solveClicked();
    void nextClicked();
    void modeClicked(int index);
    void toolClicked(int index);
    void selectOptions();
    // A child's tutor gets a coach whose finder has read their earlier problems of this tutor
    // from the record; the guest's works as designed, with none.
    void startCoach();

    Random random_;
    TutorWindowLayout layout_;
    std::unique_ptr<Surface> surface_;
    SurfaceView *view_ = nullptr;
    TutorLogic *logic_ = nullptr;
    // The child's finder and coach (none for the guest); they outlive the tutor's logic.
    std::unique_ptr<bugs::Finder> finder_;
    std::unique_ptr<bugs::Coach> coach_;

    QFrame *shpTitle_ = nullptr;
    QLabel *lblTitle_ = nullptr;
    QPushButton *cmdNext_ = nullptr;
    QFrame *fraKey_ = nullptr;
    ControlArray *cmdKey_ = nullptr;
    ControlArray *cmdTool_ = nullptr;
    ToolTips *tips_ = nullptr;
    QGroupBox *fraMode_ = nullptr;
    ControlArray *optMode_ = nullptr;
    QGroupBox *fraDig_ = nullptr;
    ControlArray *optDig_ = nullptr;
    QGroupBox *fraInput_ = nullptr;
    QGroupBox *fraChoice_ = nullptr;
    QPushButton *cmdSolve_ = nullptr;
    QPushButton *cmdHelp_ = nullptr;
    QPushButton *cmdExit_ = nullptr;
    std::vector<OptionFrame> tutorFrames_;
    std::vector<bool> generationFrame_;
    std::vector<QLineEdit *> boxes_;
    std::vector<ToolSpec> toolSpecs_;
    QString stepTip_ = tr(" Carry to Next Column ");
    ToolPicture stepPicture_ = ToolPicture::Carry;
    TutorState shownState_ = TutorState::Entry;
    int problemsFinished_ = 0; // in this opening of the window
    bool loaded_ = false;
};
