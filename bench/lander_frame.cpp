// SPDX-License-Identifier: GPL-3.0-or-later
// How long the moon lander's pictures of one step take (the scene's frame, scanner and plot)
// and a whole tick of the window (step, sounds, pictures, controls), as a share of the 500 ms
// between steps, at zoom 1 and 2. Flies auto-pilot flights one after another.
#include "bench/lander_timing.h"
#include "bench/silent_context.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/zoom.h"
#include "sims/lander/lander_scene.h"
#include "sims/lander/lander_window.h"

#include <QApplication>
#include <random>

namespace {

constexpr int steps = 3000;

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (double zoomFactor : {1.0, 2.0}) {
        zoom::setFactor(zoomFactor);
        std::mt19937 generator(7);
        LanderModel model([&] { return std::uniform_real_distribution<double>(0, 1)(generator); });
        model.setLevel(0);
        LanderScene scene(zoomFactor);
        reportStep(zoomFactor == 1 ? "model step and pictures, zoom 1"
                                   : "model step and pictures, zoom 2",
                   millisecondsEach(steps, [&] {
                       if (!model.inFlight()) model.start();
                       model.step();
                       model.takeEvents();
                       scene.drawFrame(model);
                       scene.drawTrajectory(model);
                   }));

        Settings settings;
        settings.LanderLevel = 0;
        SilentSound sound;
        NoHelp help;
        ActivityContext context{settings, sound, systemClock(), help};
        auto *window = new LanderWindow(context);
        window->show();
        reportStep(zoomFactor == 1 ? "window timer tick, zoom 1" : "window timer tick, zoom 2",
                   millisecondsEach(steps, [&] {
                       if (!window->model().inFlight()) window->btnStart()->click();
                       window->pacer().fire();
                   }));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
