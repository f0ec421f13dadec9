// SPDX-License-Identifier: GPL-3.0-or-later
// The moon lander's flight, without any widget, picture, sound or timer: gravity, the three
// thrusters, fuel, both auto-pilots, movement, scrolling, the read-outs, the trajectory and the
// touchdown test. The window calls step() on each tick of its timer and the thruster and option
// operations on clicks; after each call it takes the events (a thruster fired, fuel is low, the
// lander came down) and turns them into sounds, and LanderScene draws the model.
//
// One world pixel counts as one metre; velocities are in pixels per step (0.5 s of flight).
//
// A new simulation follows this shape in sims/<name>/. Its author writes <name>_model.h/.cpp
// (state, step(), events; Qt Core at most), <name>_scene.h/.cpp, <name>_window.h/.cpp, the
// folder's CMakeLists.txt (quorvil_sim_model and quorvil_sim_window of sims/CMakeLists.txt),
// tests/sims/<name>/ (quorvil_model_test for the model), one add_subdirectory line in each
// sims/ and tests/sims/, and one row in shell/activities.cpp. The model only calls Random
// (platform/random.h), nearest() (sims/nearest.h), formatPattern (platform/numbers.h) and the
// unit factors (platform/units.h).
#pragma once

#include "platform/random.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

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
    // The lander's y with its feet on the ground line: a touchdown from there down.
    static constexpr int groundedY = groundY - landerHeight + feetAboveBottom;
    static constexpr int fuelFull = 200;
    // A step is half a second of flight.
    static constexpr float stepSeconds = 0.5f;
    // The viewport onto the world, inside its border.
    static constexpr QSize viewportSize{239, 339};

    enum class State { Stopped = 0, Flying = 1, Paused = 2 };
    // How the last touchdown went: none yet (since Start), landed or crashed.
    enum class Touchdown { None, Landed, Crashed };
    // What happened during a call, in order, for the window to make heard.
    enum class Event {
        UpThrust,   // the up thruster fired
        SideThrust, // a side thruster fired
        LowFuel,    // a step began with the gauge below 10 %
        Landed,     // a slow touchdown; the flight has stopped
        Crashed,    // a fast one; the flight has stopped
    };
    // The flames a frame shows: the thrusters fired since the frame before.
    struct Flames {
        bool left = false;
        bool right = false;
        bool up = false;
    };

    // random gives numbers uniform in [0, 1).
    explicit LanderModel(Random random);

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
    // Ends the flight (the Stop button, and after every touchdown).
    void stopFlight();

    void fireLeft();
    void fireRight();
    void fireUp();

    // One flight step (a tick of the flight timer); does nothing unless flying. A touchdown
    // during the step stops the flight and the rest of the step still runs.
    void step();
    // One flight step while paused, exactly as step() would fly it; the flight stays paused
    // (unless it touched down). Does nothing unless paused.
    void stepPaused();

    // The events since the last call, oldest first.
    std::vector<Event> takeEvents();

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
    int viewX() const { return viewX_; } // the viewport's top-left corner, world pixels
    int viewY() const { return viewY_; }
    int marginX() const { return marginX_; }
    int altitude() const { return altitude_; } // feet above the ground line, pixels
    int offset() const { return offset_; }     // lander centre minus pad centre, pixels
    int startAltitude() const { return startAltitude_; }
    int startOffset() const { return startOffset_; }
    Touchdown touchdown() const { return touchdown_; }
    // Whether the thruster buttons take clicks; the step timer runs while flying.
    bool thrustersEnabled() const { return thrustersEnabled_; }
    // Thrusters fired since the last frame, and the flames the last step's frame shows (none on
    // the frame of a touchdown).
    Flames pendingFlames() const { return pending_; }
    Flames frameFlames() const { return frame_; }
    // The points (offset, altitude) measured in the flight, one at Start and one each step up
    // to the touchdown; kept when the flight stops, until the next Start.
    const std::vector<QPoint> &track() const { return track_; }

    // The read-outs as the labels show them.
    QString timeText() const { return timeText_; }
    QString descentText() const { return descentText_; }
    QString lateralText() const { return lateralText_; }
    QString elevationText() const { return elevationText_; }
    QString targetText() const { return targetText_; }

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

    // Computes altitude and offset, updates the read-outs and the track and tests for
    // touchdown.
    void measure();
    // Updates the read-outs from the current speeds, altitude and offset.
    void showReadouts();

private:
    // Altitude and offset from the positions.
    void locate();
    void applyGravity();
    void moveVertical();
    void moveHorizontal();
    void testLanding();
    void placePad();
    void scrollView();
    void verticalAutoPilot();
    void horizontalAutoPilot();
    void updateFuelGauge();
    void setThrustersEnabled(bool enabled) { thrustersEnabled_ = enabled; }
    double unitFactor() const;
    // A random number in [0, 1) in the model's single precision.
    float randomFloat();

    Random random_;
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
    Flames pending_, frame_;
    bool thrustersEnabled_ = false;
    Touchdown touchdown_ = Touchdown::None;
    std::vector<QPoint> track_;
    std::vector<Event> events_;

    QString timeText_, descentText_, lateralText_, elevationText_, targetText_;
};
