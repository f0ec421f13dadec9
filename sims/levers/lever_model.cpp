// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/levers/lever_model.h"

#include "sims/nearest.h"

#include <cmath>

// Keeps a lever's positions, works out its class from them, and integrates its tilt once the
// effort is applied. Each method that changes a position classifies anew, except cutToTenths(),
// which trims the distances for display. release() must run before step(), because it sets the
// tilt limits, the starting side and the inertia that step() divides by. The canvas coordinates
// are derived from the same set-up, so picture and physics share one state.
LeverClass classify(const LeverSetup &setup) {
    if (setup.effort * setup.load < 0.0f) return LeverClass::First;
    if (std::fabs(setup.effort) > std::fabs(setup.load)) return LeverClass::Second;
    return LeverClass::Third;
}

std::string_view className(LeverClass leverClass) {
    switch (leverClass) {
    case LeverClass::First:
        return "1st";
    case LeverClass::Second:
        return "2nd";
    case LeverClass::Third:
        return "3rd";
    }
    // Reached only by a value outside the three enumerators.
    return "1st";
}

namespace {

// A bar position in tenths as a position in lever units, the way the bars have always been read
// (in double, stored in single precision).
double barUnits(int bar) {
    return bar / 10.0;
}

// The sign is dropped and the margin is added after scaling, so it counts in tenths: 2.996 becomes
// 29.96, which gives 30 with a margin of 0.05 but 29 with 0.005.
int cut(float distance, double margin) {
    return static_cast<int>(std::floor(static_cast<double>(std::fabs(distance) * 10.0f) + margin));
}

} // namespace

LeverModel::LeverModel(const LeverSetup &setup) {
    setSetup(setup);
}

void LeverModel::setSetup(const LeverSetup &setup) {
    setup_ = setup;
    class_ = classify(setup_);
}

void LeverModel::moveFulcrum(int fulcrumBar, int effortBar, int loadBar) {
    // The fulcrum is stored first because both distances below are taken from it. Bars 60, 10 and
    // 80 give 6, -5 and 2.
    setup_.fulcrum = static_cast<float>(barUnits(fulcrumBar));
    setup_.effort = static_cast<float>(barUnits(effortBar) - setup_.fulcrum);
    setup_.load = static_cast<float>(barUnits(loadBar) - setup_.fulcrum);
    class_ = classify(setup_);
}

void LeverModel::moveEffort(int effortBar) {
    setup_.effort = static_cast<float>(barUnits(effortBar) - setup_.fulcrum);
    class_ = classify(setup_);
}

void LeverModel::moveLoad(int loadBar) {
    setup_.load = static_cast<float>(barUnits(loadBar) - setup_.fulcrum);
    class_ = classify(setup_);
}

void LeverModel::changeLoad(int weight) {
    setup_.weight = static_cast<float>(weight);
}

int LeverModel::fulcrumBar() const {
    return nearest(setup_.fulcrum * 10.0);
}
int LeverModel::effortBar() const {
    return nearest((static_cast<double>(setup_.effort) + setup_.fulcrum) * 10.0);
}
int LeverModel::loadBar() const {
    return nearest((static_cast<double>(setup_.load) + setup_.fulcrum) * 10.0);
}
int LeverModel::weightBar() const {
    return nearest(setup_.weight);
}

LeverModel::Tenths LeverModel::cutToTenths() {
    Tenths tenths;
    tenths.effort = cut(setup_.effort, 0.005);
    // cut() loses the side, so copysign puts it back; otherwise everything left of the fulcrum
    // would jump to the right.
    setup_.effort = std::copysign(static_cast<float>(tenths.effort / 10.0), setup_.effort);
    if (setup_.weight > 0.0f) {
        tenths.load = cut(setup_.load, 0.05);
        setup_.load = std::copysign(static_cast<float>(tenths.load / 10.0), setup_.load);
    }
    tenths.fulcrum = cut(setup_.fulcrum, 0.005);
    setup_.fulcrum = static_cast<float>(tenths.fulcrum / 10.0);
    return tenths;
}

float LeverModel::fulcrumX() const {
    return leftEndX + setup_.fulcrum * unitPixels;
}
float LeverModel::effortX() const {
    return fulcrumX() + setup_.effort * unitPixels;
}
float LeverModel::loadX() const {
    return fulcrumX() + setup_.load * unitPixels;
}

void LeverModel::level() {
    angle_ = 0.0f;
    angularVelocity_ = 0.0f;
}

float LeverModel::armLimit(float armLength) {
    // Also keeps the square root below from reaching zero or a negative number.
    if (armLength <= pivotHeight) return angleLimit;
    const float limit =
        std::atan(pivotHeight / std::sqrt(armLength * armLength - pivotHeight * pivotHeight));
    // An arm of 120 meets the ground at about 9.6 degrees; arms below about 105 are held to 11.
    return limit > angleLimit ? angleLimit : limit;
}

void LeverModel::release() {
    const float leftArm = unitPixels * setup_.fulcrum;
    const float rightArm = unitPixels * (leverLength - setup_.fulcrum);
    angleMax_ = armLimit(leftArm);
    angleMin_ = -armLimit(rightArm);
    // Positive is left end down, so a load on the left starts at the upper limit.
    angle_ = setup_.load < 0.0f ? angleMax_ : angleMin_;
    angularVelocity_ = 0.0f;
    inertia_ = setup_.weight * setup_.load * setup_.load;
    // Without a load the product is 0, and step() divides by it.
    if (inertia_ < 1.0f) inertia_ = 1.0f;
    shownDegrees_ = wholeDegrees(angle_);
}

float LeverModel::effortMoment() const {
    return effort_ * std::abs(setup_.effort);
}

float LeverModel::loadMoment() const {
    return setup_.weight * std::abs(setup_.load);
}

float LeverModel::torque() const {
    const float effortMoment = effort_ * setup_.effort;
    // With 15 at -4 and 20 at 3 in first class, this is 60 - 60 = 0: balance.
    const float loadMoment = setup_.weight * setup_.load;
    // A first-class effort pushes down, the others pull up.
    return class_ == LeverClass::First ? -effortMoment - loadMoment : effortMoment - loadMoment;
}

int LeverModel::wholeDegrees(float angle) {
    return static_cast<int>(std::trunc(static_cast<double>(angle) * 180.0 / 3.14159));
}

bool LeverModel::step() {
    // The angle term pulls towards level, so the lever settles where the angle in radians equals
    // torque over inertia: 9 / 180 = 0.05, shown as 2 degrees.
    float acceleration = torque() / inertia_ - damping * (angularVelocity_ / 2.0f + angle_);
    angle_ += angularVelocity_ * timeStep;
    if (angle_ < angleMin_) {
        angle_ = angleMin_;
        angularVelocity_ = 0.0f;
        // Cleared as well, or the speed update below would push the lever straight back into the
        // ground.
        acceleration = 0.0f;
    }
    if (angle_ > angleMax_) {
        angle_ = angleMax_;
        angularVelocity_ = 0.0f;
        acceleration = 0.0f;
    }
    angularVelocity_ += acceleration * timeStep;
    const int degrees = wholeDegrees(angle_);
    if (degrees == shownDegrees_) return false;
    shownDegrees_ = degrees;
    return true;
}
