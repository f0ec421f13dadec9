// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the 16 colours of the program's palette (glyphs/palette.h), without Qt: code
// that chooses colours by number without drawing (a tutor's walk) names them with these.
#pragma once

namespace palette {

enum Index : int {
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    LightGrey = 7,
    Grey = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15,
};

} // namespace palette
