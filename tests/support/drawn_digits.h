// SPDX-License-Identifier: GPL-3.0-or-later
// Reads back the digits of a digit set from what was drawn on a RecordingSurface: wherever the
// log holds the start point and the strokes of a digit as the glyph tables draw it, in order and
// with the set's pen width, that digit was drawn there.
#pragma once

#include "glyphs/glyph_tables.h"
#include "tests/support/recording_canvas.h"

#include <QPointF>
#include <QRgb>
#include <cstddef>
#include <vector>

struct DigitSeen {
    QPointF at;            // the (x, y) it was drawn at
    int digit = 0;         // 0 to 9; set E also 10 to 19
    QRgb color = 0;        // the colour of its strokes
    std::size_t index = 0; // where its start point is in the log
};

std::vector<DigitSeen> digitsIn(const RecordingCanvas &log, DigitSet set);

// The palette index of a colour, or -1 when it is none of the sixteen.
int paletteIndex(QRgb color);
