// SPDX-License-Identifier: GPL-3.0-or-later
// The water wheel's pictures: the wheel with its cans, water and leaks; the fan of water under
// the flow panel; the strip charts scrolling, keeping their traces and clipping the speed.
#include "glyphs/palette.h"
#include "sims/wheel/wheel_scene.h"
#include "tests/support/recording_canvas.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

using Kind = RecordingCanvas::Kind;

// Looks up an expected colour by its palette index. Tests pass a named entry or a can's bare
// number, such as 13.
QRgb colour(int index) {
    return palette::color(index);
}

TEST(WheelSceneTest, EmptyCansHangBelowTheirSpokesWithoutWater) {
    const WheelModel model;
    RecordingCanvas canvas;
    WheelScene::drawWheel(canvas, model);
    // Stops the test here on an empty recording, since front() below needs at least one operation.
    ASSERT_FALSE(canvas.ops.empty());
    EXPECT_EQ(canvas.ops.front().kind, Kind::Clear);
    const auto circles = canvas.of(Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].points[0], QPointF(0, 0));
    // The window test looks for this ring at wheelRadius() * 0.05, which is 2.5 for a radius of
    // 50.
    EXPECT_DOUBLE_EQ(circles[0].radius, 2.5);
    EXPECT_EQ(circles[0].color, colour(palette::LightGreen));
    EXPECT_EQ(circles[0].penWidth, 2);
    const auto outlines = canvas.of(Kind::Box);
    ASSERT_EQ(outlines.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // A can's position is the outer end of its spoke and the middle of its top edge. With y
        // growing upwards, the box reaches 5 to each side and 15 down, to y - 15.
        const double x = model.canX(i), y = model.canY(i);
        EXPECT_TRUE(canvas.hasSegment({0, 0}, {x, y}, colour(palette::LightGrey))) << i;
        const auto &box = outlines[static_cast<unsigned>(i)];
        EXPECT_EQ(box.color, colour(palette::White));
        EXPECT_NEAR(box.points[0].x(), x - 5, 1e-4);
        EXPECT_NEAR(box.points[0].y(), y, 1e-4);
        EXPECT_NEAR(box.points[1].x(), x + 5, 1e-4);
        EXPECT_NEAR(box.points[1].y(), y - 15, 1e-4);
    }
    // Only the insides of the cans are filled, in black: no water, no leaks.
    for (const auto &fill : canvas.of(Kind::FillBox))
        EXPECT_EQ(fill.color, colour(palette::Black));
    // Six segments are the six spokes, so a single leak stream from an empty can would break the
    // count.
    EXPECT_EQ(canvas.of(Kind::Segment).size(), 6u);
}

TEST(WheelSceneTest, WaterFillsACanFromItsBottomAndLeaksInAFan) {
    WheelModel model;
    // Cans count from 0 here, so index 2 is can 3. A level of 6 leaves the 15-high can partly
    // filled.
    model.setLevel(2, 6);
    RecordingCanvas canvas;
    WheelScene::drawWheel(canvas, model);
    const QRgb water = colour(13); // can 3 is light magenta
    const double x = model.canX(2), y = model.canY(2);
    const auto fills = canvas.inColor(water);
    // The size is asserted before fills[0] is read. The water comes first in drawing order, the
    // streams after it.
    ASSERT_EQ(fills.size(), 6u); // the water and five streams
    EXPECT_EQ(fills[0].kind, Kind::FillBox);
    // The water stands on the can's bottom at y - 15 and its surface is 6 higher, at y - 9.
    EXPECT_NEAR(fills[0].points[0].y(), y - 15, 1e-4);
    EXPECT_NEAR(fills[0].points[1].y(), y - 15 + 6, 1e-4);
    // Streams leave the middle of the bottom and end 6 lower, 2.5 apart: j = 1 ends at x + 5, j =
    // 3 straight below, j = 5 at x - 5.
    for (int j = 1; j <= 5; ++j)
        EXPECT_TRUE(canvas.hasSegment({x, y - 15}, {x - (j - 3) * 2.5, y - 21}, water)) << j;
}

TEST(WheelSceneTest, TheWheelIsCopiedToTheVisiblePictureInOneTransfer) {
    WheelScene scene(1.0);
    WheelModel model;
    model.setLevel(0, 15);
    // The scale is set before the counter is attached, so a change it may cause is not counted as
    // part of the drawing.
    scene.setWheelScale(model);
    int changes = 0;
    scene.wheelPicture().setOnChanged([&] { ++changes; });
    scene.drawWheel(model);
    // One change means the visible picture goes from the old wheel to the finished new one, with
    // no half-drawn state between.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scene.wheelPicture().image(), scene.wheelBuffer().image());
    // Can 1 is full, near the top and just left of the middle.
    EXPECT_EQ(scene.wheelPicture().pixel(model.canX(0), model.canY(0) - 7.5), colour(11));
}

TEST(WheelSceneTest, FlowFansOutUnderThePanelOrIsWipedAway) {
    WheelModel model;
    // A QRectF's bottom is y plus height, so this panel spans 48 to 225 across and ends at 3 + 33
    // = 36.
    const QRectF panel(48, 3, 177, 33);
    const QSizeF strip(273, 57);
    RecordingCanvas off;
    WheelScene::drawFlow(off, strip, model, panel);
    // With the tap shut, the whole drawing is one black box, which wipes the last fan.
    ASSERT_EQ(off.ops.size(), 1u);
    EXPECT_EQ(off.ops[0].kind, Kind::FillBox);
    EXPECT_EQ(off.ops[0].color, colour(palette::Black));
    // The wiped area runs from the panel's bottom edge to 56, the last row of a strip 57 high, and
    // is as wide as the panel.
    EXPECT_EQ(off.ops[0].points[0], QPointF(48, 36));
    EXPECT_EQ(off.ops[0].points[1], QPointF(225, 56));

    model.setFlowSetting(3);
    RecordingCanvas on;
    WheelScene::drawFlow(on, strip, model, panel);
    const auto lines = on.of(Kind::Segment);
    ASSERT_EQ(lines.size(), 5u);
    // The fan starts at the panel's middle, 48 + 177 / 2 = 136.5, and its ends lie a twentieth of
    // the width apart, 177 / 20 = 8.85. Stream 1 ends at 154.2, stream 5 at 118.8.
    for (int j = 1; j <= 5; ++j)
        EXPECT_TRUE(on.hasSegment({136.5, 36}, {136.5 - (j - 3) * 8.85, 56}, colour(11))) << j;
    EXPECT_EQ(lines[0].penWidth, 2);
}

TEST(WheelSceneTest, FlowIsShownInOuncesOrGramsASecond) {
    const WheelModel model;
    // The second argument picks the unit: 0 gives ounces with one decimal, 1 gives whole grams.
    // The full flow of about 236 g is 8.3 oz.
    EXPECT_EQ(WheelScene::flowText(0, 0), QStringLiteral("0.0"));
    EXPECT_EQ(WheelScene::flowText(0, 1), QStringLiteral("0"));
    EXPECT_EQ(WheelScene::flowText(model.maxFlow(), 0), QStringLiteral("8.3"));
    EXPECT_EQ(WheelScene::flowText(model.maxFlow(), 1), QStringLiteral("236"));
    EXPECT_EQ(WheelScene::flowText(5 * model.flowStep(), 1), QStringLiteral("59"));
}

// Gives each chart test its own scene with cleared charts and a model at its starting state. Tests
// set the model, call restartTraces and then advanceCharts, and read the pixels of the newest
// column, w - 1.
class WheelChartTest : public ::testing::Test {
protected:
    WheelChartTest() { scene.clearCharts(); }
    static constexpr int w = WheelScene::chartSize.width();
    static constexpr int h = WheelScene::chartSize.height();
    // The rows of a chart's column that are not black.
    static std::vector<int> litRows(const Surface &chart, int column) {
        // Rows are gathered from top to bottom, so a column can be compared with an exact list.
        std::vector<int> rows;
        for (int y = 0; y < h; ++y)
            if (chart.pixel(column, y) != colour(palette::Black)) rows.push_back(y);
        return rows;
    }
    WheelScene scene{1.0};
    WheelModel model;
};

TEST_F(WheelChartTest, SpeedsBeyondTheChartAreDrawnAtItsEdge) {
    EXPECT_EQ(WheelScene::chartSpeed(300), 210.0f);
    EXPECT_EQ(WheelScene::chartSpeed(-1000), -210.0f);
    EXPECT_EQ(WheelScene::chartSpeed(-50), -50.0f);
    model.setState(91, 300);
    // Traces must restart from the model's present speed before the first advance, or the first
    // stroke would not lie flat along the top row.
    scene.restartTraces(model);
    scene.advanceCharts(model);
    // The trace runs along the top row into the newest column.
    const QRgb white = colour(palette::White);
    EXPECT_EQ(scene.speedChart().pixel(w - 2, 0), white);
    EXPECT_EQ(scene.speedChart().pixel(w - 1, 0), white);
    EXPECT_EQ(scene.speedChart().pixel(w - 1, 1), colour(palette::Black));
    model.setState(91, -300);
    scene.advanceCharts(model);
    // Then from the top row down to the bottom one.
    EXPECT_EQ(scene.speedChart().pixel(w - 2, 0), white);
    // The second advance moved the old column to w - 2 and drew the drop to -210 in the new one.
    EXPECT_EQ(scene.speedChart().pixel(w - 1, h - 1), white);
    EXPECT_EQ(scene.speedChart().pixel(w - 1, 0), colour(palette::Black));
}

TEST_F(WheelChartTest, ChartsScrollOnePixelAndKeepTheirTraces) {
    const QRgb mark = qRgb(1, 2, 3);
    scene.levelChart().point({100, 30}, mark);
    scene.restartTraces(model);
    scene.advanceCharts(model);
    // What a chart shows moves left by one pixel, a mark the chart never drew included.
    EXPECT_EQ(scene.levelChart().pixel(99, 30), mark);
    // Column 100 now holds what stood at 101, so the mark has moved and was not copied.
    EXPECT_EQ(scene.levelChart().pixel(100, 30), colour(palette::Black));
    for (int i = 0; i < 50; ++i)
        scene.advanceCharts(model);
    // Fifty more steps of one pixel take the mark from 99 to 49.
    EXPECT_EQ(scene.levelChart().pixel(49, 30), mark);
}

TEST_F(WheelChartTest, AStillWheelDrawsOnTheZeroLineAndEmptyCansAtTheBottom) {
    scene.restartTraces(model);
    for (int i = 0; i < 5; ++i)
        scene.advanceCharts(model);
    // At speed zero the trace lies on row 60 and covers the yellow line, so the newest column has
    // one lit row and it is white.
    EXPECT_EQ(litRows(scene.speedChart(), w - 1), std::vector<int>{60});
    EXPECT_EQ(scene.speedChart().pixel(w - 1, 60), colour(palette::White));
    EXPECT_EQ(scene.speedChart().pixel(0, 60), colour(palette::Yellow)); // the zero line
    // All the empty cans' traces share the bottom row.
    EXPECT_EQ(litRows(scene.levelChart(), w - 1), std::vector<int>{h - 1});
    // Can 1 near the top of the wheel: its height is drawn near the chart's top.
    const auto height = litRows(scene.heightChart(), w - 1);
    ASSERT_EQ(height.size(), 1u);
    EXPECT_LE(height[0], 1);
}

TEST_F(WheelChartTest, TheZeroLineIsDrawnOverTheTraces) {
    const QRgb mark = qRgb(1, 2, 3);
    // One mark lies off the zero line and one on it, to show that drawZeroLine repaints row 60 and
    // leaves row 20 alone.
    scene.speedChart().point({10, 20}, mark);
    scene.speedChart().point({10, 60}, mark);
    scene.drawZeroLine();
    EXPECT_EQ(scene.speedChart().pixel(10, 20), mark);
    EXPECT_EQ(scene.speedChart().pixel(10, 60), colour(palette::Yellow));
    // Unlike drawZeroLine, clearCharts also wipes what lies off the line.
    scene.clearCharts();
    EXPECT_EQ(scene.speedChart().pixel(10, 20), colour(palette::Black));
}

} // namespace
