// SPDX-License-Identifier: GPL-3.0-or-later
// What a tutor does for a child in whom a systematic mistake has been named: in "Computer
// Selects Problem" every other problem (the first at once) is a practice problem of that
// mistake, and at the steps of a problem where the mistake would show the tutor adds the
// mistake's short hint to its hint panel. With no bug named the tutor works as designed: no
// problem, random number or drawing changes.
#pragma once

#include "tutors/bug_catalogue.h"
#include "tutors/bug_finder.h"

#include <optional>
#include <vector>

namespace bugs {

class Coach {
public:
    // The child's finder (their whole history read into it): every problem worked at the tutor
    // goes on into it, and the bug it names for the operation is the coach's.
    void setFinder(Finder *finder) { finder_ = finder; }
    // A problem has ended (or was left): the finder reads it and names again. A trace without
    // a time gets the clock's; its steps get their kinds and places from the tutor's walk.
    void problemWorked(ProblemTrace trace);

    // The bug named for the child in the tutor's operation (nullptr: none).
    void setNamed(const Bug *bug);
    const Bug *named() const { return named_; }

    // Before each computer problem: the numbers of a practice problem when one is due.
    std::optional<Operands> nextProblem(const Random &random);
    // The problem worked from now on (its numbers as worked).
    void beginProblem(Operation operation, const Operands &operands);
    // The bug whose hint belongs to walk step i of that problem (nullptr: no hint there).
    const Bug *hintAt(int step) const;

private:
    Finder *finder_ = nullptr;
    const Bug *named_ = nullptr;
    bool practiceDue_ = true;
    std::vector<int> troubled_; // the steps where the named bug shows, in order
};

} // namespace bugs
