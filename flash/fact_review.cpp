// SPDX-License-Identifier: GPL-3.0-or-later
#include "flash/fact_review.h"

#include <algorithm>
#include <cmath>

namespace flash {

// Works on two lists: the entries as the store holds them, and a queue of due facts copied from
// them at construction. dueAt takes from the front of the queue; answered changes the entries and
// saves them, so an answer adds nothing to the running drill's queue. replayRecord sends finished
// cards through answered to build up a store from the record.
FactReview::FactReview(ReviewStore &store, int type, int level)
    : store_(store), type_(type), level_(level), entries_(store.load(type, level)) {
    for (const ReviewEntry &e : entries_)
        if (e.fact.type == type_) due_.push_back(e.fact);
}

std::optional<Fact> FactReview::dueAt(int problemNo) {
    // Problems 2, 5, 8 and so on pass. The first test is needed too: for problem -1 the remainder
    // would also be 0.
    if (problemNo < firstReviewProblem || (problemNo - firstReviewProblem) % reviewSpacing != 0)
        return std::nullopt;
    if (due_.empty()) return std::nullopt;
    const Fact fact = due_.front();
    due_.erase(due_.begin());
    return fact;
}

void FactReview::answered(const Fact &fact, bool missed, std::uint32_t milliseconds) {
    if (missed && std::find(missed_.begin(), missed_.end(), fact) == missed_.end())
        missed_.push_back(fact);
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const ReviewEntry &e) { return e.fact == fact; });
    const bool quickRight = !missed && milliseconds <= quickMs;
    if (quickRight) {
        if (entry == entries_.end()) return; // nothing to review
        // The first quick right makes the count 1, the second makes it 2 and the entry leaves.
        if (++entry->quickRights >= quickRightsToLeave) entries_.erase(entry);
    } else if (entry != entries_.end()) {
        entry->quickRights = 0;
    } else {
        entries_.push_back({fact, 0});
    }
    store_.save(type_, level_, entries_);
}

void replayRecord(ReviewStore &store, const std::vector<work::WorkItem> &items) {
    for (const work::WorkItem &item : items) {
        if (item.outcome != work::Outcome::Finished || item.points < 0 || item.operands.size() != 2)
            continue;
        bool typeOk = false, levelOk = false;
        const int type = work::valueOf(item.options, QStringLiteral("type")).toInt(&typeOk);
        const int level = work::valueOf(item.options, QStringLiteral("level")).toInt(&levelOk);
        if (!typeOk || !levelOk) continue;
        bool wrong = item.points == 0;
        for (const work::WorkStep &step : item.steps)
            wrong = wrong || !step.wrong.isEmpty();
        // Bounded before rounding, so the result fits the 32-bit count.
        const double ms = std::clamp(item.seconds * 1000.0, 0.0, 1.0e9);
        // Each card gets a new review, which loads what the cards before it saved.
        FactReview(store, type, level)
            .answered(
                {type, static_cast<int>(item.operands[0]), static_cast<int>(item.operands[1])},
                wrong, static_cast<std::uint32_t>(std::lround(ms)));
    }
}

} // namespace flash
