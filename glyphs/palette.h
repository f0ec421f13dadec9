// SPDX-License-Identifier: GPL-3.0-or-later
// The program's fixed 16-colour palette. Every colour chosen by number comes from it.
#pragma once

#include "glyphs/palette_index.h"

#include <QRgb>
#include <array>

namespace palette {

inline constexpr std::array<QRgb, 16> colors = {
    qRgb(0, 0, 0),       // 0 black
    qRgb(0, 0, 128),     // 1 blue
    qRgb(0, 128, 0),     // 2 green
    qRgb(0, 128, 128),   // 3 cyan
    qRgb(128, 0, 0),     // 4 red
    qRgb(128, 0, 128),   // 5 magenta
    qRgb(128, 128, 0),   // 6 brown
    qRgb(192, 192, 192), // 7 light grey
    qRgb(128, 128, 128), // 8 grey
    qRgb(0, 0, 255),     // 9 light blue
    qRgb(0, 255, 0),     // 10 light green
    qRgb(0, 255, 255),   // 11 light cyan
    qRgb(255, 0, 0),     // 12 light red
    qRgb(255, 0, 255),   // 13 light magenta
    qRgb(255, 255, 0),   // 14 yellow
    qRgb(255, 255, 255), // 15 white
};

// The colour of a palette index; indexes outside 0 to 15 wrap into the table.
constexpr QRgb color(int index) {
    return colors[static_cast<unsigned>(index) & 15u];
}

} // namespace palette
