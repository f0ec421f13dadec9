// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs/palette.h"
#include "sims/circuits/circuit_scene.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

using namespace circuits;
using Kind = RecordingCanvas::Kind;

namespace {

const QRgb yellow = palette::color(palette::Yellow);
const QRgb red = palette::color(palette::LightRed);
const QRgb cyan = palette::color(palette::LightCyan);

Board boardOf(std::array<std::int16_t, 9> codes) {
    Board b{};
    for (std::size_t i = 0; i < 9; ++i)
        b[i + 1] = codes[i];
    return b;
}

} // namespace

TEST(CircuitScene, BuildingFramesEveryPlace) {
    RecordingCanvas canvas;
    CircuitScene scene(canvas);
    scene.drawBoard(boardOf({5, 5, 5, 5, 5, 5, 5, 5, 5}), true);
    for (int place = 1; place <= placeCount; ++place) {
        const Corner c = placeCorners[static_cast<std::size_t>(place)];
        EXPECT_TRUE(canvas.hasSegment(QPointF(c.x, c.y), QPointF(c.x + 49, c.y), cyan));
        EXPECT_TRUE(canvas.hasSegment(QPointF(c.x, c.y + 41), QPointF(c.x, c.y), cyan));
    }
    // The posts stop at the gap of their place; the rails run between the gaps.
    EXPECT_TRUE(canvas.hasSegment({31, 23}, {31, 51}, yellow));
    EXPECT_TRUE(canvas.hasSegment({31, 92}, {31, 112}, yellow));
    EXPECT_TRUE(canvas.hasSegment({88, 23}, {103, 23}, yellow));
    EXPECT_TRUE(canvas.hasSegment({31, 112}, {287, 112}, yellow));
    for (const auto &op : canvas.ops)
        EXPECT_EQ(op.penWidth, boardPenWidth);
}

TEST(CircuitScene, SimulatingDrawsNoFrames) {
    RecordingCanvas canvas;
    CircuitScene(canvas).drawBoard(boardOf({1, 4, 2, 5, 5, 5, 5, 5, 5}), false);
    // Only the bulb's outline is light cyan; no frame segment is.
    for (const auto &op : canvas.of(Kind::Segment))
        EXPECT_NE(op.color, cyan | 0xff000000);
    EXPECT_EQ(canvas.of(Kind::Polygon).size(), 1u);
}

TEST(CircuitScene, ALitLampGlowsAndItsPathIsRed) {
    const Board b = boardOf({1, 4, 2, 5, 5, 5, 5, 5, 5});
    const Solution s = solve(b);
    RecordingCanvas canvas;
    CircuitScene(canvas).showSolution(b, display(b, s));
    // The lamp on post 2 (corner 71, 51; drawn from 72, 52): its bulb filled with grey 222.
    const auto polygons = canvas.of(Kind::Polygon);
    ASSERT_FALSE(polygons.empty());
    EXPECT_EQ(polygons.back().fill, qRgb(222, 222, 222));
    EXPECT_EQ(polygons.back().color, cyan | 0xff000000);
    EXPECT_EQ(polygons.back().points.first(), QPointF(72 + 18, 52 + 31));
    // Its leads red down to the bottom rail, the battery's leads, the wire and the rail piece.
    EXPECT_TRUE(canvas.hasSegment({95, 95}, {95, 112}, red));
    EXPECT_TRUE(canvas.hasSegment({31, 23}, {31, 58}, red));
    EXPECT_TRUE(canvas.hasSegment({31, 23}, {95, 23}, red));
    EXPECT_TRUE(canvas.hasSegment({31, 112}, {95, 112}, red));
    EXPECT_FALSE(canvas.hasSegment({95, 112}, {159, 112}, red));
}

TEST(CircuitScene, AShortCircuitReddensOnlyTheOverloadedWires) {
    // Battery on post 1 shorted by the rail wire and a wire down post 2; a lamp on post 3 fed by
    // a wire across, which takes next to nothing.
    const Board b = boardOf({1, 4, 4, 4, 2, 5, 5, 5, 5});
    const Solution s = solve(b);
    ASSERT_TRUE(s.shortCircuit);
    RecordingCanvas canvas;
    CircuitScene(canvas).showSolution(b, display(b, s));
    EXPECT_TRUE(canvas.hasSegment({31, 23}, {95, 23}, red));   // the rail wire
    EXPECT_TRUE(canvas.hasSegment({95, 23}, {95, 112}, red));  // down post 2
    EXPECT_FALSE(canvas.hasSegment({95, 23}, {159, 23}, red)); // the lamp's wire
    for (const auto &op : canvas.of(Kind::Polygon))
        EXPECT_EQ(op.fill, qRgb(0, 0, 0) | 0xff000000); // the lamp stays dark
}

TEST(CircuitScene, ErasingAVerticalLampPutsThePostPiecesBack) {
    RecordingCanvas canvas;
    CircuitScene(canvas).erasePlace(3, code::lamp);
    const auto boxes = canvas.of(Kind::FillBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().points[0], QPointF(71, 51));
    EXPECT_EQ(boxes.front().points[1], QPointF(120, 92));
    EXPECT_TRUE(canvas.hasSegment({95, 48}, {95, 51}, yellow));
    EXPECT_TRUE(canvas.hasSegment({95, 92}, {95, 95}, yellow));
    // The detour leads go in the background colour.
    EXPECT_TRUE(canvas.hasSegment({95, 48}, {75, 48}, qRgb(0, 0, 0)));
}
