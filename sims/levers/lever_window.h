// SPDX-License-Identifier: GPL-3.0-or-later
// frmLever, "Levers": the topics "Learn About Levers" (seven lesson screens, moved on with the
// Next Screen tool) and "Work With Levers" (place the fulcrum, the effort and the load and
// choose the weight with scroll bars, then apply the effort and watch the lever turn). The
// window draws on the 320 x 200 canvas of the tutors with their 8 x 8 cells; the lever itself is
// a LeverModel, drawn by a LeverScene. The window owns the step timer and the move sound and
// keeps the lever's four settings.
#pragma once

#include "frame/activity_window.h"
#include "frame/item_builder.h"
#include "platform/controls.h"
#include "platform/pacer.h"
#include "platform/sim_strip.h"
#include "platform/sound.h"
#include "sims/levers/lever_model.h"
#include "sims/levers/lever_scene.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QScrollBar;
class QTimer;
class Surface;
class SurfaceView;
class ToolTips;

class LeverWindow : public ActivityWindow {
    Q_OBJECT
public:
    static constexpr int tipDelayMs = 500;

    explicit LeverWindow(ActivityContext &context, QWidget *parent = nullptr);
    ~LeverWindow() override;

    // 0 before a choice, 1 Learn About Levers, 2 Work With Levers.
    int topic() const { return topic_; }
    bool editing() const { return editing_; }
    int lessonScreen() const { return lessonScreen_; }
    LeverModel &model() { return model_; }
    SurfaceView *canvas() const { return view_; }
    const LeverScene &scene() const { return scene_; }
    Surface &surface() { return *surface_; }
    Pacer &pacer() { return pacer_; }
    // Under the canvas: Pause, Step and the speed of the turning lever.
    SimStrip *strip() const { return strip_; }
    // Above it, the two moments as numbers: "Moments: effort 100 x 5.0 = 500 | load ...".
    QLabel *lblMoments() const { return lblMoments_; }
    QTimer &tipTimer();

    // The controls by their names.
    QGroupBox *fraMain() const { return fraMain_; }
    ThreeDButton *cmdChoice(int i) const { return cmdChoice_.as<ThreeDButton>(i); }
    QGroupBox *fraValues() const { return fraValues_; }
    QLabel *lblEffort() const { return lblEffort_; }
    QLabel *lblDEffort() const { return lblDEffort_; }
    QLabel *lblLoad() const { return lblLoad_; }
    QLabel *lblDLoad() const { return lblDLoad_; }
    QGroupBox *fraMFulcrum() const { return fraMFulcrum_; }
    QGroupBox *fraMEffort() const { return fraMEffort_; }
    QGroupBox *fraMLoad() const { return fraMLoad_; }
    QGroupBox *fraCLoad() const { return fraCLoad_; }
    QGroupBox *fraAEffort() const { return fraAEffort_; }
    QScrollBar *hsbMFulcrum() const { return hsbMFulcrum_; }
    QScrollBar *hsbMEffort() const { return hsbMEffort_; }
    QScrollBar *hsbMLoad() const { return hsbMLoad_; }
    QScrollBar *hsbCLoad() const { return hsbCLoad_; }
    QScrollBar *hsbAEffort() const { return hsbAEffort_; }
    QPushButton *cmdOptions() const { return cmdOptions_; }
    ThreeDButton *cmdTool(int i) const { return cmdTool_.as<ThreeDButton>(i); }
    QLabel *lblTip() const;
    ThreeDButton *cmdHelp() const { return cmdHelp_; }
    ThreeDButton *cmdExit() const { return cmdExit_; }

    // The step timer's tick: one step, and at a new whole degree the move sound and the lever
    // drawn anew.
    void tick();
    // The tool-tip timer's action: shows the tip of the tool the mouse rests on.
    void showTip();

protected:
    void stopActivity() override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildControls();
    QRect unitRect(double x, double y, double w, double h) const;
    // A set-up frame with its scroll bar, its top-left corner at (left, top) in canvas units.
    QScrollBar *addBarFrame(QGroupBox *&frame, const char *frameName, const QString &caption,
                            const char *barName, int maximum, bool tracking, double left,
                            double top);

    void chooseTopic(int topic);
    void toggleRun();
    void backToTopics();
    void nextScreen();
    void showLessonScreen();

    // The set-up bars and the effort bar.
    void moveFulcrum(int value);
    void moveEffort(int value);
    void moveLoad(int value);
    void changeLoad(int value);
    void applyEffort(int value);
    // After a move: the shapes drawn again and the distances over them.
    void redrawSetup(bool withFulcrum);
    void drawDimensions();
    void showClass();
    void showDistances();
    // Tells a screen reader the lever's class, its set-up and which way it tips.
    void describeLever();
    void storeSettings();

    std::unique_ptr<Surface> surface_;
    SurfaceView *view_ = nullptr;
    LeverModel model_;
    LeverScene scene_;
    SoundBuffer moveSound_;
    QRgb savedBackColor_;
    Pacer pacer_;
    ToolTips *tips_ = nullptr;

    int topic_ = 0;
    bool editing_ = false;
    bool initialising_ = false;
    int lessonScreen_ = 0;
    LeverSetup childsLever_; // the child's own lever while the lessons show theirs

    QGroupBox *fraMain_ = nullptr;
    ControlArray cmdChoice_;
    QGroupBox *fraValues_ = nullptr;
    std::array<QLabel *, 4> valueCaptions_{};
    QLabel *lblEffort_ = nullptr;
    QLabel *lblDEffort_ = nullptr;
    QLabel *lblLoad_ = nullptr;
    QLabel *lblDLoad_ = nullptr;
    QGroupBox *fraMFulcrum_ = nullptr;
    QGroupBox *fraMEffort_ = nullptr;
    QGroupBox *fraMLoad_ = nullptr;
    QGroupBox *fraCLoad_ = nullptr;
    QGroupBox *fraAEffort_ = nullptr;
    SimStrip *strip_ = nullptr;
    QLabel *lblMoments_ = nullptr;
    void showMoments();
    QScrollBar *hsbMFulcrum_ = nullptr;
    QScrollBar *hsbMEffort_ = nullptr;
    QScrollBar *hsbMLoad_ = nullptr;
    QScrollBar *hsbCLoad_ = nullptr;
    QScrollBar *hsbAEffort_ = nullptr;
    QPushButton *cmdOptions_ = nullptr;
    ControlArray cmdTool_;
    ThreeDButton *cmdHelp_ = nullptr;
    ThreeDButton *cmdExit_ = nullptr;
    // The experiment on the child's record (from Apply Effort to Change Values).
    void endRun(work::Outcome outcome);
    work::ItemBuilder run_;
};

ActivityWindow *createLeverWindow(ActivityContext &context);
