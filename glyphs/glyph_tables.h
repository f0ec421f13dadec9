// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph tables: the seven digit sets with their start offsets and how each prepares its
// cell, and the other glyph strings of the program.
#pragma once

#include <array>
#include <string>
#include <string_view>

class Surface;

// A: addition (large), B: subtraction (large), C: small (multiplication, division),
// D: multiplication (medium), E: division on the character grid, F: division (medium), G: levers.
enum class DigitSet { A, B, C, D, E, F, G };

struct DigitGlyph {
    int dx; // start point, relative to the digit's position
    int dy;
    std::string_view glyph;
};

const std::array<DigitGlyph, 10> &digitGlyphs(DigitSet set);

// How a set prepares its cell before drawing.
struct CellPreparation {
    bool clears; // a black filled box is drawn first, from (x + x1, y + y1) to (x + x2, y + y2)
    int x1, y1, x2, y2;  //
    int penWidth;        // pen width while drawing, 0 = unchanged (set back to 1 afterwards)
    int fixedColor;      // palette colour of the glyph, or -1 for the caller's colour
    int startPointColor; // palette colour the start point is plotted in, -1 = the glyph's colour
};

const CellPreparation &cellPreparation(DigitSet set);

// Draws digit 0 to 9 of the set at (x, y), preparing the cell as the set does. digitColor is the
// window's digit colour (sets A, B, D, F), ignored by sets with a fixed colour (E, G); for set C
// a negative value keeps the surface's current pen colour. Set E also takes 10 to 19: the digit
// with a narrow leading 1 in front of it. Other values draw nothing.
void drawDigit(Surface &surface, DigitSet set, double x, double y, int digit, int digitColor = -1);

// Position of set E's cell for a character-grid column and row (both from 1; the row may be
// fractional): x = (column - 1) * 8 + 2, y = row * 8 to the nearest whole unit.
struct GridPosition {
    double x;
    double y;
};
GridPosition digitGridPosition(int column, double row);

// "c<color>r<w>d<h>l<w>u<h>": a w x h rectangle clockwise from its top-left corner, in a colour.
std::string boxGlyph(int color, int width, int height);

namespace glyphs {
// Division: the diagonal stroke.
inline constexpr std::string_view divisionStroke = "E7";
// Levers: arrowheads (tip at the start point) and arrows with a 6-unit shaft.
inline constexpr std::string_view arrowheadRight = "h3f3g3";
inline constexpr std::string_view arrowheadLeft = "e3g3f3";
inline constexpr std::string_view arrowLeft = "r6l6e3g3f3";
inline constexpr std::string_view arrowRight = "l6r6h3f3g3";
// Circuits: a place's frame, and the lamp filaments in two mirror-image forms, whole or with
// the loop burnt out (drawn in black).
inline constexpr std::string_view circuitPlace = "r49d41l49u41";
inline constexpr std::array<std::string_view, 2> filament = {"u10huhuh2u3e2f3d2glhue4",
                                                             "u10eueue2u3h2g3d2freuh4"};
inline constexpr std::array<std::string_view, 2> burntFilament = {"u10huhuh2c0u3e2f3d2glhue4",
                                                                  "u10eueue2c0u3h2g3d2freuh4"};
} // namespace glyphs
