// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs/colour_scheme.h"

#include "glyphs/palette.h"

#include <array>

namespace {

ColourScheme current = ColourScheme::Standard;

constexpr int meaningCount = static_cast<int>(Meaning::WrongKey) + 1;

// The designed colours.
constexpr std::array<QRgb, meaningCount> standard = {
    palette::color(palette::Black),      palette::color(palette::Yellow),
    palette::color(palette::LightRed),   palette::color(palette::Black),
    palette::color(palette::LightCyan),  palette::color(palette::LightMagenta),
    palette::color(palette::LightRed),   palette::color(palette::LightGreen),
    palette::color(palette::Black),      palette::color(palette::LightCyan),
    palette::color(palette::Yellow),     palette::color(palette::LightMagenta),
    palette::color(palette::LightGreen), palette::color(palette::LightBlue),
    palette::color(palette::LightRed),   palette::color(palette::Black),
    palette::color(palette::LightCyan),  palette::color(palette::LightRed),
};

// Okabe and Ito's colours for colour-blind readers (orange, sky blue, bluish green, yellow,
// blue, vermillion, reddish purple), chosen so that every pair differs in lightness or along
// the blue-yellow axis, which red-green colour blindness keeps.
constexpr QRgb orange = qRgb(230, 159, 0), skyBlue = qRgb(86, 180, 233),
               bluishGreen = qRgb(0, 158, 115), okYellow = qRgb(240, 228, 66),
               okBlue = qRgb(0, 114, 178), vermillion = qRgb(213, 94, 0),
               reddishPurple = qRgb(204, 121, 167), okWhite = qRgb(255, 255, 255),
               okBlack = qRgb(0, 0, 0);
constexpr std::array<QRgb, meaningCount> colourBlindSafe = {
    okBlack,     okYellow,
    skyBlue, // circuit: board, wire, current
    okBlack,     skyBlue,
    orange,      reddishPurple,
    okBlue, // levers
    okBlack,     skyBlue,
    okYellow,    vermillion,
    bluishGreen, okBlue,
    okWhite, // wheel's cans
    okBlack,     palette::color(palette::LightCyan),
    orange, // a worked problem: digits, wrong keys
};

// Bright colours on black, each at least 4.5 times as light as the black around it.
constexpr std::array<QRgb, meaningCount> highContrast = {
    okBlack,           okWhite,
    qRgb(255, 255, 0), // circuit: board, wire, current
    okBlack,           qRgb(0, 255, 255),
    qRgb(255, 255, 0), okWhite,
    qRgb(0, 128, 255), // levers
    okBlack,           okWhite,
    qRgb(255, 255, 0), qRgb(64, 128, 255),
    vermillion,        qRgb(128, 128, 128),
    skyBlue, // wheel's cans
    okBlack,           palette::color(palette::LightCyan),
    qRgb(255, 255, 0), // a worked problem: ground, digits, wrong keys
};

constexpr std::array<MeaningPair, 29> pairs = {{
    {Meaning::Wire, Meaning::CurrentPath},
    {Meaning::Wire, Meaning::CircuitBackground},
    {Meaning::CurrentPath, Meaning::CircuitBackground},
    {Meaning::EffortArrow, Meaning::LoadBox},
    {Meaning::Fulcrum, Meaning::Ground},
    {Meaning::EffortArrow, Meaning::LeverBackground},
    {Meaning::LoadBox, Meaning::LeverBackground},
    {Meaning::Fulcrum, Meaning::LeverBackground},
    {Meaning::Ground, Meaning::LeverBackground},
    {Meaning::Can1, Meaning::Can2},
    {Meaning::Can1, Meaning::Can3},
    {Meaning::Can1, Meaning::Can4},
    {Meaning::Can1, Meaning::Can5},
    {Meaning::Can1, Meaning::Can6},
    {Meaning::Can2, Meaning::Can3},
    {Meaning::Can2, Meaning::Can4},
    {Meaning::Can2, Meaning::Can5},
    {Meaning::Can2, Meaning::Can6},
    {Meaning::Can3, Meaning::Can4},
    {Meaning::Can3, Meaning::Can5},
    {Meaning::Can3, Meaning::Can6},
    {Meaning::Can4, Meaning::Can5},
    {Meaning::Can4, Meaning::Can6},
    {Meaning::Can5, Meaning::Can6},
    {Meaning::Can1, Meaning::WheelBackground},
    {Meaning::Can5, Meaning::WheelBackground},
    {Meaning::WorkedDigit, Meaning::WorkBackground},
    {Meaning::WrongKey, Meaning::WorkBackground},
    {Meaning::WrongKey, Meaning::WorkedDigit},
}};

} // namespace

ColourScheme colourScheme() {
    return current;
}

void setColourScheme(ColourScheme scheme) {
    current = scheme;
}

QRgb meaningColour(Meaning meaning, ColourScheme scheme) {
    const auto i = static_cast<std::size_t>(meaning);
    switch (scheme) {
    case ColourScheme::ColourBlindSafe:
        return colourBlindSafe[i];
    case ColourScheme::HighContrast:
        return highContrast[i];
    case ColourScheme::Standard:
        break;
    }
    return standard[i];
}

QRgb canColour(int can) {
    return meaningColour(static_cast<Meaning>(static_cast<int>(Meaning::Can1) + (can % 6)));
}

std::span<const MeaningPair> meaningPairs() {
    return pairs;
}
