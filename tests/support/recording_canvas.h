// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that draws nothing and keeps a list of what it was asked to draw, in the units and
// colours it was given, for tests of scenes and tutors.
#pragma once

#include "platform/canvas.h"

#include <QPointF>
#include <QPolygonF>
#include <QRgb>
#include <QString>
#include <vector>

class RecordingCanvas final : public Canvas {
public:
    enum class Kind { Clear, Point, Segment, Box, FillBox, Circle, FillCircle, Polygon, Text };
    struct Op {
        Kind kind;
        QPolygonF points; // the point, both ends, both corners, the centre or the polygon
        QRgb color = 0;   // the outline or only colour
        QRgb fill = 0;    // filled circles and polygons
        double radius = 0;
        int penWidth = 1;
        QString text;
    };

    void clear(QRgb color) override { add({Kind::Clear, {}, color}); }
    void setPenWidth(int width) override { penWidth_ = width < 1 ? 1 : width; }
    void point(QPointF at, QRgb color) override { add({Kind::Point, {at}, color}); }
    void segment(QPointF from, QPointF to, QRgb color) override {
        add({Kind::Segment, {from, to}, color});
    }
    void box(QPointF corner, QPointF opposite, QRgb color) override {
        add({Kind::Box, {corner, opposite}, color});
    }
    void fillBox(QPointF corner, QPointF opposite, QRgb color) override {
        add({Kind::FillBox, {corner, opposite}, color});
    }
    void circle(QPointF centre, double radius, QRgb color) override {
        add({Kind::Circle, {centre}, color, 0, radius});
    }
    void fillCircle(QPointF centre, double radius, QRgb outline, QRgb fill) override {
        add({Kind::FillCircle, {centre}, outline, fill, radius});
    }
    void polygon(const QPolygonF &points, QRgb outline, QRgb fill) override {
        add({Kind::Polygon, points, outline, fill});
    }
    void text(QPointF topLeft, const QString &text, QRgb color) override {
        Op op{Kind::Text, {topLeft}, color};
        op.text = text;
        add(op);
    }
    // Text is measured as if every character were one user unit wide and the line 1 high.
    double textWidth(const QString &text) const override { return text.size(); }
    double textHeight() const override { return 1; }

    // The operations of one kind, or in one colour.
    std::vector<Op> of(Kind kind) const;
    std::vector<Op> inColor(QRgb color) const;
    // Whether a segment joins the two points (either way round).
    bool hasSegment(QPointF a, QPointF b, QRgb color) const;

    std::vector<Op> ops;

private:
    void add(Op op) {
        op.penWidth = penWidth_;
        op.color |= 0xff000000;
        if (op.kind == Kind::FillCircle || op.kind == Kind::Polygon) op.fill |= 0xff000000;
        ops.push_back(std::move(op));
    }
    int penWidth_ = 1;
};
