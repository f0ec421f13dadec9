// SPDX-License-Identifier: GPL-3.0-or-later
// A child's spaced review of flash-card facts: a fact missed (a wrong digit, or the points run
// out) or answered slowly comes back in the child's later drills of the same type and level, one
// review fact at problem 2 of a drill and then every third problem, each at most once a drill,
// until it has been answered right and quickly twice in a row. The facts wait between drills in
// a ReviewStore (a fact missed in a drill comes back from the next one on; the children's record
// keeps them; the guest has none, and their drill stays as
// designed).
#pragma once

#include "frame/work_record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace flash {

// A problem of the drill as the child sees it: type (FlashType), operandA op operandB.
struct Fact {
    int type = 1;
    int operandA = 0;
    int operandB = 0;
    bool operator==(const Fact &) const = default;
};

struct ReviewEntry {
    Fact fact;
    int quickRights = 0; // answered right and quickly in a row since it was last missed
    bool operator==(const ReviewEntry &) const = default;
};

// Where a child's review facts wait between drills, by type and level.
class ReviewStore {
public:
    virtual ~ReviewStore() = default;
    virtual std::vector<ReviewEntry> load(int type, int level) = 0;
    virtual void save(int type, int level, const std::vector<ReviewEntry> &entries) = 0;
};

// A store in memory (for a session without a record, and for tests).
class MemoryReviewStore final : public ReviewStore {
public:
    std::vector<ReviewEntry> load(int type, int level) override { return facts_[{type, level}]; }
    void save(int type, int level, const std::vector<ReviewEntry> &entries) override {
        facts_[{type, level}] = entries;
    }

private:
    std::map<std::pair<int, int>, std::vector<ReviewEntry>> facts_;
};

// Brings a store to what the child's earlier cards leave behind: every finished card of the
// record's items (in the order worked) answered again as its drill answered it, missed when a
// wrong digit came or no points were left, quick by its seconds. Items of other activities and
// cards left unanswered are passed over. Of the steps only their wrong keys are read, so that
// items with only the steps where a wrong key came (WorkHistory::itemsWithWrongSteps) do. The
// record keeps the truth, so that the review needs no store of its own on the disk.
void replayRecord(ReviewStore &store, const std::vector<work::WorkItem> &items);

// The review during one drill.
class FactReview {
public:
    static constexpr std::uint32_t quickMs = 5000; // right within this is quick
    static constexpr int quickRightsToLeave = 2;
    static constexpr int firstReviewProblem = 2;
    static constexpr int reviewSpacing = 3;

    FactReview(ReviewStore &store, int type, int level);

    // The review fact to pose as problem number n of the drill, if one is due there.
    std::optional<Fact> dueAt(int problemNo);
    // A problem of the drill has ended: missed (a wrong digit, or no points left), after this
    // many milliseconds from being shown to its end. The store is updated at once.
    void answered(const Fact &fact, bool missed, std::uint32_t milliseconds);

    // The facts missed in this drill, each once, in the order missed.
    const std::vector<Fact> &missedThisDrill() const { return missed_; }
    const std::vector<ReviewEntry> &entries() const { return entries_; }

private:
    ReviewStore &store_;
    int type_;
    int level_;
    std::vector<ReviewEntry> entries_;
    std::vector<Fact> due_; // the facts waiting when the drill began, not posed yet
    std::vector<Fact> missed_;
};

} // namespace flash
