// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs/glyph_tables.h"

#include "glyphs/glyph_string.h"
#include "glyphs/palette.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using Set = std::array<DigitGlyph, 10>;

// Each entry is the start offset from the cell's corner, then the strokes. The 0 starts at (0,3),
// goes e3 to (3,0), r9 to (12,0), f3 to (15,3), d13 to (15,16), and closes back at (0,3), filling
// the 15 by 19 box that this set clears.
constexpr Set setA = {{{0, 3, "e3r9f3d13g3l9h3u13"},
                       {5, 3, "e3d19r3l6"},
                       {0, 3, "e3r9f3dg15r15"},
                       {0, 3, "e3r9f3d3g3l7r7f3d4g3l9h3"},
                       {16, 12, "l15e12d19"},
                       {15, 0, "l15d9r12f3d4g3l9h3"},
                       {12, 0, "g12d4f3r9e3u4h3l9"},
                       {0, 0, "r15d4g15"},
                       {0, 3, "e3r9f3d3g3l9g3d4f3r9e3u4h3l9h3u3"},
                       {2, 19, "e13u3h3l9g3d3f3r9"}}};

// Offsets are inset from the corner: the 0 spans x 3 to 20 and y 3 to 36.
constexpr Set setB = {{{3, 7, "e4r9f4d25g4l9h4u25"},
                       {9, 5, "e2d33r3l6"},
                       {3, 7, "e4r9f4d4g17d8r17"},
                       {3, 7, "e4r9f4d8g4l9r9f4d9g4l9h4"},
                       {17, 36, "u33d16l13u16d16r17"},
                       {20, 3, "l17d16r13f4d9g4l9h4"},
                       {20, 3, "g17d12f4r9e4u9h4l10"},
                       {3, 3, "r17d33"},
                       {3, 7, "e4r9f4d8g4l9g4d9f4r9e4u9h4l9h4u8"},
                       {3, 36, "e17u12h4l9g4d9f4r10"}}};

// The pen never lifts, so inner bars are retraced: in the 3, l2 draws the middle bar from (4,3) to
// (2,3) and r2 goes back over it before the lower curve.
constexpr Set setC = {{{2, 0, "r2fd4gl2hu4e"},
                       {3, 0, "rd6lr2"},
                       {1, 1, "er2fd2l3gd2r4"},
                       {1, 1, "er2fdgl2r2fdgl2h"},
                       {4, 6, "u6g3r4"},
                       {5, 0, "L4D3R3FDGL2H"},
                       {5, 1, "hl2gd4fr2euhl3"},
                       {1, 0, "r4d2g4"},
                       {2, 0, "r2fdgl2gdfr2euhl2hue"},
                       {1, 5, "fr2eu4hl2gdfr3"}}};

constexpr Set setD = {{{2, 0, "r4f2d8g2l4h2u8e2"},
                       {3, 1, "ed12lr2"},
                       {0, 2, "e2r4f2d2g2l4g2d4r8"},
                       {0, 2, "e2r4f2d2g2l4r4f2d2g2l4h2"},
                       {8, 7, "l8e7d12"},
                       {8, 0, "l8d6r6f2d2g2l6"},
                       {8, 2, "h2l4g2d8f2r4e2u2h2l4g2"},
                       {0, 0, "R8D4g8"},
                       {2, 0, "r4f2d2g2l4g2d2f2r4e2u2h2l4h2u2e2"},
                       {0, 10, "f2r4e2u8h2l4g2d2f2r4e2"}}};

// These digits stay within x 0 to 3 and y 0 to 6, which leaves room for the leading one that
// drawDigit adds at x - 2.
constexpr Set setE = {{{0, 1, "erfd4glhu4"},
                       {2, 0, "d6"},
                       {0, 1, "erfdglgd2r3"},
                       {0, 1, "erfdglrfdglh"},
                       {3, 6, "u6g3r3"},
                       {3, 0, "l3d3r2fdglh"},
                       {3, 0, "g3d2freuhl2"},
                       {0, 0, "R3D3g3"},
                       {0, 1, "erfdglgdfreuhlhu"},
                       {0, 6, "e3u2hlgdfr2"}}};

constexpr Set setF = {{{0, 1, "er3fd8gl3hu8"},
                       {2, 0, "rd10lr2"},
                       {0, 1, "er3fd3gl3gd4r5"},
                       {0, 1, "er3fd3gl2r2fd3gl3h"},
                       {5, 10, "u10g5r5"},
                       {5, 0, "l5d4fr3fd3gl3h"},
                       {5, 0, "g5d4fr3eu3hl4"},
                       {0, 0, "r5d5g5"},
                       {0, 1, "er3fd3gl3gd3fr3eu3hl3hu3"},
                       {0, 10, "e5u4hl3gd3fr3"}}};

// The 4 goes down the left side, across and up to (3,0), then d6 runs back down over that upstroke
// to finish the stem.
constexpr Set setG = {{{0, 1, "erfd4glhu4"},
                       {0, 1, "ed6lr2"},
                       {0, 1, "erfdglgd2r3"},
                       {0, 1, "erfdglrfdglh"},
                       {0, 0, "d3r3u3d6"},
                       {3, 0, "l3d3r2fdglh"},
                       {3, 1, "hlgd4freuhl2"},
                       {0, 0, "r3d3g3"},
                       {0, 1, "erfdgfdglhuerlhu"},
                       {0, 5, "freu4hlgdfr2"}}};

// clears, x1, y1, x2, y2, pen width, fixed colour, start point colour
constexpr std::array<CellPreparation, 7> preparations = {{
    {true, 0, 0, 15, 19, 2, -1, -1},   // A
    {false, 0, 0, 0, 0, 3, -1, -1},    // B
    {true, 0, 0, 7, 7, 0, -1, 15},     // C
    {true, -1, -1, 10, 12, 2, -1, -1}, // D
    {false, 0, 0, 0, 0, 0, 15, -1},    // E
    {true, 0, 0, 7, 11, 2, -1, -1},    // F
    {false, 0, 0, 0, 0, 0, 13, 13},    // G
}};

} // namespace

// A value outside the enumerators falls through to set A.
const std::array<DigitGlyph, 10> &digitGlyphs(DigitSet set) {
    switch (set) {
    case DigitSet::A:
        return setA;
    case DigitSet::B:
        return setB;
    case DigitSet::C:
        return setC;
    case DigitSet::D:
        return setD;
    case DigitSet::E:
        return setE;
    case DigitSet::F:
        return setF;
    case DigitSet::G:
        return setG;
    }
    return setA;
}

const CellPreparation &cellPreparation(DigitSet set) {
    // The table is indexed by the enum's value, so its rows must stay in enumerator order and a
    // new set needs a row here as well as a case in digitGlyphs.
    return preparations[static_cast<std::size_t>(set)];
}

// Prepares the cell, plots the start point, then runs the strokes from there. Only set E takes 10
// to 19: 13 becomes a 3 at x with a one at x - 2. Other digits outside 0 to 9 return before
// anything is cleared or any pen setting changes.
void drawDigit(Surface &surface, DigitSet set, double x, double y, int digit, int digitColor) {
    const bool leadingOne = set == DigitSet::E && digit >= 10 && digit <= 19;
    if (leadingOne) digit -= 10;
    if (digit < 0 || digit > 9) return;
    const CellPreparation &prep = cellPreparation(set);
    const DigitGlyph &g = digitGlyphs(set)[static_cast<std::size_t>(digit)];

    // Must come before the strokes, or it would erase them. Sets that do not clear draw over
    // whatever the cell already holds.
    if (prep.clears)
        surface.fillBox(x + prep.x1, y + prep.y1, x + prep.x2, y + prep.y2,
                        palette::color(palette::Black));
    if (prep.penWidth > 0) surface.setDrawWidth(prep.penWidth);
    // A set's fixed colour overrides the caller's; with neither given (both negative), the
    // surface's present pen colour is used.
    if (prep.fixedColor >= 0)
        setColor(surface, prep.fixedColor);
    else if (digitColor >= 0)
        setColor(surface, digitColor);

    // drawGlyphString begins at the surface's current point, so the start must be plotted before
    // each string. A start point colour applies to this dot alone, while the strokes keep the pen
    // colour.
    const auto plotStart = [&](double sx, double sy) {
        if (prep.startPointColor >= 0)
            surface.pset(sx, sy, palette::color(prep.startPointColor));
        else
            surface.pset(sx, sy);
    };
    plotStart(x + g.dx, y + g.dy);
    drawGlyphString(surface, g.glyph);
    if (leadingOne) {
        plotStart(x - 2, y);
        drawGlyphString(surface, "D6");
    }
    // Width goes back to 1, not to what it was before the call; sets with pen width 0 leave it
    // untouched throughout.
    if (prep.penWidth > 0) surface.setDrawWidth(1);
}

// Columns count from 1 and are 8 units wide with a 2 unit inset, so column 3 gives x = 18. A
// fractional row is rounded to a whole y after scaling: row 1.3 gives 10.4, then 10.
GridPosition digitGridPosition(int column, double row) {
    return {(column - 1) * 8.0 + 2.0, std::nearbyint(row * 8.0)};
}

// Builds a closed outline that ends where it began: colour 15, width 8 and height 10 give
// "c15r8d10l8u10". Sizes must not be negative, since the walker takes a minus sign as an unknown
// letter: "r-5" would move right by 1.
std::string boxGlyph(int color, int width, int height) {
    // Five 32-bit numbers of at most 11 characters, five letters and the terminator need 61 bytes.
    char text[64];
    const int n =
        std::snprintf(text, sizeof text, "c%dr%dd%dl%du%d", color, width, height, width, height);
    return std::string(text, static_cast<std::size_t>(std::clamp(n, 0, int(sizeof text) - 1)));
}
