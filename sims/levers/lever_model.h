// SPDX-License-Identifier: GPL-3.0-or-later
// The lever experiment without any widget: where the fulcrum, the effort and the load stand on
// a lever 10 units long, the load's weight, the lever's class by those positions, and the small
// time-stepped rotation that turns the lever once the effort is applied. Every step reports
// whether the lever has turned to a new whole degree: the window then plays the move sound and
// redraws. Single precision throughout, as the lever has always been computed.
#pragma once

#include <string_view>

// Positions in lever units: the fulcrum from the lever's left end (0 to 10), the effort and the
// load relative to the fulcrum (negative = left of it); the load's weight (0 to 200).
struct LeverSetup {
    float fulcrum = 5.0f;
    float effort = -4.0f;
    float load = 3.0f;
    float weight = 20.0f;
};

enum class LeverClass { First = 1, Second = 2, Third = 3 };

// Effort and load on opposite sides: first class; on one side with the effort farther out:
// second; otherwise third (also with the effort on the fulcrum, or both at one place).
LeverClass classify(const LeverSetup &setup);
// "1st", "2nd" or "3rd".
std::string_view className(LeverClass leverClass);

class LeverModel {
public:
    static constexpr float pi = 3.14159f;
    static constexpr float leverLength = 10.0f;
    static constexpr float unitPixels = 24.0f; // canvas units per lever unit
    static constexpr float leftEndX = 40.0f;   // the lever spans x = 40 to 280
    static constexpr float pivotY = 64.0f;     // centre of every rotation
    static constexpr float angleLimit = 11.0f * pi / 180.0f;
    static constexpr float timeStep = 0.2f; // seconds per step
    static constexpr int stepPeriodMs = 200;
    static constexpr float damping = 1.0f;
    static constexpr float pivotHeight = 20.0f; // canvas units from the pivot to the ground

    explicit LeverModel(const LeverSetup &setup = {});

    const LeverSetup &setup() const { return setup_; }
    // A whole new set-up (settings, the lessons' demonstrations); the lever is classified anew.
    void setSetup(const LeverSetup &setup);
    LeverClass leverClass() const { return class_; }

    // The set-up scroll bars: positions on the lever in tenths of a unit (0 = left end, 100 =
    // right end) and the weight. Moving the fulcrum keeps the effort and load where their bars
    // stand.
    void moveFulcrum(int fulcrumBar, int effortBar, int loadBar);
    void moveEffort(int effortBar);
    void moveLoad(int loadBar);
    void changeLoad(int weight);
    // Where the bars stand for the current set-up.
    int fulcrumBar() const;
    int effortBar() const;
    int loadBar() const;
    int weightBar() const;

    // The distances the annotations show, in tenths, cut to tenths (the effort and fulcrum
    // distances with a margin of 0.005, the load's with 0.05); the set-up takes the cut values.
    // The load is cut only when there is a load.
    struct Tenths {
        int effort = 0;
        int load = 0;
        int fulcrum = 0;
    };
    Tenths cutToTenths();

    // Canvas x of the fulcrum, the effort and the load.
    float fulcrumX() const;
    float effortX() const;
    float loadX() const;

    // The moments about the fulcrum that tip the lever: the effort applied times its distance
    // from the fulcrum, and the load's weight times its distance.
    float effortMoment() const;
    float loadMoment() const;

    // The effort applied, 0 to 200.
    void setEffort(float effort) { effort_ = effort; }
    float effort() const { return effort_; }

    // Set-up: the lever is shown level.
    void level();
    // Apply Effort: the tilt limits of this set-up, the lever resting on the load's side at its
    // limit and at rest, the inertia of the load.
    void release();
    // One step of TimeStep seconds. True when the whole degrees of the angle have changed: the
    // move sound plays and the lever is redrawn at drawnAngle().
    [[nodiscard]] bool step();

    float angle() const { return angle_; } // radians, positive = left end down
    // The angle the lever is drawn at: within a degree of level it snaps level. Only the picture
    // snaps; the lever itself turns on undisturbed, so that it comes to rest where its moments
    // put it (a lever snapped level with its speed kept would swing past the degree again and
    // rock and tick for ever when it rests just beyond a degree).
    float drawnAngle() const { return shownDegrees_ == 0 ? 0.0f : angle_; }
    float angularVelocity() const { return angularVelocity_; }
    float inertia() const { return inertia_; }
    float angleMin() const { return angleMin_; }
    float angleMax() const { return angleMax_; }
    int shownDegrees() const { return shownDegrees_; }
    // The net moment turning the lever, positive towards the left end down.
    float torque() const;

    // Whole degrees of an angle, towards zero.
    static int wholeDegrees(float angle);
    // The limit of an arm of this length in canvas units: where its end meets the ground, or
    // the greatest tilt when it is short enough to clear it.
    static float armLimit(float armLength);

private:
    LeverSetup setup_;
    LeverClass class_ = LeverClass::First;
    float effort_ = 0.0f;
    float angle_ = 0.0f;
    float angularVelocity_ = 0.0f;
    float inertia_ = 1.0f;
    float angleMin_ = -angleLimit;
    float angleMax_ = angleLimit;
    int shownDegrees_ = 0;
};
