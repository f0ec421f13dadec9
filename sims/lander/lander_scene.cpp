// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/lander/lander_scene.h"

#include "glyphs/palette.h"
#include "sims/lander/lander_model.h"
#include "sims/nearest.h"

#include <cmath>

// Draws a flight from the model's accessors alone; nothing here changes the model. For each step
// drawFrame composes the viewport in work_, copies it to viewer_ and then redraws the scanner
// strip. sprites() decides what lies where and in which order, and drawSprite only carries that
// out. The trajectory plot is drawn by a separate call and relies on the scale the constructor
// gives its surface, so the static plot functions can pass offsets and altitudes unconverted to
// whatever canvas they get.
LanderScene::LanderScene(double zoom)
    : art_(zoom), work_(LanderModel::viewportSize, zoom), viewer_(LanderModel::viewportSize, zoom),
      scanner_(scannerSize, zoom), trajectory_(trajectorySize, zoom) {
    trajectory_.setScale(plotLeft, plotTop, plotRight, plotBottom);
}

// World positions become viewport positions by subtracting the view's corner. The crash dust takes
// its height from the ground line, not from the lander, so it stays on the ground however deep the
// last step carried the lander.
std::vector<LanderScene::Placed> LanderScene::sprites(const LanderModel &model) {
    std::vector<Placed> placed{
        {Sprite::Pad, {model.padX() - model.viewX(), model.padY() - model.viewY()}}};
    const int x = model.landerX() - model.viewX();
    const int y = model.landerY() - model.viewY();
    const LanderModel::Flames flames = model.frameFlames();
    if (flames.left) placed.push_back({Sprite::SideFlame, {x + 5, y + 40}});
    // This is x + 68: a flame 32 wide ends 5 short of the lander's right edge, mirroring the left
    // one.
    if (flames.right)
        placed.push_back(
            {Sprite::SideFlame, {nearest(x + LanderModel::landerWidth - 32 - 5), y + 40}});
    // (105 - 24) / 2 is 40.5, so the centred flame needs rounding to a whole pixel.
    if (flames.up)
        placed.push_back({Sprite::UpFlame,
                          {nearest(x + (LanderModel::landerWidth - 24) / 2.0),
                           nearest(y + LanderModel::landerHeight - 32)}});
    placed.push_back({Sprite::Lander, {x, y}});
    // A crashed lander lies in a burst of dust and fire until the next flight.
    if (model.touchdown() == LanderModel::Touchdown::Crashed)
        placed.push_back(
            {Sprite::Dust,
             {x + LanderModel::landerWidth / 2 - 80, LanderModel::groundY - 56 - model.viewY()}});
    return placed;
}

void LanderScene::drawSprite(const Placed &placed) {
    // The lander's pictures are the starting values, which is why its case below only breaks.
    const Surface *mask = &art_.landerMask;
    const Surface *image = &art_.landerImage;
    switch (placed.sprite) {
    case Sprite::Pad:
        mask = &art_.padMask;
        image = &art_.padImage;
        break;
    case Sprite::SideFlame:
        mask = &art_.flameHMask;
        image = &art_.flameHImage;
        break;
    case Sprite::UpFlame:
        mask = &art_.flameVMask;
        image = &art_.flameVImage;
        break;
    case Sprite::Lander:
        break;
    case Sprite::Dust:
        mask = &art_.dustMask;
        image = &art_.dustImage;
        break;
    }
    const int x = placed.at.x(), y = placed.at.y();
    // The AND must come first: it blackens the sprite's shape and keeps the backdrop elsewhere,
    // and the OR then fills the black hole with the picture.
    work_.bitBlt(x, y, mask->designSize().width(), mask->designSize().height(), *mask, 0, 0,
                 RasterOp::And);
    work_.bitBlt(x, y, image->designSize().width(), image->designSize().height(), *image, 0, 0,
                 RasterOp::Or);
}

void LanderScene::drawView(const LanderModel &model) {
    constexpr QSize view = LanderModel::viewportSize;
    // Copying the world over the whole buffer also wipes out the previous frame's sprites.
    work_.bitBlt(0, 0, view.width(), view.height(), art_.world, model.viewX(), model.viewY(),
                 RasterOp::Copy);
    for (const Placed &placed : sprites(model))
        drawSprite(placed);
    viewer_.bitBlt(0, 0, view.width(), view.height(), work_, 0, 0, RasterOp::Copy);
}

void LanderScene::drawFrame(const LanderModel &model) {
    drawView(model);
    drawScanner(scanner_, model);
}

void LanderScene::drawScanner(Canvas &canvas, const LanderModel &model) {
    const double width = scannerSize.width();
    const int square = scannerSize.height() - 6;
    canvas.clear(palette::color(8));
    const double top = (scannerSize.height() - square) / 2.0;
    // Both markers start at their object's scaled centre, so they coincide when lander and pad are
    // aligned. A lander at x 0 gives 52 / 640 * 241, about 19.6.
    const double padLeft = (model.padX() + LanderModel::padWidth / 2) /
                           static_cast<double>(LanderModel::worldWidth) * width;
    const double landerLeft = (model.landerX() + LanderModel::landerWidth / 2) /
                              static_cast<double>(LanderModel::worldWidth) * width;
    canvas.fillBox({padLeft, top}, {padLeft + square - 1, top + square - 1}, palette::color(12));
    canvas.fillBox({landerLeft, top}, {landerLeft + square - 1, top + square - 1},
                   palette::color(10));
}

void LanderScene::drawTrajectory(Canvas &canvas, const LanderModel &model) {
    if (model.inFlight())
        drawFlightPath(canvas, model);
    else
        canvas.clear(palette::color(0));
}

void LanderScene::drawFlightPath(Canvas &canvas, const LanderModel &model) {
    canvas.clear(palette::color(0));
    canvas.setPenWidth(2);
    const std::vector<QPoint> &track = model.track();
    // The start point lies under the straight path, the later points over it.
    for (std::size_t i = 0; i < track.size(); ++i) {
        canvas.point(track[i], palette::color(10));
        if (i == 0)
            canvas.segment(QPointF(model.startOffset(), model.startAltitude()), {0, 0},
                           palette::color(12));
    }
}
