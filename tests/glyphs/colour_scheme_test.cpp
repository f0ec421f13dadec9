// SPDX-License-Identifier: GPL-3.0-or-later
// The colours that carry meaning, seen as a reader with red-green colour blindness sees them:
// every pair a child must tell apart is simulated for protanopia and deuteranopia (Machado,
// Oliveira and Fernandes 2009, severity 1, applied to linear RGB) and must stay apart in the
// colour-blind-safe and high-contrast schemes (CIE L*a*b* difference). The standard scheme is
// the designed one.
#include "glyphs/colour_scheme.h"
#include "glyphs/palette.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, Table 1, severity 1.0.
constexpr Matrix protanopia = {{{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix deuteranopia = {{{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix normalVision = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

double toLinear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

struct Lab {
    double l, a, b;
};

// The colour as seen with the vision's matrix, in CIE L*a*b* (D65).
Lab seen(QRgb rgb, const Matrix &vision) {
    const std::array<double, 3> lin = {toLinear(qRed(rgb)), toLinear(qGreen(rgb)),
                                       toLinear(qBlue(rgb))};
    std::array<double, 3> s{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            s[i] += vision[i][j] * lin[j];
        s[i] = std::clamp(s[i], 0.0, 1.0);
    }
    const double x = 0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2];
    const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double z = 0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2];
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double difference(QRgb a, QRgb b, const Matrix &vision) {
    const Lab p = seen(a, vision), q = seen(b, vision);
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// A difference a child sees at a glance on a small shape: well above the 2.3 of a just
// noticeable difference, about that of yellow and orange.
constexpr double apart = 20;

TEST(ColourScheme, SimulationTurnsRedAndGreenAlikeButKeepsBlueAndYellow) {
    // The simulation itself: pure red and green come close, yellow and blue stay far apart.
    const QRgb red = qRgb(200, 0, 0), green = qRgb(0, 140, 0);
    EXPECT_GT(difference(red, green, normalVision), 80);
    EXPECT_LT(difference(red, green, deuteranopia), 20);
    EXPECT_LT(difference(red, green, protanopia), 35);
    EXPECT_GT(difference(qRgb(240, 228, 66), qRgb(0, 114, 178), deuteranopia), 60);
    EXPECT_GT(difference(qRgb(240, 228, 66), qRgb(0, 114, 178), protanopia), 60);
}

struct Vision {
    const char *name;
    const Matrix *matrix;
};
constexpr Vision visions[] = {
    {"normal", &normalVision}, {"protanopia", &protanopia}, {"deuteranopia", &deuteranopia}};

class SafeScheme : public testing::TestWithParam<ColourScheme> {};

TEST_P(SafeScheme, EveryPairThatCarriesMeaningStaysApart) {
    for (const Vision &v : visions)
        for (const MeaningPair &pair : meaningPairs()) {
            const QRgb a = meaningColour(pair.a, GetParam());
            const QRgb b = meaningColour(pair.b, GetParam());
            EXPECT_GE(difference(a, b, *v.matrix), apart)
                << v.name << ": meanings " << static_cast<int>(pair.a) << " and "
                << static_cast<int>(pair.b);
        }
}

INSTANTIATE_TEST_SUITE_P(Schemes, SafeScheme,
                         testing::Values(ColourScheme::ColourBlindSafe, ColourScheme::HighContrast),
                         [](const auto &info) {
                             return std::string(info.param == ColourScheme::HighContrast
                                                    ? "HighContrast"
                                                    : "ColourBlindSafe");
                         });

TEST(ColourScheme, TheStandardSchemeIsTheDesignedOne) {
    EXPECT_EQ(meaningColour(Meaning::CurrentPath, ColourScheme::Standard),
              palette::color(palette::LightRed));
    EXPECT_EQ(meaningColour(Meaning::Wire, ColourScheme::Standard),
              palette::color(palette::Yellow));
    EXPECT_EQ(meaningColour(Meaning::EffortArrow, ColourScheme::Standard),
              palette::color(palette::LightCyan));
    EXPECT_EQ(meaningColour(Meaning::LoadBox, ColourScheme::Standard),
              palette::color(palette::LightMagenta));
    const std::array<int, 6> cans = {11, 14, 13, 10, 9, 12};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(meaningColour(static_cast<Meaning>(static_cast<int>(Meaning::Can1) + i),
                                ColourScheme::Standard),
                  palette::color(cans[static_cast<std::size_t>(i)]));
    EXPECT_EQ(colourScheme(), ColourScheme::Standard);
    setColourScheme(ColourScheme::ColourBlindSafe);
    EXPECT_EQ(canColour(1), meaningColour(Meaning::Can2, ColourScheme::ColourBlindSafe));
    setColourScheme(ColourScheme::Standard);
}

} // namespace
