// SPDX-License-Identifier: GPL-3.0-or-later
// How long one water-wheel tick takes as a share of its 100 ms: the ten model steps, the two
// drawings of the wheel (each composed in the hidden buffer and copied in one transfer), the
// three chart scrolls with their newest column, and the whole tick through the window's timer.
// The wheel turns irregularly at flow 10 so that every can carries water; zoom 1 and 2.
#include "bench/silent_context.h"
#include "bench/timing.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/zoom.h"
#include "sims/wheel/wheel_model.h"
#include "sims/wheel/wheel_scene.h"
#include "sims/wheel/wheel_window.h"

#include <QApplication>
#include <chrono>
#include <cstdio>

namespace {

constexpr int ticks = 3000;
constexpr double periodMs = WheelModel::tickMs;

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (double zoomFactor : {1.0, 2.0}) {
        zoom::setFactor(zoomFactor);
        WheelModel model;
        model.setFlowSetting(10);
        for (int i = 0; i < 6000; ++i)
            model.step(); // a minute: the wheel is turning and the cans hold water
        WheelScene scene(zoomFactor);
        scene.setWheelScale(model);
        scene.clearCharts();
        scene.restartTraces(model);

        reportTick("ten model steps", zoomFactor, periodMs, millisecondsEach(ticks, [&] {
                       for (int s = 0; s < 10; ++s)
                           model.step();
                   }));
        reportTick("two wheel drawings", zoomFactor, periodMs, millisecondsEach(ticks, [&] {
                       model.step();
                       scene.drawWheel(model);
                       scene.drawWheel(model);
                   }));
        reportTick("three chart scrolls", zoomFactor, periodMs, millisecondsEach(ticks, [&] {
                       model.step();
                       scene.advanceCharts(model);
                   }));

        Settings settings;
        SilentSound sound;
        NoHelp help;
        ActivityContext context{settings, sound, systemClock(), help};
        auto *window = new WheelWindow(context);
        window->show();
        window->cmdStart()->click();
        for (int i = 0; i < 10; ++i)
            emit window->spnFlow()->spinUp();
        window->pacer().stop(); // ticks by hand only
        reportTick("window tick (all of it)", zoomFactor, periodMs,
                   millisecondsEach(ticks, [&] { window->pacer().fire(); }));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
