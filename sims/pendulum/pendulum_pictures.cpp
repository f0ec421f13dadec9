// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/pendulum/pendulum_pictures.h"

#include "glyphs/palette.h"

#include <cmath>

namespace {

// Owns the surfaces of the pendulum window and decides which setup their scales come from. Once a
// run is started the graphs take the model's own setup, and while it is Ready the one passed in.
// The graph surfaces are scaled first and the scene then draws with the same scale, so the two
// must agree. The pendulum goes through the hidden buffer on its way to the visible picture.
constexpr QRgb white = palette::colors[palette::White];

void applyScale(Surface &surface, const UserScale &s) {
    surface.setScale(s.left, s.top, s.right, s.bottom);
}

} // namespace

// The scene is built from the buffer and the graph surfaces, so scene_ has to stay declared after
// them. The graphs get their scale later, as it depends on the release angle.
PendulumPictures::PendulumPictures(const PendulumModel &model, double zoom)
    : model_(model), buffer_(PendulumScene::pictureSize, zoom, white),
      visible_(PendulumScene::pictureSize, zoom, white),
      angleGraph_(PendulumScene::angleGraphSize, zoom, white),
      phaseGraph_(PendulumScene::phaseGraphSize, zoom, white),
      scene_(model, buffer_, angleGraph_, phaseGraph_) {
    applyScale(buffer_, PendulumScene::pictureScale());
    applyScale(visible_, PendulumScene::pictureScale());
}

UserScale PendulumPictures::angleScale(const PendulumSetup &setup) const {
    const bool recorded = model_.state() != PendulumModel::State::Ready;
    return PendulumScene::angleScale(recorded ? model_.setup().angle : setup.angle);
}

UserScale PendulumPictures::phaseScale(const PendulumSetup &setup) const {
    if (model_.state() != PendulumModel::State::Ready)
        return PendulumScene::phaseScale(model_.setup().angle, model_.speedScale());
    // The same product of release angle and omega0 that the model gives for a run: 30 degrees at
    // 100 cm is 30 x sqrt(9.8), about 93.9 degrees per second. The length must be above zero.
    const float speed = static_cast<float>(setup.angle * std::sqrt(gravity / setup.length));
    return PendulumScene::phaseScale(setup.angle, speed);
}

void PendulumPictures::scaleGraphs(const PendulumSetup &setup) {
    applyScale(angleGraph_, angleScale(setup));
    applyScale(phaseGraph_, phaseScale(setup));
}

void PendulumPictures::showPendulum(double angleDegrees, const PendulumSetup &setup) {
    scene_.drawPendulum(angleDegrees, setup);
    const QSize size = PendulumScene::pictureSize;
    visible_.bitBlt(0, 0, size.width(), size.height(), buffer_, 0, 0, RasterOp::Copy);
}

void PendulumPictures::showPendulumNow(const PendulumSetup &setup) {
    // The start entry does not count as a sample, so a run without a tick yet is shown at the
    // release angle.
    if (model_.sampleCount() > 0)
        showPendulum(degrees(model_.samples().back().theta), model_.setup());
    else
        showPendulum(setup.angle, setup);
}

void PendulumPictures::showTick() {
    showPendulum(degrees(model_.theta()), model_.setup());
    scene_.drawLatestSegments();
}

void PendulumPictures::clearGraphs(const PendulumSetup &setup) {
    scaleGraphs(setup);
    scene_.clearGraphs(angleScale(setup), phaseScale(setup));
}

void PendulumPictures::redrawGraphs(const PendulumSetup &setup) {
    scaleGraphs(setup);
    scene_.redrawGraphs(angleScale(setup), phaseScale(setup));
}
