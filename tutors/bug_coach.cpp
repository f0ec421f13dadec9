// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/bug_coach.h"

#include <algorithm>

namespace bugs {

void Coach::setNamed(const Bug *bug) {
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
