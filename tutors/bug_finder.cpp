// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/bug_finder.h"

#include <optional>

namespace bugs {

namespace {

// Compares a child's first keys with the wrong keys each bug predicts, and keeps a running state
// per bug from which one bug per operation is named. A problem is first matched to the tutor's
// walk, then predictedKeys tabulates the predictions and read turns them into a verdict for each
// bug. addProblem applies the verdicts to the states and lets nameFor choose among the noticed
// bugs. The states depend on order, so problems must arrive as they were worked; finderOfLatest
// uses the same verdicts to find how late a replay may begin.
std::size_t indexOf(Operation operation) {
    return static_cast<std::size_t>(operation);
}

// A trace shorter than the walk is accepted, as when a problem was left midway. Once this holds,
// every step index of the trace is also valid in the walk and in the key table built from it.
bool linesUp(const ProblemTrace &problem, const std::vector<WalkStep> &walk) {
    if (walk.empty() || problem.steps.size() > walk.size()) return false;
    for (std::size_t i = 0; i < problem.steps.size(); ++i)
        if (problem.steps[i].expected != walk[i].expected) return false;
    return true;
}

// The key each bug of the problem's operation predicts at each step (noKey where none), by
// catalogue index; empty for the bugs of other operations.
using KeyTable = std::vector<std::vector<char>>;
KeyTable predictedKeys(const ProblemTrace &problem, const std::vector<WalkStep> &walk) {
    const std::vector<Bug> &bugs = catalogue();
    KeyTable keys(bugs.size());
    for (std::size_t b = 0; b < bugs.size(); ++b) {
        if (bugs[b].operation != problem.operation) continue;
        // The walk is not empty here because callers check linesUp first, so a non-empty row marks
        // a bug of this operation. Later code tests for that instead of comparing operations
        // again.
        keys[b].assign(walk.size(), noKey);
        for (const Prediction &p : bugs[b].predict(problem.operands, walk))
            if (p.step >= 0 && static_cast<std::size_t>(p.step) < walk.size())
                keys[b][static_cast<std::size_t>(p.step)] = p.key;
    }
    return keys;
}

// Whether another bug than `bug` predicts this key at step i.
bool rivalPredicts(const KeyTable &keys, std::size_t bug, std::size_t i, char key) {
    // The check for an empty row also guards the index, since bugs of other operations have no
    // keys to look up.
    for (std::size_t b = 0; b < keys.size(); ++b)
        if (b != bug && !keys[b].empty() && keys[b][i] == key) return true;
    return false;
}

Reading read(const KeyTable &keys, std::size_t bug, const ProblemTrace &problem) {
    Reading reading;
    const std::vector<char> &predicted = keys[bug];
    bool contradicted = false;
    int rival = 0; // wrong keys another bug predicts and this one does not
    for (std::size_t i = 0; i < problem.steps.size(); ++i) {
        const TraceStep &s = problem.steps[i];
        // Steps worked with help or without a key are no evidence either way, so they cannot
        // contradict a bug.
        if (s.help || s.firstKey == noKey) continue;
        const char bugKey = predicted[i];
        if (bugKey != noKey && s.firstKey == bugKey) {
            ++reading.matched;
            reading.wrongSteps.push_back(static_cast<int>(i));
        } else if (bugKey != noKey && s.firstKey == s.expected) {
            contradicted = true;
        } else if (s.firstKey != s.expected) {
            // A wrong key counts against the bug only if another bug predicts it; a plain slip is
            // recorded as unexplained and leaves the score alone.
            ++reading.unexplained;
            if (rivalPredicts(keys, bug, i, s.firstKey)) ++rival;
        }
    }
    // With three matched keys and one rival key the score is 2 and the problem supports the bug;
    // with one of each the score is 0 and it stays silent. A contradiction overrides both, however
    // many keys matched.
    reading.score = reading.matched - rival;
    if (contradicted)
        reading.verdict = Verdict::Contradict;
    else if (reading.matched > rival)
        reading.verdict = Verdict::Support;
    return reading;
}

// What the problem says about every bug of the catalogue (Silent for the other operations').
std::vector<Verdict> verdictsOf(const ProblemTrace &problem) {
    std::vector<Verdict> verdicts(catalogue().size(), Verdict::Silent);
    const std::vector<WalkStep> walk = walkOf(problem.operation, problem.operands);
    if (!linesUp(problem, walk)) return verdicts;
    const KeyTable keys = predictedKeys(problem, walk);
    for (std::size_t b = 0; b < verdicts.size(); ++b)
        if (!keys[b].empty()) verdicts[b] = read(keys, b, problem).verdict;
    return verdicts;
}

// The first page read back; each next one is four times larger.
constexpr std::size_t firstPage = 64;

} // namespace

Reading readProblem(const Bug &bug, const ProblemTrace &problem) {
    if (problem.operation != bug.operation) return {};
    const std::vector<WalkStep> walk = walkOf(problem.operation, problem.operands);
    if (!linesUp(problem, walk)) return {};
    // The index comes from the address, so the bug must be an element of the catalogue itself, not
    // a copy.
    const auto b = static_cast<std::size_t>(&bug - catalogue().data());
    return read(predictedKeys(problem, walk), b, problem);
}

Finder::Finder() : states_(catalogue().size()) {}

void Finder::addProblem(const ProblemTrace &problem) {
    const std::vector<WalkStep> walk = walkOf(problem.operation, problem.operands);
    if (!linesUp(problem, walk)) return;
    const std::vector<Bug> &bugs = catalogue();
    const KeyTable keys = predictedKeys(problem, walk);
    for (std::size_t b = 0; b < bugs.size(); ++b) {
        if (bugs[b].operation != problem.operation) continue;
        State &st = states_[b];
        const Reading reading = read(keys, b, problem);
        switch (reading.verdict) {
        case Verdict::Silent:
            break;
        case Verdict::Support:
            ++st.supports;
            st.matched += reading.matched;
            st.score += reading.score;
            // Only the first two supporting problems are kept as examples. If three problems match
            // one key each, the bug is noticed at the third, but its evidence is the first two.
            if (st.streak.size() < 2) st.streak.push_back({problem, reading.wrongSteps});
            st.against = 0;
            if (!st.noticed && st.supports >= supportsNeeded && st.matched >= wrongKeysNeeded) {
                st.noticed = true;
                // Copied because a later contradiction clears the streak, while a tie may delay
                // the naming that needs these examples.
                st.evidence = st.streak;
            }
            break;
        case Verdict::Contradict:
            // A noticed bug stays noticed after its first contradiction but falls to score 0, so
            // another noticed bug with a higher score can take over the name.
            st.supports = st.matched = st.score = 0;
            st.streak.clear();
            if (st.noticed && ++st.against >= contradictionsToLose) forget(b, problem.time);
            break;
        }
    }
    // Runs after the loop so that the choice compares states that have all taken in this problem.
    nameFor(problem.operation, problem.time);
}

void Finder::nameFor(Operation operation, std::int64_t time) {
    const std::vector<Bug> &bugs = catalogue();
    int best = -1;
    bool tied = false;
    for (std::size_t b = 0; b < bugs.size(); ++b) {
        if (bugs[b].operation != operation || !states_[b].noticed) continue;
        if (best < 0 || states_[b].score > states_[static_cast<std::size_t>(best)].score) {
            best = static_cast<int>(b);
            // A higher score ends an earlier tie: scores 3, 3, 4 leave the third bug as sole best.
            tied = false;
        } else if (states_[b].score == states_[static_cast<std::size_t>(best)].score) {
            tied = true;
        }
    }
    int &named = named_[indexOf(operation)];
    if (tied) {
        // Keep the bug named before if it is still among the best; else wait for the evidence.
        if (named >= 0 && (!states_[static_cast<std::size_t>(named)].noticed ||
                           states_[static_cast<std::size_t>(named)].score <
                               states_[static_cast<std::size_t>(best)].score))
            named = -1;
        // Nothing is forgotten during a tie, so the tied bugs keep their scores and a later
        // problem can decide between them.
        return;
    }
    named = best;
    if (best < 0) return;
    State &st = states_[static_cast<std::size_t>(best)];
    // The finding stays open while the bug is noticed, so regaining the name after a tie does not
    // add a second one.
    if (st.finding < 0) {
        st.finding = static_cast<int>(findings_.size());
        findings_.push_back({&bugs[static_cast<std::size_t>(best)], time, false, 0, st.evidence});
    }
    // The named bug explains the child's keys better than the others noticed with it: their
    // evidence is its own, and they start again from nothing.
    for (std::size_t b = 0; b < bugs.size(); ++b)
        if (bugs[b].operation == operation && static_cast<int>(b) != best && states_[b].noticed)
            forget(b, time);
}

void Finder::forget(std::size_t b, std::int64_t time) {
    State &st = states_[b];
    // A bug that was noticed but not named has no finding to close.
    if (st.finding >= 0) {
        Finding &f = findings_[static_cast<std::size_t>(st.finding)];
        f.gone = true;
        f.goneAt = time;
    }
    // Also resets the finding index, so naming the bug again later opens a new finding. The closed
    // one keeps its own copy of the examples.
    st = State{};
}

const Bug *Finder::named(Operation operation) const {
    const int b = named_[indexOf(operation)];
    return b < 0 ? nullptr : &catalogue()[static_cast<std::size_t>(b)];
}

std::vector<const Bug *> Finder::named() const {
    std::vector<const Bug *> all;
    for (const Operation op : {Operation::Addition, Operation::Subtraction,
                               Operation::Multiplication, Operation::Division})
        if (const Bug *bug = named(op)) all.push_back(bug);
    return all;
}

bool Finder::noticed(const Bug &bug) const {
    const std::vector<Bug> &bugs = catalogue();
    const auto b = static_cast<std::size_t>(&bug - bugs.data());
    return b < bugs.size() && states_[b].noticed;
}

Finder finderOfLatest(Operation operation, const EarlierProblems &earlier) {
    const std::vector<Bug> &bugs = catalogue();
    std::vector<ProblemTrace> problems; // the part read, in the order worked
    std::vector<std::vector<Verdict>> verdicts;
    for (std::size_t page = firstPage;; page *= 4) {
        std::vector<ProblemTrace> older = earlier(problems.size(), page);
        // Measured before the filter below, which could make a full page look short. A history of
        // exactly 64 problems is recognised as whole at the second page, which comes back empty.
        const bool whole = older.size() < page;
        std::erase_if(older, [&](const ProblemTrace &p) { return p.operation != operation; });
        std::vector<std::vector<Verdict>> olderVerdicts;
        for (const ProblemTrace &p : older)
            olderVerdicts.push_back(verdictsOf(p));
        // Older problems go in front, and their verdicts likewise, so both lists stay in working
        // order and share indices. The verdicts had to be computed before the problems are moved.
        problems.insert(problems.begin(), std::make_move_iterator(older.begin()),
                        std::make_move_iterator(older.end()));
        verdicts.insert(verdicts.begin(), std::make_move_iterator(olderVerdicts.begin()),
                        std::make_move_iterator(olderVerdicts.end()));
        // The latest point after which every bug stands at nothing: its last two telling
        // problems in the part read contradicted it. At the start of the history all do.
        std::optional<std::size_t> from;
        if (whole) from = 0;
        // Rebuilt for each page, because the scan now starts at an older problem; the stored
        // verdicts save reading the problems again.
        std::vector<std::array<Verdict, 2>> last(bugs.size(), {Verdict::Silent, Verdict::Silent});
        for (std::size_t i = 0; i < problems.size(); ++i) {
            bool clear = true;
            for (std::size_t b = 0; b < bugs.size(); ++b) {
                if (bugs[b].operation != operation) continue;
                // Silent verdicts are skipped, so Contradict, Silent, Contradict still counts as
                // two contradictions in a row.
                if (verdicts[i][b] != Verdict::Silent) last[b] = {last[b][1], verdicts[i][b]};
                clear =
                    clear && last[b][0] == Verdict::Contradict && last[b][1] == Verdict::Contradict;
            }
            // Later hits overwrite earlier ones, which keeps the replay short. If the last problem
            // is a hit, nothing is replayed and the finder starts empty.
            if (clear) from = i + 1;
        }
        // Moves on to a page four times larger; the loop ends at the latest when the whole history
        // has been read, since that sets the start to 0.
        if (!from) continue;
        Finder finder;
        for (std::size_t i = *from; i < problems.size(); ++i)
            finder.addProblem(problems[i]);
        return finder;
    }
}

// Replays everything, since findings that have already gone belong in the result too.
std::vector<Finding> findingsOf(const std::vector<ProblemTrace> &history) {
    Finder finder;
    for (const ProblemTrace &problem : history)
        finder.addProblem(problem);
    return finder.findings();
}

} // namespace bugs
