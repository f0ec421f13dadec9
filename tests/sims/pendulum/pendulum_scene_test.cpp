// SPDX-License-Identifier: GPL-3.0-or-later
// What the pendulum scene draws, on a canvas that records it: the pendulum (rod, bob, mount),
// the graphs' scales, the segments a tick adds and the graphs drawn again from the samples.
#include "glyphs/palette.h"
#include "sims/pendulum/pendulum_scene.h"
#include "tests/sims/pendulum/pendulum_setups.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

namespace {

using Kind = RecordingCanvas::Kind;

// Runs the pendulum scene against three recording canvases and checks the operations they collect,
// in their order, colours and user coordinates. The model supplies the run: start() gives the
// first sample, each tick() adds another, and drawLatestSegments() joins the newest two on both
// graphs. redrawGraphs() goes through the recorded samples again and must give the same segments.
// Colours are made opaque before they are compared, so that differing alpha does not matter.
constexpr QRgb opaque(QRgb c) {
    return c | 0xff000000;
}
constexpr QRgb white = opaque(palette::colors[palette::White]);
constexpr QRgb black = opaque(palette::colors[palette::Black]);
constexpr QRgb lightCyan = opaque(palette::colors[palette::LightCyan]);
constexpr QRgb lightRed = opaque(palette::colors[palette::LightRed]);

// The scene is declared last because it is built from the model and the canvases. The tests drive
// the model directly and then read the canvases.
class PendulumSceneTest : public ::testing::Test {
protected:
    PendulumModel model;
    RecordingCanvas picture, angle, phase;
    PendulumScene scene{model, picture, angle, phase};
};

TEST_F(PendulumSceneTest, DrawsTheRodTheBobAndTheMountOnWhite) {
    scene.drawPendulum(45, setupOf(45, 200, 0.1f, 5000));
    // The checks below index up to ops[3], so a wrong count has to stop the test here.
    ASSERT_EQ(picture.ops.size(), 4u);
    EXPECT_EQ(picture.ops[0].kind, Kind::Clear);
    EXPECT_EQ(picture.ops[0].color, white);
    // The bob of 45 degrees and 200 cm is drawn at (141, -141).
    EXPECT_TRUE(picture.hasSegment({0, 0}, {141, -141}, black));
    EXPECT_EQ(picture.ops[1].penWidth, 2);
    const RecordingCanvas::Op &bob = picture.ops[2];
    EXPECT_EQ(bob.kind, Kind::FillCircle);
    EXPECT_EQ(bob.points[0], QPointF(141, -141));
    EXPECT_EQ(bob.radius, 20);
    EXPECT_EQ(bob.color, black);
    EXPECT_EQ(bob.fill, lightCyan);
    // The mount over the pivot, drawn last so that the rod starts under it.
    const RecordingCanvas::Op &mount = picture.ops[3];
    EXPECT_EQ(mount.kind, Kind::FillBox);
    EXPECT_EQ(mount.color, lightRed);
    EXPECT_EQ(mount.points[0], QPointF(-10.5, 0));
    EXPECT_EQ(mount.points[1], QPointF(10.5, -6.3));
}

TEST_F(PendulumSceneTest, TheBobsSizeFollowsTheMassAndItsPlaceTheAngleAndLength) {
    // The angle passed in places the bob, not the release angle in the setup, which is 30 here.
    // 100 sin(-30) is -50 and -100 cos(30) is -86.6, drawn at -87. The radius is 20 sqrt(10 /
    // 5000) = 0.89, rounded to 1.
    scene.drawPendulum(-30, setupOf(30, 100, 0.1f, 10));
    const auto bobs = picture.of(Kind::FillCircle);
    ASSERT_EQ(bobs.size(), 1u);
    EXPECT_EQ(bobs[0].points[0], QPointF(-50, -87));
    EXPECT_EQ(bobs[0].radius, 1);
}

TEST_F(PendulumSceneTest, GraphScalesAreTheReleaseAngleAndTheSpeedScale) {
    // The run is started first because both scales are taken from the model's setup and speed
    // scale.
    model.start(setupOf(45, 200, 0.1f));
    const UserScale a = PendulumScene::angleScale(model.setup().angle);
    EXPECT_EQ(a.left, 0);
    EXPECT_EQ(a.right, 20);
    EXPECT_EQ(a.top, 45);
    EXPECT_EQ(a.bottom, -45);
    const UserScale p = PendulumScene::phaseScale(model.setup().angle, model.speedScale());
    EXPECT_EQ(p.left, -45);
    EXPECT_EQ(p.right, 45);
    EXPECT_NEAR(p.top, 99.6, 0.05);
    EXPECT_NEAR(p.bottom, -99.6, 0.05);
    // The picture is in centimetres with the pivot at the top middle. A bob of radius 20 on 200 cm
    // reaches 141 + 20 = 161 sideways at 45 degrees and 220 straight down, just inside these
    // edges.
    const UserScale pic = PendulumScene::pictureScale();
    EXPECT_EQ(pic.left, -168);
    EXPECT_EQ(pic.right, 168);
    EXPECT_EQ(pic.top, 0);
    EXPECT_EQ(pic.bottom, -220.5);
}

TEST_F(PendulumSceneTest, ATickAddsOneLightRedSegmentToEachGraphInDegrees) {
    model.start(setupOf(20, 100, 0.1f));
    scene.drawLatestSegments();
    EXPECT_TRUE(angle.ops.empty()); // nothing to join yet
    model.tick();
    scene.drawLatestSegments();
    const auto &s = model.samples();
    ASSERT_EQ(angle.ops.size(), 1u);
    ASSERT_EQ(phase.ops.size(), 1u);
    // The samples hold radians while the graphs are in degrees, so the expected points go through
    // the same conversion.
    const double start = degrees(s[0].theta);
    EXPECT_NEAR(start, 20, 1e-5);
    EXPECT_TRUE(angle.hasSegment({0, start}, {s[1].time, degrees(s[1].theta)}, lightRed));
    EXPECT_TRUE(phase.hasSegment({start, 0}, {degrees(s[1].theta), degrees(s[1].omega)}, lightRed));
    // Released at rest on the positive side, the pendulum falls back towards 0: the angle shrinks
    // and the speed turns negative.
    EXPECT_LT(degrees(s[1].theta), 20);
    EXPECT_LT(degrees(s[1].omega), 0);
}

TEST_F(PendulumSceneTest, RedrawingGivesTheSegmentsTheTicksDrew) {
    model.start(setupOf(35, 80, 0.3f));
    const PendulumSetup &setup = model.setup();
    const UserScale a = PendulumScene::angleScale(setup.angle);
    const UserScale p = PendulumScene::phaseScale(setup.angle, model.speedScale());
    for (int i = 0; i < 57; ++i) {
        model.tick();
        scene.drawLatestSegments();
    }
    // The copies keep what the ticks drew. The canvases are then emptied, so that the redraw's
    // operations stand alone and its Clear comes first.
    const RecordingCanvas tickedAngle = angle, tickedPhase = phase;
    angle.ops.clear();
    phase.ops.clear();
    scene.redrawGraphs(a, p);

    for (auto [redrawn, ticked] :
         {std::pair{&angle, &tickedAngle}, std::pair{&phase, &tickedPhase}}) {
        ASSERT_FALSE(redrawn->ops.empty());
        EXPECT_EQ(redrawn->ops.front().kind, Kind::Clear);
        EXPECT_EQ(redrawn->ops.front().color, white);
        const auto points = redrawn->of(Kind::Point);
        ASSERT_EQ(points.size(), 1u); // the start
        EXPECT_EQ(points[0].color, lightRed);
        // The starting point has the trace's colour too, so the segments are picked out by kind.
        // The axes drop out by their colour.
        const auto traces = redrawn->inColor(lightRed);
        std::vector<RecordingCanvas::Op> segments;
        for (const auto &op : traces)
            if (op.kind == Kind::Segment) segments.push_back(op);
        // Equal counts are needed before the loop indexes both lists. The points are then compared
        // exactly, since both drawings come from the same samples.
        ASSERT_EQ(segments.size(), ticked->ops.size());
        for (std::size_t i = 0; i < segments.size(); ++i)
            EXPECT_EQ(segments[i].points, ticked->ops[i].points) << i;
    }
    const QPointF angleStart = angle.of(Kind::Point)[0].points[0];
    const QPointF phaseStart = phase.of(Kind::Point)[0].points[0];
    EXPECT_EQ(angleStart.x(), 0);
    EXPECT_NEAR(angleStart.y(), 35, 1e-5);
    EXPECT_NEAR(phaseStart.x(), 35, 1e-5);
    EXPECT_EQ(phaseStart.y(), 0);
}

TEST_F(PendulumSceneTest, EmptyGraphsHaveAxesThroughTheirMiddles) {
    // The model has not been started, so there are no samples. The scales alone decide where the
    // axes run.
    scene.clearGraphs(PendulumScene::angleScale(30), PendulumScene::phaseScale(30, 90));
    // Angle graph: the time axis at 0 degrees, across the whole graph.
    const auto angleAxes = angle.of(Kind::Segment);
    ASSERT_EQ(angleAxes.size(), 1u);
    EXPECT_EQ(angleAxes[0].points[0], QPointF(0, 0));
    EXPECT_EQ(angleAxes[0].points[1], QPointF(20, 0));
    // Phase graph: both axes through (0, 0).
    const auto phaseAxes = phase.of(Kind::Segment);
    ASSERT_EQ(phaseAxes.size(), 2u);
    EXPECT_TRUE(phase.hasSegment({-30, 0}, {30, 0}, phaseAxes[0].color));
    EXPECT_TRUE(phase.hasSegment({0, 90}, {0, -90}, phaseAxes[1].color));
    EXPECT_NE(phaseAxes[0].color, lightRed);
    // Nothing recorded: redrawing gives the empty graphs again.
    angle.ops.clear();
    scene.redrawGraphs(PendulumScene::angleScale(30), PendulumScene::phaseScale(30, 90));
    EXPECT_TRUE(angle.of(Kind::Point).empty());
    EXPECT_EQ(angle.of(Kind::Segment).size(), 1u);
}

} // namespace
