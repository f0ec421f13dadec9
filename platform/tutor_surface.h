// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas of text cells that the tutors and the levers draw on: 40 x 25 cells of "A" in the
// windows' fixed-pitch font, scaled so that the canvas runs from (0, 0) to (319, 199) in canvas
// units, and the rectangles of controls placed on it in those units.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <memory>

class Surface;

namespace tutorCanvas {
inline constexpr double width = 320;
inline constexpr double height = 200;
// A text cell is 8 x 8 canvas units.
inline constexpr double cellUnits = 8;
} // namespace tutorCanvas

// The surface on a black ground, with its scale and font set.
std::unique_ptr<Surface> makeTutorSurface(double zoom);
// Its size in design pixels, and what makeTutorSurface() sets on it: the scale and the font.
QSize tutorSurfaceSize();
void prepareTutorSurface(Surface &surface);
// The windows' font (Liberation Mono for Courier New) at zoom 1; its pixel size is in design
// pixels.
QFont tutorFont();
// Size of one text cell in design pixels (the width and height of "A" in the tutor font).
QSizeF tutorCellSize();

// A rectangle in canvas units, in the pixels of a canvas of this pixel size (every edge rounded
// once, so that neighbours meet).
QRect unitRect(QSize canvasPixels, double x, double y, double w, double h);
