// SPDX-License-Identifier: GPL-3.0-or-later
// The swing of a damped simple pendulum released from rest, without any widget, timer or
// drawing: the midpoint method at a fixed step of 0.05 s, two steps to a 100 ms tick, one sample
// (time, angle, angular speed) recorded per tick, and the 20 s end of a run. Everything is kept
// in single precision, as the read-outs and the pictures were always computed.
//
// Angles are in radians from the downward vertical (positive with the bob to the right),
// lengths in centimetres, masses in grams, time in seconds.
#pragma once

#include "sims/nearest.h"

#include <QPoint>
#include <QString>
#include <vector>

// What a run starts from: the parameters as they are stored (metric).
struct PendulumSetup {
    float angle = 30.0f;   // release angle, degrees
    float mass = 500.0f;   // bob mass, grams; only the drawn size of the bob depends on it
    float length = 100.0f; // pivot to bob centre, centimetres
    float friction = 0.0f; // damping coefficient: the damping ratio is half of it
};

// Degrees and radians are converted with pi taken as 3.14159.
inline constexpr double radiansPerDegree = 3.14159 / 180.0;
// g in centimetres per second squared.
inline constexpr double gravity = 980.0;
inline constexpr double stepSeconds = 0.05;
inline constexpr int stepsPerTick = 2;
inline constexpr int tickMs = 100;
inline constexpr float endTime = 20.0f;
// Samples recorded after the start entry in a full run.
inline constexpr int samplesPerRun = 200;

double degrees(double radians);

// Where the bob's centre is drawn for an angle in degrees: whole centimetres from the pivot,
// y negative below it.
QPoint bobPosition(double angleDegrees, double length);
// The bob's drawn radius in centimetres: 20 for 5000 g, growing with the square root of the mass.
int bobRadius(float mass);
// "0.00 Seconds", "20.00 Seconds".
QString timeCaption(float seconds);
// The period of the small swing for a length in centimetres, 2 pi sqrt(L / g), in seconds.
double smallSwingPeriod(double length);

class PendulumModel {
public:
    enum class State {
        Ready,    // parameters may be changed; nothing recorded
        Running,  // the timer runs and ticks move the pendulum
        Finished, // stopped by hand or at the end; the recording stays until a reset
    };
    enum class TickResult {
        Moved, // two steps were made and a sample added
        Ended, // the run had reached its end and is now Finished; nothing moved
    };
    struct Sample {
        float time;  // seconds
        float theta; // radians
        float omega; // radians per second
    };
    // A whole swing as the run measured it: from one passage of the vertical with the bob
    // going to the left to the next, the crossing times interpolated between steps.
    struct Swing {
        double end;          // seconds: when the swing ended (the later crossing)
        double period;       // seconds between the two crossings
        double largestAngle; // degrees: the largest angle either side during the swing
    };

    // Starts a run from rest at the setup's release angle.
    void start(const PendulumSetup &setup);
    // One tick of the 100 ms timer: two steps, then one sample. Ignored unless Running.
    TickResult tick();
    // Ends a run (Stop, and the end of the 20 s); the recording is kept.
    void stop();
    // Back to Ready: the recording is cleared.
    void reset();

    // One midpoint step of stepSeconds from the current state (the tick's inner step).
    void step();
    // The angular acceleration at an angle and angular speed.
    double acceleration(double theta, double omega) const;

    State state() const { return state_; }
    float simTime() const { return simTime_; }
    float theta() const { return theta_; }
    float omega() const { return omega_; }
    // sqrt(g / length), radians per second.
    float omega0() const { return omega0_; }
    // Release angle times omega0: the largest angular speed of the undamped small swing, in
    // degrees per second; the phase graph's vertical range.
    float speedScale() const { return speedScale_; }
    const PendulumSetup &setup() const { return setup_; }

    // Entry 0 is the start state, then one entry per tick; empty while Ready.
    const std::vector<Sample> &samples() const { return samples_; }
    // Entries after the start entry.
    int sampleCount() const;
    // The swings measured so far in this run, oldest first; empty while Ready.
    const std::vector<Swing> &swings() const { return swings_; }

private:
    State state_ = State::Ready;
    PendulumSetup setup_;
    float simTime_ = 0.0f;
    float theta_ = 0.0f;
    float omega_ = 0.0f;
    float omega0_ = 0.0f;
    float speedScale_ = 0.0f;
    float damping_ = 0.0f; // friction times omega0, per second
    float length_ = 100.0f;
    std::vector<Sample> samples_;
    // The measurement: the last crossing (negative before the first) and the largest angle
    // since, in radians.
    void measure(float before);
    double lastCrossing_ = -1.0;
    float swingLargest_ = 0.0f;
    std::vector<Swing> swings_;
};
