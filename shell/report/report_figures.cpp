// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/report_figures.h"

#include <algorithm>
#include <map>

namespace report {

namespace {

bool isJudgedActivity(const QString &activity) {
    return activity == QLatin1String("addition") || activity == QLatin1String("subtraction") ||
           activity == QLatin1String("multiplication") || activity == QLatin1String("division") ||
           activity == QLatin1String("flash");
}

QDateTime localMidnight(const QDate &day) {
    return QDateTime(day, QTime(0, 0)).toUTC();
}

QDate mondayOf(const QDate &day) {
    return day.addDays(1 - day.dayOfWeek());
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const std::size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid),
                     values.end());
    const double upper = values[mid];
    if (values.size() % 2 == 1) return upper;
    const double lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
    return (lower + upper) / 2;
}

void add(ActivityFigures &f, const work::WorkItem &item, std::vector<double> &finishedTimes,
         std::vector<double> &allTimes) {
    const double seconds = static_cast<double>(item.durationMs) / 1000.0;
    ++f.items;
    f.totalSeconds += seconds;
    allTimes.push_back(seconds);
    if (item.outcome == work::Outcome::Finished) {
        ++f.finished;
        finishedTimes.push_back(seconds);
        if (const auto right = rightAtFirstTry(item)) {
            ++f.judged;
            if (*right) ++f.rightFirst;
        }
    }
    if (const auto level = levelOf(item)) f.highest = std::max(f.highest.value_or(*level), *level);
    if (!f.last.isValid() || item.start > f.last) f.last = item.start;
}

ActivityFigures collect(const std::vector<work::WorkItem> &items, const QString &activity, bool all,
                        const Period &period, const QDateTime &now) {
    ActivityFigures f;
    f.activity = activity;
    const Period week = thisWeek(now);
    std::vector<double> finishedTimes, allTimes;
    for (const work::WorkItem &item : items) {
        if (!all && item.activity != activity) continue;
        // This week's time is counted whatever the period chosen.
        if (week.contains(item.start))
            f.weekSeconds += static_cast<double>(item.durationMs) / 1000.0;
        if (period.contains(item.start)) add(f, item, finishedTimes, allTimes);
    }
    f.medianSeconds = median(finishedTimes.empty() ? allTimes : finishedTimes);
    return f;
}

} // namespace

bool Period::contains(const QDateTime &t) const {
    if (from.isValid() && t < from) return false;
    if (to.isValid() && t >= to) return false;
    return true;
}

Period wholeRecord() {
    return {};
}

Period thisWeek(const QDateTime &now) {
    return {localMidnight(mondayOf(now.toLocalTime().date())), {}};
}

Period thisMonth(const QDateTime &now) {
    const QDate today = now.toLocalTime().date();
    return {localMidnight(QDate(today.year(), today.month(), 1)), {}};
}

Period fromTo(const QDate &first, const QDate &last) {
    return {localMidnight(first), localMidnight(last.addDays(1))};
}

std::optional<bool> rightAtFirstTry(const work::WorkItem &item) {
    if (!isJudgedActivity(item.activity) || item.steps.empty()) return std::nullopt;
    for (const work::WorkStep &step : item.steps)
        if (!step.done || !step.wrong.isEmpty() || step.first != step.expected) return false;
    return true;
}

std::optional<int> levelOf(const work::WorkItem &item) {
    for (const char *key : {"digits", "level"}) {
        const QString value = work::valueOf(item.options, QLatin1String(key));
        bool ok = false;
        const int level = value.toInt(&ok);
        if (ok) return level;
    }
    return std::nullopt;
}

std::optional<double> ActivityFigures::shareRightFirst() const {
    if (judged == 0) return std::nullopt;
    return static_cast<double>(rightFirst) / judged;
}

ActivityFigures figuresOf(const std::vector<work::WorkItem> &items, const QString &activity,
                          const Period &period, const QDateTime &now) {
    return collect(items, activity, false, period, now);
}

std::vector<ActivityFigures> figuresByActivity(const std::vector<work::WorkItem> &items,
                                               const std::vector<QString> &activities,
                                               const Period &period, const QDateTime &now) {
    std::vector<ActivityFigures> out;
    for (const QString &activity : activities) {
        ActivityFigures f = figuresOf(items, activity, period, now);
        if (f.items > 0) out.push_back(std::move(f));
    }
    return out;
}

ActivityFigures figuresOfAll(const std::vector<work::WorkItem> &items, const Period &period,
                             const QDateTime &now) {
    return collect(items, QString(), true, period, now);
}

std::vector<WeekPoint> weekly(const std::vector<work::WorkItem> &items, const QString &activity,
                              int weeks, const QDateTime &now) {
    std::vector<WeekPoint> out;
    if (weeks <= 0) return out;
    const QDate lastMonday = mondayOf(now.toLocalTime().date());
    const QDate firstMonday = lastMonday.addDays(-7 * (weeks - 1));
    for (int w = 0; w < weeks; ++w)
        out.push_back({firstMonday.addDays(7 * w)});
    for (const work::WorkItem &item : items) {
        if (!activity.isEmpty() && item.activity != activity) continue;
        const QDate day = item.start.toLocalTime().date();
        const qint64 index = firstMonday.daysTo(mondayOf(day)) / 7;
        if (day < firstMonday || index < 0 || index >= weeks) continue;
        WeekPoint &p = out[static_cast<std::size_t>(index)];
        ++p.items;
        if (item.outcome != work::Outcome::Finished) continue;
        if (const auto right = rightAtFirstTry(item)) {
            ++p.judged;
            if (*right) ++p.rightFirst;
        }
    }
    return out;
}

std::vector<FactFigures> missedFacts(const std::vector<work::WorkItem> &items, const Period &period,
                                     int count) {
    struct Tally {
        FactFigures figures;
        QDateTime lastMissed;
    };
    std::map<QString, Tally> byFact;
    for (const work::WorkItem &item : items) {
        if (item.activity != QLatin1String("flash") || item.problem.isEmpty()) continue;
        if (!period.contains(item.start)) continue;
        Tally &t = byFact[item.problem];
        t.figures.fact = item.problem;
        ++t.figures.shown;
        const auto right = rightAtFirstTry(item);
        const bool missed = item.outcome != work::Outcome::Finished || !right.value_or(false);
        if (missed) {
            ++t.figures.missed;
            if (!t.lastMissed.isValid() || item.start > t.lastMissed) t.lastMissed = item.start;
        }
    }
    std::vector<Tally> tallies;
    for (auto &[fact, tally] : byFact)
        if (tally.figures.missed > 0) tallies.push_back(tally);
    std::sort(tallies.begin(), tallies.end(), [](const Tally &a, const Tally &b) {
        if (a.figures.missed != b.figures.missed) return a.figures.missed > b.figures.missed;
        if (a.lastMissed != b.lastMissed) return a.lastMissed > b.lastMissed;
        return a.figures.fact < b.figures.fact;
    });
    std::vector<FactFigures> out;
    for (const Tally &t : tallies) {
        if (static_cast<int>(out.size()) >= count) break;
        out.push_back(t.figures);
    }
    return out;
}

std::vector<const work::WorkItem *> latest(const std::vector<work::WorkItem> &items,
                                           const QString &activity, const Period &period,
                                           int count) {
    std::vector<const work::WorkItem *> out;
    for (const work::WorkItem &item : items)
        if (item.activity == activity && period.contains(item.start)) out.push_back(&item);
    std::stable_sort(out.begin(), out.end(), [](const work::WorkItem *a, const work::WorkItem *b) {
        return a->start > b->start;
    });
    if (static_cast<int>(out.size()) > count) out.resize(static_cast<std::size_t>(count));
    return out;
}

} // namespace report
