// SPDX-License-Identifier: GPL-3.0-or-later
// Turtle-command strings: each letter, optionally followed by a decimal count, moves the pen of
// a drawing surface and draws a straight segment (U D L R up, down, left, right; E F G H the
// diagonals up-right, down-right, down-left, up-left), or sets the pen colour (C, a palette
// index). Letters are case-insensitive; any other letter is skipped with its digits.
#pragma once

#include <string_view>

#include <QPointF>
#include <QRgb>

class Canvas;
class Surface;

// The surface's pen colour becomes palette colour n.
void setColor(Surface &surface, int n);

// Draws the string from the surface's current point; the current point is left at the end of
// the last segment.
void drawGlyphString(Surface &surface, std::string_view glyph);

// Draws the string on a canvas from a start point in a colour (C commands change it for the rest
// of the string); returns the end of the last segment.
QPointF drawGlyph(Canvas &canvas, QPointF from, QRgb color, std::string_view glyph);
