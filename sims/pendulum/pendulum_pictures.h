// SPDX-License-Identifier: GPL-3.0-or-later
// The pendulum window's drawing surfaces and the scene over them: the pendulum picture drawn in
// a hidden buffer and copied to the visible picture in one transfer (so it never flickers),
// and the two graphs. The graphs are scaled for the run the model holds, or for the setup the
// child has chosen while nothing is recorded.
#pragma once

#include "platform/surface.h"
#include "sims/pendulum/pendulum_model.h"
#include "sims/pendulum/pendulum_scene.h"

class PendulumPictures {
public:
    PendulumPictures(const PendulumModel &model, double zoom);

    // picPend(1), the picture shown; picPend(0) is the hidden buffer.
    Surface &pendulum() { return visible_; }
    Surface &buffer() { return buffer_; }
    Surface &angleGraph() { return angleGraph_; }
    Surface &phaseGraph() { return phaseGraph_; }

    // The pendulum at an angle in degrees, drawn in the buffer and copied to the picture.
    void showPendulum(double angleDegrees, const PendulumSetup &setup);
    // At its last sample, or at the setup's release angle while nothing is recorded.
    void showPendulumNow(const PendulumSetup &setup);
    // What a tick shows: the pendulum at the model's angle and the newest graph segments.
    void showTick();
    // Both graphs emptied (axes only) and scaled.
    void clearGraphs(const PendulumSetup &setup);
    // Both graphs scaled and drawn again from the samples.
    void redrawGraphs(const PendulumSetup &setup);

    UserScale angleScale(const PendulumSetup &setup) const;
    UserScale phaseScale(const PendulumSetup &setup) const;

private:
    void scaleGraphs(const PendulumSetup &setup);

    const PendulumModel &model_;
    Surface buffer_;
    Surface visible_;
    Surface angleGraph_;
    Surface phaseGraph_;
    PendulumScene scene_;
};
