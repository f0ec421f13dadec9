// The drawing surface seen through the canvas interface, for the lever scene: every call sets
// the surface's pen or fill from its own colours, polygons are handed over in design pixels at
// the places the surface's scale gives their points.
#pragma once

#include "canvas.h"

class Surface;

class SurfaceCanvas final : public Canvas {
public:
    explicit SurfaceCanvas(Surface &surface) : surface_(surface) {}

    void clear(QRgb color) override;
    void setPenWidth(int width) override;
    void point(QPointF at, QRgb color) override;
    void segment(QPointF from, QPointF to, QRgb color) override;
    void box(QPointF corner, QPointF opposite, QRgb color) override;
    void fillBox(QPointF corner, QPointF opposite, QRgb color) override;
    void circle(QPointF centre, double radius, QRgb color) override;
    void fillCircle(QPointF centre, double radius, QRgb outline, QRgb fill) override;
    void polygon(const QPolygonF &points, QRgb outline, QRgb fill) override;
    void text(QPointF topLeft, const QString &text, QRgb color) override;
    double textWidth(const QString &text) const override;
    double textHeight() const override;

private:
    Surface &surface_;
};
