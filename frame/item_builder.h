// SPDX-License-Identifier: GPL-3.0-or-later
// Builds one WorkItem while it is being worked: the activities say when it begins, which key came
// at which place and whether it was right, and when it ends; the builder keeps the times, the
// first key and the wrong keys of every step. It never writes anything itself.
#pragma once

#include "frame/work_record.h"

#include <QElapsedTimer>
#include <optional>

namespace work {

// Where a step stands (see WorkStep).
struct StepPlace {
    StepKind kind = StepKind::Digit;
    QString stage;
    int row = 0;
    int column = 0;
    bool operator==(const StepPlace &) const = default;
};

class ItemBuilder {
public:
    // A new item of this activity begins now (one that was open is dropped).
    void begin(const QString &activity);
    bool active() const { return active_; }
    // The item so far: its options, problem and operands are the activity's to fill in.
    WorkItem &item() { return item_; }

    // A key judged at a place: the step there opens when it is new (another place or expected
    // key than the open one); a wrong key is listed, the right one closes the step.
    void key(const StepPlace &place, const QString &expected, const QString &key, bool right,
             bool help);

    // The step the work waits on when the item is left: kept (not done, no key) unless a key
    // came there already.
    void awaiting(const StepPlace &place, const QString &expected);

    // Milliseconds since the item began.
    std::int64_t elapsedMs() const;

    // The item ends: the open step, if any, is kept as not done. Returns it (empty activity when
    // no item was open) and stops.
    WorkItem end(Outcome outcome);
    // The item ends and goes to the recorder, if one was open.
    void endInto(WorkRecorder &recorder, Outcome outcome);

private:
    bool active_ = false;
    WorkItem item_;
    std::optional<WorkStep> open_;
    StepPlace openPlace_;
    QElapsedTimer timer_;
};

} // namespace work
