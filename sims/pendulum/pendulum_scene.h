// SPDX-License-Identifier: GPL-3.0-or-later
// What the pendulum window shows, drawn from a const model: the pendulum picture (the rod, the
// bob and its mount, in centimetres with the pivot at the top centre) and the two graphs, angle
// against time and angular speed against angle, light red on white with grey axes through
// their middles. The graphs grow by one segment a tick and are drawn again from the samples
// whenever the window has to be painted afresh.
#pragma once

#include "platform/canvas.h"
#include "sims/pendulum/pendulum_model.h"

#include <QRgb>
#include <QSize>

// A surface's user coordinates: the point at its top-left corner and the one at its
// bottom-right corner.
struct UserScale {
    double left = 0, top = 0, right = 1, bottom = 1;
};

class PendulumScene {
public:
    // Design pixels (twips / 15) of the pendulum picture and of the two graphs.
    static constexpr QSize pictureSize{273, 265};
    static constexpr QSize angleGraphSize{265, 129};
    static constexpr QSize phaseGraphSize{265, 177};

    // Centimetres, pivot at (0, 0): 0.8 x 210 either side, 1.05 x 210 down.
    static UserScale pictureScale() { return {-168.0, 0.0, 168.0, -220.5}; }
    // Seconds 0 to 20 across, degrees from +angle (top) to -angle down.
    static UserScale angleScale(float releaseAngle);
    // Degrees from -angle to +angle across, degrees per second from +speed (top) to -speed.
    static UserScale phaseScale(float releaseAngle, float speedScale);

    PendulumScene(const PendulumModel &model, Canvas &picture, Canvas &angleGraph,
                  Canvas &phaseGraph);

    // The pendulum at an angle in degrees, with the length and mass of the setup: cleared
    // white, the black rod (2 pixels wide), the light cyan bob outlined black, the light red
    // mount over the pivot.
    void drawPendulum(double angleDegrees, const PendulumSetup &setup);

    // Both graphs white with their axes, scaled as given.
    void clearGraphs(const UserScale &angle, const UserScale &phase);
    // The segments from the last sample but one to the last sample.
    void drawLatestSegments();
    // Both graphs drawn again from the samples: a point at the start, then segment by segment.
    void redrawGraphs(const UserScale &angle, const UserScale &phase);

private:
    void clearGraph(Canvas &graph, const UserScale &scale, bool verticalAxis);

    const PendulumModel &model_;
    Canvas &picture_;
    Canvas &angleGraph_;
    Canvas &phaseGraph_;
};
