// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/item_builder.h"

namespace work {

// Collects the steps of one work item, from begin() to end(). At most one step is open at a time,
// held in open_ with its place in openPlace_; awaiting() and key() open it, and it moves to the
// item's list when answered, displaced by another step or cut off by the end. Outside begin() and
// end(), keys and awaited steps are ignored.
void ItemBuilder::begin(const QString &activity) {
    item_ = WorkItem{};
    item_.activity = activity;
    item_.start = QDateTime::currentDateTimeUtc();
    open_.reset();
    timer_.start();
    active_ = true;
}

void ItemBuilder::awaiting(const StepPlace &place, const QString &expected) {
    // Naming the step that is already open changes nothing, so its wrong keys and help mark
    // survive repeated calls.
    if (!active_ || (open_ && openPlace_ == place && open_->expected == expected)) return;
    if (open_) {
        open_->done = false;
        item_.steps.push_back(*open_);
    }
    WorkStep step;
    step.kind = place.kind;
    step.stage = place.stage;
    step.row = place.row;
    step.column = place.column;
    step.expected = expected;
    open_ = step;
    openPlace_ = place;
}

std::int64_t ItemBuilder::elapsedMs() const {
    return active_ ? timer_.elapsed() : 0;
}

void ItemBuilder::key(const StepPlace &place, const QString &expected, const QString &key,
                      bool right, bool help) {
    if (!active_) return;
    if (open_ && (!(openPlace_ == place) || open_->expected != expected)) {
        // The work moved on without this step being answered here (it cannot, but a step is
        // never lost).
        open_->done = false;
        item_.steps.push_back(*open_);
        open_.reset();
    }
    if (!open_) {
        WorkStep step;
        step.kind = place.kind;
        step.stage = place.stage;
        step.row = place.row;
        step.column = place.column;
        step.expected = expected;
        step.first = key;
        open_ = step;
        openPlace_ = place;
    }
    // Help sticks: once given for any key of the step, a later key without help does not clear it.
    open_->help = open_->help || help;
    if (!right) {
        // The step stays open after a wrong key. Pressing 7 and then the right 8 on a new step
        // leaves first "7", wrong holding "7", and done true.
        open_->wrong << key;
        return;
    }
    open_->done = true;
    open_->atMs = elapsedMs();
    item_.steps.push_back(*open_);
    open_.reset();
}

WorkItem ItemBuilder::end(Outcome outcome) {
    if (!active_) return {};
    if (open_) {
        open_->done = false;
        open_->atMs = elapsedMs();
        item_.steps.push_back(*open_);
        open_.reset();
    }
    // Read before active_ is cleared, since elapsedMs() gives 0 for an inactive builder.
    item_.durationMs = elapsedMs();
    item_.outcome = outcome;
    active_ = false;
    return std::move(item_);
}

void ItemBuilder::endInto(WorkRecorder &recorder, Outcome outcome) {
    if (!active_) return;
    recorder.record(end(outcome));
}

} // namespace work
