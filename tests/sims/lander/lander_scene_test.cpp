// SPDX-License-Identifier: GPL-3.0-or-later
// The moon lander's scene: how a frame is composed with masked sprites and copied once to the
// viewer, which flames and dust it shows, the scanner marks and the trajectory plot, all drawn
// from the model's state.
#include "glyphs/palette.h"
#include "sims/lander/lander_model.h"
#include "sims/lander/lander_scene.h"
#include "tests/support/fakes.h"
#include "tests/support/recording_canvas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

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
    using Sprite = LanderScene::Sprite;
    random.script = {0.2f};
    model.setLevel(3);
    model.start();
    model.fireLeft();
    model.fireRight();
    model.fireUp();
    int viewerChanges = 0;
    scene.viewer().setOnChanged([&] { ++viewerChanges; });
    step();
    const int x = model.landerX() - model.viewX();
    const int y = model.landerY() - model.viewY();
    const int upX = static_cast<int>(std::nearbyint(x + 40.5)); // halves go to the even neighbour
    const std::vector<LanderScene::Placed> expected = {
        {Sprite::Pad, {model.padX() - model.viewX(), model.padY() - model.viewY()}},
        {Sprite::SideFlame, {x + 5, y + 40}},
        {Sprite::SideFlame, {x + 68, y + 40}},
        {Sprite::UpFlame, {upX, y + 83}},
        {Sprite::Lander, {x, y}},
    };
    EXPECT_EQ(LanderScene::sprites(model), expected);
    // Each sprite and its mask are the same size.
    const LanderArt &art = scene.art();
    for (const auto &[mask, image, size] : {std::tuple{&art.padMask, &art.padImage, QSize(143, 64)},
                                            {&art.flameHMask, &art.flameHImage, QSize(32, 16)},
                                            {&art.flameVMask, &art.flameVImage, QSize(24, 32)},
                                            {&art.landerMask, &art.landerImage, QSize(105, 115)},
                                            {&art.dustMask, &art.dustImage, QSize(160, 64)}}) {
        EXPECT_EQ(mask->designSize(), size);
        EXPECT_EQ(image->designSize(), size);
    }
    // The viewer is changed once a frame, by the copy of the finished buffer.
    EXPECT_EQ(viewerChanges, 1);
    EXPECT_EQ(scene.viewer().image(), scene.work().image());
    // The flames are drawn once: the next frame has none.
    step();
    EXPECT_EQ(LanderScene::sprites(model).size(), 2u);
    EXPECT_EQ(viewerChanges, 2);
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
    step();
    ASSERT_EQ(model.touchdown(), LanderModel::Touchdown::Landed);
    EXPECT_EQ(LanderScene::sprites(model).size(), 2u); // pad and lander: no flame
}

TEST_F(LanderSceneTest, ACrashedLanderLiesInDustUntilTheNextFlight) {
    model.setLevel(3);
    model.start();
    putOnGround(0, 9.0f);
    step();
    ASSERT_EQ(model.touchdown(), LanderModel::Touchdown::Crashed);
    const std::vector<LanderScene::Placed> placed = LanderScene::sprites(model);
    ASSERT_EQ(placed.size(), 3u); // pad, lander, dust
    const int x = model.landerX() - model.viewX();
    const QPoint dustAt(x + 52 - 80, LanderModel::groundY - 56 - model.viewY());
    EXPECT_EQ(placed[2], (LanderScene::Placed{LanderScene::Sprite::Dust, dustAt}));
    model.start();
    step();
    EXPECT_EQ(LanderScene::sprites(model).size(), 2u);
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
