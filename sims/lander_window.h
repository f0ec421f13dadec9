// frmLander, "Moon Lander": the viewport onto the world with the scanner strip below it, the
// level and unit choices (which give way to the trajectory plot during a flight), the control
// panel with the read-outs, the fuel gauge and the thruster buttons, and Start / Pause / Resume,
// Help and Stop / Exit. The flight itself is a LanderModel; the window runs its step timer and
// shows what the model says.
#pragma once

#include "activity_window.h"
#include "controls.h"
#include "lander_art.h"
#include "lander_model.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <memory>

class SurfaceView;

class frmLander : public ActivityWindow {
    Q_OBJECT
public:
    explicit frmLander(ActivityContext &context, QWidget *parent = nullptr);

    LanderModel &model() { return *model_; }
    QTimer &timer() { return Timer1; }

    // The controls, for tests that click them.
    ThreeDButton *startButton() const { return btnStart; }
    ThreeDButton *exitButton() const { return cmdExit; }
    ThreeDButton *helpButton() const { return cmdHelp; }
    ThreeDButton *thrusterButton(int thruster) const; // 0 left, 1 up, 2 right
    QRadioButton *levelOption(int level) const { return optMode.as<QRadioButton>(level); }
    QRadioButton *unitOption(int units) const { return optUnits.as<QRadioButton>(units); }
    QGroupBox *levelFrame() const { return fraMode; }
    QGroupBox *unitFrame() const { return fraUnits; }
    QGroupBox *trajectoryFrame() const { return fraTrajectory; }
    QGroupBox *controlFrame() const { return fraControl; }
    QLabel *crashText() const { return txtCrash; }
    QLabel *thrustLabel() const { return lblThrust; }
    ThreeDPanel *fuelGauge() const { return panFuel; }
    QLabel *readout(const char *name) const; // "lblTime", "lblDescent", ...

    // One tick of the flight timer: one flight step.
    void Timer1_Timer();

protected:
    void stopActivity() override;

private:
    void btnStart_Click();
    void cmdExit_Click();
    void cmdHelp_Click();
    void optMode_Click(int index);
    void optUnits_Click(int index);
    // Brings every control in line with the model: captions, frames, buttons, read-outs,
    // gauge and timer.
    void showState();
    void showReadouts();
    void showUnitCaptions();
    void showCrash(bool visible);

    std::unique_ptr<LanderArt> art_;
    std::unique_ptr<LanderModel> model_;

    QTimer Timer1;
    QWidget *picViewer = nullptr;
    SurfaceView *viewerView = nullptr;
    QLabel *txtCrash = nullptr;
    SurfaceView *picScanner = nullptr;
    QGroupBox *fraMode = nullptr;
    QGroupBox *fraUnits = nullptr;
    QGroupBox *fraTrajectory = nullptr;
    SurfaceView *picTrajectory = nullptr;
    QGroupBox *fraControl = nullptr;
    ControlArray optMode;
    ControlArray optUnits;
    QLabel *lblTime = nullptr;
    QLabel *lblVUnits = nullptr;
    QLabel *lblSUnits = nullptr;
    QLabel *lblElevation = nullptr;
    QLabel *lblDescent = nullptr;
    QLabel *lblTargetLoc = nullptr;
    QLabel *lblLateral = nullptr;
    ThreeDPanel *panFuel = nullptr;
    QLabel *lblThrust = nullptr;
    ThreeDButton *btnLeft = nullptr;
    ThreeDButton *btnUp = nullptr;
    ThreeDButton *btnRight = nullptr;
    ThreeDButton *btnStart = nullptr;
    ThreeDButton *cmdHelp = nullptr;
    ThreeDButton *cmdExit = nullptr;
};

ActivityWindow *createLanderWindow(ActivityContext &context);
