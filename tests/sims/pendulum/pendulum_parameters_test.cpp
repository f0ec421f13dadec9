// SPDX-License-Identifier: GPL-3.0-or-later
// The pendulum's parameters: conversions between the stored metric values and the units shown,
// bringing them into range when the table is built, the spin arrows with their single-precision
// steps, and the captions.
#include "sims/pendulum/pendulum_parameters.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Builds a PendulumParameters from stored metric values and checks what it shows, what it stores
// and what its step calls return. Three views of a parameter are compared: value(), the number the
// table works with; valueText(), the words on the screen; and setup(), the metric value kept. They
// differ after a refused step, which moves value() to the end of the range and leaves the other
// two alone. Each test builds the table with load() or setUnits() before reading it. Rounding and
// the arrows are each run through a table of cases.
PendulumParameters storedAs(int units, float grams, float cm, float friction, float angle) {
    return PendulumParameters(units, PendulumSetup{angle, grams, cm, friction});
}

constexpr auto Angle = PendulumParameter::Angle;
constexpr auto Mass = PendulumParameter::Mass;
constexpr auto Length = PendulumParameter::Length;
constexpr auto Friction = PendulumParameter::Friction;

TEST(PendulumUnits, MassGoesToWholeOuncesAndBackToTensOfGrams) {
    PendulumParameters params = storedAs(metricUnits, 1000, 100, 0.05f, 30);
    params.load();
    EXPECT_EQ(params.valueText(Mass), QStringLiteral("1000"));
    EXPECT_EQ(params.setup().mass, 1000.0f);

    // A change of units converts, rounds to what the new unit shows and stores the rounded figure:
    // 1000 g is 35.28 oz, shown as 35, so the stored mass itself changes.
    params.setUnits(usUnits);
    EXPECT_EQ(params.storedUnits(), usUnits);
    EXPECT_EQ(params.value(Mass), 35.0f);
    EXPECT_EQ(params.valueText(Mass), QStringLiteral("35"));
    EXPECT_NEAR(params.setup().mass, 992.06, 0.005); // 1000 x 35 / 35.28

    // The way back starts from the stored 992.06 g, not from the first 1000 g. Rounded to tens it
    // gives 990, so going there and back need not restore the mass.
    params.setUnits(metricUnits);
    EXPECT_EQ(params.value(Mass), 990.0f);
    EXPECT_EQ(params.valueText(Mass), QStringLiteral("990"));
    EXPECT_EQ(params.setup().mass, 990.0f);
}

TEST(PendulumUnits, LengthGoesToHalfInchesAndBackToWholeCentimetres) {
    PendulumParameters params = storedAs(metricUnits, 500, 100, 0.05f, 30);
    // There is no load() before this, so setUnits() has to build the table by itself from the
    // stored 100 cm.
    params.setUnits(usUnits);
    EXPECT_EQ(params.value(Length), 39.5f); // 39.37 in
    EXPECT_EQ(params.valueText(Length), QStringLiteral("39.5"));
    EXPECT_NEAR(params.setup().length, 100.33, 0.001);
    // 100.33 cm rounds to 100, so here the round trip does restore the length. The half-inch step
    // is small enough for that.
    params.setUnits(metricUnits);
    EXPECT_EQ(params.valueText(Length), QStringLiteral("100"));
    EXPECT_EQ(params.setup().length, 100.0f);
}

// One stored mass and length, always given in metric, with the figures the table must show in the
// case's own units. For example 500 g in US units is 17.64 oz and shows as 18.
struct LoadCase {
    const char *name;
    int units;
    float grams, cm;
    float mass, length; // shown
};

class BuildingTheTable : public ::testing::TestWithParam<LoadCase> {};

TEST_P(BuildingTheTable, RoundsHalvesUpAndBringsMassAndLengthIntoRange) {
    const LoadCase c = GetParam();
    PendulumParameters params = storedAs(c.units, c.grams, c.cm, 0.1f, 10);
    params.load();
    EXPECT_EQ(params.value(Mass), c.mass);
    EXPECT_EQ(params.value(Length), c.length);
    // What is stored is what is shown, in metric.
    const bool metric = c.units == metricUnits;
    // Storing the rounded figure means that 18 oz is kept as 510.2 g, not as the 500 g it came
    // from. The tolerances leave room for single precision.
    EXPECT_NEAR(params.setup().mass, metric ? c.mass : 1000 * c.mass / 35.28, 1e-3);
    EXPECT_NEAR(params.setup().length, metric ? c.length : 2.54 * c.length, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingTheTable,
    ::testing::Values(LoadCase{"MetricHalvesUp", metricUnits, 995, 100.5f, 1000, 101},
                      LoadCase{"MetricBelowHalf", metricUnits, 994.9f, 100.49f, 990, 100},
                      LoadCase{"MetricTooSmall", metricUnits, 2, 10, 10, 50},
                      LoadCase{"MetricTooLarge", metricUnits, 9000, 400, 5000, 200},
                      LoadCase{"UsOunces", usUnits, 500, 50, 18, 19.5f},   // 17.64 oz, 19.69 in
                      LoadCase{"UsHalfUp", usUnits, 14.17f, 25.4f, 1, 10}, // 0.4999 oz -> 0.5 up
                      LoadCase{"UsTooSmall", usUnits, 1, 10, 1, 10},
                      LoadCase{"UsTooLarge", usUnits, 9000, 400, 200, 80}),
    [](const auto &info) { return std::string(info.param.name); });

// The window builds the table twice as it opens; the second time changes nothing.
TEST(BuildingTheTable, AgainChangesNothing) {
    // Odd steps of 37.3 g and 7.9 cm give masses and lengths that mostly need rounding, in both
    // units, so the first load() has something to change.
    for (int units : {usUnits, metricUnits})
        for (float grams = 10; grams <= 5000; grams += 37.3f)
            for (float cm = 50; cm <= 200; cm += 7.9f) {
                PendulumParameters params = storedAs(units, grams, cm, 0.3f, 20);
                params.load();
                // This has to be a copy. A reference into params would follow the second load(),
                // and the comparison could not fail.
                const PendulumSetup once = params.setup();
                params.load();
                ASSERT_EQ(params.setup().mass, once.mass) << units << " " << grams;
                ASSERT_EQ(params.setup().length, once.length) << units << " " << cm;
            }
}

// Unlike mass and length, these two are not brought into range by load(): 60 degrees and a
// friction of 1.5 lie beyond the ends of 45 and 1 and are kept.
TEST(BuildingTheTable, AngleAndFrictionAreShownAsStored) {
    PendulumParameters params = storedAs(usUnits, 500, 100, 1.5f, 60);
    params.load();
    EXPECT_EQ(params.valueText(Angle), QStringLiteral("60"));
    EXPECT_EQ(params.valueText(Friction), QStringLiteral("1.50"));
    // The up arrow on an angle beyond its end sets it to 45 without showing or storing it.
    EXPECT_FALSE(params.stepUp(Angle));
    EXPECT_EQ(params.value(Angle), 45.0f);
    EXPECT_EQ(params.valueText(Angle), QStringLiteral("60"));
    EXPECT_EQ(params.setup().angle, 60.0f);
    // The down arrow steps from there.
    EXPECT_TRUE(params.stepDown(Angle));
    EXPECT_EQ(params.valueText(Angle), QStringLiteral("44"));
    EXPECT_EQ(params.setup().angle, 44.0f);
}

// Repeated subtraction of 0.01 in single precision does not land on 0. Before the 20th press the
// value is still above the end, so that press is accepted and goes just past it.
TEST(SpinArrows, FrictionDownFromPointTwoLeavesATinyNegativeThenZero) {
    PendulumParameters params = storedAs(metricUnits, 500, 100, 0.20f, 30);
    params.load();
    for (int press = 1; press <= 20; ++press)
        ASSERT_TRUE(params.stepDown(Friction)) << press;
    EXPECT_LT(params.setup().friction, 0.0f);
    EXPECT_NEAR(params.setup().friction, -1.5e-8, 0.1e-8);
    // The tiny negative must not show as "-0.00", which plain formatting to two decimals would
    // give.
    EXPECT_EQ(params.valueText(Friction), QStringLiteral("0.00"));
    // The 21st press finds it at (below) the end: exactly 0, not shown again.
    EXPECT_FALSE(params.stepDown(Friction));
    EXPECT_EQ(params.value(Friction), 0.0f);
    EXPECT_EQ(params.valueText(Friction), QStringLiteral("0.00"));
    EXPECT_FALSE(params.stepDown(Friction));
    // Up again, from exactly 0.
    EXPECT_TRUE(params.stepUp(Friction));
    EXPECT_EQ(params.valueText(Friction), QStringLiteral("0.01"));
    // Exact equality shows that the refused press really reset the value. Near 0.01
    // single-precision numbers lie less than 1e-9 apart, so a step from -1.5e-8 would miss 0.01f.
    EXPECT_EQ(params.setup().friction, 0.01f);
}

TEST(SpinArrows, FrictionUpPassesOneByASingleStep) {
    for (float from : {0.0f, 0.20f}) {
        PendulumParameters params = storedAs(metricUnits, 500, 100, from, 30);
        params.load();
        float last = from;
        // The press that ends this loop is refused and overwrites value() with 1, so the highest
        // value reached has to be remembered in last.
        while (params.stepUp(Friction)) {
            ASSERT_GT(params.value(Friction), last);
            last = params.value(Friction);
            if (last < 1.0f) {
                EXPECT_NE(params.valueText(Friction), QStringLiteral("1.01"));
            }
        }
        // Steps of 0.01 reach 0.9999993, which is still below 1: one more gives 1.01.
        EXPECT_NEAR(last, 1.01, 1e-5);
        EXPECT_EQ(params.valueText(Friction), QStringLiteral("1.01"));
        EXPECT_NEAR(params.setup().friction, 1.01, 1e-5);
        EXPECT_EQ(params.value(Friction), 1.0f); // the refused press set it to its end
    }
}

// One row of the table in one system of units. The texts also fix the size of a step: US length
// opens at 39.5, goes down to 39.0, and two steps up give 40.0.
struct RowCase {
    const char *name;
    int units;
    PendulumParameter parameter;
    const char *downText; // after one step down from the start
    const char *upText;   // after two steps up
    float low, high;      // the range
};

// Each row, opened on 1000 g, 100 cm, friction 0.5 and 30 degrees.
class SpinRows : public ::testing::TestWithParam<RowCase> {
protected:
    // load() runs before each test body, so the presses start from rounded figures: in US units
    // 1000 g is already 35 oz and 100 cm is 39.5 in.
    SpinRows() : params(storedAs(GetParam().units, 1000, 100, 0.5f, 30)) { params.load(); }
    PendulumParameters params;
};

TEST_P(SpinRows, MoveOneStepAndStoreMetric) {
    const RowCase c = GetParam();
    ASSERT_TRUE(params.stepDown(c.parameter));
    EXPECT_EQ(params.valueText(c.parameter), QString::fromLatin1(c.downText));
    ASSERT_TRUE(params.stepUp(c.parameter));
    ASSERT_TRUE(params.stepUp(c.parameter));
    EXPECT_EQ(params.valueText(c.parameter), QString::fromLatin1(c.upText));
    const PendulumSetup stored = params.setup();
    const bool metric = c.units == metricUnits;
    const float shown = params.value(c.parameter);
    // Angle and friction have no conversion, so stored and shown must be equal to the last bit.
    // Mass and length are compared through the conversion, with a tolerance.
    switch (c.parameter) {
    case PendulumParameter::Angle:
        EXPECT_EQ(stored.angle, shown);
        break;
    case PendulumParameter::Mass:
        EXPECT_NEAR(stored.mass, metric ? shown : 1000 * shown / 35.28, 1e-3);
        break;
    case PendulumParameter::Length:
        EXPECT_NEAR(stored.length, metric ? shown : 2.54 * shown, 1e-4);
        break;
    case PendulumParameter::Friction:
        EXPECT_EQ(stored.friction, shown);
        break;
    }
}

TEST_P(SpinRows, StopAtTheEndsOfTheRange) {
    const RowCase c = GetParam();
    EXPECT_EQ(params.minimum(c.parameter), c.low);
    EXPECT_EQ(params.maximum(c.parameter), c.high);
    // The count only keeps a step that is never refused from looping for ever. It runs on through
    // the way down, hence the higher limit there.
    int presses = 0;
    while (params.stepUp(c.parameter))
        ASSERT_LT(++presses, 10000);
    EXPECT_GE(params.value(c.parameter), c.high);
    // The refused press that ended the loop has already moved value() to the end. The text and the
    // stored values are noted here because a further refused press must leave them alone.
    const QString top = params.valueText(c.parameter);
    const PendulumSetup atTop = params.setup();
    EXPECT_FALSE(params.stepUp(c.parameter));
    EXPECT_EQ(params.valueText(c.parameter), top);
    EXPECT_EQ(params.setup().mass, atTop.mass);
    EXPECT_EQ(params.setup().length, atTop.length);
    while (params.stepDown(c.parameter))
        ASSERT_LT(++presses, 20000);
    EXPECT_LE(params.value(c.parameter), c.low + 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SpinRows,
    ::testing::Values(RowCase{"Angle", usUnits, Angle, "29", "31", 1, 45},
                      RowCase{"MassUs", usUnits, Mass, "34", "36", 1, 200},
                      RowCase{"MassMetric", metricUnits, Mass, "990", "1010", 10, 5000},
                      RowCase{"LengthUs", usUnits, Length, "39.0", "40.0", 10, 80},
                      RowCase{"LengthMetric", metricUnits, Length, "99", "101", 50, 200},
                      RowCase{"Friction", metricUnits, Friction, "0.49", "0.51", 0, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// Only the mass and length captions name a unit that changes. The angle is checked again after the
// switch because it must stay in degrees.
TEST(PendulumCaptions, FollowTheUnits) {
    PendulumParameters params = storedAs(usUnits, 500, 100, 0.1f, 30);
    params.load();
    EXPECT_EQ(params.caption(Angle), QStringLiteral("Angle (deg)"));
    EXPECT_EQ(params.caption(Mass), QStringLiteral("Mass (oz)"));
    EXPECT_EQ(params.caption(Length), QStringLiteral("Length (in)"));
    EXPECT_EQ(params.caption(Friction), QStringLiteral("Friction"));
    params.setUnits(metricUnits);
    EXPECT_EQ(params.caption(Mass), QStringLiteral("Mass (g)"));
    EXPECT_EQ(params.caption(Length), QStringLiteral("Length (cm)"));
    EXPECT_EQ(params.caption(Angle), QStringLiteral("Angle (deg)"));
}

} // namespace
