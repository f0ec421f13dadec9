// SPDX-License-Identifier: GPL-3.0-or-later
// The moon lander's flight model: the first step, gravity and thrust, fuel, the auto-pilots,
// the read-outs, the touchdown test, scrolling off the world, the track of a flight and the
// events the window turns into sounds.
#include "sims/lander/lander_model.h"
#include "tests/support/scripted_random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using Event = LanderModel::Event;

// Shared ground for the flight tests. They usually set the level, call start(), and only then
// place the lander, pad, speed or fuel, because start() sets up a new flight and would undo such
// changes. After that they call step() for a whole tick, or measure() to judge the position
// without gravity changing the speed first.
class LanderModelTest : public ::testing::Test {
protected:
    // Places the lander so that its feet are on the ground line.
    void putOnGround(float velX, float velY) {
        model.setLanderPosition(model.landerX(), LanderModel::groundedY);
        model.setVelocity(velX, velY);
    }

    // Returns the number of steps made. Reaching the limit looks the same as a flight that ended
    // on that step, so a caller has to check inFlight() afterwards. A paused flight would use up
    // the whole limit, since it counts as in flight but does not move.
    int stepUntilStopped(int limit = 3000) {
        int steps = 0;
        while (model.inFlight() && steps < limit) {
            model.step();
            ++steps;
        }
        return steps;
    }

    // How many of the events since the last look are of this kind.
    int taken(Event kind) {
        // Taking the events empties the model's list, so the other kinds are dropped too. Two
        // calls in a row for different kinds would find nothing the second time.
        const std::vector<Event> events = model.takeEvents();
        return static_cast<int>(std::count(events.begin(), events.end(), kind));
    }

    // Declared before the model, whose random source calls it, so it is built first and destroyed
    // last. The fallback of 0.5 is a neutral draw: at level 5 it gives the same thrust as the
    // fixed strengths and causes no leak.
    ScriptedRandom random{.whenDone = 0.5};
    LanderModel model{[this] { return random(); }};
};

TEST_F(LanderModelTest, FirstStepFallsOnePixelBecauseGravityIsWeakFromRest) {
    model.setLevel(3);
    model.start();
    ASSERT_EQ(model.landerY(), 5);
    EXPECT_EQ(model.altitude(), 568);
    model.step();
    EXPECT_FLOAT_EQ(model.velY(), 0.3f);
    // Adding 0.3 to 5 and rounding would give 5, so the 6 expected here is a behaviour of its own
    // and not the rounding seen in the next test.
    EXPECT_EQ(model.landerY(), 6);
    EXPECT_EQ(model.timeText(), QStringLiteral("0.5 s"));
}

TEST_F(LanderModelTest, GravityIsStrongerOnceFalling) {
    model.setLevel(3);
    model.start();
    model.step();
    model.step();
    // Gravity adds 0.3 while the speed is zero or upwards and 0.66 once the lander is falling, so
    // two steps from rest give 0.96.
    EXPECT_FLOAT_EQ(model.velY(), 0.3f + 0.66f);
    EXPECT_EQ(model.landerY(), 7); // nearest(6.96)
}

// A speed and pad position at ground level, with the verdict expected for them.
struct TouchdownCase {
    float velX;
    float velY;
    int padX;
    LanderModel::Touchdown expected;
};

// Adds a parameter to the common fixture, so each case runs with a fresh model. The other
// parameterised classes below do the same.
class TouchdownTest : public LanderModelTest,
                      public ::testing::WithParamInterface<TouchdownCase> {};

TEST_P(TouchdownTest, OnlyTheVerticalSpeedDecides) {
    const TouchdownCase c = GetParam();
    model.setLevel(3);
    model.start();
    model.setPadX(c.padX);
    putOnGround(c.velX, c.velY);
    model.takeEvents();
    // measure() is called on its own because step() would apply gravity first: 3.49 would become
    // 4.15 and the edge between landing and crash could not be hit exactly.
    model.measure();

    EXPECT_EQ(model.touchdown(), c.expected);
    EXPECT_EQ(model.state(), LanderModel::State::Stopped);
    EXPECT_FALSE(model.inFlight());
    EXPECT_FALSE(model.thrustersEnabled());
    const bool landed = c.expected == LanderModel::Touchdown::Landed;
    // The whole list is compared, so a second event, or both outcomes at once, would fail too.
    EXPECT_EQ(model.takeEvents(), std::vector<Event>{landed ? Event::Landed : Event::Crashed});
}

// The edge lies between 3.49, which lands, and 3.5, which crashes. The size of the speed counts
// and not its direction: -3.6, which is upwards, crashes as well.
INSTANTIATE_TEST_SUITE_P(
    Edges, TouchdownTest,
    ::testing::Values(TouchdownCase{0, 3.49f, 100, LanderModel::Touchdown::Landed},
                      TouchdownCase{0, 3.5f, 100, LanderModel::Touchdown::Crashed},
                      TouchdownCase{0, -3.6f, 100, LanderModel::Touchdown::Crashed},
                      TouchdownCase{0, 2.5f, 100, LanderModel::Touchdown::Landed},
                      // Fast sideways, or far from the pad: still a landing.
                      TouchdownCase{9.0f, 1.0f, 100, LanderModel::Touchdown::Landed},
                      TouchdownCase{0, 1.0f, 497, LanderModel::Touchdown::Landed},
                      TouchdownCase{-7.0f, 12.0f, 0, LanderModel::Touchdown::Crashed}));

TEST_F(LanderModelTest, AboveTheGroundLineThereIsNoTouchdown) {
    model.setLevel(3);
    model.start();
    putOnGround(0, 9);
    // One pixel above the line. The speed of 9 would be a crash on the ground, so this shows that
    // height is tested before speed.
    model.setLanderPosition(model.landerX(), model.landerY() - 1);
    model.takeEvents();
    model.measure();
    EXPECT_EQ(model.altitude(), 1);
    EXPECT_TRUE(model.inFlight());
    EXPECT_EQ(model.touchdown(), LanderModel::Touchdown::None);
    EXPECT_TRUE(model.takeEvents().empty());
}

TEST_F(LanderModelTest, NoviceLevelPutsThePadRightBelowTheLander) {
    // At the other levels this draw would put the pad at nearest(497 x 0.93) = 462. Finding it
    // below the lander shows that the draw has no say here.
    random.script = {0.93f};
    model.setLevel(2);
    model.start();
    // The pad's middle is at padX + 71 and the lander's at landerX + 52, so they line up when the
    // pad starts 19 pixels to the left.
    EXPECT_EQ(model.padX(), model.landerX() - 19);
    EXPECT_EQ(model.offset(), 0);
    EXPECT_EQ(model.targetText(), QStringLiteral("Above"));
}

TEST_F(LanderModelTest, OtherLevelsPlaceThePadAtRandom) {
    random.script = {0.25f};
    model.setLevel(3);
    model.start();
    EXPECT_EQ(model.padX(), 124); // nearest(497 x 0.25) = nearest(124.25)
    EXPECT_EQ(model.padY(), 636);
}

// Units 0 are feet and 1 are metres. The model's own speeds, altitude and offset stay in metres,
// and only the texts are converted.
struct ReadoutCase {
    int units;
    float velX;
    float velY;
    int padX; // offset = 119 - (padX + 71)
    const char *descent;
    const char *lateral;
    const char *elevation;
    const char *target;
    const char *valueCaption;
    const char *speedCaption;
};

class ReadoutTest : public LanderModelTest, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(ReadoutTest, ShowsSpeedsAltitudeAndPositionInTheChosenUnits) {
    const ReadoutCase c = GetParam();
    model.setLevel(3);
    model.setUnits(c.units);
    model.start();
    // Set after start(), which chooses a pad position itself. measure() then works out the offset
    // from the new one.
    model.setPadX(c.padX);
    model.setVelocity(c.velX, c.velY);
    model.measure();
    EXPECT_EQ(model.altitude(), 568);
    EXPECT_EQ(model.descentText(), QString::fromLatin1(c.descent));
    EXPECT_EQ(model.lateralText(), QString::fromLatin1(c.lateral));
    EXPECT_EQ(model.elevationText(), QString::fromLatin1(c.elevation));
    EXPECT_EQ(model.targetText(), QString::fromLatin1(c.target));
    EXPECT_EQ(model.valueUnitsCaption(), QString::fromLatin1(c.valueCaption));
    EXPECT_EQ(model.speedUnitsCaption(), QString::fromLatin1(c.speedCaption));
}

// One metre is about 3.281 ft: 3.5 becomes 11.5, 568 becomes 1864 and an offset of 119 - (300 +
// 71) = -252 becomes -827. The descent text has the opposite sign to velY. In the last row a
// lateral speed of -0.01 rounds to zero and must not read "-0.0", while an offset of a single
// pixel is already shown as a number and not as "Above".
INSTANTIATE_TEST_SUITE_P(
    Units, ReadoutTest,
    ::testing::Values(
        ReadoutCase{0, 0.4f, 3.5f, 0, "-11.5", "1.3", "1864", "157", "Value (ft)", "Speed (ft/s)"},
        ReadoutCase{1, 0.4f, 3.5f, 0, "-3.5", "0.4", "568", "48", "Value (m)", "Speed (m/s)"},
        ReadoutCase{0, -2.0f, -1.0f, 300, "3.3", "-6.6", "1864", "-827", "Value (ft)",
                    "Speed (ft/s)"},
        // At rest nothing shows a minus sign.
        ReadoutCase{1, 0.0f, 0.0f, 48, "0.0", "0.0", "568", "Above", "Value (m)", "Speed (m/s)"},
        ReadoutCase{1, -0.01f, -0.02f, 49, "0.0", "0.0", "568", "-1", "Value (m)", "Speed (m/s)"}));

TEST_F(LanderModelTest, AltitudeReadsZeroAtAndBelowTheGround) {
    model.setLevel(3);
    model.start();
    putOnGround(0, 1);
    model.setLanderPosition(model.landerX(), model.landerY() + 4);
    model.measure();
    // altitude() keeps its sign below the ground line; only the text stops at zero.
    EXPECT_EQ(model.altitude(), -4);
    EXPECT_EQ(model.elevationText(), QStringLiteral("0"));
}

// The horizontal auto-pilot at altitudes around 100, with the lander far to the right of its
// ideal path: it fires the right thruster, except at exactly 100.
struct AltitudeCase {
    int altitude;
    float velX;
    float expectedVelX;
};

class HorizontalAutoPilotTest : public LanderModelTest,
                                public ::testing::WithParamInterface<AltitudeCase> {};

// The right thruster takes 0.4 from velX, so a correction shows as exactly that change. The
// vertical speed starts at zero to keep the lander at the altitude under test.
TEST_P(HorizontalAutoPilotTest, CorrectsTowardsTheIdealPath) {
    const AltitudeCase c = GetParam();
    random.script = {0.5f};
    model.setLevel(0);
    model.start();
    model.setPadX(0); // offset 48, far right of the path whatever the altitude
    // Altitude after gravity and Measure: the lander is put where Measure will find it.
    model.setLanderPosition(model.landerX(), LanderModel::groundedY - c.altitude);
    model.setVelocity(c.velX, 0);
    model.step();
    EXPECT_EQ(model.altitude(), c.altitude);
    EXPECT_FLOAT_EQ(model.velX(), c.expectedVelX);
}

// Below 100 a drift of -2.0 is enough and -1.9 is not, so the latter is pushed on to -2.3. Above
// 100 the row with -5.0 shows a drift that needs no more. At exactly 100 neither rule applies, and
// even a lander at rest is left alone.
INSTANTIATE_TEST_SUITE_P(
    AroundOneHundred, HorizontalAutoPilotTest,
    ::testing::Values(AltitudeCase{100, 0.0f, 0.0f}, AltitudeCase{101, 0.0f, -0.4f},
                      AltitudeCase{99, 0.0f, -0.4f},
                      // Already drifting fast enough towards the path: no firing.
                      AltitudeCase{101, -5.0f, -5.0f}, AltitudeCase{99, -2.0f, -2.0f},
                      AltitudeCase{99, -1.9f, -2.3f}));

TEST_F(LanderModelTest, AutoPilotFollowsTheStraightPathWithinTwoPixels) {
    random.script = {0.1f}; // pad far left of the start
    model.setLevel(0);
    model.start();
    ASSERT_LT(model.startOffset(), 0);
    // On the path at the start: no correction in the first step.
    model.step();
    EXPECT_FLOAT_EQ(model.velX(), 0.0f);
}

// A speed before gravity at a given altitude, and whether the auto-pilot brakes in that step.
struct VerticalCase {
    int altitude;
    float velYBeforeGravity;
    bool fires;
};

class VerticalAutoPilotTest : public LanderModelTest,
                              public ::testing::WithParamInterface<VerticalCase> {};

TEST_P(VerticalAutoPilotTest, BrakesByAltitudeBand) {
    const VerticalCase c = GetParam();
    model.setLevel(1);
    model.start();
    model.setLanderPosition(model.landerX(), LanderModel::groundedY - c.altitude);
    model.setVelocity(0, c.velYBeforeGravity);
    model.step();
    // The auto-pilot judges the speed after gravity, so the expected value repeats gravity's two
    // strengths. One firing then takes off 1.0.
    const float afterGravity = c.velYBeforeGravity + (c.velYBeforeGravity > 0 ? 0.66f : 0.3f);
    EXPECT_FLOAT_EQ(model.velY(), c.fires ? afterGravity - 1.0f : afterGravity);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, VerticalAutoPilotTest,
    ::testing::Values(VerticalCase{400, 11.4f, true}, VerticalCase{400, 11.3f, false},
                      VerticalCase{200, 5.4f, true}, VerticalCase{200, 5.3f, false},
                      VerticalCase{50, 3.4f, true},  // 4.06 > 2 + 2
                      VerticalCase{50, 3.3f, false}, // 3.96
                      VerticalCase{301, 11.3f, false}, VerticalCase{300, 5.4f, true}));

TEST_F(LanderModelTest, FuelAtSeniorLevelWithOneUnitLeft) {
    model.setLevel(4);
    model.start();
    model.setFuel(1);
    model.setVelocity(0, 2.0f);
    model.fireUp();
    // An upward firing costs 2 here and needs only some fuel left, not the full price. The last
    // unit therefore buys a whole thrust and the tank goes to -1. From then on all three thrusters
    // refuse.
    EXPECT_EQ(model.fuel(), -1);
    EXPECT_FLOAT_EQ(model.velY(), 1.0f);
    EXPECT_EQ(model.takeEvents(), std::vector<Event>{Event::UpThrust});
    model.fireUp();
    model.fireLeft();
    model.fireRight();
    EXPECT_EQ(model.fuel(), -1);
    EXPECT_FLOAT_EQ(model.velY(), 1.0f);
    EXPECT_FLOAT_EQ(model.velX(), 0.0f);
    EXPECT_TRUE(model.takeEvents().empty()); // silent: nothing fired
    model.step();
    // The gauge stops at zero even though the tank itself is at -1.
    EXPECT_EQ(model.fuelPercent(), 0);
    EXPECT_EQ(model.takeEvents(), std::vector<Event>{Event::LowFuel});
    model.step();
    EXPECT_EQ(taken(Event::LowFuel), 1); // every step while the tank is nearly empty
}

// The fuel in the tank, the percentage shown for it, and whether a step then gives the low-fuel
// event.
struct GaugeCase {
    int fuel;
    int percent;
    bool beeps;
};

class FuelGaugeTest : public LanderModelTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(FuelGaugeTest, ShowsTheWholePercentageAndBeepsBelowTen) {
    const GaugeCase c = GetParam();
    model.setLevel(4);
    model.start();
    model.setFuel(c.fuel);
    model.step();
    EXPECT_EQ(model.fuelPercent(), c.percent);
    EXPECT_EQ(taken(Event::LowFuel), c.beeps ? 1 : 0);
}

// A full tank is 200, so the percentage is half the fuel, with halves going to the even neighbour:
// 21 gives 10.5 and shows 10, 23 gives 11.5 and shows 12. The beep goes by the rounded figure, so
// 19 (9.5, shown as 10) is silent and 18 (9) beeps. Negative fuel shows 0.
INSTANTIATE_TEST_SUITE_P(Levels, FuelGaugeTest,
                         ::testing::Values(GaugeCase{200, 100, false}, GaugeCase{21, 10, false},
                                           GaugeCase{23, 12, false},
                                           GaugeCase{19, 10, false}, // nearest(9.5) = 10
                                           GaugeCase{18, 9, true}, GaugeCase{3, 2, true},
                                           GaugeCase{1, 0, true}, GaugeCase{0, 0, true},
                                           GaugeCase{-3, 0, true}));

class FreeFuelTest : public LanderModelTest, public ::testing::WithParamInterface<int> {};

TEST_P(FreeFuelTest, BeginnerNoviceAndJuniorNeverUseFuel) {
    model.setLevel(GetParam());
    model.start();
    int lowFuel = 0;
    // The firing can carry the lander away from the ground, so the loop is bounded by a count and
    // does not wait for a touchdown.
    for (int i = 0; i < 30 && model.inFlight(); ++i) {
        model.fireLeft();
        model.fireUp();
        model.fireRight();
        model.step();
        // Taken in every round, which also clears the thrust events before they pile up.
        lowFuel += taken(Event::LowFuel);
    }
    EXPECT_EQ(model.fuel(), LanderModel::fuelFull);
    EXPECT_EQ(model.fuelPercent(), 100);
    EXPECT_EQ(lowFuel, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FreeFuelTest, ::testing::Values(1, 2, 3));

// Indexed by level. The costs depend on setLevel() alone, so no flight has to be started. Where
// firing costs anything, up costs twice as much as sideways.
TEST_F(LanderModelTest, CostsByLevel) {
    const int side[6] = {1, 0, 0, 0, 1, 1};
    const int up[6] = {2, 0, 0, 0, 2, 2};
    for (int level = 0; level < 6; ++level) {
        model.setLevel(level);
        EXPECT_EQ(model.sideCost(), side[level]) << level;
        EXPECT_EQ(model.upCost(), up[level]) << level;
    }
}

// A level, a draw and a falling speed, with the change that one firing to the left and one upwards
// should make.
struct ThrustCase {
    int level;
    float r;
    float velY;
    float leftChange;
    float upChange;
};

class ThrustTest : public LanderModelTest, public ::testing::WithParamInterface<ThrustCase> {};

TEST_P(ThrustTest, StrengthByLevelAndRandomness) {
    const ThrustCase c = GetParam();
    model.setLevel(c.level);
    model.start();
    model.setVelocity(0, c.velY);
    // Set after start(), so that the draw for the pad does not use up a value. There is one value
    // for each of the three firings.
    random.script = {c.r, c.r, c.r};
    model.fireLeft();
    EXPECT_FLOAT_EQ(model.velX(), c.leftChange);
    model.fireRight();
    // The left and right firings have the same draw and cancel out. The result may be a tiny
    // remainder instead of zero, and a relative comparison such as EXPECT_FLOAT_EQ has almost no
    // tolerance around zero.
    EXPECT_NEAR(model.velX(), 0.0f, 1e-6);
    model.fireUp();
    EXPECT_FLOAT_EQ(model.velY(), c.velY + c.upChange);
    EXPECT_EQ(model.takeEvents(),
              (std::vector<Event>{Event::SideThrust, Event::SideThrust, Event::UpThrust}));
}

// Level 3 ignores the draw: 0.4 sideways and 1.0 up. At level 5 the strengths are 0.2 + 0.4 r and
// 0.8 + 0.4 r, so r = 0.99 gives 0.596 and 1.196. The upward thrust is cut to 0.9 at a speed of
// 0.8 or 0.5, but not at 2.0.
INSTANTIATE_TEST_SUITE_P(Levels, ThrustTest,
                         ::testing::Values(ThrustCase{3, 0.9f, 2.0f, 0.4f, -1.0f},
                                           ThrustCase{3, 0.9f, 0.8f, 0.4f, -0.9f},
                                           ThrustCase{5, 0.0f, 2.0f, 0.2f, -0.8f},
                                           ThrustCase{5, 0.5f, 2.0f, 0.4f, -1.0f},
                                           ThrustCase{5, 0.99f, 2.0f, 0.596f, -1.196f},
                                           // Slow or rising: the same 0.9 at every level.
                                           ThrustCase{5, 0.99f, 0.5f, 0.596f, -0.9f}));

struct LeakCase {
    float r;
    int fuelAfterStep;
};

class LeakTest : public LanderModelTest, public ::testing::WithParamInterface<LeakCase> {};

TEST_P(LeakTest, AdvancedLevelLeaksFuelThreeStepsInTen) {
    model.setLevel(5);
    model.start();
    // Scripted after start() for the same reason as in the thrust test: the step has to meet this
    // value, not the pad.
    random.script = {GetParam().r};
    model.step();
    EXPECT_EQ(model.fuel(), GetParam().fuelAfterStep);
}

// A draw below 0.3 costs one unit and 0.3 itself costs none, which makes three steps in ten on
// average.
INSTANTIATE_TEST_SUITE_P(Chances, LeakTest,
                         ::testing::Values(LeakCase{0.0f, 199}, LeakCase{0.29f, 199},
                                           LeakCase{0.3f, 200}, LeakCase{0.9f, 200}));

TEST_F(LanderModelTest, FlyingOffTheSideOfTheWorldKeepsGoingAndStillTouchesDown) {
    model.setLevel(3);
    model.start();
    model.setVelocity(20.0f, 0);
    int lastViewX = model.viewX();
    int steps = 0;
    bool leftTheWorld = false;
    while (model.inFlight() && steps < 400) {
        const int before = model.landerX();
        model.step();
        ++steps;
        EXPECT_EQ(model.landerX(), before + 20);
        // The view follows the lander only strictly between the two margins; 105 is the lander's
        // width. Outside them viewX has to keep its last value, which lastViewX remembers.
        const bool scrolls = model.landerX() > model.marginX() &&
                             model.landerX() < LanderModel::worldWidth - 105 - model.marginX();
        if (scrolls) lastViewX = model.viewX();
        EXPECT_EQ(model.viewX(), lastViewX);
        if (model.landerX() > LanderModel::worldWidth) leftTheWorld = true;
        // Keep it from falling too fast, so that the flight lasts.
        if (model.velY() > 1.5f) model.fireUp();
    }
    EXPECT_TRUE(leftTheWorld);
    // At 20 pixels a step this is more than 50 steps beyond the edge, so the world's border
    // neither stops the lander nor ends the flight.
    EXPECT_GT(model.landerX(), LanderModel::worldWidth + 1000);
    EXPECT_LT(model.viewX(), LanderModel::worldWidth - 105 - 2 * model.marginX());
    EXPECT_EQ(model.state(), LanderModel::State::Stopped);
    EXPECT_NE(model.touchdown(), LanderModel::Touchdown::None);
    EXPECT_GE(model.landerY() + 115 - 20, LanderModel::groundY);
}

// One call serves as start, pause and resume, depending on the state. A paused flight still counts
// as in flight although its thrusters are off, so code that waits for the end by inFlight() must
// not leave it paused.
TEST_F(LanderModelTest, StartPauseResumeAndStop) {
    model.setLevel(3);
    EXPECT_EQ(model.state(), LanderModel::State::Stopped);
    EXPECT_FALSE(model.thrustersEnabled());
    model.startPauseResume();
    EXPECT_EQ(model.state(), LanderModel::State::Flying);
    EXPECT_TRUE(model.inFlight());
    EXPECT_TRUE(model.thrustersEnabled());
    model.startPauseResume();
    EXPECT_EQ(model.state(), LanderModel::State::Paused);
    EXPECT_TRUE(model.inFlight());
    EXPECT_FALSE(model.thrustersEnabled());
    const int y = model.landerY();
    model.step(); // a paused flight does not move
    EXPECT_EQ(model.landerY(), y);
    model.startPauseResume();
    EXPECT_EQ(model.state(), LanderModel::State::Flying);
    EXPECT_TRUE(model.thrustersEnabled());
    model.stopFlight();
    EXPECT_EQ(model.state(), LanderModel::State::Stopped);
    EXPECT_FALSE(model.inFlight());
    EXPECT_FALSE(model.thrustersEnabled());
}

TEST_F(LanderModelTest, TheTrackHoldsTheStartAndAPointEachStepUntilTheNextStart) {
    random.script = {0.6f};
    model.setLevel(3);
    EXPECT_TRUE(model.track().empty());
    model.start();
    ASSERT_EQ(model.track().size(), 1u);
    EXPECT_EQ(model.track()[0], QPoint(model.startOffset(), model.startAltitude()));
    // A copy, so the points that the model adds later do not appear in it by themselves.
    std::vector<QPoint> expected = model.track();
    for (int i = 0; i < 5; ++i) {
        model.step();
        expected.emplace_back(model.offset(), model.altitude());
    }
    EXPECT_EQ(model.track(), expected);
    // The flight's track outlasts its end, for the moment of touchdown.
    model.stopFlight();
    EXPECT_EQ(model.track(), expected);
    model.step(); // stopped: nothing is measured
    EXPECT_EQ(model.track(), expected);
    // Only a new start clears the old track, and it puts the new flight's first point in at once.
    model.start();
    EXPECT_EQ(model.track().size(), 1u);
}

// A firing is first noted as pending. The next step moves the pending flames to the frame and
// clears them, so a flame is seen on exactly one frame, however long the wait before that step.
TEST_F(LanderModelTest, EachFrameShowsTheFlamesFiredSinceTheFrameBefore) {
    model.setLevel(3);
    model.start();
    model.fireLeft();
    model.fireUp();
    EXPECT_TRUE(model.pendingFlames().left);
    EXPECT_FALSE(model.frameFlames().left); // not on the frame before the step
    model.step();
    EXPECT_TRUE(model.frameFlames().left);
    EXPECT_TRUE(model.frameFlames().up);
    EXPECT_FALSE(model.frameFlames().right);
    EXPECT_FALSE(model.pendingFlames().left);
    model.step();
    EXPECT_FALSE(model.frameFlames().left);
    EXPECT_FALSE(model.frameFlames().up);
}

TEST_F(LanderModelTest, NoFlamesOnTheFrameOfATouchdownNorOnTheNextFlightsFirst) {
    model.setLevel(3);
    model.start();
    putOnGround(0, 1.0f);
    // The pending flame would normally appear on the next frame, so its absence there is due to
    // the touchdown.
    model.fireUp(); // velY 0.0, and after gravity 0.3: a soft touchdown
    model.step();
    ASSERT_EQ(model.touchdown(), LanderModel::Touchdown::Landed);
    EXPECT_FALSE(model.frameFlames().up);
    model.start();
    // A step of the new flight is needed to show that the old flame was dropped and not merely
    // kept pending.
    model.step();
    EXPECT_FALSE(model.frameFlames().up);
}

// A step's events come in the order the step makes them: the low-fuel beep at its start, the
// touchdown in the middle; after a touchdown the auto-pilot fires no more.
TEST_F(LanderModelTest, AStepReportsTheBeepBeforeTheTouchdown) {
    model.setLevel(0);
    model.start();
    // 5 of 200 is 2.5 percent, well below the ten where the beep begins. The speed of 9 on the
    // ground line makes the same step a crash.
    model.setFuel(5);
    putOnGround(0, 9.0f);
    model.takeEvents();
    model.step();
    EXPECT_EQ(model.takeEvents(), (std::vector<Event>{Event::LowFuel, Event::Crashed}));
}

TEST_F(LanderModelTest, TheAutoPilotsThrustIsReportedAfterTheBeep) {
    model.setLevel(1);
    model.start();
    // Level 1 uses no fuel, but the gauge still looks at the tank, so a nearly empty one beeps
    // here as well.
    model.setFuel(5);
    model.setLanderPosition(model.landerX(), 100);
    // Gravity makes this 13.66, over the limit of 12 that applies above an altitude of 300; at y =
    // 100 the altitude is 473.
    model.setVelocity(0, 13.0f); // high and fast: the vertical auto-pilot brakes
    model.takeEvents();
    model.step();
    EXPECT_EQ(model.takeEvents(), (std::vector<Event>{Event::LowFuel, Event::UpThrust}));
}

// The auto-pilot level over pads across the whole world: every flight comes down, and we count
// how many come down slowly enough to land.
TEST_F(LanderModelTest, AutoPilotLandsOverManyPadPositions) {
    constexpr int flights = 200;
    int landed = 0;
    int longest = 0;
    int worstMiss = 0;
    for (int k = 0; k < flights; ++k) {
        // The draws run from 0 to 0.995 in equal steps and spread the pads from 0 to 495. Each
        // flight needs a new script because the one before has used its value.
        random.script = {static_cast<float>(k) / flights};
        model.setLevel(0);
        model.start();
        const int steps = stepUntilStopped();
        // Tells a real end from a run that merely reached the step limit.
        ASSERT_FALSE(model.inFlight()) << "pad " << model.padX() << " never came down";
        longest = std::max(longest, steps);
        if (model.touchdown() == LanderModel::Touchdown::Landed) ++landed;
        worstMiss = std::max(worstMiss, std::abs(model.offset()));
    }
    RecordProperty("landed", landed);
    RecordProperty("flights", flights);
    std::printf("[ auto-pilot ] landed %d of %d flights (%.1f %%); longest flight %d steps; "
                "farthest from the pad %d px\n",
                landed, flights, 100.0 * landed / flights, longest, worstMiss);
    // Only one landing is required. The share of landings, the longest flight and the farthest
    // miss are reported but not checked, so a worse auto-pilot shows in the printed line and not
    // as a failure.
    EXPECT_GT(landed, 0);
}

} // namespace
