// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/report_figures.h"

#include <algorithm>
#include <map>

namespace report {

namespace {

// Computes the report's figures from a child's item records, keeping no state between calls. Days
// chosen in local time become UTC bounds in a `Period`, and items are picked by their start.
// `collect` makes one pass for an activity or for all of them, handing items in the period to
// `add` and taking the median at the end; `weekly`, `missedFacts` and `latest` make their own
// passes. Overloads for full records convert them to briefs and pass them on, so the rules live in
// one place.
bool isJudgedActivity(const QString &activity) {
    return activity == QLatin1String("addition") || activity == QLatin1String("subtraction") ||
           activity == QLatin1String("multiplication") || activity == QLatin1String("division") ||
           activity == QLatin1String("flash");
}

// The day begins at midnight on this computer's clock; the result is in UTC to match the items'
// starts.
QDateTime localMidnight(const QDate &day) {
    return QDateTime(day, QTime(0, 0)).toUTC();
}

// Qt numbers the days from Monday 1 to Sunday 7, so Wednesday goes back 2 days, Sunday 6 and
// Monday none.
QDate mondayOf(const QDate &day) {
    return day.addDays(1 - day.dayOfWeek());
}

// Takes its own copy because the search below reorders the values. No values give 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const std::size_t mid = values.size() / 2;
    // Puts in place just the element that sorting would leave at `mid`, with nothing larger before
    // it; the rest stays unsorted.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid),
                     values.end());
    const double upper = values[mid];
    if (values.size() % 2 == 1) return upper;
    // For an even count the lower middle value is the largest of the front half. With 8, 2, 6, 4
    // the upper is 6 and the lower 4, giving 5.
    const double lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
    return (lower + upper) / 2;
}

// Adds one item to the running figures. The caller has already checked activity and period; the
// two lists collect seconds for the median, which can't be kept as a running value.
void add(ActivityFigures &f, const work::ItemBrief &item, std::vector<double> &finishedTimes,
         std::vector<double> &allTimes) {
    const double seconds = static_cast<double>(item.durationMs) / 1000.0;
    ++f.items;
    f.totalSeconds += seconds;
    allTimes.push_back(seconds);
    if (item.outcome == work::Outcome::Finished) {
        ++f.finished;
        finishedTimes.push_back(seconds);
        // Just finished items are judged, so one left halfway counts in `items` but doesn't lower
        // the share right at first try.
        if (const auto right = rightAtFirstTry(item)) {
            ++f.judged;
            if (*right) ++f.rightFirst;
        }
    }
    // The first level found is its own starting value, so `highest` stays empty when no item has a
    // level. Items that were left count here too.
    if (const auto level = levelOf(item)) f.highest = std::max(f.highest.value_or(*level), *level);
    // Compares starts rather than taking the last item seen, so the items may come in any order.
    if (!f.last.isValid() || item.start > f.last) f.last = item.start;
}

ActivityFigures collect(Briefs items, const QString &activity, bool all, const Period &period,
                        const QDateTime &now) {
    ActivityFigures f;
    f.activity = activity;
    const Period week = thisWeek(now);
    std::vector<double> finishedTimes, allTimes;
    for (const work::ItemBrief &item : items) {
        if (!all && item.activity != activity) continue;
        // This week's time is counted whatever the period chosen.
        if (week.contains(item.start))
            f.weekSeconds += static_cast<double>(item.durationMs) / 1000.0;
        if (period.contains(item.start)) add(f, item, finishedTimes, allTimes);
    }
    // Items left early would distort the usual time, so they count only when nothing was finished:
    // finished in 40 and 60 seconds and left after 5 gives 50.
    f.medianSeconds = median(finishedTimes.empty() ? allTimes : finishedTimes);
    return f;
}

} // namespace

// The start belongs to the period and the end does not, so adjoining periods never share an item.
// An invalid bound leaves that side open.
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

// Both days are included: 3 to 5 March ends before midnight of the 6th. The day is added to the
// date, not as 24 hours, so a day on which the clocks change is still covered whole.
Period fromTo(const QDate &first, const QDate &last) {
    return {localMidnight(first), localMidnight(last.addDays(1))};
}

// Empty means that the question does not apply: an activity that is not judged, or an item with no
// steps. The outcome is not looked at; callers that want finished items alone must check it
// themselves.
std::optional<bool> rightAtFirstTry(const work::ItemBrief &item) {
    if (!isJudgedActivity(item.activity) || item.steps == 0) return std::nullopt;
    return item.clean;
}

std::optional<bool> rightAtFirstTry(const work::WorkItem &item) {
    return rightAtFirstTry(work::brief(item));
}

namespace {
std::optional<int> levelIn(const QString &options) {
    // The order matters: with digits 3 and level 2 the result is 3. A value that is not a whole
    // number is passed over for the next key.
    for (const char *key : {"digits", "level"}) {
        const QString value = work::valueOf(options, QLatin1String(key));
        bool ok = false;
        const int level = value.toInt(&ok);
        if (ok) return level;
    }
    return std::nullopt;
}
} // namespace

std::optional<int> levelOf(const work::ItemBrief &item) {
    return levelIn(item.options);
}

std::optional<int> levelOf(const work::WorkItem &item) {
    return levelIn(item.options);
}

std::optional<double> ActivityFigures::shareRightFirst() const {
    // Keeps "nothing judged" apart from a share of 0, and avoids dividing by zero.
    if (judged == 0) return std::nullopt;
    return static_cast<double>(rightFirst) / judged;
}

ActivityFigures figuresOf(Briefs items, const QString &activity, const Period &period,
                          const QDateTime &now) {
    return collect(items, activity, false, period, now);
}

ActivityFigures figuresOf(const std::vector<work::WorkItem> &items, const QString &activity,
                          const Period &period, const QDateTime &now) {
    return figuresOf(work::briefs(items), activity, period, now);
}

std::vector<ActivityFigures> figuresByActivity(Briefs items, const std::vector<QString> &activities,
                                               const Period &period, const QDateTime &now) {
    std::vector<ActivityFigures> out;
    for (const QString &activity : activities) {
        ActivityFigures f = figuresOf(items, activity, period, now);
        // `items` counts the chosen period alone, so an activity worked this week but not in the
        // period is dropped, although its `weekSeconds` is above 0.
        if (f.items > 0) out.push_back(std::move(f));
    }
    return out;
}

std::vector<ActivityFigures> figuresByActivity(const std::vector<work::WorkItem> &items,
                                               const std::vector<QString> &activities,
                                               const Period &period, const QDateTime &now) {
    return figuresByActivity(work::briefs(items), activities, period, now);
}

ActivityFigures figuresOfAll(Briefs items, const Period &period, const QDateTime &now) {
    return collect(items, QString(), true, period, now);
}

ActivityFigures figuresOfAll(const std::vector<work::WorkItem> &items, const Period &period,
                             const QDateTime &now) {
    return figuresOfAll(work::briefs(items), period, now);
}

// Gives one point per week, oldest first and ending with the current week; weeks without items
// stay in as zeros. An empty activity takes all of them.
std::vector<WeekPoint> weekly(Briefs items, const QString &activity, int weeks,
                              const QDateTime &now) {
    std::vector<WeekPoint> out;
    if (weeks <= 0) return out;
    const QDate lastMonday = mondayOf(now.toLocalTime().date());
    const QDate firstMonday = lastMonday.addDays(-7 * (weeks - 1));
    // Each week from its Monday's local midnight, in UTC as the items' starts are: an item is in
    // the week whose start is the latest not after its own.
    std::vector<QDateTime> starts;
    // Runs one step past the last week: 3 weeks give 3 points but 4 starts, the fourth being next
    // Monday, the end of the current week.
    for (int w = 0; w <= weeks; ++w) {
        if (w < weeks) out.push_back({firstMonday.addDays(7 * w)});
        starts.push_back(localMidnight(firstMonday.addDays(7 * w)));
    }
    for (const work::ItemBrief &item : items) {
        if (!activity.isEmpty() && item.activity != activity) continue;
        if (item.start < starts.front() || item.start >= starts.back()) continue;
        // Finds the first start after the item and steps back one. An item on the second week's
        // Wednesday finds start 2 and gets index 1. The range check above keeps the index within
        // `out`.
        const auto index =
            std::upper_bound(starts.begin(), starts.end(), item.start) - starts.begin() - 1;
        WeekPoint &p = out[static_cast<std::size_t>(index)];
        ++p.items;
        // An item that was left counts in the week's `items` but not in its judged figures.
        if (item.outcome != work::Outcome::Finished) continue;
        if (const auto right = rightAtFirstTry(item)) {
            ++p.judged;
            if (*right) ++p.rightFirst;
        }
    }
    return out;
}

std::vector<WeekPoint> weekly(const std::vector<work::WorkItem> &items, const QString &activity,
                              int weeks, const QDateTime &now) {
    return weekly(work::briefs(items), activity, weeks, now);
}

std::vector<FactFigures> missedFacts(Briefs items, const Period &period, int count) {
    struct Tally {
        FactFigures figures;
        QDateTime lastMissed;
    };
    std::map<QString, Tally> byFact;
    for (const work::ItemBrief &item : items) {
        if (item.activity != QLatin1String("flash") || item.problem.isEmpty()) continue;
        if (!period.contains(item.start)) continue;
        Tally &t = byFact[item.problem];
        t.figures.fact = item.problem;
        ++t.figures.shown;
        const auto right = rightAtFirstTry(item);
        // A card that was left, or that has no steps to judge, counts as missed, unlike in the
        // other figures, where it is not judged.
        const bool missed = item.outcome != work::Outcome::Finished || !right.value_or(false);
        if (missed) {
            ++t.figures.missed;
            if (!t.lastMissed.isValid() || item.start > t.lastMissed) t.lastMissed = item.start;
        }
    }
    std::vector<Tally> tallies;
    for (auto &[fact, tally] : byFact)
        if (tally.figures.missed > 0) tallies.push_back(tally);
    // Most misses first, then the most recent miss, then the fact's text, so that ties come out in
    // the same order on each call.
    std::sort(tallies.begin(), tallies.end(), [](const Tally &a, const Tally &b) {
        if (a.figures.missed != b.figures.missed) return a.figures.missed > b.figures.missed;
        if (a.lastMissed != b.lastMissed) return a.lastMissed > b.lastMissed;
        return a.figures.fact < b.figures.fact;
    });
    std::vector<FactFigures> out;
    for (const Tally &t : tallies) {
        // A count of 0 or less gives an empty list.
        if (static_cast<int>(out.size()) >= count) break;
        out.push_back(t.figures);
    }
    return out;
}

std::vector<FactFigures> missedFacts(const std::vector<work::WorkItem> &items, const Period &period,
                                     int count) {
    return missedFacts(work::briefs(items), period, count);
}

// The pointers lead into the caller's items, which must outlive the result and not be moved. The
// activity must match exactly; an empty one does not mean all, as it does in `weekly`.
std::vector<const work::ItemBrief *> latest(Briefs items, const QString &activity,
                                            const Period &period, int count) {
    std::vector<const work::ItemBrief *> out;
    for (const work::ItemBrief &item : items)
        if (item.activity == activity && period.contains(item.start)) out.push_back(&item);
    // Newest first; items with the same start keep their order in the record.
    std::stable_sort(
        out.begin(), out.end(),
        [](const work::ItemBrief *a, const work::ItemBrief *b) { return a->start > b->start; });
    if (static_cast<int>(out.size()) > count) out.resize(static_cast<std::size_t>(count));
    return out;
}

std::vector<const work::WorkItem *> latest(const std::vector<work::WorkItem> &items,
                                           const QString &activity, const Period &period,
                                           int count) {
    const std::vector<work::ItemBrief> all = work::briefs(items);
    std::vector<const work::WorkItem *> out;
    // The briefs are gone on return, so each pointer is turned into its position in `all` and then
    // into the caller's record at that position. This needs one brief per record, in the same
    // order.
    for (const work::ItemBrief *b : latest(Briefs(all), activity, period, count))
        out.push_back(&items[static_cast<std::size_t>(b - all.data())]);
    return out;
}

} // namespace report
