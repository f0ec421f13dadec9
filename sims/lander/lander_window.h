// SPDX-License-Identifier: GPL-3.0-or-later
// "Moon Lander": the viewport onto the world with the scanner strip below it, the level and
// unit choices (which give way to the trajectory plot during a flight), the control panel with
// the read-outs, the fuel gauge and the thruster buttons, and Start / Pause / Resume, Help and
// Stop / Exit. The flight is a LanderModel and its pictures a LanderScene; the window runs the
// step timer, passes clicks to the model, plays the model's events as sounds (the thrusters,
// the low-fuel beep and the landing sounds, which it waits for) and shows the model after each
// call.
//
// A new simulation's window is written like this one: it holds its model, scene and Pacer,
// loads its wave files, and after every model call plays the model's events. It only calls
// ActivityWindow (sound(), playSync() and closing() for every wait, clock(), settings(),
// context().help), Pacer (platform/pacer.h), SurfaceView, the controls of platform/controls.h,
// zoom::rect (places in twips) and loadWaveTo (platform/sound.h).
#pragma once

#include "frame/item_builder.h"
#include "frame/activity_window.h"
#include "platform/controls.h"
#include "platform/csv.h"
#include "platform/pacer.h"
#include "platform/sim_strip.h"
#include "platform/sound.h"
#include "sims/lander/lander_model.h"
#include "sims/lander/lander_scene.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

class SurfaceView;

class LanderWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit LanderWindow(ActivityContext &context, QWidget *parent = nullptr);

    // The flight (tests also put it where a case starts) and its pictures.
    LanderModel &model() { return model_; }
    SurfaceView *viewer() const { return viewerView_; }
    LanderScene &scene() { return scene_; }
    // The step timer; its fire() runs one tick as if the timer had fired.
    Pacer &pacer() { return pacer_; }

    // The controls by their design names, for tests that click them.
    ThreeDButton *btnStart() const { return btnStart_; }
    ThreeDButton *cmdExit() const { return cmdExit_; }
    ThreeDButton *cmdHelp() const { return cmdHelp_; }
    ThreeDButton *thruster(int index) const; // 0 btnLeft, 1 btnUp, 2 btnRight
    QRadioButton *optMode(int level) const { return optMode_.as<QRadioButton>(level); }
    QRadioButton *optUnits(int units) const { return optUnits_.as<QRadioButton>(units); }
    QGroupBox *fraMode() const { return fraMode_; }
    QGroupBox *fraUnits() const { return fraUnits_; }
    QGroupBox *fraTrajectory() const { return fraTrajectory_; }
    QGroupBox *fraControl() const { return fraControl_; }
    QLabel *txtCrash() const { return txtCrash_; }
    QLabel *lblThrust() const { return lblThrust_; }
    ThreeDPanel *panFuel() const { return panFuel_; }
    // The read-outs and unit captions by name: "lblTime", "lblDescent", ...
    QLabel *label(const char *name) const;

    // The strip under the designed window: Step (while paused), the speed, Save data and Save
    // picture. The flight's own Pause / Resume is the Start button.
    SimStrip *strip() const { return strip_; }
    ThreeDButton *cmdSaveData() const { return cmdSaveData_; }
    ThreeDButton *cmdSavePicture() const { return cmdSavePicture_; }
    // A flight's record, one row a step since Start: time (s), altitude (m), descent speed
    // (m/s), lateral speed (m/s), fuel (units), and whether the up and the side thrusters fired.
    const CsvTable &flightTable() const { return flightTable_; }
    QImage snapshot();

protected:
    void stopActivity() override;
    // I (or ?) tells a screen reader the altitude, speed and fuel.
    bool takeKey(QKeyEvent &event, QWidget &target) override;

public:
    // What the viewer shows, in words: the readouts, or the outcome of the flight.
    QString spokenReadouts() const;

private:
    void tellReadouts();
    // One tick of the step timer: one flight step, its sounds, its pictures.
    void tick();
    // What follows a flight step, timed or by hand.
    void afterStep();
    void stepClicked();
    void recordStep();
    void startClicked();
    void exitClicked();
    void helpClicked();
    void levelClicked(int level);
    void unitsClicked(int units);
    void fire(void (LanderModel::*thruster)());
    // Plays the events of the last model call; false when the window closed meanwhile.
    bool playEvents();
    // The moment of touchdown: its read-outs, the plot, "Crash!!" after a crash, and the
    // landing sound, waited for. False when the window closed meanwhile.
    bool touchDown(bool crashed);
    // Brings every control in line with the model: captions, frames, buttons, read-outs,
    // gauge, plot and timer.
    void showState();
    void showReadouts();
    void showUnitCaptions();
    void showLevelCaption();
    void showCrash(bool visible);

    LanderModel model_;
    LanderScene scene_;
    Pacer pacer_;
    CsvTable flightTable_;
    SoundBuffer upThrustSound_, sideThrustSound_, landedSound_, crashedSound_;

    SurfaceView *viewerView_ = nullptr;
    SurfaceView *scannerView_ = nullptr;
    SurfaceView *trajectoryView_ = nullptr;
    QLabel *txtCrash_ = nullptr;
    QGroupBox *fraMode_ = nullptr;
    QGroupBox *fraUnits_ = nullptr;
    QGroupBox *fraTrajectory_ = nullptr;
    QGroupBox *fraControl_ = nullptr;
    ControlArray optMode_;
    ControlArray optUnits_;
    QLabel *lblTime_ = nullptr;
    QLabel *lblVUnits_ = nullptr;
    QLabel *lblSUnits_ = nullptr;
    QLabel *lblElevation_ = nullptr;
    QLabel *lblDescent_ = nullptr;
    QLabel *lblTargetLoc_ = nullptr;
    QLabel *lblLateral_ = nullptr;
    ThreeDPanel *panFuel_ = nullptr;
    QLabel *lblThrust_ = nullptr;
    ThreeDButton *btnLeft_ = nullptr;
    ThreeDButton *btnUp_ = nullptr;
    ThreeDButton *btnRight_ = nullptr;
    ThreeDButton *btnStart_ = nullptr;
    ThreeDButton *cmdHelp_ = nullptr;
    ThreeDButton *cmdExit_ = nullptr;
    // The flight on the child's record.
    void endFlight(work::Outcome outcome, bool crashed);
    work::ItemBuilder flight_;
    SimStrip *strip_ = nullptr;
    ThreeDButton *cmdSaveData_ = nullptr;
    ThreeDButton *cmdSavePicture_ = nullptr;
};

ActivityWindow *createLanderWindow(ActivityContext &context);
