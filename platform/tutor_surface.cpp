// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tutor_surface.h"

#include "platform/surface.h"
#include "platform/zoom.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// The window's text font: Courier New 9.75 points, 13 pixels at 96 dpi.
constexpr int tutorFontPixels = 13;
// These must agree with tutorCanvas: 40 cells of 8 units make its width of 320, and 25 make its
// height of 200.
constexpr int cellsAcross = 40;
constexpr int cellsDown = 25;
// Colour 0 of the palette.
constexpr QRgb black = qRgb(0, 0, 0);

} // namespace

QFont tutorFont() {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    // A size in pixels, not points, keeps the cell independent of the screen's dpi.
    font.setPixelSize(tutorFontPixels);
    return font;
}

QSizeF tutorCellSize() {
    const QFontMetricsF metrics(tutorFont());
    // Whole-pixel cells make the surface an exact multiple of a cell, so the casts in
    // tutorSurfaceSize() drop nothing. The minimum of 1 keeps the surface from being empty.
    return {std::max(1.0, std::round(metrics.horizontalAdvance(QLatin1Char('A')))),
            std::max(1.0, std::round(metrics.height()))};
}

QSize tutorSurfaceSize() {
    const QSizeF cell = tutorCellSize();
    return {static_cast<int>(cell.width()) * cellsAcross,
            static_cast<int>(cell.height()) * cellsDown};
}

void prepareTutorSurface(Surface &surface) {
    surface.setScale(0, 0, tutorCanvas::width, tutorCanvas::height);
    surface.setFont(tutorFont());
}

std::unique_ptr<Surface> makeTutorSurface(double zoom) {
    auto surface = std::make_unique<Surface>(tutorSurfaceSize(), zoom, black);
    prepareTutorSurface(*surface);
    return surface;
}

QRect unitRect(QSize canvasPixels, double x, double y, double w, double h) {
    // On a canvas of 640 x 750 pixels, the cell at (8, 8) becomes left 16, top 30, 16 wide and 30
    // high.
    return zoom::scaledRect(canvasPixels, {tutorCanvas::width, tutorCanvas::height}, x, y, w, h);
}
