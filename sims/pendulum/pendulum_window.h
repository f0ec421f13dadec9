// SPDX-License-Identifier: GPL-3.0-or-later
// frmPend, "Pendulum": the pendulum picture at the top left with the four parameter rows
// (angle, mass, length, friction, each with its spin button), the units frame and Start /
// Reset below it; on the right the angle graph over the time label, the phase graph over
// "ANGLE", their stacked captions, and Help and Stop / Exit. The swing is a PendulumModel and
// the parameters a PendulumParameters; the window runs the 100 ms step timer, plays the ding
// and shows what they hold. Under the designed window: the swing measured from the run beside
// the small-swing period, and the strip with Pause, Step, the speed, Save data and Save picture.
#pragma once

#include "frame/item_builder.h"
#include "frame/activity_window.h"
#include "platform/controls.h"
#include "platform/csv.h"
#include "platform/pacer.h"
#include "platform/sim_strip.h"
#include "platform/sound.h"
#include "sims/pendulum/pendulum_model.h"
#include "sims/pendulum/pendulum_parameters.h"
#include "sims/pendulum/pendulum_pictures.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <memory>

class SurfaceView;

class PendulumWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit PendulumWindow(ActivityContext &context, QWidget *parent = nullptr);

    const PendulumModel &model() const { return model_; }
    const PendulumParameters &parameters() const { return parameters_; }
    PendulumPictures &pictures() { return *pictures_; }
    Pacer &pacer() { return *pacer_; }
    SurfaceView *picture() const { return picPend_; }

    // The controls, for tests that click them (rows 1 to 4, unit options 0 and 1).
    SpinButton *spnValue(int row) const { return spnValue_[index(row)]; }
    QLabel *lblValue(int row) const { return lblValue_[index(row)]; }
    QLabel *rowCaption(int row) const { return lblCaption_[index(row)]; }
    QRadioButton *optUnits(int units) const { return optUnits_.as<QRadioButton>(units); }
    QGroupBox *fraUnits() const { return fraUnits_; }
    ThreeDButton *cmdStart() const { return cmdStart_; }
    ThreeDButton *cmdExit() const { return cmdExit_; }
    ThreeDButton *cmdHelp() const { return cmdHelp_; }
    QLabel *lblTime() const { return lblTime_; }
    // The measured swing under the graphs, and the strip of playback and saving under that.
    QLabel *lblSwing() const { return lblSwing_; }
    SimStrip *strip() const { return strip_; }
    ThreeDButton *cmdSaveData() const { return cmdSaveData_; }
    ThreeDButton *cmdSavePicture() const { return cmdSavePicture_; }
    // The run's samples as the graphs draw them: time (s), angle (degrees), angular speed
    // (degrees per second).
    CsvTable dataTable() const;
    // The designed window without the strip: the pendulum, the graphs and their read-outs.
    QImage snapshot();
    // The Start button's place as laid out, and centred under the picture after a run.
    int startButtonLeft() const { return startButtonLeft_; }
    int finishedButtonLeft() const;

    // One tick of the step timer: two steps and the drawing.
    void tick();

protected:
    void stopActivity() override;
    void showEvent(QShowEvent *event) override;
    // Uncovered: the pendulum at its last angle and both graphs drawn again from the samples.
    void paintEvent(QPaintEvent *event) override;

private:
    static std::size_t index(int row) { return static_cast<std::size_t>(row - 1); }
    void startClick();
    void exitClick();
    void unitsClick(int units);
    void spin(int row, bool up);
    // The rows' captions and values as the parameters hold them.
    void showParameters();
    void showValue(PendulumParameter parameter);
    // Ready: the graphs cleared, Start where it was laid out, the parameters shown.
    void reset();
    void start();
    void stopRun();
    void showTime();
    void showSwing();
    void saveData();
    void savePicture();
    // Saves the bytes through the file dialog, the run held meanwhile.
    void saveFile(const QString &title, const QString &name, const QString &filter,
                  const QByteArray &bytes);

    PendulumModel model_;
    PendulumParameters parameters_;
    std::unique_ptr<PendulumPictures> pictures_;
    std::unique_ptr<Pacer> pacer_;
    SoundBuffer dingSound_;
    bool dingPlayed_ = false;

    SurfaceView *picPend_ = nullptr;
    SurfaceView *picAngle_ = nullptr;
    SurfaceView *picPhase_ = nullptr;
    std::array<QLabel *, 4> lblCaption_{};
    std::array<QLabel *, 4> lblValue_{};
    std::array<SpinButton *, 4> spnValue_{};
    QGroupBox *fraUnits_ = nullptr;
    ControlArray optUnits_;
    ThreeDButton *cmdStart_ = nullptr;
    ThreeDButton *cmdExit_ = nullptr;
    ThreeDButton *cmdHelp_ = nullptr;
    QLabel *lblTime_ = nullptr;
    QLabel *lblSwing_ = nullptr;
    SimStrip *strip_ = nullptr;
    ThreeDButton *cmdSaveData_ = nullptr;
    ThreeDButton *cmdSavePicture_ = nullptr;
    int startButtonLeft_ = 0;
    // The run on the child's record.
    void endRun(work::Outcome outcome);
    work::ItemBuilder run_;
};

ActivityWindow *createPendulumWindow(ActivityContext &context);
