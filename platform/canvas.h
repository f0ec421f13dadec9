// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing interface that scenes and tutors draw through: points, segments, boxes, circles,
// polygons and text, all in the user units of the surface's scale, each call taking its own
// colour (palette indexes are turned into colours by the caller, see glyphs/palette.h). Surface
// draws them on the screen; tests hand in a canvas that records what was drawn.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRgb>
#include <QString>

class Canvas {
public:
    virtual ~Canvas() = default;

    // Fills everything with the colour.
    virtual void clear(QRgb color) = 0;
    // Pen width in design pixels (at least 1) for everything drawn after it.
    virtual void setPenWidth(int width) = 0;

    // One dot as large as the pen.
    virtual void point(QPointF at, QRgb color) = 0;
    // A straight segment.
    virtual void segment(QPointF from, QPointF to, QRgb color) = 0;
    // A rectangle's outline, or the rectangle filled, covering both corners.
    virtual void box(QPointF corner, QPointF opposite, QRgb color) = 0;
    virtual void fillBox(QPointF corner, QPointF opposite, QRgb color) = 0;
    // A circle whose radius is measured along x: its outline, or filled inside its outline.
    virtual void circle(QPointF centre, double radius, QRgb color) = 0;
    virtual void fillCircle(QPointF centre, double radius, QRgb outline, QRgb fill) = 0;
    // A closed polygon, outlined and filled.
    virtual void polygon(const QPolygonF &points, QRgb outline, QRgb fill) = 0;
    // Text in the surface's font with its top-left corner at the point.
    virtual void text(QPointF topLeft, const QString &text, QRgb color) = 0;
    // Size of a text in user units.
    virtual double textWidth(const QString &text) const = 0;
    virtual double textHeight() const = 0;
};
