// SPDX-License-Identifier: GPL-3.0-or-later
// The finder of a child's systematic mistakes: it reads the child's finished tutor problems in
// the order they were worked and compares every step's first key (never the corrections after an
// uh-oh, never a step worked with Solution Help on) with what each bug of the catalogue predicts.
//
// For one bug, a problem
//   - supports it when the child typed at least one of the wrong keys it predicts, more of them
//     than wrong keys that only other bugs predict, and at no step the right key where it
//     predicts a wrong one;
//   - contradicts it when at some step where it predicts a wrong key the child typed the right
//     one (the child worked that step by the right procedure);
//   - says nothing otherwise (the problem gave the bug no chance to show, or only slips came).
// A bug is noticed after two supporting problems with no contradicting one between them and at
// least three of its wrong keys typed. Slips (wrong keys no bug predicts) neither help nor harm
// it, so slips alone never make a diagnosis. A noticed bug is lost again after two
// contradicting problems with no supporting one between them: the child has moved on (bugs
// migrate). Of the noticed bugs of one operation the one that explains the child's keys best is
// named, and the others noticed with it are dropped (its evidence is theirs); while two explain
// them equally well, neither is named yet.
#pragma once

#include "tutors/bug_catalogue.h"
#include "tutors/bug_trace.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace bugs {

enum class Verdict { Silent, Support, Contradict };

// What one problem says about one bug.
struct Reading {
    Verdict verdict = Verdict::Silent;
    int matched = 0;             // steps where the child typed the bug's wrong key first
    int unexplained = 0;         // wrong first keys the bug does not predict
    int score = 0;               // matched, less the wrong keys only other bugs predict
    std::vector<int> wrongSteps; // the steps of `matched`
};

// Reads the problem for the bug. A trace that does not line up with the tutor's walk of its
// numbers (another step count or another right key at some step) says nothing.
Reading readProblem(const Bug &bug, const ProblemTrace &problem);

// One of the child's problems that shows the bug, with the steps where its wrong keys came.
struct Example {
    ProblemTrace problem;
    std::vector<int> wrongSteps;
};

// A bug named for the child: when, with the first two problems that showed it, and whether (and
// when) it has gone since.
struct Finding {
    const Bug *bug = nullptr;
    std::int64_t noticed = 0;
    bool gone = false;
    std::int64_t goneAt = 0;
    std::vector<Example> examples;
};

class Finder {
public:
    static constexpr int supportsNeeded = 2;
    static constexpr int wrongKeysNeeded = 3;
    static constexpr int contradictionsToLose = 2;

    Finder();

    // One more finished (or left) problem of the child, in the order worked.
    void addProblem(const ProblemTrace &problem);

    // The bug named now for the operation (none when none is), and all of them.
    const Bug *named(Operation operation) const;
    std::vector<const Bug *> named() const;
    // Whether the bug is noticed now (named or not).
    bool noticed(const Bug &bug) const;
    // Every bug named so far, in the order first named; a bug named again after it had gone
    // makes a new finding.
    const std::vector<Finding> &findings() const { return findings_; }

private:
    struct State {
        int supports = 0;
        int matched = 0;
        int score = 0; // the supporting problems' scores added
        bool noticed = false;
        int against = 0; // contradicting problems since it was noticed, none supporting between
        std::vector<Example> streak;
        std::vector<Example> evidence; // the streak that got it noticed
        int finding = -1;              // the open finding
    };
    void nameFor(Operation operation, std::int64_t time);
    // The bug is no longer noticed: its finding (if any) has gone, its evidence is dropped.
    void forget(std::size_t bug, std::int64_t time);

    std::vector<State> states_; // by catalogue index
    std::array<int, 4> named_{-1, -1, -1, -1};
    std::vector<Finding> findings_;
};

// Where a child's problems of one operation come from, the latest first, a page at a time:
// earlier(skip, count) hands the `count` problems before the `skip` latest ones, in the order
// worked (fewer, or none, where the history begins).
using EarlierProblems =
    std::function<std::vector<ProblemTrace>(std::size_t skip, std::size_t count)>;

// A finder that has read a child's history of one operation, reading back only as far as it
// must: to the latest problem after which every bug of the operation stands at nothing, whatever
// came before it. That holds once the last two problems that said anything about a bug both
// contradicted it (one contradiction resets a bug not noticed, two lose a noticed one, silent
// problems change nothing). Its decisions, now and after every problem added later, are those of
// a finder that read the whole history; its findings() list only what was named in the part it
// read.
Finder finderOfLatest(Operation operation, const EarlierProblems &earlier);

// The findings of a child's whole history of tutor problems (the record's, in the order worked):
// what the grown-ups' report shows.
std::vector<Finding> findingsOf(const std::vector<ProblemTrace> &history);

} // namespace bugs
