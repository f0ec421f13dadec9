// SPDX-License-Identifier: GPL-3.0-or-later
// The figures a grown-up reads in the progress report, worked out from a child's record: for
// each activity the amount done, the share right at the first try, the median time per item,
// the highest level or number of digits reached and the time spent; the weeks' amounts and
// accuracy for the chart; the flash-card facts missed most. Plain values, no widget: the report
// window, the class table, the CSV and the printed pages all read the same figures.
//
// The figures are worked out from the items in brief (work::ItemBrief, which the record reads
// without their steps); each function also takes whole items, which it reads in brief first.
#pragma once

#include "frame/work_record.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace report {

// Items in brief, in the order worked.
using Briefs = std::span<const work::ItemBrief>;

// A span of time, from (inclusive) to (exclusive), in UTC; an invalid end is open.
struct Period {
    QDateTime from;
    QDateTime to;
    bool contains(const QDateTime &t) const;
};

// The periods a grown-up chooses from, counted in the computer's local time.
Period wholeRecord();
Period thisWeek(const QDateTime &now);                // since Monday 00:00
Period thisMonth(const QDateTime &now);               // since the 1st, 00:00
Period fromTo(const QDate &first, const QDate &last); // both days whole

// Whether an item was answered right without a single wrong key (tutors and flash cards);
// nothing for the simulations, which have no right answer.
std::optional<bool> rightAtFirstTry(const work::ItemBrief &item);
std::optional<bool> rightAtFirstTry(const work::WorkItem &item);

// The level or number of digits an item was worked at (digits for the tutors, level for the
// flash cards and the lander); nothing where the activity has neither.
std::optional<int> levelOf(const work::ItemBrief &item);
std::optional<int> levelOf(const work::WorkItem &item);

struct ActivityFigures {
    QString activity;           // the registry key
    int items = 0;              // items worked in the period, finished or left
    int finished = 0;           // of those, worked to their end
    int judged = 0;             // finished items with a right answer to compare with
    int rightFirst = 0;         // of the judged, right without a wrong key
    double medianSeconds = 0;   // median time of the finished items (all items when none)
    std::optional<int> highest; // highest level or number of digits worked
    double weekSeconds = 0;     // time spent this week (whatever the period)
    double totalSeconds = 0;    // time spent in the period
    QDateTime last;             // when the latest item started

    // Share right at the first try, 0 to 1; nothing when no item could be judged.
    std::optional<double> shareRightFirst() const;
};

// One activity's figures over the period (items of other activities are passed over).
ActivityFigures figuresOf(Briefs items, const QString &activity, const Period &period,
                          const QDateTime &now);
ActivityFigures figuresOf(const std::vector<work::WorkItem> &items, const QString &activity,
                          const Period &period, const QDateTime &now);

// The figures of every activity the child worked in the period, in the order of `activities`
// (the registry's), leaving out those with no item.
std::vector<ActivityFigures> figuresByActivity(Briefs items, const std::vector<QString> &activities,
                                               const Period &period, const QDateTime &now);
std::vector<ActivityFigures> figuresByActivity(const std::vector<work::WorkItem> &items,
                                               const std::vector<QString> &activities,
                                               const Period &period, const QDateTime &now);

// All activities together (activity left empty).
ActivityFigures figuresOfAll(Briefs items, const Period &period, const QDateTime &now);
ActivityFigures figuresOfAll(const std::vector<work::WorkItem> &items, const Period &period,
                             const QDateTime &now);

// One week of the chart.
struct WeekPoint {
    QDate monday;       // the week's first day (local time)
    int items = 0;      // items worked
    int judged = 0;     // items that could be judged
    int rightFirst = 0; // of those, right at the first try
};

// The last `weeks` weeks up to the week of `now`, oldest first, every week present (empty ones
// too); `activity` empty for all activities together.
std::vector<WeekPoint> weekly(Briefs items, const QString &activity, int weeks,
                              const QDateTime &now);
std::vector<WeekPoint> weekly(const std::vector<work::WorkItem> &items, const QString &activity,
                              int weeks, const QDateTime &now);

// A flash-card fact and how it went.
struct FactFigures {
    QString fact;   // as the card showed it ("7 x 8")
    int shown = 0;  // times it came
    int missed = 0; // times answered wrong or not at all
};

// The flash-card facts missed in the period, most missed first (then most recent first), at
// most `count` of them.
std::vector<FactFigures> missedFacts(Briefs items, const Period &period, int count);
std::vector<FactFigures> missedFacts(const std::vector<work::WorkItem> &items, const Period &period,
                                     int count);

// The latest finished or left items of one activity in the period, newest first, at most `count`.
std::vector<const work::ItemBrief *> latest(Briefs items, const QString &activity,
                                            const Period &period, int count);
std::vector<const work::WorkItem *> latest(const std::vector<work::WorkItem> &items,
                                           const QString &activity, const Period &period,
                                           int count);

} // namespace report
