// SPDX-License-Identifier: GPL-3.0-or-later
// The pendulum's swing: a full run, the start state, friction 0 and 1, the mass, the picture's
// geometry, and the motion against the physics of the pendulum (the period of small swings and
// of a 45-degree swing), each within what the midpoint method at 0.05 s allows.
#include "sims/pendulum/pendulum_model.h"
#include "tests/sims/pendulum/pendulum_setups.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

// theta after every single step, starting with the release (index k is time k x 0.05 s).
std::vector<double> anglesByStep(const PendulumSetup &setup, int steps) {
    PendulumModel model;
    model.start(setup);
    std::vector<double> angles{model.theta()};
    for (int i = 0; i < steps; ++i) {
        model.step();
        angles.push_back(model.theta());
    }
    return angles;
}

// Times at which the angle passes through zero going down (bob swinging to the left), by
// linear interpolation between steps.
std::vector<double> downwardCrossings(const std::vector<double> &angles) {
    std::vector<double> times;
    for (std::size_t k = 1; k < angles.size(); ++k)
        if (angles[k - 1] > 0 && angles[k] <= 0)
            times.push_back(stepSeconds * (static_cast<double>(k - 1) +
                                           angles[k - 1] / (angles[k - 1] - angles[k])));
    return times;
}

// The mean period over the whole swings of one run (20 s): over a longer time the method's
// drift would widen the swing and with it the period.
double runPeriod(const PendulumSetup &setup) {
    const std::vector<double> t = downwardCrossings(anglesByStep(setup, 2 * samplesPerRun));
    EXPECT_GE(t.size(), 3u);
    return (t.back() - t.front()) / static_cast<double>(t.size() - 1);
}

// The first whole swing alone.
double firstPeriod(const PendulumSetup &setup) {
    const std::vector<double> t = downwardCrossings(anglesByStep(setup, 2 * samplesPerRun));
    EXPECT_GE(t.size(), 2u);
    return t.size() < 2 ? 0.0 : t[1] - t[0];
}

// z = h x omega0, the step measured in radians of the small swing.
double stepPhase(float length) {
    return stepSeconds * std::sqrt(gravity / length);
}

// The midpoint method turns the small swing's state by arg(lambda) and stretches it by |lambda|
// each step, lambda = 1 - z^2 / 2 + i z.
std::complex<double> midpointFactor(float length) {
    const double z = stepPhase(length);
    return {1.0 - z * z / 2.0, z};
}

// The complete elliptic integral of the first kind, K(k), by the arithmetic-geometric mean.
double ellipticK(double k) {
    double a = 1.0, b = std::sqrt(1.0 - k * k);
    for (int i = 0; i < 30; ++i) {
        const double an = (a + b) / 2.0;
        b = std::sqrt(a * b);
        a = an;
    }
    return pi / (2.0 * a);
}

// The true period of a swing of amplitude theta0 (radians).
double exactPeriod(double theta0, float length) {
    return 4.0 * ellipticK(std::sin(theta0 / 2.0)) / std::sqrt(gravity / length);
}

TEST(PendulumRun, AFullRunIs200TicksOf400StepsAndEndsAtTwentySeconds) {
    PendulumModel model;
    model.start(setupOf(30, 100, 0.05f));
    int moved = 0;
    while (model.tick() == PendulumModel::TickResult::Moved)
        ++moved;
    EXPECT_EQ(moved, samplesPerRun);
    EXPECT_EQ(model.sampleCount(), samplesPerRun);
    EXPECT_EQ(model.samples().size(), static_cast<std::size_t>(samplesPerRun + 1));
    EXPECT_EQ(model.state(), PendulumModel::State::Finished);
    EXPECT_EQ(timeCaption(model.simTime()), QStringLiteral("20.00 Seconds"));
    EXPECT_LE(model.simTime(), endTime);
    EXPECT_GT(model.simTime() + 0.05f, endTime);

    // One sample a tenth of a second apart, each the state the tick ended on.
    for (std::size_t i = 1; i < model.samples().size(); ++i)
        EXPECT_NEAR(model.samples()[i].time - model.samples()[i - 1].time, 0.1, 1e-5) << i;
    EXPECT_EQ(model.samples().back().theta, model.theta());
    EXPECT_EQ(model.samples().back().omega, model.omega());

    // A finished run stays as it is until it is reset.
    const float theta = model.theta();
    EXPECT_EQ(model.tick(), PendulumModel::TickResult::Ended);
    EXPECT_EQ(model.theta(), theta);
    EXPECT_EQ(model.sampleCount(), samplesPerRun);
    model.reset();
    EXPECT_EQ(model.state(), PendulumModel::State::Ready);
    EXPECT_EQ(model.sampleCount(), 0);
    EXPECT_TRUE(model.samples().empty());
    EXPECT_EQ(timeCaption(model.simTime()), QStringLiteral("0.00 Seconds"));
}

TEST(PendulumRun, StartsFromRestAtTheReleaseAngle) {
    PendulumModel model;
    model.start(setupOf(45, 200, 0.5f));
    EXPECT_EQ(model.state(), PendulumModel::State::Running);
    ASSERT_EQ(model.samples().size(), 1u);
    EXPECT_EQ(model.samples()[0].time, 0.0f);
    EXPECT_NEAR(degrees(model.samples()[0].theta), 45.0, 1e-5);
    EXPECT_EQ(model.samples()[0].omega, 0.0f);
    EXPECT_EQ(model.sampleCount(), 0);
    // The phase graph's vertical range: 45 x sqrt(980 / 200) degrees per second.
    EXPECT_NEAR(model.speedScale(), 99.6, 0.05);
}

TEST(PendulumRun, StoppedMidRunKeepsItsRecording) {
    PendulumModel model;
    model.start(setupOf(20, 80, 0));
    for (int i = 0; i < 37; ++i)
        ASSERT_EQ(model.tick(), PendulumModel::TickResult::Moved);
    model.stop();
    EXPECT_EQ(model.state(), PendulumModel::State::Finished);
    EXPECT_EQ(model.sampleCount(), 37);
    EXPECT_EQ(timeCaption(model.simTime()), QStringLiteral("3.70 Seconds"));
    EXPECT_EQ(model.tick(), PendulumModel::TickResult::Ended);
    EXPECT_EQ(model.sampleCount(), 37);
}

TEST(PendulumRun, ATickIsTwoStepsInSinglePrecision) {
    PendulumModel ticked, stepped;
    ticked.start(setupOf(33, 120, 0.2f));
    stepped.start(setupOf(33, 120, 0.2f));
    for (int i = 0; i < 50; ++i) {
        ticked.tick();
        stepped.step();
        stepped.step();
        ASSERT_EQ(ticked.theta(), stepped.theta()) << i;
        ASSERT_EQ(ticked.omega(), stepped.omega()) << i;
    }
}

TEST(PendulumRun, TheAccelerationIsGravityAndDamping) {
    PendulumModel model;
    model.start(setupOf(10, 245, 0.5f)); // omega0 = 2
    EXPECT_NEAR(model.omega0(), 2.0, 1e-6);
    EXPECT_NEAR(model.acceleration(0.0, 1.0), -1.0, 1e-6); // friction x omega0 x omega
    EXPECT_NEAR(model.acceleration(pi / 2, 0.0), -4.0, 1e-6);
}

struct SwingCase {
    const char *name;
    float angle;
    float length;
};

class FrictionlessSwing : public ::testing::TestWithParam<SwingCase> {};

// Without friction the swing keeps its amplitude; the midpoint method lets it grow a little,
// by |lambda| per step, and never lets it shrink.
TEST_P(FrictionlessSwing, KeepsItsAmplitudeWithinTheMethodsDrift) {
    const SwingCase c = GetParam();
    const int steps = 2 * samplesPerRun;
    const std::vector<double> angles = anglesByStep(setupOf(c.angle, c.length, 0), steps);
    const double theta0 = angles.front();
    const double drift = std::pow(std::abs(midpointFactor(c.length)), steps);
    double largest = 0;
    for (double a : angles)
        largest = std::max(largest, std::abs(a));
    EXPECT_LE(largest, theta0 * drift * (1 + 1e-5));
    // The last swing still reaches the release angle.
    const auto lastSwing =
        angles.end() - static_cast<long>(std::ceil(exactPeriod(theta0, c.length) / stepSeconds));
    double lastLargest = 0;
    for (auto it = lastSwing; it != angles.end(); ++it)
        lastLargest = std::max(lastLargest, std::abs(*it));
    EXPECT_GE(lastLargest, theta0 * (1 - 2e-3));
}

INSTANTIATE_TEST_SUITE_P(Cases, FrictionlessSwing,
                         ::testing::Values(SwingCase{"Small_50cm", 5, 50},
                                           SwingCase{"Small_200cm", 5, 200},
                                           SwingCase{"Wide_25cm", 45, 25.4f},
                                           SwingCase{"Wide_100cm", 45, 100},
                                           SwingCase{"Wide_200cm", 45, 200}),
                         [](const auto &info) { return std::string(info.param.name); });

// Friction 1 is a damping ratio of 0.5: after one undamped period the swing is inside the
// envelope e^-pi (about 4 %), and the first full swing back ends at
// e^(-2 pi zeta / sqrt(1 - zeta^2)) of the release angle (about 2.7 %).
TEST(DampedSwing, FrictionOneDampsASmallSwingToAFewPerCentInOnePeriod) {
    for (float length : {50.0f, 100.0f, 200.0f}) {
        SCOPED_TRACE(length);
        const std::vector<double> angles = anglesByStep(setupOf(2, length, 1.0f), 400);
        const double theta0 = angles.front();
        const double omega0 = std::sqrt(gravity / length);
        const double period = 2 * pi / omega0;
        const double zeta = 0.5;
        const double dampedPeriod = period / std::sqrt(1 - zeta * zeta);

        double afterOnePeriod = 0;
        for (std::size_t k = 0; k < angles.size(); ++k)
            if (static_cast<double>(k) * stepSeconds >= period)
                afterOnePeriod = std::max(afterOnePeriod, std::abs(angles[k]));
        EXPECT_LE(afterOnePeriod / theta0, std::exp(-pi));
        EXPECT_GE(afterOnePeriod / theta0, 0.02);

        // The turning point one damped period after the release.
        double nearDampedPeriod = 0;
        for (std::size_t k = 0; k < angles.size(); ++k)
            if (std::abs(static_cast<double>(k) * stepSeconds - dampedPeriod) < period / 4)
                nearDampedPeriod = std::max(nearDampedPeriod, angles[k]);
        const double expected = std::exp(-2 * pi * zeta / std::sqrt(1 - zeta * zeta));
        // The method's error in the decay is of the order of z^2.
        const double z = stepPhase(length);
        EXPECT_NEAR(nearDampedPeriod / theta0, expected, 1.5 * z * z * expected);
    }
}

// On a small swing the model follows the midpoint method's own recurrence for the linear
// pendulum, x' = A x with A = [[0, 1], [-omega0^2, -friction omega0]], step by step:
// x <- (I + h A + h^2 A^2 / 2) x.
TEST(DampedSwing, FollowsTheMidpointRecurrence) {
    for (float friction : {0.0f, 0.4f, 1.0f}) {
        SCOPED_TRACE(friction);
        const float length = 60;
        PendulumModel model;
        model.start(setupOf(0.1f, length, friction));
        const double w2 = gravity / length;
        const double c = friction * std::sqrt(w2);
        const double h = stepSeconds;
        double theta = model.theta(), omega = 0, largest = theta;
        for (int k = 0; k < 2 * samplesPerRun; ++k) {
            const double a = -w2 * theta - c * omega; // A x
            const double aa = -w2 * omega - c * a;    // second row of A^2 x
            const double nextTheta = theta + h * omega + h * h / 2 * a;
            omega = omega + h * a + h * h / 2 * aa;
            theta = nextTheta;
            model.step();
            ASSERT_NEAR(model.theta(), theta, 1e-4 * largest) << k;
            ASSERT_NEAR(model.omega(), omega, 1e-4 * largest * std::sqrt(w2)) << k;
        }
    }
}

TEST(DampedSwing, TheMassHasNoEffectOnTheMotion) {
    for (float friction : {0.0f, 0.3f, 1.0f}) {
        PendulumModel light, heavy;
        light.start(setupOf(40, 150, friction, 10));
        heavy.start(setupOf(40, 150, friction, 5000));
        while (light.tick() == PendulumModel::TickResult::Moved)
            ASSERT_EQ(heavy.tick(), PendulumModel::TickResult::Moved);
        ASSERT_EQ(light.samples().size(), heavy.samples().size());
        for (std::size_t i = 0; i < light.samples().size(); ++i) {
            ASSERT_EQ(light.samples()[i].theta, heavy.samples()[i].theta) << friction << " " << i;
            ASSERT_EQ(light.samples()[i].omega, heavy.samples()[i].omega) << friction << " " << i;
        }
    }
    // Only the bob's drawn size follows the mass.
    EXPECT_EQ(bobRadius(5000), 20);
    EXPECT_EQ(bobRadius(500), 6);
    EXPECT_EQ(bobRadius(10), 1);
    EXPECT_EQ(bobRadius(78.125f), 2); // 2.5 exactly: halves go to the even neighbour
}

TEST(PendulumPicture, TheBobOf45DegreesAnd200cmIsAt141Minus141) {
    EXPECT_EQ(bobPosition(45, 200), QPoint(141, -141));
    EXPECT_EQ(bobPosition(-45, 200), QPoint(-141, -141));
    EXPECT_EQ(bobPosition(0, 75), QPoint(0, -75));
    EXPECT_EQ(bobPosition(30, 100), QPoint(50, -87));
}

class SmallSwingPeriod : public ::testing::TestWithParam<float> {};

// The period of a small swing is 2 pi sqrt(L / g); the midpoint method at this step runs fast
// by about z^2 / 6 (z = h omega0), and the period it gives is 2 pi h / arg(lambda).
TEST_P(SmallSwingPeriod, Matches2PiSqrtLOverG) {
    const float length = GetParam();
    const double period = runPeriod(setupOf(1, length, 0));
    const double physical = 2 * pi * std::sqrt(length / gravity);
    const double z = stepPhase(length);
    EXPECT_NEAR(period, physical, physical * z * z / 6 * 1.2);
    EXPECT_LT(period, physical); // the method's error has this sign
    const double method = 2 * pi * stepSeconds / std::arg(midpointFactor(length));
    EXPECT_NEAR(period, method, method * 2e-4);
}

INSTANTIATE_TEST_SUITE_P(Lengths, SmallSwingPeriod,
                         ::testing::Values(25.4f, 50.0f, 100.0f, 150.0f, 200.0f),
                         [](const auto &info) { return std::to_string(int(info.param)) + "cm"; });

// A 45-degree swing takes 4.0 % longer than a small one: 2 K(sin 22.5 deg) / pi.
TEST(WideSwingPeriod, FortyFiveDegreesIsFourPerCentLonger) {
    for (float length : {50.0f, 100.0f, 200.0f}) {
        SCOPED_TRACE(length);
        const double theta45 = 45 * radiansPerDegree;
        const double elliptic = 2 * ellipticK(std::sin(theta45 / 2)) / pi;
        EXPECT_EQ(std::lround((elliptic - 1) * 1000), 40); // 4.0 %

        const double wide = firstPeriod(setupOf(45, length, 0));
        const double small = firstPeriod(setupOf(1, length, 0));
        const double z = stepPhase(length);
        EXPECT_NEAR(wide / small, elliptic, z * z / 6 * 0.25);
        EXPECT_NEAR(wide, exactPeriod(theta45, length),
                    exactPeriod(theta45, length) * z * z / 6 * 1.2);
    }
}

// A whole run ticked as the window ticks it.
PendulumModel runOf(const PendulumSetup &setup) {
    PendulumModel model;
    model.start(setup);
    while (model.tick() == PendulumModel::TickResult::Moved) {
    }
    return model;
}

struct MeasuredCase {
    float angle;
    float length;
    double ratio; // the true period over 2 pi sqrt(L / g)
};

class MeasuredSwing : public ::testing::TestWithParam<MeasuredCase> {};

// The run's own measurement of every whole swing: at 5 degrees within 0.5 % of the small-swing
// formula, at 45 degrees within 0.5 % of the elliptic-integral period (4.0 % longer), and the
// largest angle that of the release while there is no friction.
TEST_P(MeasuredSwing, EverySwingsPeriodAndLargestAngle) {
    const MeasuredCase c = GetParam();
    const PendulumModel model = runOf(setupOf(c.angle, c.length, 0));
    const double expected = c.ratio * smallSwingPeriod(c.length);
    EXPECT_NEAR(smallSwingPeriod(c.length), 2 * pi * std::sqrt(c.length / gravity), 1e-12);
    // As many swings as fit after the first crossing, a quarter period in.
    const auto whole = static_cast<std::size_t>((endTime - expected / 4) / expected);
    ASSERT_EQ(model.swings().size(), whole);
    // The first swing begins with the first crossing, a quarter of a swing in.
    double lastEnd = model.swings().front().end - model.swings().front().period;
    EXPECT_NEAR(lastEnd, expected / 4, expected * 0.01);
    for (const PendulumModel::Swing &swing : model.swings()) {
        EXPECT_NEAR(swing.period, expected, expected * 0.005) << "ending at " << swing.end;
        EXPECT_NEAR(swing.end - lastEnd, swing.period, 1e-9);
        // The method widens an undamped swing by a few per cent in a whole run.
        EXPECT_NEAR(swing.largestAngle, c.angle, c.angle * 0.03) << "ending at " << swing.end;
        EXPECT_GE(swing.largestAngle, c.angle * 0.999);
        lastEnd = swing.end;
    }
}

INSTANTIATE_TEST_SUITE_P(Swings, MeasuredSwing,
                         ::testing::Values(MeasuredCase{5, 100, 1.0}, MeasuredCase{5, 200, 1.0},
                                           MeasuredCase{45, 100, 1.0400},
                                           MeasuredCase{45, 150, 1.0400}),
                         [](const auto &info) {
                             return std::to_string(int(info.param.angle)) + "deg" +
                                    std::to_string(int(info.param.length)) + "cm";
                         });

TEST(MeasuredSwing, TheElliptic45DegreeRatioIs1Point0400) {
    const double theta45 = 45 * radiansPerDegree;
    EXPECT_NEAR(2 * ellipticK(std::sin(theta45 / 2)) / pi, 1.0400, 5e-5);
}

// With friction every swing is smaller than the one before; nothing is measured before the
// first whole swing, and a reset clears the measurement.
TEST(MeasuredSwing, FrictionNarrowsEverySwingAndResetClearsThem) {
    PendulumModel model;
    model.start(setupOf(30, 100, 0.2f));
    for (int i = 0; i < 10; ++i)
        model.tick(); // 1 s: the first crossing only
    EXPECT_TRUE(model.swings().empty());
    while (model.tick() == PendulumModel::TickResult::Moved) {
    }
    ASSERT_GE(model.swings().size(), 5u);
    for (std::size_t i = 1; i < model.swings().size(); ++i)
        EXPECT_LT(model.swings()[i].largestAngle, model.swings()[i - 1].largestAngle);
    EXPECT_LT(model.swings().front().largestAngle, 30.0);
    model.reset();
    EXPECT_TRUE(model.swings().empty());
    model.start(setupOf(30, 100, 0));
    EXPECT_TRUE(model.swings().empty());
}

TEST(PendulumText, TimeCaptionHasTwoDecimals) {
    EXPECT_EQ(timeCaption(0), QStringLiteral("0.00 Seconds"));
    EXPECT_EQ(timeCaption(0.1f), QStringLiteral("0.10 Seconds"));
    EXPECT_EQ(timeCaption(12.3f), QStringLiteral("12.30 Seconds"));
    EXPECT_EQ(timeCaption(19.9999809f), QStringLiteral("20.00 Seconds"));
}

} // namespace
