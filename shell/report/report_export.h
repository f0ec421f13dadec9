// SPDX-License-Identifier: GPL-3.0-or-later
// The report's CSV files: every item of one child (a row an item) and the class table (a row a
// child), UTF-8 with a header row, times in ISO 8601, numbers as numbers.
#pragma once

#include "frame/work_record.h"
#include "shell/report/report_figures.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace report {

// One row of the class table: a child and their figures over the period, all activities
// together.
struct ClassRow {
    QString nickname;
    ActivityFigures figures;
};

// The class table: a row for every child, in the order given; only one activity's figures when
// one is named.
std::vector<ClassRow> classTable(const std::vector<std::pair<QString, Briefs>> &children,
                                 const Period &period, const QDateTime &now,
                                 const QString &activity = QString());
std::vector<ClassRow>
classTable(const std::vector<std::pair<QString, std::vector<work::WorkItem>>> &children,
           const Period &period, const QDateTime &now);

// Columns: child, activity, start, seconds, outcome, problem, answer, right_first_try (1/0 or
// empty), wrong_keys, level (or empty), points (or empty), options, summary. Only one
// activity's items when one is named.
QByteArray itemsCsv(const QString &nickname, Briefs items, const Period &period,
                    const QString &activity = QString());
QByteArray itemsCsv(const QString &nickname, const std::vector<work::WorkItem> &items,
                    const Period &period);

// Columns: child, items, finished, right_first_try_share (0 to 1, or empty), median_seconds,
// highest_level (or empty), minutes_this_week, minutes_in_period, last_item.
QByteArray classCsv(const std::vector<ClassRow> &rows);

} // namespace report
