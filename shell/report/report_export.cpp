// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/report_export.h"

#include "platform/csv.h"
#include "platform/save_file.h"

namespace report {

// Turns children's item records into the class table and into CSV bytes. `classTable` gets each
// child's figures from the report figures functions, and `classCsv` writes those rows; `itemsCsv`
// goes straight from the items to rows. Both writers fill a `csv::Writer` in the order of its
// header, and a figure that does not apply still takes an empty field, so that later columns stay
// in place.
std::vector<ClassRow> classTable(const std::vector<std::pair<QString, Briefs>> &children,
                                 const Period &period, const QDateTime &now,
                                 const QString &activity) {
    std::vector<ClassRow> rows;
    rows.reserve(children.size());
    for (const auto &[nickname, items] : children)
        rows.push_back({nickname, activity.isEmpty() ? figuresOfAll(items, period, now)
                                                     : figuresOf(items, activity, period, now)});
    return rows;
}

// Takes full records and has no activity filter: the figures cover all activities together.
std::vector<ClassRow>
classTable(const std::vector<std::pair<QString, std::vector<work::WorkItem>>> &children,
           const Period &period, const QDateTime &now) {
    std::vector<ClassRow> rows;
    rows.reserve(children.size());
    for (const auto &[nickname, items] : children)
        rows.push_back({nickname, figuresOfAll(items, period, now)});
    return rows;
}

QByteArray itemsCsv(const QString &nickname, const std::vector<work::WorkItem> &items,
                    const Period &period) {
    return itemsCsv(nickname, work::briefs(items), period);
}

QByteArray itemsCsv(const QString &nickname, Briefs items, const Period &period,
                    const QString &activity) {
    // Nothing checks the fields against these names: a column added here needs its call at the
    // same place in the loop below.
    csv::Writer w({QStringLiteral("child"), QStringLiteral("activity"), QStringLiteral("start"),
                   QStringLiteral("seconds"), QStringLiteral("outcome"), QStringLiteral("problem"),
                   QStringLiteral("answer"), QStringLiteral("right_first_try"),
                   QStringLiteral("wrong_keys"), QStringLiteral("level"), QStringLiteral("points"),
                   QStringLiteral("options"), QStringLiteral("summary")});
    for (const work::ItemBrief &item : items) {
        if (!period.contains(item.start)) continue;
        if (!activity.isEmpty() && item.activity != activity) continue;
        w.text(nickname).text(item.activity).time(item.start);
        // Three decimals keep the milliseconds: 12345 ms is written 12.345.
        w.number(static_cast<double>(item.durationMs) / 1000.0, 3);
        w.text(item.outcome == work::Outcome::Finished ? QStringLiteral("finished")
                                                       : QStringLiteral("left"));
        w.text(item.problem).text(item.answer);
        // Empty means the item is not judged, which differs from 0, judged and not right. The
        // outcome is not asked here, so an item that was left can have a value too.
        if (const auto right = rightAtFirstTry(item))
            w.number(std::int64_t{*right ? 1 : 0});
        else
            w.empty();
        // The cast picks the overload: a plain int would fit the integer and the double version of
        // `number` equally well and not compile.
        w.number(std::int64_t{item.wrongKeys});
        if (const auto level = levelOf(item))
            w.number(std::int64_t{*level});
        else
            w.empty();
        // A negative value stands for no points; 0 is a real result and is written.
        if (item.points >= 0)
            w.number(std::int64_t{item.points});
        else
            w.empty();
        w.text(item.options).text(item.summary);
        w.endRow();
    }
    return w.bytes();
}

QByteArray classCsv(const std::vector<ClassRow> &rows) {
    csv::Writer w({QStringLiteral("child"), QStringLiteral("items"), QStringLiteral("finished"),
                   QStringLiteral("right_first_try_share"), QStringLiteral("median_seconds"),
                   QStringLiteral("highest_level"), QStringLiteral("minutes_this_week"),
                   QStringLiteral("minutes_in_period"), QStringLiteral("last_item")});
    for (const ClassRow &row : rows) {
        const ActivityFigures &f = row.figures;
        w.text(row.nickname).number(std::int64_t{f.items}).number(std::int64_t{f.finished});
        if (const auto share = f.shareRightFirst())
            w.number(*share, 3);
        else
            w.empty();
        // With no items in the period the median is 0 and is written as 0, not as an empty field.
        w.number(f.medianSeconds, 1);
        if (f.highest)
            w.number(std::int64_t{*f.highest});
        else
            w.empty();
        // The week's minutes do not depend on the period, so they can exceed the period's. 200
        // seconds are written as 3.3.
        w.number(f.weekSeconds / 60.0, 1).number(f.totalSeconds / 60.0, 1);
        if (f.last.isValid())
            w.time(f.last);
        else
            w.empty();
        w.endRow();
    }
    return w.bytes();
}

} // namespace report
