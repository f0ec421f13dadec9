// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/bug_coach.h"

#include <algorithm>
#include <chrono>

namespace bugs {

// Feeds finished problems to the child's Finder and turns the bug it names into practice problems
// and step hints. problemWorked completes the trace, lets the finder read it and passes the answer
// to setNamed, which empties the list of troubled steps. beginProblem must then refill that list
// before hintAt can find a step in it.
void Coach::problemWorked(ProblemTrace trace) {
    if (!finder_) return;
    if (trace.time == 0)
        trace.time = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::vector<WalkStep> walk = walkOf(trace.operation, trace.operands);
    for (std::size_t i = 0; i < trace.steps.size() && i < walk.size(); ++i) {
        TraceStep &s = trace.steps[i];
        // Past the first differing right key the walk's places no longer describe these steps, so
        // the rest keep their own.
        if (s.expected != walk[i].expected) break;
        s.kind = walk[i].kind;
        s.row = walk[i].row;
        s.column = walk[i].column;
    }
    finder_->addProblem(trace);
    setNamed(finder_->named(trace.operation));
}

void Coach::setNamed(const Bug *bug) {
    // Naming the same bug again leaves the alternation undisturbed.
    if (bug != named_) practiceDue_ = true;
    named_ = bug;
    troubled_.clear();
}

std::optional<Operands> Coach::nextProblem(const Random &random) {
    if (!named_) return std::nullopt;
    const bool due = practiceDue_;
    practiceDue_ = !practiceDue_;
    if (!due) return std::nullopt;
    return named_->practice(random);
}

void Coach::beginProblem(Operation operation, const Operands &operands) {
    troubled_.clear();
    if (!named_ || named_->operation != operation) return;
    for (const Prediction &p : predictionsOf(*named_, operands))
        troubled_.push_back(p.step);
}

const Bug *Coach::hintAt(int step) const {
    return std::find(troubled_.begin(), troubled_.end(), step) != troubled_.end() ? named_
                                                                                  : nullptr;
}

} // namespace bugs
