// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface every window draws on: a persistent picture (it keeps what was drawn, like
// a bitmap) with a user coordinate scale, a current point, a pen (foreground colour and width), a
// fill colour and a font. Lines, boxes, circles, polygons, points and text are given in user
// units; block transfers in design pixels. The surface is designSize design pixels large and is
// rendered at zoom screen pixels per design pixel, so what is drawn is sharp at any size.
//
// Every drawing call goes through the drawing interface (Canvas) or one of the two extras,
// printInCells() and bitBlt(): the calls that use the pen state (pset, line, print and the like)
// hand their colour and position on to it, so that a surface made to watch its drawing (in tests)
// sees all of it. Its pixels can be read back, and painted on directly (pixel(), image()).
//
// A burst of drawing calls shares one painter, which stays open until the pixels are read or
// shown (image(), pixel(), a block transfer, clearing), and printed texts keep their layout, so
// that a call costs little more than the pixels it changes.
#pragma once

#include "platform/canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QPainter;

enum class RasterOp { Copy, And, Or };

enum class FillStyle { Solid, Transparent };

class Surface : public Canvas {
public:
    explicit Surface(QSize designSize = {320, 200}, double zoom = 1.0,
                     QRgb background = 0xff000000);
    ~Surface() override;
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;

    QSize designSize() const { return designSize_; }
    double zoom() const { return zoom_; }
    QSize pixelSize() const { return image_.size(); }

    // Makes (left, top) the user point at the top-left corner and (right, bottom) the one at the
    // bottom-right corner of the surface. Without a scale the user unit is the design pixel.
    void setScale(double left, double top, double right, double bottom);

    // Pen and fill state.
    void setForeColor(QRgb color) { foreColor_ = color | 0xff000000; }
    QRgb foreColor() const { return foreColor_; }
    void setBackColor(QRgb color) { backColor_ = color | 0xff000000; }
    void setFillColor(QRgb color) { fillColor_ = color | 0xff000000; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    FillStyle fillStyle() const { return fillStyle_; }
    // Pen width in design pixels (at least 1).
    void setDrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width; }
    int drawWidth() const { return drawWidth_; }
    // The font, its pixel size given in design pixels.
    void setFont(const QFont &font);
    const QFont &font() const { return font_; }

    // The current point in user units.
    double currentX() const { return current_.x(); }
    double currentY() const { return current_.y(); }
    void setCurrent(double x, double y) { current_ = {x, y}; }

    // Fills everything with the back colour; the current point goes to the top-left corner.
    void cls();
    // Plots one point (a dot as large as the pen) and makes it the current point.
    void pset(double x, double y);
    void pset(double x, double y, QRgb color);
    // A straight segment in the pen colour; the end becomes the current point.
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, QRgb color);
    void lineTo(double x, double y);
    // Rectangle outline, or filled rectangle, covering both corners.
    void box(double x1, double y1, double x2, double y2, QRgb color);
    void fillBox(double x1, double y1, double x2, double y2, QRgb color);
    // A circle around (x, y); its radius is measured along x. Filled with the fill colour when
    // the fill style is solid.
    void circle(double x, double y, double radius, QRgb color);
    // Prints text in the pen colour with its top-left corner at the current point, then moves
    // the current point to the end of the text.
    void print(const QString &text);
    // Prints one character to a cell of that width (user units), as on a text screen, whatever
    // the font's own advance: each character as print() would at its cell's corner, blanks left
    // as they are. The current point moves on by the cells.
    virtual void printInCells(const QString &text, double cellWidth);
    // Size of a text in user units.
    double textWidth(const QString &text) const override;
    double textHeight() const override;
    // Copies a width x height block at (sx, sy) of the source to (x, y) here, combining source
    // and destination pixels as the raster operation says. Design pixels; both surfaces must
    // have the same zoom.
    void bitBlt(int x, int y, int width, int height, const Surface &source, int sx, int sy,
                RasterOp op);

    // The drawing interface: the same operations with their colours given, in user units. Each
    // leaves the current point where the call of the pen state would (the end of a segment or
    // text, a box's opposite corner, a point, a circle's centre, the top-left after clearing).
    void clear(QRgb color) override;
    void setPenWidth(int width) override { setDrawWidth(width); }
    void point(QPointF at, QRgb color) override;
    void segment(QPointF from, QPointF to, QRgb color) override;
    void box(QPointF corner, QPointF opposite, QRgb color) override;
    void fillBox(QPointF corner, QPointF opposite, QRgb color) override;
    void circle(QPointF centre, double radius, QRgb color) override;
    void fillCircle(QPointF centre, double radius, QRgb outline, QRgb fill) override;
    void polygon(const QPolygonF &points, QRgb outline, QRgb fill) override;
    void text(QPointF topLeft, const QString &text, QRgb color) override;

    // Read-back for tests and for the window that shows the surface; everything drawn so far is
    // in it.
    const QImage &image() const;
    QImage &image();
    // The colour at the centre of the design pixel that holds this user point.
    QRgb pixel(double x, double y) const;

    // Screen pixel position of a user point (its design pixel's top-left corner), and back.
    QPointF toPixels(double x, double y) const;
    QPointF toUser(QPointF pixels) const;

    // Called after every change (the window showing the surface repaints).
    void setOnChanged(std::function<void()> callback) { onChanged_ = std::move(callback); }

private:
    // A text laid out once in the surface's font: its glyphs placed from its top-left corner,
    // and its advance in screen pixels.
    struct LaidOutText {
        QList<QGlyphRun> glyphs;
        double advance = 0;
        bool plain = true; // no line breaks or tabs: drawn from the glyphs
    };

    // The painter of the current burst of calls, opened when needed.
    QPainter &painter();
    // Ends the burst: the pixels are all in the image.
    void finishPainting() const;
    // The pen of the given colour at the current width.
    const QPen &pen(QRgb color);
    const LaidOutText &laidOut(const QString &text) const;

    double userToDesignX(double x) const;
    double userToDesignY(double y) const;
    QPointF centre(double x, double y) const;
    // A circle's outline, filled inside with the fill colour when one is given.
    void drawCircle(QPointF at, double radius, QRgb outline, const QRgb *fill);
    void changed();

    QSize designSize_;
    double zoom_;
    QImage image_;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    QRgb foreColor_ = 0xffffffff;
    QRgb backColor_ = 0xff000000;
    QRgb fillColor_ = 0xff000000;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    QFont font_;
    QFont scaledFont_;
    QFontMetricsF metrics_{scaledFont_};
    mutable QHash<QString, LaidOutText> texts_;
    QPen pen_;
    QPointF current_;
    std::function<void()> onChanged_;
    // Last, so that it ends before the image goes.
    mutable std::unique_ptr<QPainter> painter_;
};
