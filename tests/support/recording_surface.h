// SPDX-License-Identifier: GPL-3.0-or-later
// A surface that draws as the program's own does and also keeps what reached it: every call of
// the drawing interface in a RecordingCanvas (with the pen width of the moment), and the texts
// printed to cells with where and in which colour. Tests draw on it where the program draws on
// a Surface with its pen state (tutors, glyph strings, digits).
#pragma once

#include "platform/surface.h"
#include "tests/support/recording_canvas.h"

#include <QPointF>
#include <QRgb>
#include <QString>
#include <vector>

class RecordingSurface final : public Surface {
public:
    using Surface::box;
    using Surface::circle;
    using Surface::fillBox;
    using Surface::Surface;

    struct CellText {
        QString text;
        QPointF at; // the first cell's top-left corner
        QRgb color = 0;
    };

    // What was drawn, and printed to cells, since the last forget().
    RecordingCanvas log;
    std::vector<CellText> cellTexts;
    void forget() {
        log.ops.clear();
        cellTexts.clear();
    }

    void clear(QRgb color) override {
        noted().clear(color);
        Surface::clear(color);
    }
    void point(QPointF at, QRgb color) override {
        noted().point(at, color);
        Surface::point(at, color);
    }
    void segment(QPointF from, QPointF to, QRgb color) override {
        noted().segment(from, to, color);
        Surface::segment(from, to, color);
    }
    void box(QPointF corner, QPointF opposite, QRgb color) override {
        noted().box(corner, opposite, color);
        Surface::box(corner, opposite, color);
    }
    void fillBox(QPointF corner, QPointF opposite, QRgb color) override {
        noted().fillBox(corner, opposite, color);
        Surface::fillBox(corner, opposite, color);
    }
    void circle(QPointF centre, double radius, QRgb color) override {
        noted().circle(centre, radius, color);
        Surface::circle(centre, radius, color);
    }
    void fillCircle(QPointF centre, double radius, QRgb outline, QRgb fill) override {
        noted().fillCircle(centre, radius, outline, fill);
        Surface::fillCircle(centre, radius, outline, fill);
    }
    void polygon(const QPolygonF &points, QRgb outline, QRgb fill) override {
        noted().polygon(points, outline, fill);
        Surface::polygon(points, outline, fill);
    }
    void text(QPointF topLeft, const QString &text, QRgb color) override {
        noted().text(topLeft, text, color);
        Surface::text(topLeft, text, color);
    }
    void printInCells(const QString &text, double cellWidth) override {
        cellTexts.push_back({text, {currentX(), currentY()}, foreColor()});
        Surface::printInCells(text, cellWidth);
    }

private:
    RecordingCanvas &noted() {
        log.setPenWidth(drawWidth());
        return log;
    }
};
