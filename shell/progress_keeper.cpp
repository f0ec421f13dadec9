// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/progress_keeper.h"

#include "shell/child_session.h"

#include <QLocale>

// Session and activities are kept by reference, not copied, so both must outlive the keeper.
ProgressKeeper::ProgressKeeper(ChildSession &session, std::span<const Activity> activities,
                               QObject *parent)
    : QObject(parent), session_(session), activities_(activities),
      today_([] { return QDate::currentDate(); }) {
    // Another child (or the guest), or the same one chosen again after the grown-ups' corner:
    // read afresh when next needed.
    connect(&session_, &ChildSession::currentChanged, this, [this] {
        read_ = false;
        marks_.clear();
    });
}

bool ProgressKeeper::offered() const {
    return session_.current().has_value();
}

void ProgressKeeper::prepare() {
    if (read_ || !offered()) return;
    read_ = true;
    // Marks that record() added before this reading are dropped here; those already in the child's
    // record come back with it, and none counts twice.
    marks_.clear();
    // Only this week's marks are kept: a week that ends while the program runs drops them.
    const QDate first = progress::weekStart(today_(), firstDay());
    marks_ = session_.finishedSince(first.startOfDay());
}

Qt::DayOfWeek ProgressKeeper::firstDay() const {
    return firstDay_.value_or(QLocale().firstDayOfWeek());
}

// The context's own recorder is kept in next_ before the keeper takes its place. Join a context
// only once: a second time next_ would be the keeper itself and record() would call itself without
// end. next_ holds just the recorder of the latest join.
void ProgressKeeper::join(ActivityContext &context) {
    if (!offered() || !context.recorder) return;
    prepare();
    next_ = context.recorder;
    context.recorder = this;
    context.progress = this;
}

// Every item is passed on, but one left unfinished yields no mark.
void ProgressKeeper::record(const work::WorkItem &item) {
    if (next_) next_->record(item);
    if (auto mark = progress::markOf(item)) marks_.push_back(std::move(*mark));
}

ProgressView ProgressKeeper::view() {
    prepare();
    ProgressView view;
    if (const auto &child = session_.current()) {
        view.name = child->nickname;
        view.picture = child->picture;
        view.colour = child->colour;
    }
    QStringList order;
    for (const Activity &a : activities_)
        order << QString::fromLatin1(a.key);
    // The day is asked for again, so marks of a week that has ended since the reading are left
    // out.
    view.figures = progress::figuresOf(marks_, today_(), firstDay(), order);
    for (const progress::Jar &jar : view.figures.jars) {
        // order has one key for each activity, so a position in it is also one in activities_.
        // Every jar gets a name, its key if need be, which keeps jarNames in step with the jars.
        const qsizetype at = order.indexOf(jar.activity);
        view.jarNames.push_back(at < 0 ? jar.activity
                                       : shownCaption(activities_[static_cast<std::size_t>(at)]));
    }
    return view;
}

QDialog *ProgressKeeper::makePicture(QWidget *owner) {
    if (!offered()) return nullptr;
    return new ProgressPicture(view(), owner);
}
