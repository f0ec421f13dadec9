// SPDX-License-Identifier: GPL-3.0-or-later
// What the water-wheel window shows, drawn from a const model: the wheel with its spokes, cans,
// water and leaks (composed in a hidden buffer and copied to the visible picture in one
// transfer), the fan of water under the flow panel, and the three strip charts of the wheel's
// speed, the height of can 1 and the level of every can, which scroll left by a one-pixel
// transfer of their own picture and keep their traces.
#pragma once

#include "platform/canvas.h"
#include "platform/surface.h"
#include "sims/wheel/wheel_model.h"

#include <QRectF>
#include <QString>
#include <array>

class WheelScene {
public:
    // Sizes of the pictures in design pixels.
    static constexpr QSize flowSize{273, 57};
    static constexpr QSize wheelSize{273, 321};
    static constexpr QSize chartSize{265, 121};
    // The speed chart spans this many degrees per second either way; faster is drawn at its
    // edge.
    static constexpr float speedLimit = 210;
    // The palette colours of cans 1 to 6; the stream has can 1's.
    static constexpr std::array<int, WheelModel::maxCans> canColours = {11, 14, 13, 10, 9, 12};

    explicit WheelScene(double zoom);

    Surface &flowStrip() { return flow_; }
    Surface &wheelBuffer() { return buffer_; }
    Surface &wheelPicture() { return wheel_; }
    Surface &speedChart() { return speed_; }
    Surface &heightChart() { return height_; }
    Surface &levelChart() { return level_; }

    // Sets the wheel pictures' coordinates for the model's sizes: x from -1.05 (R + r) to
    // 1.05 (R + r), y from 1.05 (R + H) at the top to -1.05 (R + H), the axle at (0, 0).
    void setWheelScale(const WheelModel &model);
    // Draws the wheel in the buffer and copies it to the visible picture.
    void drawWheel(const WheelModel &model);
    // The wheel itself, on any canvas scaled as above.
    static void drawWheel(Canvas &canvas, const WheelModel &model);

    // The fan of water from the middle of the panel's bottom edge down to the bottom of the
    // strip, or nothing under the panel when the flow is off. The panel is given in the strip's
    // design pixels.
    void drawFlow(const WheelModel &model, const QRectF &panel);
    static void drawFlow(Canvas &canvas, QSizeF strip, const WheelModel &model,
                         const QRectF &panel);
    // The flow as lblFlow shows it: ounces a second "###0.0" or grams a second "####0".
    static QString flowText(float flow, int units);

    // Remembers where the traces go on from: the wheel's speed, can 1's height and the levels.
    void restartTraces(const WheelModel &model);
    // A yellow zero line across the middle of the speed chart, over what it shows.
    void drawZeroLine();
    // Clears all three charts and draws the zero line.
    void clearCharts();
    // Scrolls every chart one pixel to the left and draws the newest column.
    void advanceCharts(const WheelModel &model);

    // The speed as the chart draws it: at most 210 either way.
    static float chartSpeed(float speed);

private:
    Surface flow_;
    Surface buffer_;
    Surface wheel_;
    Surface speed_;
    Surface height_;
    Surface level_;
    float prevSpeed_ = 0;
    float prevHeight_ = 0;
    std::array<float, WheelModel::maxCans> prevLevel_{};
};
