#include "scripted_random.h"

double ScriptedRandom::operator()() {
    ++draws;
    if (!script.empty()) {
        const double r = script.front();
        script.pop_front();
        return r;
    }
    if (whenDone) return *whenDone;
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}
