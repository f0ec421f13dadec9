// SPDX-License-Identifier: GPL-3.0-or-later
// How long one pendulum tick takes as a share of its 100 ms: the two midpoint steps, the
// pendulum drawn in its hidden buffer and copied to the picture, and the newest segment of
// both graphs. Runs 20-second swings one after another at zoom 1 and 2; also the redraw from
// the samples when the window is uncovered after a full run.
#include "bench/timing.h"
#include "sims/pendulum/pendulum_pictures.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>

namespace {

constexpr int ticks = 4000;
constexpr double periodMs = tickMs;

void report(const char *what, double zoomFactor, double ms) {
    std::printf("%-34s zoom %.0f: %8.4f ms = %6.3f %% of the %.0f ms tick\n", what, zoomFactor, ms,
                100.0 * ms / periodMs, periodMs);
}

PendulumSetup swing() {
    PendulumSetup setup;
    setup.angle = 40;
    setup.length = 150;
    setup.mass = 2000;
    setup.friction = 0.1f;
    return setup;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (double zoomFactor : {1.0, 2.0}) {
        PendulumModel model;
        PendulumPictures pictures(model, zoomFactor);
        const PendulumSetup setup = swing();
        const auto startRun = [&] {
            model.reset();
            pictures.clearGraphs(setup);
            model.start(setup);
            pictures.redrawGraphs(setup);
        };
        startRun();
        report("two steps only", zoomFactor, millisecondsEach(ticks, [&] {
                   if (model.tick() == PendulumModel::TickResult::Ended) startRun();
               }));
        startRun();
        report("two steps and both drawings", zoomFactor, millisecondsEach(ticks, [&] {
                   if (model.tick() == PendulumModel::TickResult::Ended)
                       startRun();
                   else
                       pictures.showTick();
               }));
        startRun();
        while (model.tick() == PendulumModel::TickResult::Moved)
            pictures.showTick();
        report("uncovered: redraw from 200 samples", zoomFactor, millisecondsEach(200, [&] {
                   pictures.showPendulumNow(setup);
                   pictures.redrawGraphs(setup);
               }));
    }
    return 0;
}
