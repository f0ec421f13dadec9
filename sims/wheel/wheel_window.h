// SPDX-License-Identifier: GPL-3.0-or-later
// frmWheel, "Water Wheel": the flow strip (the tap's panel with its spin button, and the fan of
// water falling from it) over the wheel, and on the right the strip charts of the wheel's speed,
// the height of can 1 and the level of every can. Start (Restart during a run) rings the ding
// and starts the wheel from rest with the tap shut; the child opens the tap with the spin
// button. Stop / Exit, Parameters (the dialog, not modal) and Help. The wheel is a WheelModel,
// drawn by a WheelScene; the window runs the step timer. Under the designed window, the strip:
// Pause, Step, the speed, Save data (what the charts showed) and Save picture.
#pragma once

#include "frame/item_builder.h"
#include "frame/activity_window.h"
#include "platform/controls.h"
#include "platform/csv.h"
#include "platform/pacer.h"
#include "platform/sim_strip.h"
#include "platform/sound.h"
#include "sims/wheel/wheel_model.h"
#include "sims/wheel/wheel_parameters_dialog.h"
#include "sims/wheel/wheel_scene.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <array>
#include <deque>

class SurfaceView;

class WheelWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit WheelWindow(ActivityContext &context, QWidget *parent = nullptr);
    ~WheelWindow() override;

    const WheelModel &model() const { return model_; }
    WheelScene &scene() { return scene_; }
    Pacer &pacer() { return pacer_; }
    bool running() const { return running_; }

    // The controls by their names, for tests.
    ThreeDButton *cmdStart() const { return cmdStart_; }
    ThreeDButton *cmdExit() const { return cmdExit_; }
    ThreeDButton *cmdParameters() const { return cmdParameters_; }
    ThreeDButton *cmdHelp() const { return cmdHelp_; }
    SpinButton *spnFlow() const { return spnFlow_; }
    ThreeDPanel *pnlFlow() const { return pnlFlow_; }
    QLabel *lblFlow() const { return lblFlow_; }
    QLabel *lblUnits() const { return lblUnits_; }
    SurfaceView *picWheel() const { return picWheel_; }
    // The parameters dialog while it is open.
    WheelParametersDialog *parametersDialog() const { return dialog_; }

    // One tick of the step timer: ten steps with two drawings of the wheel, and the charts.
    void tick();

    // The strip under the designed window and its saving buttons.
    SimStrip *strip() const { return strip_; }
    ThreeDButton *cmdSaveData() const { return cmdSaveData_; }
    ThreeDButton *cmdSavePicture() const { return cmdSavePicture_; }
    // What the charts showed, a sample a tick since Start: the last ten minutes of a run.
    static constexpr std::size_t keptSamples = 6000;
    const std::deque<WheelSample> &samples() const { return samples_; }
    // The samples as a table: time (s), speed (degrees/s), each can's level (cm), flow (g/s).
    CsvTable dataTable() const;
    // The designed window without the strip.
    QImage snapshot();

protected:
    void stopActivity() override;

private:
    // Tells a screen reader how the wheel turns and the flow.
    void describeWheel();
    void activate();
    void resetWheel();
    void drawFlow();
    void startClicked();
    void exitClicked();
    void stopRunning();
    void parametersClicked();
    void closeDialog();
    void saveFile(const QString &title, const QString &suffix, const QString &filter,
                  const QByteArray &bytes);
    // The flow panel in the flow strip's design pixels.
    QRectF panelRect() const;

    WheelModel model_;
    WheelScene scene_;
    Pacer pacer_;
    SoundBuffer dingSound_;
    bool running_ = false;
    int startButtonLeft_ = 0;
    QPointer<WheelParametersDialog> dialog_;

    SurfaceView *picFlow_ = nullptr;
    ThreeDPanel *pnlFlow_ = nullptr;
    SpinButton *spnFlow_ = nullptr;
    QLabel *lblFlow_ = nullptr;
    QLabel *lblUnits_ = nullptr;
    SurfaceView *picWheel_ = nullptr;
    std::array<SurfaceView *, 3> charts_{};
    ThreeDButton *cmdStart_ = nullptr;
    ThreeDButton *cmdParameters_ = nullptr;
    ThreeDButton *cmdHelp_ = nullptr;
    ThreeDButton *cmdExit_ = nullptr;
    // The run on the child's record.
    void endRun(work::Outcome outcome);
    work::ItemBuilder run_;
    SimStrip *strip_ = nullptr;
    ThreeDButton *cmdSaveData_ = nullptr;
    ThreeDButton *cmdSavePicture_ = nullptr;
    std::deque<WheelSample> samples_;
};

ActivityWindow *createWheelWindow(ActivityContext &context);
