// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of systematic mistakes ("bugs") children make in written arithmetic, each one
// written as the variant procedure a child who has it follows: given a problem's numbers and the
// steps of the tutor's walk (bug_walk.h), it says which key such a child types first at each
// step where that differs from the right key. Every entry also has the words a grown-up reads,
// the extra hint the child sees at those steps, and a generator of practice problems that
// exercise them.
//
// ADDING A BUG
// Write its procedure (a function from the numbers and the walk to its predictions; list only
// keys that differ from the step's right key) and, if none of the existing ones fits, its
// practice generator, in bug_catalogue.cpp; then add one row to the table there. The finder, the
// practice problems and the hints take it from the table; the scripted-children test works every
// row of the table through its tutor.
#pragma once

#include "platform/random.h"
#include "tutors/bug_trace.h"
#include "tutors/bug_walk.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bugs {

// At walk step `step` the child types `key` (never the step's right key).
struct Prediction {
    int step = 0;
    char key = noKey;
};

using Operands = std::vector<std::int32_t>;
using Procedure = std::vector<Prediction> (*)(const Operands &operands,
                                              const std::vector<WalkStep> &walk);
using PracticeGenerator = Operands (*)(const Random &random);

// Lines of the child's extra hint: at most three, each at most hintLineLength characters.
inline constexpr int hintLineLength = 17;

struct Bug {
    std::string_view id;
    Operation operation;
    // What the child does, for the grown-ups, after the child's name: "subtracts the smaller
    // digit from the larger instead of borrowing". This and the hint are in English; their
    // translations are looked up in the context "Mistakes".
    std::string_view description;
    // The extra hint at the troubled step, in the tutor's own voice.
    std::array<std::string_view, 3> hint;
    Procedure predict;
    PracticeGenerator practice;
};

// Every bug, grouped by operation.
const std::vector<Bug> &catalogue();
const Bug *bugById(std::string_view id);

// What a child with the bug types first at each step of this problem where it differs from the
// right key (empty when the problem gives the bug no chance to show).
std::vector<Prediction> predictionsOf(const Bug &bug, const Operands &operands);

} // namespace bugs
