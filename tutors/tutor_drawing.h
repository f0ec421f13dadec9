// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing calls of the tutors' frame (TutorLogic), without any widget: filled boxes, texts
// at a canvas point, glyph strings, digits of a glyph set, lines and outlines on the 320 x 200
// canvas, in palette colours. Every tutor draws through them; a walk that draws its work as it
// goes (the long division's) is handed them, or noDrawing() when it is only walked.
#pragma once

#include "glyphs/glyph_tables.h"

#include <QString>
#include <string_view>

class TutorDrawing {
public:
    // A box filled from (x1, y1) to (x2, y2), both covered.
    virtual void fillBox(double x1, double y1, double x2, double y2, int color) = 0;
    // Text with its top-left corner at (x, y), one character to a text cell.
    virtual void printAtPoint(double x, double y, int color, const QString &text) = 0;
    // The pen colour of the glyph strings.
    virtual void setColor(int index) = 0;
    // A glyph string from its start point, plotted in the pen colour.
    virtual void drawGlyphAt(double x, double y, std::string_view glyph) = 0;
    // Digit 0 to 9 (set E: 0 to 19) of a glyph set with its cell's top-left corner at (x, y);
    // color is ignored by the sets of a fixed colour, and -1 keeps the pen colour.
    virtual void drawDigitOf(DigitSet set, double x, double y, int digit, int color) = 0;
    // A line of this width from (x1, y1) to (x2, y2).
    virtual void drawLine(double x1, double y1, double x2, double y2, int width, int color) = 0;
    // A thin rectangle outline from (x1, y1) to (x2, y2).
    virtual void drawOutline(double x1, double y1, double x2, double y2, int color) = 0;

protected:
    ~TutorDrawing() = default;
};

// Draws nothing.
TutorDrawing &noDrawing();
