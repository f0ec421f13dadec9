// SPDX-License-Identifier: GPL-3.0-or-later
// The water wheel's model: the constants, where the cans start, the stream, filling and
// draining, the inertia of the empty cans, the Euler step, an hour's run, and the flows at which
// the wheel turns steadily or irregularly.
#include "sims/wheel/wheel_model.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr float degree = 3.14159f / 180.0f;

int stepsFor(float seconds) {
    return static_cast<int>(std::lround(seconds / WheelModel::stepSeconds));
}

void run(WheelModel &model, float seconds) {
    for (int i = stepsFor(seconds); i > 0; --i)
        model.step();
}

TEST(WheelModelTest, ConstantsFollowFromTheDefaultParameters) {
    const WheelModel model;
    EXPECT_NEAR(model.stickInertia(), 166666.67, 0.1);
    EXPECT_FLOAT_EQ(model.wheelRadius(), 50);
    EXPECT_FLOAT_EQ(model.canRadius(), 5);
    EXPECT_NEAR(model.canArea(), 78.53975, 1e-4);
    EXPECT_NEAR(model.frictionCoef(), 521565.4, 1);
    EXPECT_NEAR(model.drainCoef(), 15.20916, 1e-4);
    EXPECT_NEAR(model.maxFlow(), 235.6193, 1e-3);
    EXPECT_NEAR(model.flowStep(), 11.78096, 1e-4);
}

TEST(WheelModelTest, WithoutFlowNothingMoves) {
    WheelModel model;
    model.setFlowSetting(0);
    run(model, 60);
    EXPECT_EQ(model.angle(), WheelModel::startAngle);
    EXPECT_EQ(model.speed(), 0.0f);
    for (int i = 0; i < model.cans(); ++i)
        EXPECT_EQ(model.level(i), 0.0f) << "can " << i + 1;
}

struct StartCase {
    int cans;
    int can;       // 0 for can 1
    float degrees; // where it starts
    bool underStream;
};

class WheelStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(WheelStartTest, CansStartSpreadEvenlyFromCanOneAt91Degrees) {
    const StartCase c = GetParam();
    WheelParameters parameters;
    parameters.cans = c.cans;
    const WheelModel model(parameters);
    EXPECT_EQ(model.angle(), 91.0f);
    EXPECT_NEAR(model.canX(c.can), 50 * std::cos(c.degrees * degree), 1e-3);
    EXPECT_NEAR(model.canY(c.can), 50 * std::sin(c.degrees * degree), 1e-3);
    EXPECT_EQ(model.underStream(c.can), c.underStream);
    EXPECT_EQ(model.level(c.can), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cans, WheelStartTest,
                         ::testing::Values(StartCase{2, 0, 91, true}, StartCase{2, 1, 271, false},
                                           StartCase{6, 1, 151, false}, StartCase{6, 5, 391, false},
                                           StartCase{4, 2, 271, false},
                                           StartCase{5, 4, 379, false}),
                         [](const auto &info) {
                             return std::to_string(info.param.cans) + "CansCan" +
                                    std::to_string(info.param.can + 1);
                         });

struct StreamCase {
    float degrees;
    bool underStream;
};

class WheelStreamTest : public ::testing::TestWithParam<StreamCase> {};

// With a radius of 50 and cans of radius 5 the stream reaches spoke ends less than 10 from the
// centre line: between about 78.5 and 101.5 degrees.
TEST_P(WheelStreamTest, StreamCatchesACanInTheUpperHalfWithinTwoCanRadiiOfTheCentreLine) {
    WheelModel model;
    model.setState(GetParam().degrees, 0);
    EXPECT_EQ(model.underStream(0), GetParam().underStream);
}

INSTANTIATE_TEST_SUITE_P(Angles, WheelStreamTest,
                         ::testing::Values(StreamCase{90, true}, StreamCase{79, true},
                                           StreamCase{78, false}, StreamCase{101.4f, true},
                                           StreamCase{102, false}, StreamCase{-90, false},
                                           StreamCase{0, false}, StreamCase{180, false}),
                         [](const auto &info) {
                             const long tenths = std::lround(info.param.degrees * 10);
                             return (tenths < 0 ? "AtMinus" : "At") +
                                    std::to_string(std::labs(tenths));
                         });

TEST(WheelModelTest, TheStreamTestUsesWhereTheCanWasBeforeTheStep) {
    WheelParameters parameters;
    parameters.cans = 2;
    WheelModel model(parameters);
    model.setFlowSetting(20);
    // Just outside the stream, moving into it within this step: no water yet.
    model.setState(76.5f, 200);
    ASSERT_FALSE(model.underStream(0));
    model.step();
    EXPECT_TRUE(model.underStream(0));
    EXPECT_EQ(model.level(0), 0.0f);
    // Just inside, moving out of it: this step still fills.
    model.setState(101.4f, 200);
    ASSERT_TRUE(model.underStream(0));
    model.step();
    EXPECT_FALSE(model.underStream(0));
    EXPECT_GT(model.level(0), 0.0f);
}

TEST(WheelModelTest, AFullCanDrainsInTheEmptyingTime) {
    WheelParameters parameters;
    parameters.cans = 2;
    WheelModel model(parameters);
    model.setState(-90, 0); // can 1 hangs at the bottom, where it stays
    model.setLevel(0, parameters.canHeight);
    // The square root of the level falls evenly: a quarter is left after half the time.
    run(model, parameters.emptyTime / 2);
    EXPECT_NEAR(model.level(0), parameters.canHeight / 4, 0.02 * parameters.canHeight);
    run(model, parameters.emptyTime / 2 + 0.5f);
    EXPECT_EQ(model.level(0), 0.0f);
    EXPECT_NEAR(model.angle(), -90, 0.01);
}

TEST(WheelModelTest, TheFullFlowFillsACanInTheFillingTime) {
    WheelParameters parameters;
    parameters.cans = 2;
    parameters.emptyTime = 1000; // hardly any leak
    WheelModel model(parameters);
    model.setFlowSetting(20);
    model.setState(90, 0);
    run(model, 0.5f);
    EXPECT_NEAR(model.level(0), parameters.canHeight * 0.5f / parameters.fillTime,
                0.01 * parameters.canHeight);
    EXPECT_NEAR(model.water(0), model.canArea() * model.level(0), 1e-3);
    EXPECT_EQ(model.level(1), 0.0f);
}

TEST(WheelModelTest, AFullCanUnderTheStreamStaysFull) {
    WheelParameters parameters;
    parameters.cans = 2;
    parameters.emptyTime = 1000;
    WheelModel model(parameters);
    model.setFlowSetting(20);
    model.setState(90, 0);
    model.setLevel(0, parameters.canHeight);
    for (int i = 0; i < 10; ++i) {
        model.step();
        EXPECT_EQ(model.level(0), parameters.canHeight);
    }
}

// The empty cans count as two cans at the rim whatever their number: a wheel set turning with
// empty cans slows down under friction alone, by the same amount for every number of cans.
TEST(WheelModelTest, EmptyCansAlwaysCountAsTwoCansAtTheRim) {
    constexpr float speed = 100;
    for (int cans = 2; cans <= 6; ++cans) {
        WheelParameters parameters;
        parameters.cans = cans;
        parameters.friction = 0.5f;
        WheelModel model(parameters);
        model.setState(0, speed);
        model.step();
        const double r = model.wheelRadius();
        const double inertia = model.stickInertia() + 2 * parameters.canMass * r * r;
        const double expected =
            speed * (1 - model.frictionCoef() * WheelModel::stepSeconds / inertia);
        EXPECT_NEAR(model.speed(), expected, 1e-3) << cans << " cans";
        EXPECT_LT(model.speed(), speed - 1);
    }
}

// Small wheel, big cans, full friction: a plain step would turn the wheel back faster than it
// went, and faster again the next step.
TEST(WheelModelTest, HeavyFrictionStopsTheWheelWithoutTurningItBack) {
    WheelParameters parameters;
    parameters.cans = 2;
    parameters.stickLength = 16;
    parameters.canDiameter = 76;
    parameters.canHeight = 92;
    parameters.friction = 1;
    WheelModel model(parameters);
    model.setState(0, 100); // empty cans: friction is all there is
    model.step();
    EXPECT_EQ(model.speed(), 0.0f);
    EXPECT_FLOAT_EQ(model.angle(), 1.0f);
    model.setFlowSetting(20);
    model.setState(90, -50);
    for (int i = 0; i < 6000; ++i) {
        model.step();
        ASSERT_LT(std::fabs(model.speed()), 2000.0f) << "step " << i;
    }
}

TEST(WheelModelTest, TheAngleMovesWithTheSpeedFromBeforeTheStep) {
    WheelParameters parameters;
    parameters.cans = 2;
    WheelModel model(parameters);
    model.setState(0, 40);
    model.setLevel(0, 10); // can 1 at the right: a strong clockwise pull
    model.step();
    EXPECT_FLOAT_EQ(model.angle(), 0.4f);
    EXPECT_LT(model.speed(), 40.0f);
}

struct WrapCase {
    float angle;
    float speed;
    float expected;
};

class WheelWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WheelWrapTest, TheAngleIsKeptWithinAHalfTurnEitherWay) {
    WheelModel model;
    model.setState(GetParam().angle, GetParam().speed);
    model.step();
    EXPECT_NEAR(model.angle(), GetParam().expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Angles, WheelWrapTest,
                         ::testing::Values(WrapCase{179.5f, 100, -179.5f},
                                           WrapCase{-179.5f, -100, 179.5f},
                                           WrapCase{179.0f, 100, 180.0f},
                                           WrapCase{-179.0f, -100, -180.0f}),
                         [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST(WheelModelTest, FlowSettingStaysBetweenNoFlowAndFullFlow) {
    WheelModel model;
    model.lowerFlow();
    EXPECT_EQ(model.flowSetting(), 0);
    for (int i = 0; i < 25; ++i)
        model.raiseFlow();
    EXPECT_EQ(model.flowSetting(), 20);
    EXPECT_EQ(model.flowPercent(), 100);
    EXPECT_FLOAT_EQ(model.flow(), model.maxFlow());
    model.lowerFlow();
    EXPECT_EQ(model.flowPercent(), 95);
    EXPECT_FLOAT_EQ(model.flow(), 19 * model.flowStep());
    model.setFlowSetting(-3);
    EXPECT_EQ(model.flowSetting(), 0);
    model.setFlowSetting(21);
    EXPECT_EQ(model.flowSetting(), 20);
}

TEST(WheelModelTest, ResetPutsCanOneBackAndEmptiesTheCans) {
    WheelModel model;
    model.setFlowSetting(12);
    run(model, 30);
    model.reset();
    EXPECT_EQ(model.angle(), 91.0f);
    EXPECT_EQ(model.speed(), 0.0f);
    EXPECT_EQ(model.flowSetting(), 12); // the flow is the window's to set
    for (int i = 0; i < model.cans(); ++i) {
        EXPECT_EQ(model.level(i), 0.0f);
        EXPECT_EQ(model.water(i), 0.0f);
    }
}

// Any parameters within their limits and any flows: the levels stay within the can, the water
// follows the level and every value stays finite.
TEST(WheelModelTest, LevelsNeverLeaveTheCanWhateverTheParameters) {
    std::mt19937 generator(2024);
    auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(generator);
    };
    for (int trial = 0; trial < 40; ++trial) {
        WheelParameters p;
        p.cans = std::uniform_int_distribution<int>(2, 6)(generator);
        p.stickLength = between(10, 300);
        p.stickMass = between(30, 2300);
        p.canDiameter = between(1, 100);
        p.canHeight = between(1, 100);
        p.canMass = between(30, 2300);
        p.emptyTime = between(0.1f, 1000);
        p.fillTime = between(0.1f, 1000);
        p.friction = between(0, 1);
        WheelModel model(p);
        for (int s = 0; s < 3000; ++s) {
            if (s % 300 == 0)
                model.setFlowSetting(std::uniform_int_distribution<int>(0, 20)(generator));
            model.step();
            ASSERT_TRUE(std::isfinite(model.speed())) << "trial " << trial;
            ASSERT_GE(model.angle(), -180.0f);
            ASSERT_LE(model.angle(), 180.0f);
            for (int i = 0; i < model.cans(); ++i) {
                ASSERT_GE(model.level(i), 0.0f) << "trial " << trial << " can " << i + 1;
                ASSERT_LE(model.level(i), p.canHeight) << "trial " << trial << " can " << i + 1;
                ASSERT_FLOAT_EQ(model.water(i), model.canArea() * model.level(i));
            }
        }
    }
}

TEST(WheelModelTest, AnHourAtTheDefaultParametersKeepsEveryValueFinite) {
    WheelModel model;
    const float height = model.parameters().canHeight;
    for (int minute = 0; minute < 60; ++minute) {
        model.setFlowSetting((minute * 7) % 21); // steady, irregular, still and full flows
        for (int s = 0; s < stepsFor(60); ++s) {
            model.step();
            for (int i = 0; i < model.cans(); ++i) {
                ASSERT_TRUE(std::isfinite(model.canX(i)) && std::isfinite(model.canY(i)));
                ASSERT_TRUE(model.level(i) >= 0 && model.level(i) <= height);
            }
            ASSERT_TRUE(std::isfinite(model.speed())) << "minute " << minute;
            ASSERT_TRUE(model.angle() >= -180 && model.angle() <= 180) << "minute " << minute;
        }
    }
}

// How the wheel turns at a flow: after a settling time, how often its speed changes sign and how
// irregular the times between reversals are.
struct Turning {
    int reversals = 0;
    float slowest = 1e9f;     // smallest |speed|
    float intervalSpread = 0; // standard deviation / mean of the times between reversals
    float divergence = 0;     // largest speed difference from a wheel started 0.001° away
};

Turning watch(int flowSetting, float settleSeconds, float watchSeconds) {
    WheelModel model;
    WheelModel nearby;
    nearby.setState(WheelModel::startAngle + 0.001f, 0);
    model.setFlowSetting(flowSetting);
    nearby.setFlowSetting(flowSetting);
    Turning t;
    std::vector<float> times;
    int sign = 0;
    const int settle = stepsFor(settleSeconds);
    const int total = settle + stepsFor(watchSeconds);
    for (int s = 0; s < total; ++s) {
        model.step();
        nearby.step();
        if (s < settle) continue;
        const float speed = model.speed();
        const int now = speed > 0.5f ? 1 : (speed < -0.5f ? -1 : 0);
        if (now != 0 && sign != 0 && now != sign) times.push_back(static_cast<float>(s));
        if (now != 0) sign = now;
        t.slowest = std::min(t.slowest, std::fabs(speed));
        t.divergence = std::max(t.divergence, std::fabs(speed - nearby.speed()));
    }
    t.reversals = static_cast<int>(times.size());
    if (times.size() > 2) {
        double sum = 0, squares = 0;
        for (std::size_t i = 1; i < times.size(); ++i) {
            const double gap = times[i] - times[i - 1];
            sum += gap;
            squares += gap * gap;
        }
        const double n = static_cast<double>(times.size() - 1);
        const double mean = sum / n;
        t.intervalSpread = static_cast<float>(std::sqrt(squares / n - mean * mean) / mean);
    }
    return t;
}

TEST(WheelModelTest, AtFlowFiveTheWheelTurnsSteadilyOneWay) {
    const Turning t = watch(5, 120, 600);
    EXPECT_EQ(t.reversals, 0);
    EXPECT_GT(t.slowest, 50.0f);   // never near stopping
    EXPECT_LT(t.divergence, 5.0f); // a slightly different start comes to the same turning
}

TEST(WheelModelTest, AtFlowTenTheWheelTurnsIrregularly) {
    const Turning t = watch(10, 120, 600);
    EXPECT_GT(t.reversals, 60);        // it reverses every few seconds
    EXPECT_GT(t.intervalSpread, 0.5f); // but not in any rhythm
    EXPECT_GT(t.divergence, 100.0f);   // and a slightly different start soon goes its own way
}

} // namespace
