// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/levers/lever_scene.h"

#include "glyphs/colour_scheme.h"
#include "glyphs/glyph_string.h"
#include "glyphs/glyph_tables.h"
#include "glyphs/palette.h"
#include "platform/canvas.h"
#include "platform/numbers.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace {

// Draws the lever model on the canvas and takes it off again by painting over what was drawn.
// Shapes are laid out level, turned by rotatePoint() and kept as last drawn, so that an erase hits
// the same points even after the model has moved on. drawScene() builds the whole picture,
// redrawTurned() replaces just the moving shapes, and the dimension lines are added and removed
// separately around a level lever. The line methods count on a pen width of 1 and put it back
// after using 2.
const QRgb lightGrey = palette::color(palette::LightGrey);
const QRgb lightGreen = palette::color(palette::LightGreen);
const QRgb lightCyan = palette::color(palette::LightCyan);
const QRgb lightRed = palette::color(palette::LightRed);
const QRgb lightMagenta = palette::color(palette::LightMagenta);
const QRgb yellow = palette::color(palette::Yellow);
const QRgb white = palette::color(palette::White);

// The integer nearest to v, halves to the even neighbour.
double nearest(double v) {
    return std::nearbyint(v);
}

constexpr double pivotY = LeverModel::pivotY;
// Text cells are 8 canvas units square.
constexpr double cell = 8;

// The shapes before turning, in canvas units; e and l are the effort's and the load's x.
QPolygonF leverShape() {
    // Corners 1, 2, 4, 3: top left, bottom left, bottom right, top right.
    return QPolygonF({{40, 59}, {40, 63}, {279, 63}, {279, 59}});
}

// The box ends at y = 58, one unit above the lever's top edge at 59, so the two meet without
// overlapping before they are turned.
QPolygonF loadShape(double l) {
    // Corners 5, 6, 8, 7.
    return QPolygonF({{l - 16, 32}, {l + 15, 32}, {l + 15, 58}, {l - 16, 58}});
}

// The tip is at y = 35 and the shaft starts at 58, just above the lever; pushingArrow() uses the
// same span with the tip at the bottom.
QPolygonF pullingArrow(double e) {
    return QPolygonF(
        {{e - 2, 58}, {e - 2, 42}, {e - 6, 42}, {e, 35}, {e + 6, 42}, {e + 2, 42}, {e + 2, 58}});
}

QPolygonF pushingArrow(double e) {
    return QPolygonF(
        {{e + 2, 35}, {e + 2, 51}, {e + 6, 51}, {e, 58}, {e - 6, 51}, {e - 2, 51}, {e - 2, 35}});
}

} // namespace

// Canvas y grows downwards, so a positive angle lowers points left of the fulcrum. With the
// fulcrum at x = 160 and an angle of 0.1, the corner (40, 59) lands on (40, 70). The squeeze
// applies to a level lever too: there the same corner is drawn at (40, 60).
QPointF LeverScene::rotatePoint(const LeverModel &model, double x, double y) {
    const double angle = model.drawnAngle();
    const double f = model.fulcrumX();
    const double c = std::cos(angle), s = std::sin(angle);
    return {nearest(f + c * (x - f) + s * (y - pivotY)),
            nearest(pivotY + (-s * (x - f) + c * (y - pivotY)) * 5.0 / 6.0)};
}

QPolygonF LeverScene::turned(const LeverModel &model, const QPolygonF &shape) const {
    QPolygonF points;
    points.reserve(shape.size());
    for (const QPointF &p : shape)
        points << rotatePoint(model, p.x(), p.y());
    return points;
}

QPolygonF LeverScene::arrowShape(const LeverModel &model) const {
    // Rounded before the outline is built, so the arrow keeps its symmetry about a whole x.
    const double e = nearest(model.effortX());
    return model.leverClass() == LeverClass::First ? pushingArrow(e) : pullingArrow(e);
}

void LeverScene::drawFulcrum(const LeverModel &model) {
    // The triangle is not passed through turned(): its apex is the pivot itself, and it stands
    // still while the lever moves.
    const double f = model.fulcrumX();
    canvas_.polygon(QPolygonF({{f, pivotY}, {f - 8, 80}, {f + 8, 80}}),
                    meaningColour(Meaning::Fulcrum), meaningColour(Meaning::Fulcrum));
}

void LeverScene::drawLever(const LeverModel &model) {
    // Stored before painting, since eraseLever() has nothing but these points to go by.
    lever_ = turned(model, leverShape());
    canvas_.polygon(lever_, yellow, lightGrey);
}

void LeverScene::traceLoad(const QPolygonF &load, QRgb color) {
    // The remainder closes the outline: with four corners, the last line runs from corner 3 back
    // to corner 0. An empty polygon never enters the loop.
    for (int i = 0; i < load.size(); ++i)
        canvas_.segment(load[i], load[(i + 1) % load.size()], color);
}

void LeverScene::drawLoad(const LeverModel &model) {
    // Without a weight there is no load box.
    if (model.setup().weight <= 0.0f) {
        // Forgetting the old box makes later calls to eraseLoad() and traceLoad() do nothing, so
        // no box comes back in a redraw.
        load_.clear();
        return;
    }
    load_ = turned(model, loadShape(nearest(model.loadX())));
    traceLoad(load_, meaningColour(Meaning::LoadBox));
    canvas_.polygon(load_, white, meaningColour(Meaning::LoadBox));
}

void LeverScene::traceArrow(const QPolygonF &arrow, QRgb color) {
    if (arrow.isEmpty()) return;
    canvas_.setPenWidth(2);
    for (int i = 0; i < arrow.size(); ++i)
        canvas_.segment(arrow[i], arrow[(i + 1) % arrow.size()], color);
    canvas_.setPenWidth(1);
}

void LeverScene::drawEffortArrow(const LeverModel &model) {
    arrow_ = turned(model, arrowShape(model));
    traceArrow(arrow_, meaningColour(Meaning::EffortArrow));
}

void LeverScene::eraseLever() {
    if (!lever_.isEmpty()) canvas_.polygon(lever_, background_, background_);
}

void LeverScene::eraseLoad() {
    if (load_.isEmpty()) return;
    // The traced outline too: its lines need not fall on the polygon's own edge pixels.
    traceLoad(load_, background_);
    canvas_.polygon(load_, background_, background_);
}

void LeverScene::eraseEffortArrow() {
    traceArrow(arrow_, background_);
}

void LeverScene::redrawTurned(const LeverModel &model) {
    // All three old shapes go before a new one is drawn. The old and new positions overlap after a
    // small turn, so erasing one later would cut holes in what had just been painted.
    eraseLever();
    eraseLoad();
    eraseEffortArrow();
    drawLever(model);
    drawLoad(model);
    drawEffortArrow(model);
}

void LeverScene::hatch(double x1, double y1, double x2, double y2, QRgb color) {
    // Diagonal cross-hatching: lines down to the right and down to the left from every 8 units
    // along the top edge, with a slope of one half (about 45 degrees on the canvas' tall units),
    // clipped to the box.
    constexpr double slope = 0.5;
    constexpr double spacing = 8;
    // The horizontal distance a line needs to cross the box: for the ground, 23 / 0.5 = 46.
    const double run = (y2 - y1) / slope;
    // Starting one run left of the box and ending one run right of it covers the corners, where
    // lines enter through a side instead of the top. For the ground, the line from x0 = -37 is
    // clipped to x = 1 to 9 and drawn from y = 100 to 104.
    for (double x0 = x1 - run; x0 <= x2 + run; x0 += spacing) {
        // Down to the right: y = y1 + slope (x - x0) for x0 <= x <= x0 + run.
        double from = std::max(x0, x1), to = std::min(x0 + run, x2);
        if (from < to)
            canvas_.segment({from, y1 + slope * (from - x0)}, {to, y1 + slope * (to - x0)}, color);
        // Down to the left: y = y1 + slope (x0 - x) for x0 - run <= x <= x0.
        from = std::max(x0 - run, x1), to = std::min(x0, x2);
        if (from < to)
            canvas_.segment({from, y1 + slope * (x0 - from)}, {to, y1 + slope * (x0 - to)}, color);
    }
}

void LeverScene::drawScene(const LeverModel &model) {
    canvas_.setPenWidth(2);
    canvas_.fillBox({0, 0}, {319, 199}, background_);
    canvas_.box({0, 0}, {319, 199}, lightRed);
    canvas_.segment({0, 105}, {319, 105}, lightRed);
    canvas_.setPenWidth(1);
    canvas_.box({1, 81}, {318, 104}, meaningColour(Meaning::Ground));
    hatch(1, 81, 318, 104, meaningColour(Meaning::Ground));
    // Painted after the frame and the dividing line, so it covers their lower part.
    if (workArea_) canvas_.fillBox({0, 105}, {319, 199}, workAreaColor);
    drawFulcrum(model);
    drawLever(model);
    drawLoad(model);
    drawEffortArrow(model);
}

void LeverScene::erase(double x1, double y1, double x2, double y2) {
    canvas_.fillBox({x1, y1}, {x2, y2}, background_);
}

int LeverScene::effortLineY(const LeverModel &model) {
    // The farther distance takes the upper line. The nearer one's tick starts at 25 - 7 = 18,
    // below the upper line at 10, so it does not cross it.
    return model.leverClass() == LeverClass::Third ? 25 : 10;
}

int LeverScene::loadLineY(const LeverModel &model) {
    return model.leverClass() == LeverClass::Third ? 10 : 25;
}

LeverScene::DimensionLayout LeverScene::dimensionLayout(double tickA, double tickB,
                                                        int labelWidth) {
    const double left = std::min(tickA, tickB), right = std::max(tickA, tickB);
    DimensionLayout layout;
    // Ticks at 64 and 160 leave 96, more than 14 + 8, so the label goes between them: m = 106, the
    // gap runs from 105 to 120 and the last digit stands at 115.
    layout.inside = right - left >= labelWidth + 8;
    if (layout.inside) {
        const double m = nearest((tickA + tickB) / 2 - labelWidth / 2.0 + 1);
        layout.gapLeft = m - 1;
        layout.gapRight = m + labelWidth;
        layout.labelRight = m - 5 + labelWidth;
    } else {
        // Too narrow, as with ticks at 160 and 172: the label moves out to the left, its last
        // digit at 148, leaving room for the outer arrow.
        layout.labelRight = left - 12;
    }
    return layout;
}

void LeverScene::drawSmallDigit(double top, double left, int digit) {
    // Any other value draws nothing and never reaches the table index.
    if (digit < 0 || digit > 9) return;
    const DigitGlyph &g = digitGlyphs(DigitSet::G)[static_cast<std::size_t>(digit)];
    const QPointF start(left + g.dx, top + g.dy);
    canvas_.point(start, lightMagenta);
    drawGlyph(canvas_, start, lightMagenta, g.glyph);
}

void LeverScene::drawLabel(double lastDigitX, double lineY, int tenths) {
    const double top = lineY - 3;
    // The label is built from right to left: 40 puts a 0 at lastDigitX, the point 2 units before
    // it and a 4 at 7 units before it.
    drawSmallDigit(top, lastDigitX, tenths % 10);
    canvas_.point({lastDigitX - 2, lineY + 3}, lightMagenta);
    // A decimal comma: the point with a tail down to the left.
    if (decimalSeparator() == QLatin1Char(','))
        canvas_.point({lastDigitX - 3, lineY + 4}, lightMagenta);
    drawSmallDigit(top, lastDigitX - 7, tenths / 10 % 10);
    // The longest distance on the lever is 10.0, so a leading digit can only be 1.
    if (tenths >= 100) drawSmallDigit(top, lastDigitX - 11, 1);
}

void LeverScene::drawDimension(double tickA, double tickB, double y, int tenths) {
    const DimensionLayout layout = dimensionLayout(tickA, tickB, labelWidth(tenths));
    const double left = std::min(tickA, tickB), right = std::max(tickA, tickB);
    if (layout.inside) {
        canvas_.segment({left, y}, {right, y}, white);
        drawGlyph(canvas_, {right - 1, y}, white, glyphs::arrowheadRight);
        drawGlyph(canvas_, {left + 1, y}, white, glyphs::arrowheadLeft);
        // The line is drawn whole and then opened for the label, so this has to come after the
        // line and before drawLabel().
        erase(layout.gapLeft, y - 3, layout.gapRight, y + 3);
    } else {
        drawGlyph(canvas_, {right + 1, y}, white, glyphs::arrowLeft);
        drawGlyph(canvas_, {left - 1, y}, white, glyphs::arrowRight);
    }
    drawLabel(layout.labelRight, y, tenths);
}

void LeverScene::drawDimensions(const LeverModel &model, const LeverModel::Tenths &tenths) {
    const double f = model.fulcrumX(), e = model.effortX(), l = model.loadX();
    const int effortY = effortLineY(model), loadY = loadLineY(model);
    // Without a weight the load has neither tick nor distance, matching drawLoad(), which then
    // draws no box.
    const bool loaded = model.setup().weight > 0.0f;
    canvas_.segment({f, 3}, {f, 56}, white);
    if (loaded) canvas_.segment({l, loadY - 7.0}, {l, 33}, white);
    canvas_.segment({e, effortY - 7.0}, {e, 36}, white);
    canvas_.segment({40, 66}, {40, 78}, white);
    canvas_.segment({f, 66}, {f, 78}, white);
    drawDimension(f, e, effortY, tenths.effort);
    if (loaded) drawDimension(f, l, loadY, tenths.load);
    drawDimension(LeverModel::leftEndX, f, 72, tenths.fulcrum);
}

// The ticks are found again from the model, so it must still hold the positions and weight that
// drawDimensions() saw.
void LeverScene::removeDimensions(const LeverModel &model) {
    const double f = model.fulcrumX(), e = model.effortX(), l = model.loadX();
    const bool loaded = model.setup().weight > 0.0f;
    // Keeps one unit inside the canvas edge so that the red frame stays.
    erase(1, 1, 318, 32);
    canvas_.segment({f, 3}, {f, 56}, background_);
    if (loaded) canvas_.segment({l, loadLineY(model) - 7.0}, {l, 33}, background_);
    canvas_.segment({e, effortLineY(model) - 7.0}, {e, 36}, background_);
    // The ticks may have run across the load box and the arrow, so their outlines are traced again
    // at the points last drawn.
    if (loaded) traceLoad(load_, meaningColour(Meaning::LoadBox));
    traceArrow(arrow_, meaningColour(Meaning::EffortArrow));
    // This strip cuts through the fulcrum, which spans y = 64 to 80, hence the redraw after it.
    erase(1, 66, 318, 78);
    drawFulcrum(model);
}

void LeverScene::drawLessonLever(const LeverModel &model) {
    drawScene(model);
    canvas_.setPenWidth(2);
    canvas_.fillBox({1, 98}, {318, 105}, background_);
    // drawScene() drew the dividing line at 105 with a pen of 2, so the edge is gone over with the
    // same width.
    canvas_.box({1, 98}, {318, 105}, background_);
    canvas_.segment({0, 98}, {319, 98}, lightRed);
    canvas_.setPenWidth(1);
}

void LeverScene::drawLessonSteps(const LessonScreen &screen) {
    for (const LessonStep &step : screen.steps) {
        const QRgb color = palette::color(step.color);
        switch (step.kind) {
        case LessonStep::Kind::Erase:
            // For an erase step x2 and y2 are a width and a height, so x = 10 with x2 = 5 clears
            // 10 to 14. A line step uses them as its end point.
            erase(step.x, step.y, step.x + step.x2 - 1, step.y + step.y2 - 1);
            break;
        case LessonStep::Kind::Text:
            // Text positions are cells counted from 1: column 3, row 14 starts at (16, 104), less
            // the raise.
            canvas_.text({cell * (step.x - 1), cell * (step.y - 1) - step.raise},
                         QString::fromStdString(step.text), color);
            break;
        case LessonStep::Kind::Line:
            canvas_.segment(QPointF(step.x, step.y), QPointF(step.x2, step.y2), color);
            break;
        case LessonStep::Kind::ArrowheadRight:
            drawGlyph(canvas_, QPointF(step.x, step.y), color, glyphs::arrowheadRight);
            break;
        case LessonStep::Kind::ArrowheadLeft:
            drawGlyph(canvas_, QPointF(step.x, step.y), color, glyphs::arrowheadLeft);
            break;
        }
    }
}

void LeverScene::wipeLessonText() {
    erase(0, lessonTextTop, 319, lessonTextBottom);
}
