// SPDX-License-Identifier: GPL-3.0-or-later
// The colours that carry meaning (current flowing in a circuit, the levers' effort and load, the
// water wheel's cans) in the scheme chosen: the program's own colours, a scheme that readers
// with red-green colour blindness (deuteranopia, protanopia) tell apart, or high contrast. Every
// drawing asks for a meaning's colour here, so that one choice changes them all; the standard
// scheme gives the designed colours exactly.
#pragma once

#include <QRgb>
#include <span>

enum class ColourScheme { Standard, ColourBlindSafe, HighContrast };

// The scheme the program draws in (Standard until one is chosen).
ColourScheme colourScheme();
void setColourScheme(ColourScheme scheme);

enum class Meaning {
    CircuitBackground, // the board
    Wire,              // an element or rail without current
    CurrentPath,       // an element or rail that carries current
    LeverBackground,
    EffortArrow,
    LoadBox,
    Fulcrum,
    Ground,
    WheelBackground,
    Can1,
    Can2,
    Can3,
    Can4,
    Can5,
    Can6,
    WorkBackground, // a worked tutor problem redrawn for the grown-ups: the tutor's black
    WorkedDigit,    // its digits, right as they stand in the work
    WrongKey,       // a key the child typed wrongly there, drawn small and struck through
};

QRgb meaningColour(Meaning meaning, ColourScheme scheme);
inline QRgb meaningColour(Meaning meaning) {
    return meaningColour(meaning, colourScheme());
}
// The colour of the wheel's can i (0 to 5).
QRgb canColour(int can);

// Two meanings a child must tell apart where they are drawn.
struct MeaningPair {
    Meaning a, b;
};
std::span<const MeaningPair> meaningPairs();
