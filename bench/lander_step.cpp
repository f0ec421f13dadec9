// How long one moon lander flight step takes in the model alone (no picture, no widget), as a
// share of the 500 ms between steps. Flies auto-pilot flights one after another, a new one after
// each touchdown. bench/lander_frame measures the pictures and the window's tick.
#include "lander_model.h"

#include <chrono>
#include <cstdio>
#include <random>

int main() {
    constexpr int steps = 200000;
    std::mt19937 generator(7);
    LanderModel model([&] { return std::uniform_real_distribution<double>(0, 1)(generator); });
    model.setLevel(0);
    const auto step = [&] {
        if (!model.inFlight()) model.start();
        model.step();
        model.takeEvents();
    };
    for (int i = 0; i < 1000; ++i)
        step(); // warm up
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i)
        step();
    const auto t1 = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / steps;
    std::printf("%-28s        : %8.5f ms per step = %8.5f %% of the %d ms period\n", "model step",
                ms, 100.0 * ms / LanderModel::stepPeriodMs, LanderModel::stepPeriodMs);
    return 0;
}
