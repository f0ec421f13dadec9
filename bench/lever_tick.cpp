// SPDX-License-Identifier: GPL-3.0-or-later
// How long one tick of the lever's 200 ms step timer takes, as a share of its period: a step of
// the model alone, a step with the lever redrawn (erased where it was and drawn at its new
// angle, as at every new whole degree), and the window's own tick with the lever swinging
// (sound silent), at zoom 1 and 2.
#include "bench/silent_context.h"
#include "bench/timing.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/surface.h"
#include "platform/zoom.h"
#include "sims/levers/lever_model.h"
#include "sims/levers/lever_scene.h"
#include "sims/levers/lever_window.h"
#include "tutors/tutor_logic.h"

#include <QApplication>
#include <QScrollBar>
#include <chrono>
#include <cstdio>

namespace {

constexpr int ticks = 5000;
constexpr double periodMs = LeverModel::stepPeriodMs;

// A lever that swings up from its limit to level, turning a degree every few ticks: fulcrum in
// the middle, effort and load balanced five units either side; released again once level.
LeverModel swingingLever() {
    LeverModel model({.fulcrum = 5.0f, .effort = -5.0f, .load = 5.0f, .weight = 100.0f});
    model.setEffort(100.0f);
    model.release();
    return model;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (double zoomFactor : {1.0, 2.0}) {
        zoom::setFactor(zoomFactor);
        LeverModel model = swingingLever();
        reportTick("model step", zoomFactor, periodMs, millisecondsEach(ticks, [&] {
                       if (!model.step() && model.shownDegrees() == 0) model.release();
                   }));

        auto surface = makeTutorSurface(zoomFactor);
        LeverScene scene(*surface);
        model = swingingLever();
        scene.drawScene(model);
        reportTick("step and redraw (every tick)", zoomFactor, periodMs,
                   millisecondsEach(ticks, [&] {
                       (void)model.step();
                       if (model.shownDegrees() == 0) model.release();
                       scene.redrawTurned(model);
                   }));

        Settings settings;
        settings.LeverValue1 = 5.0f;
        settings.LeverValue2 = -5.0f;
        settings.LeverValue3 = 5.0f;
        settings.LeverValue4 = 100.0f;
        SilentSound sound;
        NoHelp help;
        ActivityContext context{settings, sound, systemClock(), help};
        auto *window = new LeverWindow(context);
        window->show();
        window->cmdChoice(2)->click();
        window->cmdOptions()->click();
        window->hsbAEffort()->setValue(100);
        reportTick("window tick (redraw at new degrees)", zoomFactor, periodMs,
                   millisecondsEach(ticks, [&] {
                       window->tick();
                       if (window->model().shownDegrees() == 0) window->model().release();
                   }));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
