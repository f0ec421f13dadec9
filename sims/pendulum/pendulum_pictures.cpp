#include "pendulum_pictures.h"

#include "palette.h"

#include <cmath>

namespace {

constexpr QRgb white = palette::colors[palette::White];

void applyScale(Surface &surface, const UserScale &s) {
    surface.setScale(s.left, s.top, s.right, s.bottom);
}

// Draws the scene's calls on a surface in its user units.
class SurfaceCanvas final : public Canvas {
public:
    explicit SurfaceCanvas(Surface &surface) : s_(surface) {}

    void clear(QRgb color) override {
        s_.setBackColor(color);
        s_.cls();
    }
    void setPenWidth(int width) override { s_.setDrawWidth(width); }
    void point(QPointF at, QRgb color) override { s_.pset(at.x(), at.y(), color); }
    void segment(QPointF from, QPointF to, QRgb color) override {
        s_.line(from.x(), from.y(), to.x(), to.y(), color);
    }
    void box(QPointF corner, QPointF opposite, QRgb color) override {
        s_.box(corner.x(), corner.y(), opposite.x(), opposite.y(), color);
    }
    void fillBox(QPointF corner, QPointF opposite, QRgb color) override {
        s_.fillBox(corner.x(), corner.y(), opposite.x(), opposite.y(), color);
    }
    void circle(QPointF centre, double radius, QRgb color) override {
        s_.setFillStyle(FillStyle::Transparent);
        s_.circle(centre.x(), centre.y(), radius, color);
    }
    void fillCircle(QPointF centre, double radius, QRgb outline, QRgb fill) override {
        s_.setFillStyle(FillStyle::Solid);
        s_.setFillColor(fill);
        s_.circle(centre.x(), centre.y(), radius, outline);
        s_.setFillStyle(FillStyle::Transparent);
    }
    void polygon(const QPolygonF &points, QRgb outline, QRgb fill) override {
        QPolygon pixels;
        for (const QPointF &p : points) {
            const QPointF px = s_.toPixels(p.x(), p.y()) / s_.zoom();
            pixels << QPoint(static_cast<int>(std::floor(px.x())),
                             static_cast<int>(std::floor(px.y())));
        }
        s_.setForeColor(outline);
        s_.setFillColor(fill);
        s_.polygon(pixels);
    }
    void text(QPointF topLeft, const QString &text, QRgb color) override {
        s_.setCurrent(topLeft.x(), topLeft.y());
        s_.setForeColor(color);
        s_.print(text);
    }
    double textWidth(const QString &text) const override { return s_.textWidth(text); }
    double textHeight() const override { return s_.textHeight(); }

private:
    Surface &s_;
};

} // namespace

struct PendulumPictures::Canvases {
    SurfaceCanvas buffer, angle, phase;
};

PendulumPictures::PendulumPictures(const PendulumModel &model, double zoom)
    : model_(model), buffer_(PendulumScene::pictureSize, zoom, white),
      visible_(PendulumScene::pictureSize, zoom, white),
      angleGraph_(PendulumScene::angleGraphSize, zoom, white),
      phaseGraph_(PendulumScene::phaseGraphSize, zoom, white),
      canvases_(new Canvases{SurfaceCanvas(buffer_), SurfaceCanvas(angleGraph_),
                             SurfaceCanvas(phaseGraph_)}),
      scene_(std::make_unique<PendulumScene>(model, canvases_->buffer, canvases_->angle,
                                             canvases_->phase)) {
    applyScale(buffer_, PendulumScene::pictureScale());
    applyScale(visible_, PendulumScene::pictureScale());
}

PendulumPictures::~PendulumPictures() = default;

UserScale PendulumPictures::angleScale(const PendulumSetup &setup) const {
    const bool recorded = model_.state() != PendulumModel::State::Ready;
    return PendulumScene::angleScale(recorded ? model_.setup().angle : setup.angle);
}

UserScale PendulumPictures::phaseScale(const PendulumSetup &setup) const {
    if (model_.state() != PendulumModel::State::Ready)
        return PendulumScene::phaseScale(model_.setup().angle, model_.speedScale());
    const float speed = static_cast<float>(setup.angle * std::sqrt(gravity / setup.length));
    return PendulumScene::phaseScale(setup.angle, speed);
}

void PendulumPictures::scaleGraphs(const PendulumSetup &setup) {
    applyScale(angleGraph_, angleScale(setup));
    applyScale(phaseGraph_, phaseScale(setup));
}

void PendulumPictures::showPendulum(double angleDegrees, const PendulumSetup &setup) {
    scene_->drawPendulum(angleDegrees, setup);
    const QSize size = PendulumScene::pictureSize;
    visible_.bitBlt(0, 0, size.width(), size.height(), buffer_, 0, 0, RasterOp::Copy);
}

void PendulumPictures::showPendulumNow(const PendulumSetup &setup) {
    if (model_.sampleCount() > 0)
        showPendulum(degrees(model_.samples().back().theta), model_.setup());
    else
        showPendulum(setup.angle, setup);
}

void PendulumPictures::showTick() {
    showPendulum(degrees(model_.theta()), model_.setup());
    scene_->drawLatestSegments();
}

void PendulumPictures::clearGraphs(const PendulumSetup &setup) {
    scaleGraphs(setup);
    scene_->clearGraphs(angleScale(setup), phaseScale(setup));
}

void PendulumPictures::redrawGraphs(const PendulumSetup &setup) {
    scaleGraphs(setup);
    scene_->redrawGraphs(angleScale(setup), phaseScale(setup));
}
