// SPDX-License-Identifier: GPL-3.0-or-later
// What a child's own progress picture shows, worked out from their record: for every activity
// worked this week a jar that takes a marble for each thing finished (a problem, a flash card, a
// flight, a run), and a star for every handful of them right at the first try; and how many
// things were finished this week in all. Qt Core only.
#pragma once

#include "frame/work_record.h"
#include "frame/work_store.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace progress {

// A jar is full at this many marbles.
inline constexpr int jarSize = 20;
// A star for every this many right at the first try.
inline constexpr int handful = 5;

// What the picture needs of one finished item: what the record reads in brief.
using Mark = FinishedItem;

// The mark of an item, as the record reads it; none for an item left before its end.
std::optional<Mark> markOf(const work::WorkItem &item);

struct Jar {
    QString activity; // the registry's key
    int done = 0;     // things finished this week
    int firstTry = 0; // of them right at the first try

    int marbles() const { return done < jarSize ? done : jarSize; }
    bool full() const { return done >= jarSize; }
    int stars() const { return firstTry / handful; }
};

struct Figures {
    int weekDone = 0;      // things finished this week, in every activity
    int stars = 0;         // the stars of every jar
    std::vector<Jar> jars; // the activities worked this week, in the order given
};

// The first day of the week that holds day.
QDate weekStart(QDate day, Qt::DayOfWeek firstDay);

// The figures of the week that holds today (days in local time). order: the activities' keys
// in the order their jars stand; an activity not in it stands after them.
Figures figuresOf(const std::vector<Mark> &marks, QDate today, Qt::DayOfWeek firstDay,
                  const QStringList &order);

} // namespace progress
