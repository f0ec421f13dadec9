// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/lander/lander_model.h"

#include "platform/numbers.h"
#include "sims/nearest.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

namespace {

constexpr float feetPerMetre = 1.0f / 0.3048f;
constexpr int startY = 5;
// Below this whole percentage of fuel the beep sounds every step.
constexpr int lowFuelPercent = 10;
// Touchdown slower than this (pixels per step, after rounding) is a landing.
constexpr double safeImpact = 3.5;

// The flight time in tenths of a second, with its unit ("12.5 s").
QString flightTimeText(double seconds) {
    return QCoreApplication::translate("LanderModel", "%1 s").arg(formatPattern(seconds, u"##0.0"));
}

} // namespace

LanderModel::LanderModel(Random random) : random_(std::move(random)) {
    marginX_ = (viewportSize.width() - landerWidth) / 2;
    marginY_ = (viewportSize.height() - landerHeight) / 2;
    setLevel(0);
    setUnits(0);

    // Before the first flight the viewport shows the lander where a flight starts.
    landerX_ = marginX_;
    landerY_ = startY;
    placePad();
    locate();
    showReadouts();
    timeText_ = flightTimeText(0);
}

void LanderModel::setLevel(int level) {
    level_ = level;
    const bool freeFuel = level >= 1 && level <= 3;
    sideCost_ = freeFuel ? 0 : 1;
    upCost_ = freeFuel ? 0 : 2;
}

void LanderModel::setUnits(int units) {
    units_ = units;
}

QString LanderModel::valueUnitsCaption() const {
    return units_ == 1 ? QCoreApplication::translate("LanderModel", "Value (m)")
                       : QCoreApplication::translate("LanderModel", "Value (ft)");
}

QString LanderModel::speedUnitsCaption() const {
    return units_ == 1 ? QCoreApplication::translate("LanderModel", "Speed (m/s)")
                       : QCoreApplication::translate("LanderModel", "Speed (ft/s)");
}

double LanderModel::unitFactor() const {
    return units_ == 1 ? 1.0f : feetPerMetre;
}

void LanderModel::startPauseResume() {
    switch (state_) {
    case State::Stopped:
        start();
        break;
    case State::Flying:
        pause();
        break;
    case State::Paused:
        resume();
        break;
    }
}

void LanderModel::start() {
    inFlight_ = true;
    touchdown_ = Touchdown::None;
    flightTime_ = 0;
    timeText_ = flightTimeText(flightTime_);
    velX_ = 0;
    velY_ = 0;
    landerX_ = marginX_;
    landerY_ = startY;
    fuel_ = fuelFull;
    fuelPercent_ = 100;
    // Flames left over from the end of the last flight are not shown on this one.
    pending_ = {};
    track_.clear();
    placePad();
    viewX_ = 0;
    viewY_ = 0;
    setThrustersEnabled(true);
    state_ = State::Flying;
    measure();
    showReadouts();
    startAltitude_ = altitude_;
    startOffset_ = offset_;
}

void LanderModel::pause() {
    setThrustersEnabled(false);
    state_ = State::Paused;
}

void LanderModel::resume() {
    setThrustersEnabled(true);
    state_ = State::Flying;
}

void LanderModel::stepPaused() {
    if (state_ != State::Paused) return;
    state_ = State::Flying;
    step();
    if (state_ == State::Flying) state_ = State::Paused;
}

void LanderModel::stopFlight() {
    inFlight_ = false;
    setThrustersEnabled(false);
    state_ = State::Stopped;
}

std::vector<LanderModel::Event> LanderModel::takeEvents() {
    return std::exchange(events_, {});
}

void LanderModel::placePad() {
    if (level_ == 2)
        padX_ = (-padWidth) / 2 + landerX_ + landerWidth / 2; // centre under the lander
    else
        padX_ = nearest((worldWidth - padWidth) * randomFloat());
    padY_ = worldHeight - padHeight;
}

void LanderModel::fireLeft() {
    if (fuel_ <= 0) return;
    events_.push_back(Event::SideThrust);
    pending_.left = true;
    velX_ += level_ == 5 ? 0.2f + 0.4f * randomFloat() : 0.4f;
    fuel_ -= sideCost_;
}

void LanderModel::fireRight() {
    if (fuel_ <= 0) return;
    events_.push_back(Event::SideThrust);
    pending_.right = true;
    velX_ -= level_ == 5 ? 0.2f + 0.4f * randomFloat() : 0.4f;
    fuel_ -= sideCost_;
}

void LanderModel::fireUp() {
    if (fuel_ <= 0) return;
    events_.push_back(Event::UpThrust);
    pending_.up = true;
    if (velY_ > 0.8f)
        velY_ -= level_ == 5 ? 0.8f + 0.4f * randomFloat() : 1.0f;
    else
        velY_ -= 0.9f;
    fuel_ -= upCost_;
}

void LanderModel::applyGravity() {
    // Gravity pulls less while the lander is rising or hovering.
    velY_ += velY_ > 0 ? 0.66f : 0.3f;
}

void LanderModel::moveVertical() {
    const int old = landerY_;
    landerY_ = nearest(landerY_ + velY_);
    // Always at least one pixel, downwards when the lander is not rising.
    if (landerY_ == old) landerY_ += velY_ < 0 ? -1 : 1;
}

void LanderModel::moveHorizontal() {
    landerX_ = nearest(landerX_ + velX_);
}

void LanderModel::locate() {
    altitude_ = (groundY - (landerY_ + landerHeight)) + feetAboveBottom;
    offset_ = (landerX_ + landerWidth / 2) - (padX_ + padWidth / 2);
}

void LanderModel::measure() {
    locate();
    showReadouts();
    if (inFlight_) track_.emplace_back(offset_, altitude_);
    if (inFlight_ && landerY_ >= groundedY) testLanding();
}

void LanderModel::showReadouts() {
    const double factor = unitFactor();
    descentText_ = formatPattern(-velY_ * factor, u"##0.0");
    lateralText_ = formatPattern(velX_ * factor, u"##0.0");
    elevationText_ =
        altitude_ > 0 ? formatPattern(altitude_ * factor, u"###0") : QStringLiteral("0");
    targetText_ = std::abs(offset_) < 1 ? QCoreApplication::translate("LanderModel", "Above")
                                        : formatPattern(offset_ * factor, u"##0");
}

void LanderModel::testLanding() {
    // Only the vertical speed decides; where and how fast sideways do not matter.
    const int impact = nearest(std::fabs(velY_));
    touchdown_ = impact < safeImpact ? Touchdown::Landed : Touchdown::Crashed;
    events_.push_back(touchdown_ == Touchdown::Landed ? Event::Landed : Event::Crashed);
    stopFlight();
}

void LanderModel::updateFuelGauge() {
    fuelPercent_ = fuel_ > 0 ? nearest(100.0 * fuel_ / fuelFull) : 0;
    if (fuelPercent_ < lowFuelPercent) events_.push_back(Event::LowFuel);
}

void LanderModel::verticalAutoPilot() {
    if (altitude_ > 300) {
        if (velY_ > 12) fireUp();
    } else if (altitude_ > 100) {
        if (velY_ > 6) fireUp();
    } else if (velY_ > 2 + 0.04f * altitude_) {
        fireUp();
    }
}

void LanderModel::horizontalAutoPilot() {
    // The distance from the straight path to the pad at the current altitude.
    const float error = offset_ - startOffset_ * (static_cast<float>(altitude_) /
                                                  static_cast<float>(startAltitude_));
    if (std::fabs(error) <= 2) return;
    const bool high = altitude_ > 100;
    const bool low = altitude_ < 100;
    if (error < 0 && ((high && velX_ < 5) || (low && velX_ < 2)))
        fireLeft();
    else if (error > 0 && ((high && velX_ > -5) || (low && velX_ > -2)))
        fireRight();
}

void LanderModel::step() {
    if (state_ != State::Flying) return;

    flightTime_ += stepSeconds;
    timeText_ = flightTimeText(flightTime_);

    if (level_ == 5 && randomFloat() < 0.3f) fuel_ -= 1; // a leak
    updateFuelGauge();

    applyGravity();
    measure(); // may end the flight; the rest of the step still runs

    // After a touchdown the auto-pilot has nothing left to fly.
    if (inFlight_) {
        if (level_ <= 1) verticalAutoPilot();
        if (level_ == 0) horizontalAutoPilot();
    }

    moveVertical();
    showReadouts();
    moveHorizontal();

    scrollView();

    // This step's frame shows the flames fired since the last one, unless the lander came
    // down in it.
    if (state_ == State::Flying)
        frame_ = std::exchange(pending_, {});
    else
        frame_ = {};
}

void LanderModel::scrollView() {
    if (marginX_ < landerX_ && landerX_ < worldWidth - landerWidth - marginX_)
        viewX_ = landerX_ - marginX_;
    if (marginY_ < landerY_ && landerY_ < worldHeight - landerHeight - marginY_)
        viewY_ = landerY_ - marginY_;
}

float LanderModel::randomFloat() {
    // Rounding to single precision must not make a number just below 1 into 1.
    const float r = static_cast<float>(random_());
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}
