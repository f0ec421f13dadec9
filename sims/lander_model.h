// The moon lander's flight, without any widget: gravity, the three thrusters, fuel, both
// auto-pilots, movement, scrolling, the read-outs, the trajectory plot, the scanner and the
// touchdown test. Each step composes the frame in a hidden buffer with masked sprites and copies
// it to the viewer surface in one transfer. The window owns the timer and the buttons; it asks
// the model what to show after each call.
//
// One world pixel counts as one metre; velocities are in pixels per step (0.5 s of flight).
#pragma once

#include "clock.h"
#include "lander_art.h"
#include "random.h"
#include "sound.h"
#include "surface.h"

#include <QString>
#include <functional>

class LanderModel {
public:
    // Sizes of the world and its pictures, in design pixels.
    static constexpr int worldWidth = 640;
    static constexpr int worldHeight = 700;
    static constexpr int landerWidth = 105;
    static constexpr int landerHeight = 115;
    static constexpr int padWidth = 143;
    static constexpr int padHeight = 64;
    // The lander's feet are this far above the bottom of its picture.
    static constexpr int feetAboveBottom = 20;
    // The ground line: the middle height of the pad placed at the bottom of the world.
    static constexpr int groundY = worldHeight - padHeight / 2;
    static constexpr int fuelFull = 200;
    static constexpr int stepPeriodMs = 500;
    // The viewport inside its border, and the scanner strip and trajectory plot.
    static constexpr QSize viewportSize{239, 339};
    static constexpr QSize scannerSize{241, 13};
    static constexpr QSize trajectorySize{225, 129};

    enum class State { Stopped = 0, Flying = 1, Paused = 2 };

    // random gives numbers uniform in [0, 1); soundFolder is where LAND_OK.WAV and LAND_BAD.WAV
    // are looked up (the program's folder).
    LanderModel(const LanderArt &art, SoundOutput &sound, Clock &clock, Random random,
                QString soundFolder);

    // Options; they take effect at once for the fuel costs and the unit captions.
    void setLevel(int level);
    int level() const { return level_; }
    void setUnits(int units); // 0 US, 1 metric
    int units() const { return units_; }
    QString valueUnitsCaption() const; // "Value (ft)" or "Value (m)"
    QString speedUnitsCaption() const; // "Speed (ft/s)" or "Speed (m/s)"

    // The Start button: start, pause or resume by the flight state.
    void startPauseResume();
    void start();
    void pause();
    void resume();
    // Ends the flight (the Stop button, and after every touchdown). The last frame stays.
    void stopFlight();

    void fireLeft();
    void fireRight();
    void fireUp();

    // One flight step (a tick of the flight timer).
    void step();

    // Flight state.
    State state() const { return state_; }
    bool inFlight() const { return inFlight_; }
    float flightTime() const { return flightTime_; } // seconds since Start
    int landerX() const { return landerX_; }         // sprite's top-left corner, world pixels
    int landerY() const { return landerY_; }
    float velX() const { return velX_; }             // pixels per step, + to the right
    float velY() const { return velY_; }             // pixels per step, + downwards
    int fuel() const { return fuel_; }               // units left (may go below zero)
    int fuelPercent() const { return fuelPercent_; } // what the gauge shows
    int sideCost() const { return sideCost_; }
    int upCost() const { return upCost_; }
    int padX() const { return padX_; }
    int padY() const { return padY_; }
    int viewX() const { return viewX_; }
    int viewY() const { return viewY_; }
    int marginX() const { return marginX_; }
    int marginY() const { return marginY_; }
    int altitude() const { return altitude_; } // feet above the ground line, pixels
    int offset() const { return offset_; }     // lander centre minus pad centre, pixels
    int startAltitude() const { return startAltitude_; }
    int startOffset() const { return startOffset_; }
    bool leftFired() const { return leftFired_; }
    bool rightFired() const { return rightFired_; }
    bool upFired() const { return upFired_; }

    // The timer the window should run: whether it is on and its next interval in ms.
    bool timerEnabled() const { return timerEnabled_; }
    int timerInterval() const { return timerInterval_; }
    // Whether the thruster buttons take clicks.
    bool thrustersEnabled() const { return thrustersEnabled_; }

    // How the last touchdown went: none yet (since Start), landed or crashed.
    enum class Touchdown { None, Landed, Crashed };
    Touchdown touchdown() const { return touchdown_; }

    // The read-outs as the labels show them.
    QString timeText() const { return timeText_; }
    QString descentText() const { return descentText_; }
    QString lateralText() const { return lateralText_; }
    QString elevationText() const { return elevationText_; }
    QString targetText() const { return targetText_; }

    // Called with true just before the crash sound plays (the window shows "Crash!!" at once),
    // and with false when the flight stops.
    void setOnCrashText(std::function<void(bool)> callback) { onCrashText_ = std::move(callback); }
    // Called at a touchdown just before the landing or crash sound plays (and blocks), so that
    // the window can bring its read-outs up to date first.
    void setOnTouchdown(std::function<void()> callback) { onTouchdown_ = std::move(callback); }

    // Sets the lander's state by hand (tests put it where an edge case starts).
    void setLanderPosition(int x, int y) {
        landerX_ = x;
        landerY_ = y;
    }
    void setVelocity(float vx, float vy) {
        velX_ = vx;
        velY_ = vy;
    }
    void setFuel(int fuel) { fuel_ = fuel; }
    void setPadX(int x) { padX_ = x; }

    // Computes altitude and offset, shows the read-outs and tests for touchdown.
    void measure();
    void showReadouts();

    // The surfaces the window shows: the viewport, the scanner strip and the trajectory plot.
    Surface &viewer() { return viewer_; }
    Surface &work() { return work_; }
    Surface &scanner() { return scanner_; }
    Surface &trajectory() { return trajectory_; }
    // Composes the current frame (flames drawn only while the timer runs) and the scanner.
    void composeFrame();
    void drawScanner();

private:
    void applyGravity();
    void moveVertical();
    void moveHorizontal();
    void testLanding();
    void placePad();
    void scrollView();
    void verticalAutoPilot();
    void horizontalAutoPilot();
    void updateFuelGauge();
    void clearTrajectory();
    void setThrustersEnabled(bool enabled) { thrustersEnabled_ = enabled; }
    void drawSprite(int y, int x, const Surface &mask, const Surface &sprite, Surface &target);
    double unitFactor() const;
    void playLandingSound(const char *fileName);

    const LanderArt &art_;
    SoundOutput &sound_;
    Clock &clock_;
    Random random_;
    // A random number in [0, 1) in the model's single precision.
    float randomFloat();
    QString soundFolder_;
    SoundBuffer upThrustSound_;
    SoundBuffer sideThrustSound_;

    Surface work_;
    Surface viewer_;
    Surface scanner_;
    Surface trajectory_;

    int level_ = 0;
    int units_ = 0;
    State state_ = State::Stopped;
    bool inFlight_ = false;
    float flightTime_ = 0;
    int landerX_ = 0, landerY_ = 5;
    float velX_ = 0, velY_ = 0;
    int fuel_ = fuelFull;
    int fuelPercent_ = 100;
    int sideCost_ = 1, upCost_ = 2;
    int padX_ = 0, padY_ = worldHeight - padHeight;
    int viewX_ = 0, viewY_ = 0;
    int marginX_ = 0, marginY_ = 0;
    int altitude_ = 0, offset_ = 0;
    int startAltitude_ = 1, startOffset_ = 0;
    bool leftFired_ = false, rightFired_ = false, upFired_ = false;
    bool timerEnabled_ = false;
    int timerInterval_ = stepPeriodMs;
    bool thrustersEnabled_ = false;
    Touchdown touchdown_ = Touchdown::None;

    QString timeText_, descentText_, lateralText_, elevationText_, targetText_;
    std::function<void(bool)> onCrashText_;
    std::function<void()> onTouchdown_;
};
