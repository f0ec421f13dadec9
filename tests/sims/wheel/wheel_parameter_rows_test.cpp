// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the wheel's parameters dialog: captions and limits in both units, reading typed
// text, clamping, storing in metric at once, switching units, and the number patterns.
#include "sims/wheel/wheel_parameter_rows.h"

#include "platform/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using Rows = WheelParameterRows;

// The arrays are indexed by row number, so they fix the order of the rows as well as their
// wording. Empty braces load the default parameters. Rows 0, 6, 7 and 8 have no unit to convert
// and read the same in the metric test.
TEST(WheelParameterRowsTest, CaptionsAndLimitsInUsUnits) {
    const Rows rows({}, Rows::us);
    const char *captions[] = {"N Cans",      "L Stick (in)", "M Stick (oz)",
                              "D Can (in)",  "H Can (in)",   "M Can (oz)",
                              "T Empty (s)", "T Fill (s)",   "Friction"};
    // With a decimal point a limit below 1 drops its leading zero, as in .5; with a decimal comma
    // it is kept, which the DecimalComma test checks.
    const char *limits[] = {"(2-6)",  "(4-120)",   "(1-80)",    "(.5-40)", "(.5-40)",
                            "(1-80)", "(.1-1000)", "(.1-1000)", "(0-1)"};
    for (int i = 0; i < Rows::rowCount; ++i) {
        EXPECT_EQ(rows.caption(i), QLatin1String(captions[i])) << "row " << i;
        EXPECT_EQ(rows.limitsText(i), QLatin1String(limits[i])) << "row " << i;
    }
}

TEST(WheelParameterRowsTest, CaptionsAndLimitsInMetricUnits) {
    const Rows rows({}, Rows::metric);
    const char *captions[] = {"N Cans",      "L Stick (cm)", "M Stick (g)",
                              "D Can (cm)",  "H Can (cm)",   "M Can (g)",
                              "T Empty (s)", "T Fill (s)",   "Friction"};
    // These are round numbers of their own, not the US limits converted: 4 to 120 in would be
    // 10.16 to 304.8 cm. A value allowed in one unit can therefore be out of range in the other,
    // and the clamping tests below build on that.
    const char *limits[] = {"(2-6)",     "(10-300)",  "(30-2300)", "(1-100)", "(1-100)",
                            "(30-2300)", "(.1-1000)", "(.1-1000)", "(0-1)"};
    for (int i = 0; i < Rows::rowCount; ++i) {
        EXPECT_EQ(rows.caption(i), QLatin1String(captions[i])) << "row " << i;
        EXPECT_EQ(rows.limitsText(i), QLatin1String(limits[i])) << "row " << i;
    }
}

TEST(WheelParameterRowsTest, TheDefaultsAsTheBoxesShowThem) {
    const Rows metric({}, Rows::metric);
    const char *metricTexts[] = {"6",     "100.0", "200.0", "10.0", "15.0",
                                 "100.0", "40.0",  "5.0",   "0.020"};
    const Rows us({}, Rows::us);
    // The metric defaults converted and rounded to one decimal: 100 cm / 2.54 = 39.37 shows as
    // 39.4, and 200 g * 0.03528 = 7.056 shows as 7.1.
    const char *usTexts[] = {"6", "39.4", "7.1", "3.9", "5.9", "3.5", "40.0", "5.0", "0.020"};
    for (int i = 0; i < Rows::rowCount; ++i) {
        EXPECT_EQ(metric.valueText(i), QLatin1String(metricTexts[i])) << "row " << i;
        EXPECT_EQ(us.valueText(i), QLatin1String(usTexts[i])) << "row " << i;
    }
    // Rounding belongs to the text alone. Loading the defaults in either unit must hand them back
    // unchanged, as they lie within both sets of limits.
    EXPECT_EQ(metric.stored(), WheelParameters{});
    EXPECT_EQ(us.stored(), WheelParameters{});
}

struct EntryCase {
    int units;
    int row;
    const char *text;
    // In the units of the case, whereas stored below is metric: 120 in is shown as 120 and stored
    // as 304.8.
    float shown; // the row's value afterwards
    const char *boxText;
    float stored; // what the settings hold
};

// Picks a field by row number, so this order has to follow the dialog's rows. The number of cans
// is cast so that one float array can hold them all. A row outside 0 to 8 would read past the
// array.
float storedField(const WheelParameters &p, int row) {
    const float fields[] = {static_cast<float>(p.cans),
                            p.stickLength,
                            p.stickMass,
                            p.canDiameter,
                            p.canHeight,
                            p.canMass,
                            p.emptyTime,
                            p.fillTime,
                            p.friction};
    return fields[row];
}

class WheelEntryTest : public ::testing::TestWithParam<EntryCase> {};

// Each case starts from fresh defaults and checks three results of one entry: the value in the
// chosen units, the text put back in the box and the metric value stored. They can differ, as
// 12.25 s is kept as 12.25 but shown as 12.3.
TEST_P(WheelEntryTest, AnEntryIsReadClampedShownAndStoredInMetric) {
    const EntryCase c = GetParam();
    Rows rows({}, c.units);
    rows.enterText(c.row, QString::fromLatin1(c.text));
    EXPECT_FLOAT_EQ(rows.value(c.row), c.shown);
    EXPECT_EQ(rows.valueText(c.row), QLatin1String(c.boxText));
    EXPECT_FLOAT_EQ(storedField(rows.stored(), c.row), c.stored);
}

// An empty box or a lone point reads as 0 and is then raised to the row's lower limit, 10 cm for
// the stick. Clamping uses the limits of the units shown, so 500 in becomes 120 in and is stored
// as 304.8 cm, although metric entry stops at 300. A second point ends the number: 12.5.3 gives
// 12.5.
INSTANTIATE_TEST_SUITE_P(
    Entries, WheelEntryTest,
    ::testing::Values(EntryCase{Rows::metric, 0, "7", 6, "6", 6},
                      EntryCase{Rows::metric, 0, "1", 2, "2", 2},
                      EntryCase{Rows::us, 0, "3.5", 4, "4", 4}, // halves go to the even count
                      EntryCase{Rows::us, 0, "2.5", 2, "2", 2},
                      EntryCase{Rows::metric, 8, "1.5", 1, "1.000", 1},
                      EntryCase{Rows::metric, 8, ".05", 0.05f, "0.050", 0.05f},
                      EntryCase{Rows::metric, 1, "12.5.3", 12.5f, "12.5", 12.5f},
                      EntryCase{Rows::metric, 1, "", 10, "10.0", 10},
                      EntryCase{Rows::metric, 1, ".", 10, "10.0", 10},
                      EntryCase{Rows::us, 1, "120", 120, "120.0", 304.8f},
                      EntryCase{Rows::us, 1, "500", 120, "120.0", 304.8f},
                      EntryCase{Rows::us, 3, "", 0.5f, "0.5", 1.27f},
                      EntryCase{Rows::us, 2, "80", 80, "80.0", 80 / 0.03528f},
                      EntryCase{Rows::metric, 6, "0", 0.1f, "0.1", 0.1f},
                      EntryCase{Rows::metric, 7, "99999999999999999999", 1000, "1000.0", 1000},
                      EntryCase{Rows::us, 6, "12.25", 12.25f, "12.3", 12.25f}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

struct UntouchedCase {
    int units;
    int row;
    WheelParameters stored;
};

class WheelUntouchedBoxTest : public ::testing::TestWithParam<UntouchedCase> {};

// Passing through a box without changing its text leaves the stored value exactly as it was,
// although the text read back would give another number.
TEST_P(WheelUntouchedBoxTest, ABoxLeftAsItShowedKeepsItsStoredValue) {
    const UntouchedCase c = GetParam();
    Rows rows(c.stored, c.units);
    const WheelParameters before = rows.stored();
    const QString shown = rows.valueText(c.row);
    // The case proves something only if the text has lost digits: 39.4 in stands for 39.370079 in.
    // Reading it back would store 100.076 cm in place of 100.
    ASSERT_NE(Rows::leadingNumber(shown), rows.value(c.row)) << "the text rounds the value";
    rows.enterText(c.row, shown);
    EXPECT_EQ(rows.stored(), before);
    EXPECT_EQ(rows.valueText(c.row), shown);
    // Once edited, the box is read as usual.
    rows.enterText(c.row, QString(shown + QLatin1Char('1')));
    // The added digit makes 39.4 into 39.41 in, about 100.10 cm, so the stored 100 cm must give
    // way. The new text stays within the limits in all four cases, so clamping cannot hide the
    // change.
    EXPECT_NE(rows.stored(), before);
}

WheelParameters withFriction(float friction) {
    WheelParameters p;
    p.friction = friction;
    return p;
}

// Three defaults that have no exact US text with one decimal, and a friction too fine for three
// decimals.
INSTANTIATE_TEST_SUITE_P(Boxes, WheelUntouchedBoxTest,
                         ::testing::Values(UntouchedCase{Rows::us, Rows::stickLengthRow, {}},
                                           UntouchedCase{Rows::us, Rows::stickMassRow, {}},
                                           UntouchedCase{Rows::us, Rows::canDiameterRow, {}},
                                           UntouchedCase{Rows::metric, Rows::frictionRow,
                                                         withFriction(0.0005f)}),
                         [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST(WheelParameterRowsTest, UsStickLengthBeyondTheMetricLimitIsClampedOnSwitching) {
    Rows rows({}, Rows::us);
    rows.enterText(Rows::stickLengthRow, u"120");
    EXPECT_FLOAT_EQ(rows.stored().stickLength, 304.8f);
    // The switch itself clamps: 304.8 cm was legal as 120 in but lies above the metric 300. The
    // stored value is cut as well, so going back to US units would not bring 120 in back.
    rows.setUnits(Rows::metric);
    EXPECT_EQ(rows.value(Rows::stickLengthRow), 300.0f);
    EXPECT_EQ(rows.valueText(Rows::stickLengthRow), QLatin1String("300.0"));
    EXPECT_EQ(rows.stored().stickLength, 300.0f);
}

TEST(WheelParameterRowsTest, MetricStickLengthShowsInInchesAndStaysAsStored) {
    Rows rows({}, Rows::metric);
    rows.enterText(Rows::stickLengthRow, u"100");
    rows.setUnits(Rows::us);
    EXPECT_EQ(rows.valueText(Rows::stickLengthRow), QLatin1String("39.4"));
    // The value keeps its full precision while the box shows 39.4. Were the rounded text taken as
    // the value, the stored 100 cm would drift on a mere change of units.
    EXPECT_NEAR(rows.value(Rows::stickLengthRow), 39.370079, 1e-5); // not rounded
    EXPECT_EQ(rows.stored().stickLength, 100.0f);
    rows.setUnits(Rows::metric);
    EXPECT_EQ(rows.stored().stickLength, 100.0f);
    EXPECT_EQ(rows.valueText(Rows::stickLengthRow), QLatin1String("100.0"));
}

// Going to US units and back leaves every stored value exactly as it was, also those whose
// conversion there and back would come out one step of single precision off.
TEST(WheelParameterRowsTest, SwitchingUnitsBackAndForthKeepsTheStoredValuesExactly) {
    // A fixed seed, so a failing trial number can be run again with the same values.
    std::mt19937 generator(7);
    // Draws whole tenths, both ends included, and divides by 10, which gives the kind of number a
    // box with one decimal can show.
    auto tenths = [&](int low, int high) {
        return static_cast<float>(
                   std::uniform_int_distribution<int>(low * 10, high * 10)(generator)) /
               10.0f;
    };
    for (int trial = 0; trial < 500; ++trial) {
        WheelParameters p;
        // The ranges lie inside the limits of both units. From 10 cm, for instance, the US minimum
        // of 4 in would raise the stick to 10.16 cm, and the stored value would rightly change.
        p.stickLength = tenths(11, 299);
        p.stickMass = tenths(30, 2200);
        p.canDiameter = tenths(2, 99);
        p.canHeight = tenths(2, 99);
        p.canMass = tenths(30, 2200);
        Rows rows(p, Rows::metric);
        // Several round trips, so that an error too small to show in one has a chance to add up.
        for (int k = 0; k < 3; ++k) {
            rows.setUnits(Rows::us);
            rows.setUnits(Rows::metric);
        }
        ASSERT_EQ(rows.stored(), p) << "trial " << trial;
    }
}

TEST(WheelParameterRowsTest, LoadingClampsOnlyTheRowsWhoseLimitsDependOnTheUnits) {
    WheelParameters p;
    p.stickLength = 10; // 3.94 in, below the US limit of 4 in
    p.canMass = 2300;   // 81.1 oz, above 80 oz
    const Rows rows(p, Rows::us);
    EXPECT_EQ(rows.value(Rows::stickLengthRow), 4.0f);
    EXPECT_FLOAT_EQ(rows.stored().stickLength, 10.16f);
    EXPECT_EQ(rows.value(Rows::canMassRow), 80.0f);
    EXPECT_NEAR(rows.stored().canMass, 2267.57, 0.01);
}

struct KeyCase {
    int code;
    Rows::KeyAction action;
};

class WheelKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WheelKeyTest, OnlyDigitsPointAndBackspaceReachTheBox) {
    EXPECT_EQ(Rows::keyAction(GetParam().code), GetParam().action);
}

// Codes 8, 9 and 13 are Backspace, Tab and Enter. The slash and the colon sit just before 0 and
// just after 9 in ASCII, so they catch a digit range that is one too wide. The comma is discarded
// here because the decimal separator is the point.
INSTANTIATE_TEST_SUITE_P(
    Keys, WheelKeyTest,
    ::testing::Values(
        KeyCase{'0', Rows::KeyAction::Accept}, KeyCase{'9', Rows::KeyAction::Accept},
        KeyCase{'.', Rows::KeyAction::Accept}, KeyCase{8, Rows::KeyAction::Accept},
        KeyCase{13, Rows::KeyAction::NextRow}, KeyCase{9, Rows::KeyAction::NextRow},
        KeyCase{'-', Rows::KeyAction::Discard}, KeyCase{',', Rows::KeyAction::Discard},
        KeyCase{'e', Rows::KeyAction::Discard}, KeyCase{' ', Rows::KeyAction::Discard},
        KeyCase{'/', Rows::KeyAction::Discard}, KeyCase{':', Rows::KeyAction::Discard},
        KeyCase{127, Rows::KeyAction::Discard}),
    [](const auto &info) { return "Code" + std::to_string(info.param.code); });

// Filtering drops single characters and does not judge the number: in -1,5e3 the sign, comma and e
// vanish and 153 remains. Two points pass, and leadingNumber later stops at the second.
TEST(WheelParameterRowsTest, PastedTextKeepsOnlyWhatCouldBeTyped) {
    EXPECT_EQ(Rows::filtered(u"-1,5e3 cm"), QLatin1String("153"));
    EXPECT_EQ(Rows::filtered(u"12.5.3"), QLatin1String("12.5.3"));
    // The Arabic-Indic three is a digit to Unicode, so a general digit test would let it through.
    EXPECT_EQ(Rows::filtered(u"\t٣4"), QLatin1String("4")); // only the digits 0 to 9
}

// Reads as far as the text makes a number and ignores the rest. Text without digits gives 0 rather
// than an error, and enterText then clamps that to the row's limits.
TEST(WheelParameterRowsTest, TheLeadingNumberOfATypedText) {
    EXPECT_DOUBLE_EQ(Rows::leadingNumber(u"12.5.3"), 12.5);
    EXPECT_DOUBLE_EQ(Rows::leadingNumber(u".25"), 0.25);
    EXPECT_DOUBLE_EQ(Rows::leadingNumber(u"7."), 7);
    EXPECT_DOUBLE_EQ(Rows::leadingNumber(u""), 0);
    EXPECT_DOUBLE_EQ(Rows::leadingNumber(u".."), 0);
    EXPECT_DOUBLE_EQ(Rows::leadingNumber(u"007"), 7);
}

TEST(WheelParameterRowsTest, EnterAndTabMoveOnAndTheLastRowGoesBackToTheFirst) {
    EXPECT_EQ(Rows::nextRow(0), 1);
    EXPECT_EQ(Rows::nextRow(7), 8);
    EXPECT_EQ(Rows::nextRow(8), 0);
}

} // namespace

namespace {

// A language that writes a decimal comma (German, French, Spanish): the boxes and limits show
// it, and it is typed, pasted and read as the point is; the point is still understood. What is
// stored is the same number.
class DecimalComma : public ::testing::Test {
protected:
    // The separator is shared by the whole program, so TearDown must put the point back. Otherwise
    // the tests that expect a point, such as EnglishTakesNoComma, would depend on the order in
    // which they run.
    void SetUp() override { setDecimalSeparator(QLatin1Char(',')); }
    void TearDown() override { setDecimalSeparator(QLatin1Char('.')); }
};

TEST_F(DecimalComma, IsTypedReadAndShown) {
    EXPECT_EQ(Rows::keyAction(','), Rows::KeyAction::Accept);
    EXPECT_EQ(Rows::keyAction('.'), Rows::KeyAction::Accept);
    EXPECT_EQ(Rows::keyAction(';'), Rows::KeyAction::Discard);
    // The same paste gives 153 with a decimal point; here the comma survives and the number
    // becomes 1,53.
    EXPECT_EQ(Rows::filtered(u"-1,5e3 cm"), QLatin1String("1,53"));
    EXPECT_DOUBLE_EQ(Rows::leadingNumber(u"12,5"), 12.5);
    EXPECT_DOUBLE_EQ(Rows::leadingNumber(u",25"), 0.25);
    EXPECT_DOUBLE_EQ(Rows::leadingNumber(u"2.5"), 2.5);

    Rows rows({}, Rows::metric);
    // Row 8 is the friction and row 1 the stick length. The comma shows in the box text alone: the
    // stored friction is the same float that .05 gives with a point.
    rows.enterText(8, u"0,05");
    EXPECT_FLOAT_EQ(rows.value(8), 0.05f);
    EXPECT_EQ(rows.valueText(8), QLatin1String("0,050"));
    EXPECT_FLOAT_EQ(rows.stored().friction, 0.05f);
    rows.enterText(1, u"12,5");
    EXPECT_EQ(rows.valueText(1), QLatin1String("12,5"));
    // A fraction's limits keep their 0 before the comma, as a child writes 0,5.
    const Rows us({}, Rows::us);
    EXPECT_EQ(us.limitsText(3), QLatin1String("(0,5-40)"));
    EXPECT_EQ(us.limitsText(6), QLatin1String("(0,1-1000)"));
}

// The two functions treat a foreign comma differently: filtered removes it and joins the digits to
// 15, while leadingNumber stops at it and returns 1. The result for a pasted text thus depends on
// filtering it first.
TEST(WheelParameterRowsTest, EnglishTakesNoComma) {
    EXPECT_EQ(Rows::filtered(u"1,5"), QLatin1String("15"));
    EXPECT_DOUBLE_EQ(Rows::leadingNumber(u"1,5"), 1);
}

} // namespace
