// SPDX-License-Identifier: GPL-3.0-or-later
// The water wheel without any widget: a wheel turning freely on its axle with leaking cans at
// the ends of its spokes, filled by a stream that falls on the top of the wheel. One step is an
// explicit Euler sub-step of 0.01 s in single precision; the window runs ten per 100 ms tick.
//
// Angles are in degrees (counter-clockwise positive, 0 to the right), lengths in cm, masses in g,
// y upwards from the axle.
#pragma once

#include "sims/wheel/wheel_parameters.h"

#include <array>

class WheelModel {
public:
    static constexpr int maxCans = 6;
    static constexpr int maxFlowSetting = 20;
    static constexpr float stepSeconds = 0.01f;
    static constexpr int stepsPerDrawing = 5;
    static constexpr int drawingsPerTick = 2;
    static constexpr int tickMs = 100;
    // Where can 1 starts: just left of the top.
    static constexpr float startAngle = 91.0f;

    explicit WheelModel(const WheelParameters &parameters = {});

    // Takes new parameters and works out the constants that follow from them (the window does
    // this whenever it becomes active). The wheel itself is left as it is.
    void setParameters(const WheelParameters &parameters);
    const WheelParameters &parameters() const { return parameters_; }

    // Puts can 1 back at 91 degrees, stops the wheel and empties every can.
    void reset();
    // Empties every can where the wheel stands (when the run stops).
    void emptyCans();

    // The flow setting, 0 to 20 twentieths of the full flow.
    int flowSetting() const { return flowSetting_; }
    void setFlowSetting(int setting);
    void raiseFlow(); // up to 20
    void lowerFlow(); // down to 0
    // The flow in g/s, and the flow bar's percentage.
    float flow() const { return flowSetting_ * flowStep_; }
    int flowPercent() const { return 100 * flowSetting_ / maxFlowSetting; }

    // One integration sub-step.
    void step();
    // Seconds of turning since the last reset: the steps made, a hundred a second.
    double time() const { return static_cast<double>(steps_) / 100.0; }

    float angle() const { return angle_; } // of can 1, kept in (-180, 180]
    float speed() const { return speed_; } // degrees per second
    int cans() const { return canCount_; }
    // Can i from 0 (can 1) to cans() - 1.
    float level(int i) const { return can(i).level; } // water height, cm, 0 to H
    float water(int i) const { return can(i).water; } // grams of water
    float canX(int i) const { return can(i).x; }      // spoke end, cm
    float canY(int i) const { return can(i).y; }
    // The stream falls on a can whose spoke end is in the upper half and within two can radii
    // of the vertical centre line.
    bool underStream(int i) const;

    // The constants that follow from the parameters.
    float stickInertia() const { return stickInertia_; }
    float wheelRadius() const { return wheelRadius_; }
    float canRadius() const { return canRadius_; }
    float canArea() const { return canArea_; }
    float frictionCoef() const { return frictionCoef_; }
    float drainCoef() const { return drainCoef_; }
    float maxFlow() const { return maxFlow_; }
    float flowStep() const { return flowStep_; }

    // Tests put the wheel where an edge case starts.
    void setState(float angle, float speed);
    void setLevel(int i, float level);

private:
    struct Can {
        float level = 0;
        float water = 0;
        float x = 0;
        float y = 0;
    };
    const Can &can(int i) const { return cans_[static_cast<unsigned>(i)]; }
    void placeCan(int i);

    WheelParameters parameters_;
    int canCount_ = 6;
    float stickInertia_ = 0;
    float wheelRadius_ = 0;
    float canRadius_ = 0;
    float canArea_ = 0;
    float frictionCoef_ = 0;
    float drainCoef_ = 0;
    float maxFlow_ = 0;
    float flowStep_ = 0;

    float angle_ = startAngle;
    float speed_ = 0;
    std::array<Can, maxCans> cans_{};
    int flowSetting_ = 0;
    long long steps_ = 0;
};

// What the window's charts show of the wheel after a tick, as it is kept and saved: the time,
// the speed, each can's water level and the flow.
struct WheelSample {
    double time;                                   // seconds since the start
    float speed;                                   // degrees per second
    int cans;                                      // the number of levels that count
    std::array<float, WheelModel::maxCans> levels; // cm
    float flow;                                    // g/s
};
WheelSample wheelSample(const WheelModel &model);
