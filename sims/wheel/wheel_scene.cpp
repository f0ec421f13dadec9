// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/wheel/wheel_scene.h"

#include "glyphs/colour_scheme.h"
#include "glyphs/palette.h"
#include "platform/numbers.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the state of a WheelModel into pixels. The wheel is drawn in centimetres around its axle,
// so setWheelScale() has to run before drawWheel() whenever the sizes change. The charts keep no
// list of values: advanceCharts() shifts each picture and joins the remembered previous value to
// the new one in the last column. After the model is reset, restartTraces() must therefore run, or
// the first segment would start from the old run's values.
constexpr QRgb background = palette::colors[palette::Black];

// Scrolls a chart one pixel to the left and clears its last column.
void scroll(Surface &chart) {
    const int w = chart.designSize().width();
    const int h = chart.designSize().height();
    // With a width of 265, columns 1 to 264 move to 0 to 263. Column 264 keeps its old pixels, so
    // it is painted over below.
    chart.bitBlt(0, 0, w - 1, h, chart, 1, 0, RasterOp::Copy);
    chart.setPenWidth(1);
    chart.segment({w - 1.0, 0}, {w - 1.0, h - 1.0}, background);
}

} // namespace

WheelScene::WheelScene(double zoom)
    : flow_(flowSize, zoom), buffer_(wheelSize, zoom), wheel_(wheelSize, zoom),
      speed_(chartSize, zoom), height_(chartSize, zoom), level_(chartSize, zoom) {}

void WheelScene::setWheelScale(const WheelModel &model) {
    // The 5 percent leaves a margin around the outermost cans. A 100 cm stick with cans 10 cm wide
    // and 15 cm high gives 57.75 across and 68.25 up.
    const double x = 1.05 * (model.wheelRadius() + model.canRadius());
    const double y = 1.05 * (model.wheelRadius() + model.parameters().canHeight);
    // The top edge is the positive y, so heights grow upward as in the model.
    buffer_.setScale(-x, y, x, -y);
    wheel_.setScale(-x, y, x, -y);
}

void WheelScene::drawWheel(const WheelModel &model) {
    drawWheel(buffer_, model);
    // The copy counts in design pixels, whatever scale the two surfaces carry.
    wheel_.bitBlt(0, 0, wheelSize.width(), wheelSize.height(), buffer_, 0, 0, RasterOp::Copy);
}

void WheelScene::drawWheel(Canvas &canvas, const WheelModel &model) {
    const double r = model.canRadius();
    const double h = model.parameters().canHeight;
    canvas.clear(background);
    canvas.setPenWidth(2);
    canvas.circle({0, 0}, 0.05 * model.wheelRadius(), palette::color(palette::LightGreen));
    for (int i = 0; i < model.cans(); ++i) {
        const double x = model.canX(i);
        const double y = model.canY(i);
        const double level = model.level(i);
        canvas.segment({0, 0}, {x, y}, palette::color(palette::LightGrey));
        // The can hangs below the end of its spoke.
        canvas.fillBox({x - r, y}, {x + r, y - h}, background);
        // An empty can has neither water nor leaks. The five leaks start at the middle of the base
        // and end 0.4 h below it, at x + r, x + r/2, x, x - r/2 and x - r.
        if (level != 0) {
            canvas.fillBox({x - r, y - h}, {x + r, y - h + level}, canColour(i));
            for (int j = 1; j <= 5; ++j)
                canvas.segment({x, y - h}, {x - (j - 3) * r / 2, y - 1.4 * h}, canColour(i));
        }
        // Drawn last so that the water does not cover the outline.
        canvas.box({x - r, y}, {x + r, y - h}, palette::color(palette::White));
    }
}

void WheelScene::drawFlow(const WheelModel &model, const QRectF &panel) {
    drawFlow(flow_, QSizeF(flowSize), model, panel);
}

void WheelScene::drawFlow(Canvas &canvas, QSizeF strip, const WheelModel &model,
                          const QRectF &panel) {
    const double bottom = strip.height() - 1;
    // With the tap shut the strip below the panel is painted over, which removes the fan. The fan
    // has the same shape at any other setting, so it can be redrawn over itself.
    if (model.flowSetting() == 0) {
        canvas.fillBox({panel.left(), panel.bottom()}, {panel.right(), bottom}, background);
        return;
    }
    canvas.setPenWidth(2);
    const double middle = panel.left() + 0.5 * panel.width();
    // For a panel 177 pixels wide the streams end 17.7 and 8.85 pixels to either side of the
    // middle, and at the middle itself.
    for (int j = 1; j <= 5; ++j)
        canvas.segment({middle, panel.bottom()}, {middle - (j - 3) * panel.width() / 20, bottom},
                       canColour(0));
}

QString WheelScene::flowText(float flow, int units) {
    // Any value other than 1 counts as US units.
    if (units == 1) return formatPattern(flow, u"####0");
    return formatPattern(ouncesPerGram * flow, u"###0.0");
}

float WheelScene::chartSpeed(float speed) {
    return std::clamp(speed, -speedLimit, speedLimit);
}

void WheelScene::restartTraces(const WheelModel &model) {
    prevSpeed_ = chartSpeed(model.speed());
    prevHeight_ = model.canY(0);
    // The level traces start from empty cans, at the bottom of their chart.
    prevLevel_.fill(0);
}

void WheelScene::drawZeroLine() {
    const double middle = 0.5 * (chartSize.height() - 1);
    speed_.setPenWidth(1);
    speed_.segment({0, middle}, {chartSize.width() - 1.0, middle}, palette::color(palette::Yellow));
}

void WheelScene::clearCharts() {
    for (Surface *chart : {&speed_, &height_, &level_})
        chart->clear(background);
    drawZeroLine();
}

void WheelScene::advanceCharts(const WheelModel &model) {
    const double w = chartSize.width();
    const double h = chartSize.height();
    const float speed = chartSpeed(model.speed());
    for (Surface *chart : {&speed_, &height_, &level_})
        scroll(*chart);

    // Down the charts from the top: 210 degrees a second, can 1 at the top of the wheel, full.
    auto speedY = [&](double v) { return (speedLimit - v) * (h - 1) / (2 * speedLimit); };
    // Extends the zero line into the column just cleared, before the trace so that the trace lies
    // on top.
    speed_.point({w - 1, 0.5 * (h - 1)}, palette::color(palette::Yellow));
    // In a chart 121 pixels high, speed 0 falls on 60, 105 on 30 and 210 on 0.
    speed_.segment({w - 2, speedY(prevSpeed_)}, {w - 1, speedY(speed)},
                   palette::color(palette::White));
    prevSpeed_ = speed;

    const double radius = model.wheelRadius();
    const double length = model.parameters().stickLength;
    auto heightY = [&](double y) { return (radius - y) * (h - 1) / length; };
    const float height = model.canY(0);
    // The stick is the wheel's diameter, so the lowest point of the circle comes out at h - 1.
    height_.segment({w - 2, heightY(prevHeight_)}, {w - 1, heightY(height)}, canColour(0));
    prevHeight_ = height;

    const double full = model.parameters().canHeight;
    auto levelY = [&](double level) { return (full - level) * (h - 1) / full; };
    // Where levels coincide, the later can's colour covers the earlier one's.
    for (int i = 0; i < model.cans(); ++i) {
        float &prev = prevLevel_[static_cast<unsigned>(i)];
        const float level = model.level(i);
        level_.segment({w - 2, levelY(prev)}, {w - 1, levelY(level)}, canColour(i));
        prev = level;
    }
}
