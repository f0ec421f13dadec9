// SPDX-License-Identifier: GPL-3.0-or-later
// How long one moon lander flight step takes in the model alone (no picture, no widget), as a
// share of the 500 ms between steps. Flies auto-pilot flights one after another, a new one after
// each touchdown. bench/lander_frame measures the pictures and the window's tick.
#include "bench/lander_timing.h"
#include "sims/lander/lander_model.h"

#include <random>

int main() {
    std::mt19937 generator(7);
    LanderModel model([&] { return std::uniform_real_distribution<double>(0, 1)(generator); });
    model.setLevel(0);
    reportStep("model step", millisecondsEach(200000, [&] {
                   if (!model.inFlight()) model.start();
                   model.step();
                   model.takeEvents();
               }));
    return 0;
}
