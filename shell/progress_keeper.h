// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps what the working child's progress picture needs: the marks of their finished items of
// this week, read from their record once (the first time an activity opens or the picture is
// asked for, again after a change of child) and followed from then on as each item is recorded,
// so that the picture is made without reading the disk. The guest has none.
#pragma once

#include "frame/activity.h"
#include "frame/activity_context.h"
#include "frame/child_progress.h"
#include "frame/work_record.h"
#include "shell/progress_figures.h"
#include "shell/progress_picture.h"

#include <QDate>
#include <QObject>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class ChildSession;

class ProgressKeeper final : public QObject, public ChildProgress, public work::WorkRecorder {
    Q_OBJECT
public:
    ProgressKeeper(ChildSession &session, std::span<const Activity> activities,
                   QObject *parent = nullptr);

    // Whether a child works (the guest has no picture).
    bool offered() const;
    // Reads the child's record now if it has not been read since they were chosen.
    void prepare();
    // An activity's context for a child: what its window records goes through this keeper on to
    // the child's record, and it shows their picture. The guest's context stays as it is.
    void join(ActivityContext &context);

    // What the picture shows now.
    ProgressView view();
    QDialog *makePicture(QWidget *owner) override;
    void record(const work::WorkItem &item) override;

    // The day it is and the day a week begins (the locale's); tests set their own.
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }
    void setFirstDay(Qt::DayOfWeek day) { firstDay_ = day; }

private:
    ChildSession &session_;
    std::span<const Activity> activities_;
    work::WorkRecorder *next_ = nullptr;
    bool read_ = false;
    std::vector<progress::Mark> marks_;
    std::function<QDate()> today_;
    std::optional<Qt::DayOfWeek> firstDay_;

    Qt::DayOfWeek firstDay() const;
};
