/*
 * Hands each drawing call on to one Surface, which keeps its pen width, colours and fill style
 * from call to call. The methods that draw a shape or text therefore give the colour they need
 * every time, while the width from setPenWidth() stays in force until it is set again. The filled
 * shapes switch the fill to solid and put it back to transparent afterwards.
 */
#include "surface_canvas.h"

#include "surface.h"

#include <QPolygon>
#include <cmath>

void SurfaceCanvas::clear(QRgb color) {
    surface_.setBackColor(color);
    surface_.cls();
}

void SurfaceCanvas::setPenWidth(int width) {
    surface_.setDrawWidth(width);
}

void SurfaceCanvas::point(QPointF at, QRgb color) {
    surface_.pset(at.x(), at.y(), color);
}

void SurfaceCanvas::segment(QPointF from, QPointF to, QRgb color) {
    surface_.line(from.x(), from.y(), to.x(), to.y(), color);
}

void SurfaceCanvas::box(QPointF corner, QPointF opposite, QRgb color) {
    surface_.box(corner.x(), corner.y(), opposite.x(), opposite.y(), color);
}

void SurfaceCanvas::fillBox(QPointF corner, QPointF opposite, QRgb color) {
    surface_.fillBox(corner.x(), corner.y(), opposite.x(), opposite.y(), color);
}

void SurfaceCanvas::circle(QPointF centre, double radius, QRgb color) {
    // Set here too, so that the outline stays hollow whatever fill style the surface was left
    // with.
    surface_.setFillStyle(FillStyle::Transparent);
    surface_.circle(centre.x(), centre.y(), radius, color);
}

void SurfaceCanvas::fillCircle(QPointF centre, double radius, QRgb outline, QRgb fill) {
    surface_.setFillColor(fill);
    surface_.setFillStyle(FillStyle::Solid);
    surface_.circle(centre.x(), centre.y(), radius, outline);
    surface_.setFillStyle(FillStyle::Transparent);
}

void SurfaceCanvas::polygon(const QPolygonF &points, QRgb outline, QRgb fill) {
    // Each point to the nearest design pixel.
    const double zoom = surface_.zoom();
    QPolygon pixels;
    pixels.reserve(points.size());
    for (const QPointF &p : points) {
        // toPixels() includes the zoom, so it is divided out before rounding: at zoom 2 a pixel
        // position of 31 becomes 15.5 and rounds to 16.
        const QPointF at = surface_.toPixels(p.x(), p.y()) / zoom;
        pixels << QPoint(static_cast<int>(std::nearbyint(at.x())),
                         static_cast<int>(std::nearbyint(at.y())));
    }
    surface_.setForeColor(outline);
    surface_.setFillColor(fill);
    surface_.setFillStyle(FillStyle::Solid);
    surface_.polygon(pixels);
    surface_.setFillStyle(FillStyle::Transparent);
}

void SurfaceCanvas::text(QPointF topLeft, const QString &text, QRgb color) {
    // print() takes no place or colour of its own, so both are set first.
    surface_.setCurrent(topLeft.x(), topLeft.y());
    surface_.setForeColor(color);
    surface_.print(text);
}

double SurfaceCanvas::textWidth(const QString &text) const {
    return surface_.textWidth(text);
}

double SurfaceCanvas::textHeight() const {
    return surface_.textHeight();
}
