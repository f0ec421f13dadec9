// SPDX-License-Identifier: GPL-3.0-or-later
// The lever's model: its class by position, the set-up bars, the distances cut to tenths, the
// tilt limits, the resting side, the whole-degree events with the snap to level, and balance as
// physics: the lever settles level exactly when the moments are equal and otherwise turns the
// heavier side down.
#include "sims/levers/lever_model.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr float degree = LeverModel::pi / 180.0f;

LeverModel released(const LeverSetup &setup, float effort) {
    LeverModel model(setup);
    model.setEffort(effort);
    model.release();
    return model;
}

// Steps until the lever has come to rest (far longer than any damping takes); returns how many
// steps reported a new whole degree.
int settle(LeverModel &model, int steps = 3000) {
    int turns = 0;
    for (int i = 0; i < steps; ++i)
        if (model.step()) ++turns;
    return turns;
}

struct ClassCase {
    const char *name;
    float effort;
    float load;
    LeverClass expected;
};

class LeverClassByPosition : public ::testing::TestWithParam<ClassCase> {};

TEST_P(LeverClassByPosition, FollowsWhereEffortAndLoadStand) {
    const ClassCase &c = GetParam();
    const LeverSetup setup{.fulcrum = 5.0f, .effort = c.effort, .load = c.load, .weight = 20.0f};
    EXPECT_EQ(classify(setup), c.expected);
    EXPECT_EQ(LeverModel(setup).leverClass(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, LeverClassByPosition,
    ::testing::Values(ClassCase{"EffortLeftLoadRight", -4.0f, 3.0f, LeverClass::First},
                      ClassCase{"EffortRightLoadLeft", 0.5f, -5.0f, LeverClass::First},
                      ClassCase{"BothRightEffortFarther", 5.0f, 2.0f, LeverClass::Second},
                      ClassCase{"BothLeftEffortFarther", -4.5f, -0.1f, LeverClass::Second},
                      ClassCase{"BothRightLoadFarther", 2.0f, 5.0f, LeverClass::Third},
                      ClassCase{"BothLeftLoadFarther", -0.1f, -4.5f, LeverClass::Third},
                      ClassCase{"SamePlace", 3.0f, 3.0f, LeverClass::Third},
                      ClassCase{"EffortOnFulcrum", 0.0f, -3.0f, LeverClass::Third},
                      ClassCase{"BothOnFulcrum", 0.0f, 0.0f, LeverClass::Third}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LeverClassNames, AreOrdinals) {
    EXPECT_EQ(className(LeverClass::First), "1st");
    EXPECT_EQ(className(LeverClass::Second), "2nd");
    EXPECT_EQ(className(LeverClass::Third), "3rd");
}

TEST(LeverSetupBars, MovingTheFulcrumKeepsEffortAndLoadWhereTheirBarsStand) {
    LeverModel model;
    model.moveFulcrum(30, 80, 10); // fulcrum 3, effort at 8, load at 1
    EXPECT_FLOAT_EQ(model.setup().fulcrum, 3.0f);
    EXPECT_FLOAT_EQ(model.setup().effort, 5.0f);
    EXPECT_FLOAT_EQ(model.setup().load, -2.0f);
    EXPECT_EQ(model.leverClass(), LeverClass::First);
    model.moveFulcrum(0, 80, 10); // both now right of it, the effort farther
    EXPECT_EQ(model.leverClass(), LeverClass::Second);
    EXPECT_EQ(model.effortBar(), 80);
    EXPECT_EQ(model.loadBar(), 10);
    model.moveLoad(95);
    EXPECT_EQ(model.leverClass(), LeverClass::Third);
    model.moveEffort(100);
    EXPECT_EQ(model.leverClass(), LeverClass::Second);
    EXPECT_FLOAT_EQ(model.setup().effort, 10.0f);
    model.changeLoad(137);
    EXPECT_EQ(model.weightBar(), 137);
}

TEST(LeverSetupBars, StandWhereTheSettingsPutThem) {
    LeverModel model({.fulcrum = 2.3f, .effort = 5.4f, .load = -1.7f, .weight = 199.6f});
    EXPECT_EQ(model.fulcrumBar(), 23);
    EXPECT_EQ(model.effortBar(), 77);
    EXPECT_EQ(model.loadBar(), 6);
    EXPECT_EQ(model.weightBar(), 200);
}

TEST(LeverDistances, AreCutToTenthsAndTheSetupTakesThem) {
    LeverModel model;
    model.moveFulcrum(33, 100, 0); // 10 - 3.3 and 0 - 3.3 carry float noise
    const LeverModel::Tenths tenths = model.cutToTenths();
    EXPECT_EQ(tenths.effort, 67);
    EXPECT_EQ(tenths.load, 33);
    EXPECT_EQ(tenths.fulcrum, 33);
    EXPECT_EQ(model.setup().effort, 6.7f);
    EXPECT_EQ(model.setup().load, -3.3f);
    EXPECT_EQ(model.setup().fulcrum, 3.3f);
}

TEST(LeverDistances, TenUnitsAreAHundredTenths) {
    LeverModel model({.fulcrum = 0.0f, .effort = 10.0f, .load = 5.0f, .weight = 10.0f});
    EXPECT_EQ(model.cutToTenths().effort, 100);
    LeverModel atRightEnd({.fulcrum = 10.0f, .effort = -10.0f, .load = -5.0f, .weight = 10.0f});
    const LeverModel::Tenths tenths = atRightEnd.cutToTenths();
    EXPECT_EQ(tenths.effort, 100);
    EXPECT_EQ(tenths.fulcrum, 100);
    EXPECT_EQ(atRightEnd.setup().effort, -10.0f);
}

TEST(LeverDistances, WithoutALoadItsDistanceIsLeftAlone) {
    LeverModel model({.fulcrum = 5.0f, .effort = -2.0f, .load = 1.04f, .weight = 0.0f});
    model.cutToTenths();
    EXPECT_EQ(model.setup().load, 1.04f);
}

TEST(LeverPositions, AreOnTheCanvas) {
    LeverModel model({.fulcrum = 2.5f, .effort = 7.5f, .load = -2.5f, .weight = 10.0f});
    EXPECT_FLOAT_EQ(model.fulcrumX(), 100.0f);
    EXPECT_FLOAT_EQ(model.effortX(), 280.0f);
    EXPECT_FLOAT_EQ(model.loadX(), 40.0f);
}

// Where the end of an arm of this many canvas units meets the ground 20 units below the pivot.
float groundAngle(float arm) {
    return std::asin(20.0f / arm);
}

TEST(LeverLimits, AnArmMeetsTheGroundOrTiltsElevenDegrees) {
    // Fulcrum in the middle: both arms 120 units, both ends reach the ground.
    LeverModel middle =
        released({.fulcrum = 5.0f, .effort = -5.0f, .load = 5.0f, .weight = 100.0f}, 0);
    EXPECT_NEAR(middle.angleMax(), groundAngle(120.0f), 1e-6f);
    EXPECT_NEAR(middle.angleMin(), -groundAngle(120.0f), 1e-6f);
    // Fulcrum at the left end: that arm is 0, so it may tilt the full 11 degrees.
    LeverModel leftEnd =
        released({.fulcrum = 0.0f, .effort = 10.0f, .load = 5.0f, .weight = 10.0f}, 0);
    EXPECT_FLOAT_EQ(leftEnd.angleMax(), LeverModel::angleLimit);
    EXPECT_NEAR(leftEnd.angleMin(), -groundAngle(240.0f), 1e-6f);
    LeverModel rightEnd =
        released({.fulcrum = 10.0f, .effort = -10.0f, .load = -5.0f, .weight = 10.0f}, 0);
    EXPECT_FLOAT_EQ(rightEnd.angleMin(), -LeverModel::angleLimit);
    EXPECT_NEAR(rightEnd.angleMax(), groundAngle(240.0f), 1e-6f);
    // An arm just longer than the pivot is high would reach the ground only at a steep angle.
    LeverModel shortArm =
        released({.fulcrum = 0.9f, .effort = 3.0f, .load = 2.0f, .weight = 10.0f}, 0);
    EXPECT_FLOAT_EQ(shortArm.angleMax(), LeverModel::angleLimit);
}

TEST(LeverRelease, RestsOnTheLoadsSide) {
    LeverModel loadRight =
        released({.fulcrum = 4.0f, .effort = -3.0f, .load = 2.0f, .weight = 50.0f}, 0);
    EXPECT_EQ(loadRight.angle(), loadRight.angleMin());
    EXPECT_EQ(loadRight.shownDegrees(), LeverModel::wholeDegrees(loadRight.angleMin()));
    EXPECT_LT(loadRight.shownDegrees(), 0);
    LeverModel loadLeft =
        released({.fulcrum = 4.0f, .effort = 3.0f, .load = -2.0f, .weight = 50.0f}, 0);
    EXPECT_EQ(loadLeft.angle(), loadLeft.angleMax());
    EXPECT_FLOAT_EQ(loadLeft.inertia(), 200.0f);
    EXPECT_EQ(loadLeft.angularVelocity(), 0.0f);
}

TEST(LeverBalance, MiddleFulcrumHundredBalancesHundredAtEqualDistances) {
    const LeverSetup setup{.fulcrum = 5.0f, .effort = -5.0f, .load = 5.0f, .weight = 100.0f};
    LeverModel model = released(setup, 100.0f);
    const int startDegrees = model.shownDegrees();
    ASSERT_EQ(startDegrees, -9);
    const int turns = settle(model);
    EXPECT_GE(turns, -startDegrees); // a tick for every degree on the way up, at least
    EXPECT_EQ(model.shownDegrees(), 0);
    EXPECT_NEAR(model.angle(), 0.0f, 1e-5f);
}

TEST(LeverBalance, WithoutEffortTheLoadKeepsItAtTheLimit) {
    LeverModel model =
        released({.fulcrum = 5.0f, .effort = -5.0f, .load = 5.0f, .weight = 100.0f}, 0.0f);
    const float limit = model.angleMin();
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(model.step());
        ASSERT_EQ(model.angle(), limit);
    }
}

TEST(LeverBalance, WithoutALoadTheInertiaIsOne) {
    LeverModel model =
        released({.fulcrum = 5.0f, .effort = -5.0f, .load = 3.0f, .weight = 0.0f}, 0.0f);
    EXPECT_EQ(model.inertia(), 1.0f);
    // Nothing turns it: the lever swings back to level.
    settle(model);
    EXPECT_EQ(model.shownDegrees(), 0);
}

TEST(LeverSteps, EveryNewWholeDegreeIsReportedAndWithinOneItIsDrawnLevel) {
    LeverModel model =
        released({.fulcrum = 5.0f, .effort = -5.0f, .load = 5.0f, .weight = 100.0f}, 100.0f);
    int shown = model.shownDegrees();
    bool snapped = false;
    for (int i = 0; i < 400; ++i) {
        const float before = model.angle();
        const bool turned = model.step();
        const int now = LeverModel::wholeDegrees(model.angle());
        EXPECT_EQ(turned, now != shown) << "step " << i;
        if (now == 0) {
            EXPECT_EQ(model.drawnAngle(), 0.0f) << "step " << i;
            snapped = snapped || turned;
        } else {
            EXPECT_EQ(model.drawnAngle(), model.angle()) << "step " << i;
        }
        EXPECT_LE(std::fabs(model.angle() - before), 2.0f * degree) << "a step turns it smoothly";
        shown = now;
        EXPECT_EQ(model.shownDegrees(), shown);
    }
    EXPECT_TRUE(snapped);
}

TEST(LeverSteps, WholeDegreesGoTowardsZero) {
    EXPECT_EQ(LeverModel::wholeDegrees(0.99f * degree), 0);
    EXPECT_EQ(LeverModel::wholeDegrees(-0.99f * degree), 0);
    EXPECT_EQ(LeverModel::wholeDegrees(1.01f * degree), 1);
    EXPECT_EQ(LeverModel::wholeDegrees(-2.5f * degree), -2);
}

// Balance as physics: for many positions and weights the lever, set up through its bars as the
// child does it, settles level exactly when effort x effort distance equals load x load
// distance; otherwise the side the greater moment pushes down goes down, as far as the ground
// lets it.
TEST(LeverBalance, SettlesLevelExactlyWhenTheMomentsAreEqual) {
    int balancedCases = 0, tippedCases = 0;
    for (int fulcrum = 0; fulcrum <= 100; fulcrum += 10) {
        for (int effortAt = 0; effortAt <= 100; effortAt += 20) {
            for (int loadAt = 5; loadAt <= 100; loadAt += 19) {
                if (effortAt == fulcrum || loadAt == fulcrum) continue;
                for (int weight : {10, 40, 150}) {
                    LeverModel model;
                    model.moveFulcrum(fulcrum, effortAt, loadAt);
                    model.changeLoad(weight);
                    model.cutToTenths();
                    const int effortTenths = std::abs(effortAt - fulcrum);
                    const int loadTenths = std::abs(loadAt - fulcrum);
                    // The effort that balances, when it is whole, and its neighbours.
                    const bool wholeBalance = (weight * loadTenths) % effortTenths == 0;
                    const int balancing = weight * loadTenths / effortTenths;
                    for (int effort : {balancing - 1, balancing, balancing + 1, 0, 200}) {
                        if (effort < 0 || effort > 200) continue;
                        const LeverClass leverClass = model.leverClass();
                        LeverModel run = model;
                        run.setEffort(static_cast<float>(effort));
                        run.release();
                        settle(run);
                        const long effortMoment = static_cast<long>(effort) * effortTenths;
                        const long loadMoment = static_cast<long>(weight) * loadTenths;
                        const std::string where = "fulcrum " + std::to_string(fulcrum) +
                                                  " effort at " + std::to_string(effortAt) +
                                                  " load at " + std::to_string(loadAt) +
                                                  " weight " + std::to_string(weight) + " effort " +
                                                  std::to_string(effort);
                        // At rest: no more ticks.
                        EXPECT_EQ(settle(run, 200), 0) << where;
                        if (effortMoment == loadMoment) {
                            ASSERT_TRUE(wholeBalance);
                            ++balancedCases;
                            EXPECT_EQ(run.shownDegrees(), 0) << where;
                            EXPECT_EQ(run.drawnAngle(), 0.0f) << where;
                            EXPECT_NEAR(run.angle(), 0.0f, 1e-4f) << where;
                            continue;
                        }
                        ++tippedCases;
                        // Which end each force pushes down: the load its own side; a first-class
                        // effort its own side, the other classes' effort lifts its side.
                        const int loadSide = loadAt < fulcrum ? +1 : -1; // +1: left end down
                        const int effortSide = (effortAt < fulcrum ? +1 : -1) *
                                               (leverClass == LeverClass::First ? 1 : -1);
                        const int expected = loadMoment > effortMoment ? loadSide : effortSide;
                        EXPECT_EQ(run.angle() > 0 ? 1 : -1, expected) << where;
                        EXPECT_NE(run.angle(), 0.0f) << where;
                        // It comes to rest where the restoring term takes up the moment left
                        // over, or on the ground (at the greatest tilt) when that is farther.
                        const double difference = std::abs(loadMoment - effortMoment) / 10.0;
                        const double inertia =
                            std::max(1.0, weight * std::pow(loadTenths / 10.0, 2));
                        const double rest = expected * difference / inertia;
                        const float limit = expected > 0 ? run.angleMax() : run.angleMin();
                        if (std::fabs(rest) > std::fabs(limit) * 1.001) {
                            EXPECT_EQ(run.angle(), limit) << where;
                        } else if (std::fabs(rest) < std::fabs(limit) * 0.999) {
                            EXPECT_NEAR(run.angle(), rest, 1e-6 + 1e-3 * std::fabs(rest)) << where;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(balancedCases, 40);
    EXPECT_GT(tippedCases, 400);
}

} // namespace
