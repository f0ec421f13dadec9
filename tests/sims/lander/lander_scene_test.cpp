// The moon lander's scene: how a frame is composed with masked sprites and copied once to the
// viewer, which flames and dust it shows, the scanner marks and the trajectory plot, all drawn
// from the model's state.
#include "fakes.h"
#include "lander_model.h"
#include "lander_scene.h"
#include "palette.h"
#include "recording_canvas.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class LanderSceneTest : public ::testing::Test {
protected:
    // Places the lander so that its feet are on the ground line.
    void putOnGround(float velX, float velY) {
        model.setLanderPosition(model.landerX(), LanderModel::groundedY);
        model.setVelocity(velX, velY);
    }

    // One flight step and its frame, as the window's tick draws it.
    void step() {
        model.step();
        scene.drawFrame(model);
        scene.drawTrajectory(model);
    }

    ScriptedRandom random{.whenDone = 0.5};
    LanderModel model{[this] { return random(); }};
    LanderScene scene{1.0};
};

TEST_F(LanderSceneTest, FrameIsComposedWithMaskedSpritesAndCopiedOnceToTheViewer) {
    random.script = {0.2f};
    model.setLevel(3);
    model.start();
    scene.work().setRecording(true);
    scene.viewer().setRecording(true);
    model.fireLeft();
    model.fireRight();
    model.fireUp();
    step();
    const int x = model.landerX() - model.viewX();
    const int y = model.landerY() - model.viewY();
    const double upX = std::nearbyint(x + 40.5); // centred: halves go to the even neighbour
    struct Expected {
        RasterOp op;
        QPointF at;
        QPointF size;
    };
    const Expected expected[] = {
        {RasterOp::Copy, {0, 0}, {239, 339}},
        {RasterOp::And,
         QPointF(model.padX() - model.viewX(), model.padY() - model.viewY()),
         {143, 64}},
        {RasterOp::Or,
         QPointF(model.padX() - model.viewX(), model.padY() - model.viewY()),
         {143, 64}},
        {RasterOp::And, QPointF(x + 5, y + 40), {32, 16}},
        {RasterOp::Or, QPointF(x + 5, y + 40), {32, 16}},
        {RasterOp::And, QPointF(x + 68, y + 40), {32, 16}},
        {RasterOp::Or, QPointF(x + 68, y + 40), {32, 16}},
        {RasterOp::And, QPointF(upX, y + 83), {24, 32}},
        {RasterOp::Or, QPointF(upX, y + 83), {24, 32}},
        {RasterOp::And, QPointF(x, y), {105, 115}},
        {RasterOp::Or, QPointF(x, y), {105, 115}},
    };
    const auto &ops = scene.work().ops();
    ASSERT_EQ(ops.size(), std::size(expected));
    for (std::size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].kind, DrawKind::Blit) << i;
        EXPECT_EQ(ops[i].op, expected[i].op) << i;
        EXPECT_EQ(ops[i].from, expected[i].at) << i;
        EXPECT_EQ(ops[i].to, expected[i].size) << i;
    }
    ASSERT_EQ(scene.viewer().ops().size(), 1u);
    EXPECT_EQ(scene.viewer().ops()[0].op, RasterOp::Copy);
    EXPECT_EQ(scene.viewer().image(), scene.work().image());
    // The flames are drawn once: the next frame has none.
    scene.work().clearOps();
    step();
    EXPECT_EQ(scene.work().ops().size(), 5u);
}

TEST_F(LanderSceneTest, SpritesLetTheWorldShowAroundThem) {
    model.setLevel(3);
    model.start();
    step();
    const LanderArt &art = scene.art();
    const int x = model.landerX() - model.viewX();
    const int y = model.landerY() - model.viewY();
    // The lander's top corners are clear: the world shows there; its cabin is painted.
    EXPECT_EQ(scene.viewer().pixel(x + 1, y + 1),
              art.world.pixel(model.landerX() + 1, model.landerY() + 1));
    EXPECT_EQ(scene.viewer().pixel(x + 52, y + 30), art.landerImage.pixel(52, 30));
    EXPECT_EQ(art.landerMask.pixel(1, 1), 0xffffffffu);
    EXPECT_EQ(art.landerMask.pixel(52, 30), 0xff000000u);
}

TEST_F(LanderSceneTest, NoFlamesOnTheFrameAfterATouchdown) {
    model.setLevel(3);
    model.start();
    putOnGround(0, 1.0f);
    model.fireUp(); // velY 0.0, and after gravity 0.3: a soft touchdown
    scene.work().setRecording(true);
    step();
    ASSERT_EQ(model.touchdown(), LanderModel::Touchdown::Landed);
    EXPECT_EQ(scene.work().ops().size(), 5u); // world, pad, lander: no flame
}

TEST_F(LanderSceneTest, ACrashedLanderLiesInDustUntilTheNextFlight) {
    model.setLevel(3);
    model.start();
    putOnGround(0, 9.0f);
    scene.work().setRecording(true);
    step();
    ASSERT_EQ(model.touchdown(), LanderModel::Touchdown::Crashed);
    const auto &ops = scene.work().ops();
    ASSERT_EQ(ops.size(), 7u); // world, pad, lander, dust
    const int x = model.landerX() - model.viewX();
    EXPECT_EQ(ops[5].from, QPointF(x + 52 - 80, LanderModel::groundY - 56 - model.viewY()));
    EXPECT_EQ(ops[5].to, QPointF(160, 64));
    scene.work().clearOps();
    model.start();
    step();
    EXPECT_EQ(scene.work().ops().size(), 5u);
}

TEST_F(LanderSceneTest, ScannerMarksTheLanderAndThePad) {
    random.script = {0.8f};
    model.setLevel(3);
    model.start();
    step();
    const double width = LanderScene::scannerSize.width();
    const double landerLeft = (model.landerX() + 52) / 640.0 * width;
    const double padLeft = (model.padX() + 71) / 640.0 * width;
    const double middle = LanderScene::scannerSize.height() / 2.0;
    EXPECT_EQ(scene.scanner().pixel(landerLeft + 2, middle), palette::color(10));
    EXPECT_EQ(scene.scanner().pixel(padLeft + 2, middle), palette::color(12));
    EXPECT_EQ(scene.scanner().pixel(landerLeft - 2, middle), palette::color(8));
}

TEST_F(LanderSceneTest, TrajectoryPlotShowsTheIdealPathAndEachPointAndIsClearedOnStop) {
    using Kind = RecordingCanvas::Kind;
    random.script = {0.6f};
    model.setLevel(3);
    model.start();
    for (int i = 0; i < 3; ++i)
        model.step();
    RecordingCanvas plot;
    LanderScene::drawTrajectory(plot, model);
    // Cleared, the start point, the straight path over it, then every later point.
    const auto &ops = plot.ops;
    ASSERT_EQ(ops.size(), 2 + model.track().size());
    EXPECT_EQ(ops[0].kind, Kind::Clear);
    EXPECT_EQ(ops[0].color, palette::color(0));
    EXPECT_EQ(ops[2].kind, Kind::Segment);
    EXPECT_EQ(ops[2].points,
              QPolygonF({QPointF(model.startOffset(), model.startAltitude()), QPointF(0, 0)}));
    EXPECT_EQ(ops[2].color, palette::color(12));
    EXPECT_EQ(ops[2].penWidth, 2);
    std::vector<QPoint> points;
    for (std::size_t i = 1; i < ops.size(); ++i) {
        if (i == 2) continue;
        EXPECT_EQ(ops[i].kind, Kind::Point) << i;
        EXPECT_EQ(ops[i].color, palette::color(10)) << i;
        EXPECT_EQ(ops[i].penWidth, 2) << i;
        points.push_back(ops[i].points.at(0).toPoint());
    }
    EXPECT_EQ(points, model.track());

    // On the window's plot, in its scale.
    scene.drawTrajectory(model);
    EXPECT_EQ(scene.trajectory().pixel(model.offset(), model.altitude()), palette::color(10));
    EXPECT_EQ(scene.trajectory().pixel(model.startOffset() / 2.0, model.startAltitude() / 2.0),
              palette::color(12));
    model.stopFlight();
    scene.drawTrajectory(model);
    EXPECT_EQ(scene.trajectory().pixel(model.offset(), model.altitude()), palette::color(0));
    EXPECT_EQ(scene.trajectory().pixel(model.startOffset() / 2.0, model.startAltitude() / 2.0),
              palette::color(0));
    // The moment of touchdown still shows the flight's path.
    plot.ops.clear();
    LanderScene::drawTrajectory(plot, model);
    EXPECT_EQ(plot.ops.size(), 1u);
    plot.ops.clear();
    LanderScene::drawFlightPath(plot, model);
    EXPECT_EQ(plot.ops.size(), 2 + model.track().size());
}

TEST_F(LanderSceneTest, ScannerSquaresInTheirColoursOverGrey) {
    using Kind = RecordingCanvas::Kind;
    random.script = {0.3f};
    model.setLevel(3);
    model.start();
    RecordingCanvas canvas;
    LanderScene::drawScanner(canvas, model);
    ASSERT_EQ(canvas.ops.size(), 3u);
    EXPECT_EQ(canvas.ops[0].kind, Kind::Clear);
    EXPECT_EQ(canvas.ops[0].color, palette::color(8));
    const double padLeft = (model.padX() + 71) / 640.0 * 241;
    const double landerLeft = (model.landerX() + 52) / 640.0 * 241;
    EXPECT_EQ(canvas.ops[1].kind, Kind::FillBox);
    EXPECT_EQ(canvas.ops[1].points, QPolygonF({{padLeft, 3}, {padLeft + 6, 9}}));
    EXPECT_EQ(canvas.ops[1].color, palette::color(12));
    EXPECT_EQ(canvas.ops[2].points, QPolygonF({{landerLeft, 3}, {landerLeft + 6, 9}}));
    EXPECT_EQ(canvas.ops[2].color, palette::color(10)); // the lander over the pad
}

} // namespace
