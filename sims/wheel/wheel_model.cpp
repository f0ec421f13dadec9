// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/wheel/wheel_model.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float pi = 3.14159f;
constexpr float gravity = 980.0f; // cm/s²
constexpr float density = 1.0f;   // g/cm³, water
constexpr float radiansPerDegree = pi / 180.0f;

} // namespace

WheelModel::WheelModel(const WheelParameters &parameters) {
    setParameters(parameters);
    reset();
}

void WheelModel::setParameters(const WheelParameters &parameters) {
    parameters_ = parameters;
    canCount_ = std::clamp(parameters.cans, 2, maxCans);
    const float length = parameters.stickLength;
    const float diameter = parameters.canDiameter;
    const float height = parameters.canHeight;
    stickInertia_ = parameters.stickMass * length * length / 12.0f;
    wheelRadius_ = length / 2.0f;
    canRadius_ = diameter / 2.0f;
    canArea_ = pi * diameter * diameter / 4.0f;
    // Friction relative to a full can at the rim.
    frictionCoef_ = 2.0f * parameters.friction * std::sqrt(gravity / wheelRadius_) * density *
                    canArea_ * height * wheelRadius_ * wheelRadius_;
    // The outflow goes with the square root of the level; a full can empties in emptyTime.
    drainCoef_ = 2.0f * density * canArea_ * std::sqrt(height) / parameters.emptyTime;
    maxFlow_ = density * canArea_ * height / parameters.fillTime;
    flowStep_ = maxFlow_ / static_cast<float>(maxFlowSetting);
}

void WheelModel::reset() {
    steps_ = 0;
    angle_ = startAngle;
    speed_ = 0;
    for (int i = 0; i < maxCans; ++i) {
        cans_[static_cast<unsigned>(i)] = Can{};
        placeCan(i);
    }
}

void WheelModel::emptyCans() {
    for (Can &can : cans_) {
        can.level = 0;
        can.water = 0;
    }
}

void WheelModel::setFlowSetting(int setting) {
    flowSetting_ = std::clamp(setting, 0, maxFlowSetting);
}

void WheelModel::raiseFlow() {
    if (flowSetting_ != maxFlowSetting) ++flowSetting_;
}

void WheelModel::lowerFlow() {
    if (flowSetting_ != 0) --flowSetting_;
}

bool WheelModel::underStream(int i) const {
    const Can &c = can(i);
    return c.y > 0 && -2.0f * canRadius_ < c.x && c.x < 2.0f * canRadius_;
}

void WheelModel::placeCan(int i) {
    Can &c = cans_[static_cast<unsigned>(i)];
    const float degrees = angle_ + static_cast<float>(i) * 360.0f / static_cast<float>(canCount_);
    c.x = wheelRadius_ * std::cos(degrees * radiansPerDegree);
    c.y = wheelRadius_ * std::sin(degrees * radiansPerDegree);
}

WheelSample wheelSample(const WheelModel &model) {
    WheelSample sample{model.time(), model.speed(), model.cans(), {}, model.flow()};
    for (int i = 0; i < model.cans(); ++i)
        sample.levels[static_cast<unsigned>(i)] = model.level(i);
    return sample;
}

void WheelModel::step() {
    ++steps_;
    const float h = stepSeconds;
    const float r2 = wheelRadius_ * wheelRadius_;
    const float oldSpeed = speed_;
    // The empty cans always count as two cans at the rim, however many there are.
    float inertia = stickInertia_ + 2.0f * parameters_.canMass * r2;
    for (int i = 0; i < canCount_; ++i)
        inertia += can(i).water * r2;
    // Friction can at most stop the wheel within a step, never turn it the other way: with
    // heavy friction on a light wheel a plain step would overshoot further every time.
    float torque = -frictionCoef_ * speed_ * radiansPerDegree;
    const float stoppingTorque = -speed_ * inertia * radiansPerDegree / h;
    if (std::fabs(torque) > std::fabs(stoppingTorque)) torque = stoppingTorque;
    for (int i = 0; i < canCount_; ++i)
        torque -= can(i).water * gravity * can(i).x;
    const float alpha = torque / (inertia * radiansPerDegree); // degrees per second squared

    angle_ += oldSpeed * h;
    speed_ += alpha * h;
    if (angle_ > 180.0f) angle_ -= 360.0f;
    if (angle_ < -180.0f) angle_ += 360.0f;
    // A wheel spun by more than a turn in one step.
    if (!(angle_ >= -180.0f && angle_ <= 180.0f)) angle_ = std::remainder(angle_, 360.0f);

    const float area = density * canArea_;
    const float height = parameters_.canHeight;
    for (int i = 0; i < canCount_; ++i) {
        Can &c = cans_[static_cast<unsigned>(i)];
        float rate = -drainCoef_ * std::sqrt(c.level) / area;
        if (underStream(i)) rate += flow() / area; // where the can was before this step
        c.level = std::clamp(c.level + rate * h, 0.0f, height);
        c.water = area * c.level;
        placeCan(i);
    }
}

void WheelModel::setState(float angle, float speed) {
    angle_ = angle;
    speed_ = speed;
    for (int i = 0; i < maxCans; ++i)
        placeCan(i);
}

void WheelModel::setLevel(int i, float level) {
    Can &c = cans_[static_cast<unsigned>(i)];
    c.level = std::clamp(level, 0.0f, parameters_.canHeight);
    c.water = density * canArea_ * c.level;
}
