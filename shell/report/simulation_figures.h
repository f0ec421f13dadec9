// SPDX-License-Identifier: GPL-3.0-or-later
// What a child tried in the simulations, from the runs in their record (each run's summary, see
// work::WorkItem::summary): the lander's flights at each level and how they ended; the settings
// each of the pendulum, the water wheel and the levers was run with, most used first; how many
// boards the circuits were run on. Plain values for the report's section on the simulations.
#pragma once

#include "shell/report/report_figures.h"

#include <QString>
#include <vector>

namespace report {

// The lander's flights at one level.
struct LanderLevel {
    int level = 0;
    int flights = 0;
    int landed = 0;  // came down gently
    int crashed = 0; // came down too fast
    int stopped = 0; // left before the ground
};

// One setting of a simulation and the runs made with it.
struct SettingTried {
    // The setting's values in the simulation's summary, as key=value text in a fixed order of
    // keys (see settingKeys()).
    QString values;
    int runs = 0;
};

struct SimulationTried {
    QString activity; // the registry key
    int runs = 0;     // runs (flights) in the period, finished or left
    // The lander: its levels flown, lowest first.
    std::vector<LanderLevel> levels;
    // The others: every setting tried, most runs first (then the latest first).
    std::vector<SettingTried> settings;
};

// The keys of a simulation's summary that make up its setting (nothing for the lander, which is
// counted by level, and for what is not a simulation).
std::vector<QString> settingKeys(const QString &activity);

// Whether the activity is a simulation (its runs have a summary and no right answer).
bool isSimulation(const QString &activity);

// The simulations the child ran in the period, in the order of `activities` (the registry's),
// leaving out those without a run.
std::vector<SimulationTried> simulationsTried(Briefs items, const std::vector<QString> &activities,
                                              const Period &period);

} // namespace report
