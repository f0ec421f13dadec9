/*
 * Advances a lunar descent in half-second steps: gravity is added, altitude and offset are
 * measured, ground contact is tested, the auto-pilots of levels 0 and 1 may fire, and then the
 * craft moves, the view scrolls and the frame is redrawn. Thrusters change velocity and fuel at
 * once, while position follows at the next move. Position is held in whole pixels and velocity in
 * fractions, so rounding shapes the motion. The caller begins with start(), calls step() whenever
 * its timer runs out, and reads the timer's state and interval again after each call. A touchdown
 * ends the flight from inside a step.
 */
#include "lander_model.h"

#include "palette.h"

#include <cmath>

namespace {

constexpr float feetPerMetre = 1.0f / 0.3048f;
constexpr int startY = 5;
// Below this whole percentage of fuel the beep sounds every step.
constexpr int lowFuelPercent = 10;
// Touchdown slower than this (pixels per step, after rounding) is a landing.
constexpr double safeImpact = 3.5;

// nearest(v): the nearest integer, halves to the even neighbour.
int nearest(double v) {
    // This relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

// "##0.0", "###0" and "##0": at least one digit before the point; a value that rounds to zero
// shows without a minus sign.
QString formatNumber(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    // With one decimal, -0.04 comes out as "-0.0"; the sign is dropped to leave "0.0", while
    // "-0.1" keeps it.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0.0) text.remove(0, 1);
    return text;
}

QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

// The art, sound output and clock are held by reference, so they must outlive the model. All four
// surfaces take the zoom of the world picture.
LanderModel::LanderModel(const LanderArt &art, SoundOutput &sound, Clock &clock, Random random,
                         QString soundFolder)
    : art_(art), sound_(sound), clock_(clock), random_(std::move(random)),
      soundFolder_(withSlash(std::move(soundFolder))), work_(viewportSize, art.world.zoom()),
      viewer_(viewportSize, art.world.zoom()), scanner_(scannerSize, art.world.zoom()),
      trajectory_(trajectorySize, art.world.zoom()) {
    loadWaveTo(soundFolder_ + QStringLiteral("THRUSTR1.WAV"), upThrustSound_);
    loadWaveTo(soundFolder_ + QStringLiteral("THRUSTR2.WAV"), sideThrustSound_);
    marginX_ = (viewportSize.width() - landerWidth) / 2;
    marginY_ = (viewportSize.height() - landerHeight) / 2;
    // At Start the offset lies between -449 (pad at x 497) and 48 (pad at x 0), and the altitude
    // is 568. The bounds -450, 580, 100 and 0 therefore enclose the whole ideal path.
    trajectory_.setScale(-450, 580, 100, 0);
    setLevel(0);
    setUnits(0);

    // Before the first flight the viewport shows the lander where a flight starts.
    landerX_ = marginX_;
    landerY_ = startY;
    // Needs level_ and landerX_ set first, because level 2 places the pad relative to the lander.
    // The altitude and offset below in turn need the pad.
    placePad();
    altitude_ = (groundY - (landerY_ + landerHeight)) + feetAboveBottom;
    offset_ = (landerX_ + landerWidth / 2) - (padX_ + padWidth / 2);
    showReadouts();
    timeText_ = formatNumber(0, 1) + QStringLiteral(" s");
    clearTrajectory();
    composeFrame();
    drawScanner();
}

// Levels 1 to 3 fly without fuel cost. On the others a full tank of 200 units lasts for 100 upward
// bursts or 200 sideways ones, less any leak on level 5.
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
    return units_ == 1 ? QStringLiteral("Value (m)") : QStringLiteral("Value (ft)");
}

QString LanderModel::speedUnitsCaption() const {
    return units_ == 1 ? QStringLiteral("Speed (m/s)") : QStringLiteral("Speed (ft/s)");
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
    // Must be set before measure(), since both the trajectory points and the touchdown test depend
    // on it.
    inFlight_ = true;
    touchdown_ = Touchdown::None;
    flightTime_ = 0;
    timeText_ = formatNumber(flightTime_, 1) + QStringLiteral(" s");
    velX_ = 0;
    velY_ = 0;
    landerX_ = marginX_;
    landerY_ = startY;
    fuel_ = fuelFull;
    fuelPercent_ = 100;
    // Flames left over from the end of the last flight are not shown on this one.
    leftFired_ = rightFired_ = upFired_ = false;
    placePad();
    viewX_ = 0;
    viewY_ = 0;
    setThrustersEnabled(true);
    state_ = State::Flying;
    measure();
    showReadouts();
    // The start values are copied only after measure() has computed them for the new pad. The
    // horizontal auto-pilot divides by startAltitude_, which is 668 - (5 + 115) + 20 = 568 here.
    startAltitude_ = altitude_;
    startOffset_ = offset_;
    // The ideal path: a straight line from the start to the pad.
    trajectory_.setDrawWidth(2);
    trajectory_.line(startOffset_, startAltitude_, 0, 0, palette::color(12));
    timerInterval_ = stepPeriodMs;
    timerEnabled_ = true;
}

// The interval, velocities and flame flags are left alone, so resume() carries on from the same
// point. With the timer off, composeFrame() draws no flames and keeps their flags.
void LanderModel::pause() {
    timerEnabled_ = false;
    setThrustersEnabled(false);
    state_ = State::Paused;
}

void LanderModel::resume() {
    timerEnabled_ = true;
    setThrustersEnabled(true);
    state_ = State::Flying;
}

// touchdown_ is kept, so that frames composed after a crash still show the dust. The plot is wiped
// here rather than in start(), which draws the next ideal path onto an empty surface.
void LanderModel::stopFlight() {
    inFlight_ = false;
    if (onCrashText_) onCrashText_(false);
    setThrustersEnabled(false);
    state_ = State::Stopped;
    timerInterval_ = stepPeriodMs;
    timerEnabled_ = false;
    clearTrajectory();
}

void LanderModel::clearTrajectory() {
    trajectory_.setBackColor(palette::color(0));
    trajectory_.cls();
}

void LanderModel::placePad() {
    // With the lander at x 67 this gives -71 + 67 + 52 = 48, so the pad centre is 119, the same as
    // the lander's, and the offset is 0. Otherwise the pad falls anywhere from 0 to 497.
    if (level_ == 2)
        padX_ = (-padWidth) / 2 + landerX_ + landerWidth / 2; // centre under the lander
    else
        padX_ = nearest((worldWidth - padWidth) * randomFloat());
    padY_ = worldHeight - padHeight;
}

// The left thruster pushes to the right, hence the plus sign. Only fuel is tested here, so the
// caller has to respect thrustersEnabled(). On level 5 the push varies from 0.2 to just under 0.6.
void LanderModel::fireLeft() {
    if (fuel_ <= 0) return;
    sound_.play(sideThrustSound_, PlayMode::Async);
    leftFired_ = true;
    velX_ += level_ == 5 ? 0.2f + 0.4f * randomFloat() : 0.4f;
    fuel_ -= sideCost_;
}

void LanderModel::fireRight() {
    if (fuel_ <= 0) return;
    sound_.play(sideThrustSound_, PlayMode::Async);
    rightFired_ = true;
    velX_ -= level_ == 5 ? 0.2f + 0.4f * randomFloat() : 0.4f;
    fuel_ -= sideCost_;
}

// One burst outweighs one step of falling gravity: 1.0 against 0.66 slows the descent by 0.34.
// With 1 unit left a burst costing 2 still fires and leaves -1, after which the fuel test blocks
// further ones.
void LanderModel::fireUp() {
    if (fuel_ <= 0) return;
    sound_.play(upThrustSound_, PlayMode::Async);
    upFired_ = true;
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
    // From y 5 at speed 0.3 the rounded result is still 5, so the next line makes it 6. Without
    // that a slow lander would hang in place.
    landerY_ = nearest(landerY_ + velY_);
    // Always at least one pixel, downwards when the lander is not rising.
    if (landerY_ == old) landerY_ += velY_ < 0 ? -1 : 1;
}

void LanderModel::moveHorizontal() {
    landerX_ = nearest(landerX_ + velX_);
}

void LanderModel::measure() {
    altitude_ = (groundY - (landerY_ + landerHeight)) + feetAboveBottom;
    offset_ = (landerX_ + landerWidth / 2) - (padX_ + padWidth / 2);
    showReadouts();
    // The test is true once altitude_ is 0 or less, which means landerY_ has reached 573.
    // testLanding() clears inFlight_, so a touchdown is handled once per flight.
    if (inFlight_ && landerY_ + landerHeight - feetAboveBottom >= groundY) testLanding();
}

void LanderModel::showReadouts() {
    const double factor = unitFactor();
    // The sign is turned round so that falling reads as negative: velY_ 3 in US units shows
    // "-9.8".
    descentText_ = formatNumber(-velY_ * factor, 1);
    lateralText_ = formatNumber(velX_ * factor, 1);
    elevationText_ = altitude_ > 0 ? formatNumber(altitude_ * factor, 0) : QStringLiteral("0");
    targetText_ =
        std::abs(offset_) < 1 ? QStringLiteral("Above") : formatNumber(offset_ * factor, 0);
    // Each call during a flight adds a point to the plot, and the points stay until
    // clearTrajectory().
    if (inFlight_) {
        trajectory_.setDrawWidth(2);
        trajectory_.pset(offset_, altitude_, palette::color(10));
    }
}

void LanderModel::playLandingSound(const char *fileName) {
    SoundBuffer buffer;
    loadWaveTo(soundFolder_ + QLatin1String(fileName), buffer);
    sound_.play(buffer, PlayMode::Sync);
}

void LanderModel::testLanding() {
    // Only the vertical speed decides; where and how fast sideways do not matter.
    const int impact = nearest(std::fabs(velY_));
    if (impact < safeImpact) {
        touchdown_ = Touchdown::Landed;
        // touchdown_ is already set when the callback runs, but the flight is still marked as
        // flying. stopFlight() comes after the blocking sound, so the crash text and the plot stay
        // up while it plays.
        if (onTouchdown_) onTouchdown_();
        playLandingSound("LAND_OK.WAV");
    } else {
        touchdown_ = Touchdown::Crashed;
        if (onCrashText_) onCrashText_(true);
        if (onTouchdown_) onTouchdown_();
        playLandingSound("LAND_BAD.WAV");
    }
    stopFlight();
}

void LanderModel::updateFuelGauge() {
    // Negative fuel shows as 0. Halves go to even, so 19 units (9.5%) show as 10 without a beep,
    // and 18 units (9%) are the first to sound it.
    fuelPercent_ = fuel_ > 0 ? nearest(100.0 * fuel_ / fuelFull) : 0;
    if (fuelPercent_ < lowFuelPercent) sound_.beep();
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
    const std::uint32_t t0 = clock_.tickCount();

    flightTime_ += 0.5f;
    timeText_ = formatNumber(flightTime_, 1) + QStringLiteral(" s");

    // The level is tested first, so other levels draw no random number here. The leak comes before
    // the gauge so that the gauge and beep include it.
    if (level_ == 5 && randomFloat() < 0.3f) fuel_ -= 1; // a leak
    updateFuelGauge();

    // Gravity precedes the test, so the impact speed includes this step's pull. The altitude
    // measured is that of the position reached in the previous step.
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
    composeFrame();
    drawScanner();

    // Pacing: the next step starts one period after this one started.
    if (timerEnabled_) {
        // Unsigned subtraction stays right when the tick counter wraps round. A step that took 120
        // ms leaves 380 ms, and one of 500 ms or more leaves 1 ms.
        const std::uint32_t elapsed = clock_.tickCount() - t0;
        timerInterval_ = elapsed >= static_cast<std::uint32_t>(stepPeriodMs)
                             ? 1
                             : stepPeriodMs - static_cast<int>(elapsed);
    }
}

void LanderModel::scrollView() {
    // The view follows while the lander's x is between 67 and 468, which keeps viewX_ between 1
    // and 400 and the 239-pixel viewport inside the world. Outside that range the view holds its
    // last place and the lander moves across it.
    if (marginX_ < landerX_ && landerX_ < worldWidth - landerWidth - marginX_)
        viewX_ = landerX_ - marginX_;
    if (marginY_ < landerY_ && landerY_ < worldHeight - landerHeight - marginY_)
        viewY_ = landerY_ - marginY_;
}

// Takes y before x, unlike bitBlt(). The mask has to go first: And clears the sprite's shape in
// the target, and Or then fills it in.
void LanderModel::drawSprite(int y, int x, const Surface &mask, const Surface &sprite,
                             Surface &target) {
    target.bitBlt(x, y, mask.designSize().width(), mask.designSize().height(), mask, 0, 0,
                  RasterOp::And);
    target.bitBlt(x, y, sprite.designSize().width(), sprite.designSize().height(), sprite, 0, 0,
                  RasterOp::Or);
}

void LanderModel::composeFrame() {
    work_.bitBlt(0, 0, viewportSize.width(), viewportSize.height(), art_.world, viewX_, viewY_,
                 RasterOp::Copy);
    // Later sprites cover earlier ones, so the lander hides the parts of the pad and flames behind
    // it.
    drawSprite(padY_ - viewY_, padX_ - viewX_, art_.padMask, art_.padImage, work_);
    const int x = landerX_ - viewX_;
    const int y = landerY_ - viewY_;
    if (timerEnabled_) {
        if (leftFired_) {
            drawSprite(y + 40, x + 5, art_.flameHMask, art_.flameHImage, work_);
            // Clearing the flag once the flame is drawn limits each burst to one frame.
            leftFired_ = false;
        }
        if (rightFired_) {
            drawSprite(y + 40, nearest(x + landerWidth - 32 - 5), art_.flameHMask, art_.flameHImage,
                       work_);
            rightFired_ = false;
        }
        if (upFired_) {
            drawSprite(nearest(y + landerHeight - 32), nearest(x + (landerWidth - 24) / 2.0),
                       art_.flameVMask, art_.flameVImage, work_);
            upFired_ = false;
        }
    }
    drawSprite(y, x, art_.landerMask, art_.landerImage, work_);
    // A crashed lander lies in a burst of dust and fire until the next flight.
    if (touchdown_ == Touchdown::Crashed)
        drawSprite(groundY - 56 - viewY_, x + landerWidth / 2 - 80, art_.dustMask, art_.dustImage,
                   work_);
    viewer_.bitBlt(0, 0, viewportSize.width(), viewportSize.height(), work_, 0, 0, RasterOp::Copy);
}

void LanderModel::drawScanner() {
    const double width = scannerSize.width();
    const int square = scannerSize.height() - 6;
    scanner_.setBackColor(palette::color(8));
    scanner_.cls();
    const double top = (scannerSize.height() - square) / 2.0;
    // The pad's centre is scaled from the 640-pixel world to the 241-pixel strip and used as the
    // square's left edge. The lander is treated alike, so the two squares coincide when the offset
    // is 0, with the lander's drawn on top.
    const double padLeft = (padX_ + padWidth / 2) / static_cast<double>(worldWidth) * width;
    const double landerLeft =
        (landerX_ + landerWidth / 2) / static_cast<double>(worldWidth) * width;
    scanner_.fillBox(padLeft, top, padLeft + square - 1, top + square - 1, palette::color(12));
    scanner_.fillBox(landerLeft, top, landerLeft + square - 1, top + square - 1,
                     palette::color(10));
}

float LanderModel::randomFloat() {
    // Rounding to single precision must not make a number just below 1 into 1.
    const float r = static_cast<float>(random_());
    // A double such as 0.99999999 turns into 1.0f in the cast; nextafter gives the largest float
    // below 1 instead.
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}
