// SPDX-License-Identifier: GPL-3.0-or-later
// frmFlash, "Flash Card Math": the drill area on the left (problem number, the problem, the
// points still to win, the keypad and the score gauge) and the options on the right (type,
// level, timer). The drill itself is a FlashDrill; at the end of each drill the evaluation
// window is shown over the drill area.
#pragma once

#include "flash/flash_drill.h"
#include "frame/activity_window.h"
#include "platform/keypad.h"

#include <QTimer>
#include <memory>

class ControlArray;

class EvaluationWindow;
class QGroupBox;
class QLabel;
class QPushButton;
class ThreeDButton;
class ThreeDPanel;

class FlashWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit FlashWindow(ActivityContext &context, QWidget *parent = nullptr);
    ~FlashWindow() override;

    flash::FlashDrill &drill() { return *drill_; }
    EvaluationWindow *evaluationWindow() const { return evaluationWindow_; }
    ControlArray &optType() const { return *optType_; }
    ControlArray &optLevel() const { return *optLevel_; }
    ControlArray &optTimer() const { return *optTimer_; }
    Keypad &cmdKey() const { return *cmdKey_; }
    QPushButton *cmdSolve() const { return cmdSolve_; }
    ThreeDButton *cmdExit() const { return cmdExit_; }
    ThreeDButton *cmdHelp() const { return cmdHelp_; }
    QWidget *drillArea() const { return drillArea_; }
    QLabel *lblProbNum() const { return lblProbNum_; }
    QLabel *lblProblem() const { return lblProblem_; }
    QLabel *lblPoints() const { return lblPoints_; }
    ThreeDPanel *pnlScore() const { return pnlScore_; }
    QTimer *drillTimer() const { return drillTimer_; }

    // Selects the option buttons from FlashType, FlashLevel and FlashTimer (as on activation).
    void selectOptions();

protected:
    void stopActivity() override;
    bool takeKey(QKeyEvent &key, QWidget &target) override;
    void paintEvent(QPaintEvent *event) override;

private:
    class WindowTimer;
    class PauseClock;

    void buildDrillArea();
    void buildOptionPanel();
    void startDrill();
    void exitClicked();
    void showDrill();
    void setRunning(bool running);
    // Runs a key, keypad press or tick; input that arrived during a pause after it is dropped.
    void feed(const std::function<void()> &action);

    std::unique_ptr<WindowTimer> timer_;
    std::unique_ptr<PauseClock> clock_;
    // A child's review facts, read from their record when the window opens (none for the guest).
    std::unique_ptr<flash::MemoryReviewStore> reviewStore_;
    std::unique_ptr<flash::FlashDrill> drill_;

    EvaluationWindow *evaluationWindow_ = nullptr;
    QTimer *drillTimer_ = nullptr;
    QWidget *drillArea_ = nullptr;
    QLabel *lblProbNum_ = nullptr;
    QLabel *lblProblem_ = nullptr;
    QGroupBox *fraPoints_ = nullptr;
    QLabel *lblPoints_ = nullptr;
    QGroupBox *fraKey_ = nullptr;
    Keypad *cmdKey_ = nullptr;
    ThreeDPanel *pnlScore_ = nullptr;
    QGroupBox *fraType_ = nullptr;
    QGroupBox *fraLevel_ = nullptr;
    QGroupBox *fraTimer_ = nullptr;
    ControlArray *optType_ = nullptr;
    ControlArray *optLevel_ = nullptr;
    ControlArray *optTimer_ = nullptr;
    QPushButton *cmdSolve_ = nullptr;
    ThreeDButton *cmdHelp_ = nullptr;
    ThreeDButton *cmdExit_ = nullptr;
};

// The factory the main menu calls.
ActivityWindow *createFlashWindow(ActivityContext &context);
