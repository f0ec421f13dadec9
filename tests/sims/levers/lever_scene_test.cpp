// SPDX-License-Identifier: GPL-3.0-or-later
// The lever scene on a canvas that records what is drawn: the turned shapes with the 5/6
// squeeze, the arrow by class, erasing by redrawing at the last drawn points in the background,
// the dimension lines (arrowheads inside or outside, the wide "10.0" label, no load distance
// without a load) and the lesson screens' text on the cells.
#include "glyphs/glyph_tables.h"
#include "glyphs/palette.h"
#include "sims/levers/lever_lessons.h"
#include "sims/levers/lever_scene.h"
#include "tests/support/recording_canvas.h"

#include <QPolygonF>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Segments of one colour lying on the horizontal line y.
int segmentsOn(const RecordingCanvas &canvas, double y, QRgb color) {
    int n = 0;
    for (const auto &op : canvas.of(RecordingCanvas::Kind::Segment))
        if (op.color == color && op.points[0].y() == y && op.points[1].y() == y) ++n;
    return n;
}

const QRgb black = palette::color(palette::Black);
const QRgb magenta = palette::color(palette::LightMagenta);
const QRgb white = palette::color(palette::White);

struct SceneTest : ::testing::Test {
    RecordingCanvas canvas;
    LeverScene scene{canvas};
};

TEST_F(SceneTest, LevelShapesAreSqueezedFiveSixthsTowardsThePivot) {
    const LeverModel model({.fulcrum = 5.0f, .effort = -4.0f, .load = 3.0f, .weight = 20.0f});
    scene.drawLever(model);
    scene.drawLoad(model);
    // Lever: y 59 and 63 become 64 - 5 * 5/6 and 64 - 1 * 5/6, to the nearest unit.
    const QPolygonF &lever = scene.drawnLever();
    EXPECT_EQ(lever, QPolygonF({{40, 60}, {40, 63}, {279, 63}, {279, 60}}));
    // Load box at 8 on the lever (x 232): top 32 becomes 64 - 32 * 5/6 = 37.33.
    const QPolygonF &load = scene.drawnLoad();
    EXPECT_EQ(load, QPolygonF({{216, 37}, {247, 37}, {247, 59}, {216, 59}}));
    const auto polygons = canvas.of(RecordingCanvas::Kind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].color, palette::color(palette::Yellow));
    EXPECT_EQ(polygons[0].fill, palette::color(palette::LightGrey));
    EXPECT_EQ(polygons[1].color, white);
    EXPECT_EQ(polygons[1].fill, magenta);
}

TEST_F(SceneTest, TheLeverTurnsAboutThePivot) {
    LeverModel model({.fulcrum = 5.0f, .effort = -4.0f, .load = 3.0f, .weight = 20.0f});
    model.release(); // resting on the load's side: the right end down
    ASSERT_LT(model.drawnAngle(), 0.0f);
    const double a = model.drawnAngle();
    const QPointF rightEnd = LeverScene::rotatePoint(model, 279, 63);
    EXPECT_EQ(rightEnd.x(), std::nearbyint(160 + std::cos(a) * 119 + std::sin(a) * -1));
    EXPECT_EQ(rightEnd.y(), std::nearbyint(64 + (-std::sin(a) * 119 + std::cos(a) * -1) * 5 / 6));
    EXPECT_GT(rightEnd.y(), 63);
    // The pivot itself stays.
    EXPECT_EQ(LeverScene::rotatePoint(model, 160, 64), QPointF(160, 64));
}

TEST_F(SceneTest, TheArrowPushesDownForTheFirstClassAndPullsUpOtherwise) {
    const LeverModel first({.fulcrum = 5.0f, .effort = -4.0f, .load = 3.0f, .weight = 20.0f});
    scene.drawEffortArrow(first);
    // The tip (the fourth point) is at the bottom, down on the lever.
    QPolygonF arrow = scene.drawnArrow();
    ASSERT_EQ(arrow.size(), 7);
    EXPECT_EQ(arrow[3].x(), 64);
    EXPECT_GT(arrow[3].y(), arrow[0].y());
    const LeverModel second({.fulcrum = 5.0f, .effort = 4.0f, .load = 3.0f, .weight = 20.0f});
    scene.drawEffortArrow(second);
    arrow = scene.drawnArrow();
    EXPECT_EQ(arrow[3].x(), 256);
    EXPECT_LT(arrow[3].y(), arrow[0].y());
    // Drawn as an outline two wide in light cyan.
    for (const auto &op : canvas.of(RecordingCanvas::Kind::Segment)) {
        EXPECT_EQ(op.penWidth, 2);
        EXPECT_EQ(op.color, palette::color(palette::LightCyan));
    }
}

TEST_F(SceneTest, ErasingRedrawsTheLastDrawnShapesInTheBackground) {
    LeverModel model({.fulcrum = 5.0f, .effort = -4.0f, .load = 3.0f, .weight = 20.0f});
    scene.setBackground(black);
    scene.drawLever(model);
    scene.drawLoad(model);
    scene.drawEffortArrow(model);
    const QPolygonF lever = scene.drawnLever(), load = scene.drawnLoad(),
                    arrow = scene.drawnArrow();
    model.release();
    canvas.ops.clear();
    scene.redrawTurned(model);
    const auto polygons = canvas.of(RecordingCanvas::Kind::Polygon);
    ASSERT_GE(polygons.size(), 4u);
    EXPECT_EQ(polygons[0].points, lever);
    EXPECT_EQ(polygons[0].color, black);
    EXPECT_EQ(polygons[0].fill, black);
    EXPECT_EQ(polygons[1].points, load);
    EXPECT_EQ(polygons[1].fill, black);
    // The load's traced outline and the old arrow are drawn over in black before anything new
    // is drawn.
    const auto segments = canvas.of(RecordingCanvas::Kind::Segment);
    ASSERT_GE(segments.size(), static_cast<std::size_t>(load.size() + arrow.size()));
    for (int i = 0; i < load.size(); ++i) {
        EXPECT_EQ(segments[static_cast<std::size_t>(i)].points[0], load[i]);
        EXPECT_EQ(segments[static_cast<std::size_t>(i)].color, black);
    }
    for (int i = 0; i < arrow.size(); ++i) {
        const auto &op = segments[static_cast<std::size_t>(load.size() + i)];
        EXPECT_EQ(op.points[0], arrow[i]);
        EXPECT_EQ(op.color, black);
    }
    // Nothing is cleared.
    EXPECT_TRUE(canvas.of(RecordingCanvas::Kind::Clear).empty());
    EXPECT_TRUE(canvas.of(RecordingCanvas::Kind::FillBox).empty());
    EXPECT_NE(scene.drawnLever(), lever);
}

TEST(LeverDimensionLayout, ArrowheadsGoOutsideWhenTheTicksAreClose) {
    // 14 + 8 = 22 units apart is enough room.
    LeverScene::DimensionLayout wide = LeverScene::dimensionLayout(160, 182, 14);
    EXPECT_TRUE(wide.inside);
    EXPECT_EQ(wide.gapLeft, std::nearbyint(171 - 7 + 1) - 1);
    EXPECT_EQ(wide.labelRight, std::nearbyint(171 - 7 + 1) - 5 + 14);
    EXPECT_GT(wide.gapLeft, 160);
    EXPECT_LT(wide.gapRight, 182);
    const LeverScene::DimensionLayout close = LeverScene::dimensionLayout(182, 160.5, 14);
    EXPECT_FALSE(close.inside);
    EXPECT_EQ(close.labelRight, 160.5 - 12); // left of the left tick
    EXPECT_EQ(LeverScene::labelWidth(100), 18);
    EXPECT_EQ(LeverScene::labelWidth(99), 14);
}

TEST_F(SceneTest, CloseTicksGetArrowsFromOutside) {
    // Effort 0.5 from the fulcrum: 12 units, too close for its label.
    LeverModel model({.fulcrum = 5.0f, .effort = -0.5f, .load = 3.0f, .weight = 20.0f});
    scene.drawDimensions(model, model.cutToTenths());
    // On the effort line between and around the ticks (148 and 160; the label's strokes stand
    // farther left): no line between the ticks, two arrows with 6-unit shafts.
    int shafts = 0;
    for (const auto &op : canvas.of(RecordingCanvas::Kind::Segment)) {
        if (op.points[0].y() != 10 || op.points[1].y() != 10) continue;
        if (op.points[0].x() < 140 || op.points[1].x() < 140) continue;
        EXPECT_EQ(std::fabs(op.points[1].x() - op.points[0].x()), 6) << "no line between them";
        ++shafts;
    }
    EXPECT_EQ(shafts, 4); // each shaft is drawn out and back
    // The label's digits stand left of the left tick (148): "0", dot, "5" ending at 136.
    for (const auto &op : canvas.of(RecordingCanvas::Kind::Point)) {
        if (op.points[0].y() >= 7 && op.points[0].y() <= 13) {
            EXPECT_LT(op.points[0].x(), 148);
        }
    }
}

TEST_F(SceneTest, TenUnitsGetTheWideLabel) {
    // Effort at the right end with the fulcrum at the left: 10.0, drawn as 1, 0, dot, 0.
    LeverModel model({.fulcrum = 0.0f, .effort = 10.0f, .load = 5.0f, .weight = 10.0f});
    scene.setBackground(black);
    scene.drawDimensions(model, model.cutToTenths());
    // The effort line at y 10: the gap erased for an 18-wide label, centred between 40 and 280.
    const LeverScene::DimensionLayout layout = LeverScene::dimensionLayout(40, 280, 18);
    bool gap = false;
    for (const auto &op : canvas.of(RecordingCanvas::Kind::FillBox))
        gap = gap || (op.points[0] == QPointF(layout.gapLeft, 7) &&
                      op.points[1] == QPointF(layout.gapRight, 13) && op.color == black);
    EXPECT_TRUE(gap);
    // The start points of the small digits on that line: 1 at x - 11, 0 at x - 7, the dot at
    // x - 2 and 0 at x (set G's start offsets added).
    const auto &g = digitGlyphs(DigitSet::G);
    const double x = layout.labelRight, top = 7;
    std::vector<QPointF> expected = {{x + g[0].dx, top + g[0].dy},
                                     {x - 2, 13},
                                     {x - 7 + g[0].dx, top + g[0].dy},
                                     {x - 11 + g[1].dx, top + g[1].dy}};
    std::vector<QPointF> points;
    for (const auto &op : canvas.of(RecordingCanvas::Kind::Point)) {
        EXPECT_EQ(op.color, magenta);
        if (op.points[0].x() > 100 && op.points[0].x() < 220 && op.points[0].y() <= 13)
            points.push_back(op.points[0]);
    }
    EXPECT_EQ(points, expected);
    // Inside the ticks: the line and one arrowhead at each end.
    EXPECT_EQ(segmentsOn(canvas, 10, white), 1);
}

TEST_F(SceneTest, WithoutALoadThereIsNoLoadTickNorDistance) {
    LeverModel model({.fulcrum = 5.0f, .effort = -4.0f, .load = 3.0f, .weight = 0.0f});
    scene.drawDimensions(model, model.cutToTenths());
    scene.drawLoad(model);
    EXPECT_EQ(segmentsOn(canvas, 25, white), 0);
    for (const auto &op : canvas.of(RecordingCanvas::Kind::Segment))
        EXPECT_NE(op.points[0].x(), 232) << "a tick at the load";
    EXPECT_TRUE(canvas.of(RecordingCanvas::Kind::Polygon).empty());
    // With a load its line is there (class 1: effort line at 10, load line at 25).
    RecordingCanvas loaded;
    LeverScene withLoad(loaded);
    model.changeLoad(5);
    withLoad.drawDimensions(model, model.cutToTenths());
    EXPECT_EQ(segmentsOn(loaded, 25, white), 1);
}

TEST_F(SceneTest, LessonTextStandsOnItsCells) {
    scene.drawLessonSteps(lessonScreen(3));
    const auto texts = canvas.of(RecordingCanvas::Kind::Text);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].points[0], QPointF(16, 104));
    EXPECT_EQ(texts[0].text, QStringLiteral("Mechanical advantage is defined as:"));
    EXPECT_EQ(texts[1].points[0], QPointF(16, 120 - 4)); // the formula is raised by 4
    EXPECT_EQ(texts[1].color, palette::color(palette::Yellow));
    EXPECT_EQ(texts[2].color, palette::color(palette::LightCyan));
    EXPECT_TRUE(texts[2].text.endsWith(QStringLiteral("no  "))); // trailing blanks kept
}

} // namespace
