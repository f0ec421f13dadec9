// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/simulation_figures.h"

#include <algorithm>
#include <map>

namespace report {

// Counts the runs of each simulation in a period and groups them for the report.
// simulationsTried() takes the activities in the caller's order and has tried() go through all the
// items once for each simulation among them. The list from settingKeys() picks the grouping: with
// keys, runs are tallied by the text of those values; without, by level. An activity given keys
// here therefore counts as a simulation at once, while the lander, which has none, has to be named
// in isSimulation().
std::vector<QString> settingKeys(const QString &activity) {
    if (activity == QLatin1String("pendulum"))
        return {QStringLiteral("mass"), QStringLiteral("length"), QStringLiteral("friction"),
                QStringLiteral("angle")};
    if (activity == QLatin1String("wheel"))
        return {QStringLiteral("cans"), QStringLiteral("stick"), QStringLiteral("emptying"),
                QStringLiteral("filling"), QStringLiteral("friction")};
    if (activity == QLatin1String("levers"))
        return {QStringLiteral("fulcrum"), QStringLiteral("effort_at"), QStringLiteral("load_at"),
                QStringLiteral("load")};
    if (activity == QLatin1String("circuits")) return {QStringLiteral("board")};
    return {};
}

bool isSimulation(const QString &activity) {
    return activity == QLatin1String("lander") || !settingKeys(activity).empty();
}

namespace {

SimulationTried tried(Briefs items, const QString &activity, const Period &period) {
    SimulationTried t;
    t.activity = activity;
    const std::vector<QString> keys = settingKeys(activity);
    // A map keeps its keys in ascending order, so copying it out below gives the lowest level
    // first.
    std::map<int, LanderLevel> levels;
    struct Tally {
        int runs = 0;
        QDateTime last;
    };
    std::map<QString, Tally> settings;
    for (const work::ItemBrief &item : items) {
        if (item.activity != activity || !period.contains(item.start)) continue;
        ++t.runs;
        if (keys.empty()) {
            // Text that is not a number gives 0, so such a flight is counted under level 0.
            const int level = work::valueOf(item.summary, QStringLiteral("level")).toInt();
            LanderLevel &l = levels[level];
            l.level = level;
            ++l.flights;
            const QString landed = work::valueOf(item.summary, QStringLiteral("landed"));
            // Being unfinished is tested first: a run left early counts as stopped even if its
            // summary says landed=1, and a flight ends up in exactly one of the three counts.
            if (item.outcome != work::Outcome::Finished || landed.isEmpty())
                ++l.stopped;
            else if (landed == QLatin1String("1"))
                ++l.landed;
            else
                ++l.crashed;
            continue;
        }
        std::vector<std::pair<QString, QString>> values;
        for (const QString &key : keys)
            values.emplace_back(key, work::valueOf(item.summary, key));
        Tally &s = settings[work::keyValues(values)];
        ++s.runs;
        if (!s.last.isValid() || item.start > s.last) s.last = item.start;
    }
    for (const auto &[level, l] : levels)
        t.levels.push_back(l);
    std::vector<std::pair<QString, Tally>> sorted(settings.begin(), settings.end());
    // Runs of 3, 5 and 3 put the 5 first, then the later of the two 3s; a full tie keeps the map's
    // order, by text.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        if (a.second.runs != b.second.runs) return a.second.runs > b.second.runs;
        return a.second.last > b.second.last;
    });
    for (const auto &[values, tally] : sorted)
        t.settings.push_back({values, tally.runs});
    return t;
}

} // namespace

std::vector<SimulationTried> simulationsTried(Briefs items, const std::vector<QString> &activities,
                                              const Period &period) {
    std::vector<SimulationTried> out;
    for (const QString &activity : activities) {
        if (!isSimulation(activity)) continue;
        SimulationTried t = tried(items, activity, period);
        if (t.runs > 0) out.push_back(std::move(t));
    }
    return out;
}

} // namespace report
