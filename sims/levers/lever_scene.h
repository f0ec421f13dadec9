// SPDX-License-Identifier: GPL-3.0-or-later
// The lever scene on the 320 x 200 canvas: hatched ground, the fulcrum, the lever, the load box
// and the effort arrow (pushing down for a first-class lever, pulling up otherwise), all drawn
// as filled polygons turned about the pivot (with the canvas' 5/6 squeeze in y), and the
// dimension lines with their arrowheads and small digits. Nothing is cleared to erase: a shape
// is erased by drawing it once more, at the points it was last drawn at, in the background
// colour.
#pragma once

#include "sims/levers/lever_lessons.h"
#include "sims/levers/lever_model.h"

#include <QPolygonF>
#include <QRgb>
#include <array>

class Canvas;

class LeverScene {
public:
    // The colour of the experiment's lower area: red 255, green 255, blue 100.
    static constexpr QRgb workAreaColor = 0xffffff64;

    explicit LeverScene(Canvas &canvas) : canvas_(canvas) {}

    // The background everything is erased with.
    void setBackground(QRgb color) { background_ = color | 0xff000000; }
    // Work With Levers: the lower area is filled in its own colour.
    void setWorkArea(bool on) { workArea_ = on; }

    // Clears the canvas and draws the ground, the fulcrum, the lever, the load and the arrow.
    void drawScene(const LeverModel &model);
    void drawFulcrum(const LeverModel &model);
    void drawLever(const LeverModel &model);
    void drawLoad(const LeverModel &model);
    void drawEffortArrow(const LeverModel &model);
    void eraseLever();
    void eraseLoad();
    void eraseEffortArrow();
    // The lever has turned: lever, load and arrow erased where they were and drawn anew.
    void redrawTurned(const LeverModel &model);

    // The distances: effort, load (with a load) and fulcrum position, as cut to tenths.
    void drawDimensions(const LeverModel &model, const LeverModel::Tenths &tenths);
    // Takes the distances away again, mending what they crossed.
    void removeDimensions(const LeverModel &model);

    // A filled box in the background colour.
    void erase(double x1, double y1, double x2, double y2);

    // The lessons: the lever of a demonstration drawn afresh (no work area, the strip under the
    // ground cleared down to a red line), what a screen writes and draws over it, and the wiping
    // of the text area before the next screen.
    void drawLessonLever(const LeverModel &model);
    void drawLessonSteps(const LessonScreen &screen);
    void wipeLessonText();

    // One of the small digits of the distances (glyph set G) with its cell's top-left corner.
    void drawSmallDigit(double top, double left, int digit);

    // Where a dimension line puts its arrowheads and label. The arrowheads point at the ticks
    // from inside when the ticks leave room for the label and 8 more, else from outside.
    struct DimensionLayout {
        bool inside = true;
        double labelRight = 0; // x of the label's last digit
        double gapLeft = 0;    // the gap erased for the label (inside only)
        double gapRight = 0;
    };
    static DimensionLayout dimensionLayout(double tickA, double tickB, int labelWidth);
    // The label width: 14, or 18 for a distance of 10.0 (four characters).
    static int labelWidth(int tenths) { return tenths == 100 ? 18 : 14; }

    // The y of the effort and the load dimension lines (swapped for a third-class lever).
    static int effortLineY(const LeverModel &model);
    static int loadLineY(const LeverModel &model);

    // Where a shape point of the lever at (x, y) is drawn when the lever is turned.
    static QPointF rotatePoint(const LeverModel &model, double x, double y);

    // The polygons as last drawn (tests).
    const QPolygonF &drawnLever() const { return lever_; }
    const QPolygonF &drawnLoad() const { return load_; }
    const QPolygonF &drawnArrow() const { return arrow_; }

private:
    void drawDimension(double tickA, double tickB, double y, int tenths);
    void drawLabel(double lastDigitX, double lineY, int tenths);
    void hatch(double x1, double y1, double x2, double y2, QRgb color);
    QPolygonF turned(const LeverModel &model, const QPolygonF &shape) const;
    QPolygonF arrowShape(const LeverModel &model) const;
    void traceArrow(const QPolygonF &arrow, QRgb color);
    void traceLoad(const QPolygonF &load, QRgb color);

    Canvas &canvas_;
    QRgb background_ = 0xff000000;
    bool workArea_ = false;
    // The points each shape was last drawn at.
    QPolygonF lever_;
    QPolygonF load_;
    QPolygonF arrow_;
};
