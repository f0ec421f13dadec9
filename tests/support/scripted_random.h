// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers from a script, for the tests of models (it needs nothing but the standard
// library, so widget-free model tests use it too).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

// Random numbers from a script, in order; when it has run out, the value whenDone or, without
// one, numbers from a generator with a fixed seed.
struct ScriptedRandom {
    std::deque<double> script;
    std::optional<double> whenDone;
    int draws = 0;
    std::mt19937 generator{12345};
    double operator()();
};

// The numbers of the list in order, then 0; every copy of the function draws from the same list.
std::function<double()> listedRandom(std::vector<double> values);
