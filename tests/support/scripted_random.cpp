// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/scripted_random.h"

#include <memory>

double ScriptedRandom::operator()() {
    // Scripted numbers count as draws too.
    ++draws;
    if (!script.empty()) {
        const double r = script.front();
        script.pop_front();
        return r;
    }
    // With whenDone set, the generator is never advanced.
    if (whenDone) return *whenDone;
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

std::function<double()> listedRandom(std::vector<double> values) {
    // std::function copies its lambda; the shared pointer keeps one script position for all
    // copies.
    auto random = std::make_shared<ScriptedRandom>(
        ScriptedRandom{.script = {values.begin(), values.end()}, .whenDone = 0.0});
    return [random] { return (*random)(); };
}
