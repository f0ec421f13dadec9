// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/pendulum/pendulum_model.h"

#include "platform/numbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numbers>

double degrees(double radians) {
    return radians / radiansPerDegree;
}

// The place is relative to the pivot with y pointing up, so a hanging bob has a negative y: 30
// degrees at length 100 gives (50, -87).
QPoint bobPosition(double angleDegrees, double length) {
    const double a = angleDegrees * radiansPerDegree;
    return {nearest(length * std::sin(a)), nearest(-length * std::cos(a))};
}

// The root makes the drawn area grow in step with the mass: 5000 gives radius 20, 1250 gives 10.
int bobRadius(float mass) {
    return nearest(20.0 * std::sqrt(static_cast<double>(mass) / 5000.0));
}

QString timeCaption(float seconds) {
    return QCoreApplication::translate("PendulumModel", "%1 Seconds")
        .arg(formatPattern(seconds, u"#0.#0"));
}

// Holds for small angles without friction; a wide swing takes longer. The length must be above
// zero.
double smallSwingPeriod(double length) {
    return 2.0 * std::numbers::pi * std::sqrt(length / gravity);
}

void PendulumModel::start(const PendulumSetup &setup) {
    setup_ = setup;
    length_ = setup.length;
    simTime_ = 0.0f;
    omega0_ = static_cast<float>(std::sqrt(gravity / static_cast<double>(setup.length)));
    speedScale_ = setup.angle * omega0_;
    // The damping force friction x omega0 x mass x length^2 is divided by the same mass x
    // length^2 again, so the mass has no part in the motion.
    damping_ = setup.friction * omega0_;
    theta_ = static_cast<float>(setup.angle * radiansPerDegree);
    omega_ = 0.0f;
    samples_.clear();
    samples_.reserve(samplesPerRun + 1);
    // The release from rest is sample 0, hence the one extra place reserved.
    samples_.push_back({0.0f, theta_, 0.0f});
    swings_.clear();
    // Negative means no crossing yet, since real crossing times are never below zero.
    lastCrossing_ = -1.0;
    swingLargest_ = 0.0f;
    state_ = State::Running;
}

double PendulumModel::acceleration(double theta, double omega) const {
    return -static_cast<double>(damping_) * omega - gravity * std::sin(theta) / length_;
}

// Midpoint method: the slopes at the start lead to a half step, and the slopes found there carry
// the whole step. Both midpoint values and k2 must be ready before theta_ is overwritten.
void PendulumModel::step() {
    const double h = stepSeconds;
    const float k1 = static_cast<float>(acceleration(theta_, omega_));
    const float thetaMid = static_cast<float>(theta_ + h * omega_ / 2.0);
    const float omegaMid = static_cast<float>(omega_ + h * k1 / 2.0);
    const float k2 = static_cast<float>(acceleration(thetaMid, omegaMid));
    theta_ = static_cast<float>(theta_ + h * omegaMid);
    omega_ = static_cast<float>(omega_ + h * k2);
}

PendulumModel::TickResult PendulumModel::tick() {
    if (state_ != State::Running) return TickResult::Ended;
    for (int i = 0; i < stepsPerTick; ++i) {
        // In single precision the 401st step would pass 20 s: a run is 400 steps.
        const float next = static_cast<float>(simTime_ + stepSeconds);
        if (next > endTime) {
            stop();
            return TickResult::Ended;
        }
        // measure() takes simTime_ as the end of the step, so the clock moves on first.
        simTime_ = next;
        const float before = theta_;
        step();
        measure(before);
    }
    samples_.push_back({simTime_, theta_, omega_});
    return TickResult::Moved;
}

void PendulumModel::measure(float before) {
    swingLargest_ = std::max(swingLargest_, std::abs(theta_));
    // Only a pass from positive to zero or below counts, which happens once per full swing. It
    // also keeps the divisor below above zero. With steps of 0.05 s, going from 0.03 to -0.01 in
    // the step ending at 1.00 s puts the crossing at 0.95 + 0.05 x 0.75 = 0.9875 s.
    if (!(before > 0.0f && theta_ <= 0.0f)) return;
    // The step began at simTime_ - stepSeconds; the angle is taken as straight between.
    const double crossing =
        static_cast<double>(simTime_) - stepSeconds +
        stepSeconds * static_cast<double>(before) / (static_cast<double>(before) - theta_);
    // The first crossing only starts the timing; each later one completes a swing.
    if (lastCrossing_ >= 0.0)
        swings_.push_back({crossing, crossing - lastCrossing_, degrees(swingLargest_)});
    lastCrossing_ = crossing;
    swingLargest_ = std::abs(theta_);
}

void PendulumModel::stop() {
    if (state_ == State::Running) state_ = State::Finished;
}

void PendulumModel::reset() {
    state_ = State::Ready;
    simTime_ = 0.0f;
    samples_.clear();
    swings_.clear();
}

// The starting sample is left out of the count, and an empty list gives 0 rather than -1.
int PendulumModel::sampleCount() const {
    return samples_.empty() ? 0 : static_cast<int>(samples_.size()) - 1;
}
