// SPDX-License-Identifier: GPL-3.0-or-later
// Simulated children for the finder's tests: a child follows a procedure (the right one, or a
// bug of the catalogue) and slips now and then, typing a random wrong digit. It works the real
// tutor through its key judge (TutorRig), and the trace made of it is checked to line up with
// the tutor's walk step by step.
#pragma once

#include "tests/support/tutor_rig.h"
#include "tutors/addition_tutor.h"
#include "tutors/bug_catalogue.h"
#include "tutors/bug_trace.h"
#include "tutors/division_tutor.h"
#include "tutors/multiplication_tutor.h"
#include "tutors/subtraction_tutor.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <random>

namespace bugs {

struct SimulatedChild {
    const Bug *bug = nullptr; // nullptr: the right procedure
    double slip = 0.05;       // chance of a random other key at a step
    std::mt19937 engine{1};

    Random random() {
        return [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); };
    }

    // The key the child types first at a step whose right key is `right`; predicted is the
    // bug's key there (noKey where the bug types the right one). A slip is a wrong digit other
    // than the one the procedure gives.
    char firstKey(char right, char predicted) {
        const char intended = predicted != noKey ? predicted : right;
        if (std::uniform_real_distribution<double>(0.0, 1.0)(engine) >= slip) return intended;
        for (;;) {
            const char k =
                static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(engine));
            if (k != intended && k != right) return k;
        }
    }

    std::vector<char> predictedKeys(Operation operation, const Operands &operands,
                                    const std::vector<WalkStep> &walk) const {
        std::vector<char> keys(walk.size(), noKey);
        if (bug && bug->operation == operation)
            for (const Prediction &p : bug->predict(operands, walk))
                keys[static_cast<std::size_t>(p.step)] = p.key;
        return keys;
    }
};

// The four tutors, each on its rig, worked by a simulated child through the key judge.
class TutorDesk {
public:
    TutorDesk() {
        for (auto *numbers : {&add_.numbers, &sub_.numbers, &mul_.numbers, &div_.numbers})
            *numbers = [] { return 0.5; };
    }

    ProblemTrace work(SimulatedChild &child, Operation operation, const Operands &operands,
                      std::int64_t time) {
        QStringList typed;
        for (const std::int32_t v : operands)
            typed << QString::number(v);
        switch (operation) {
        case Operation::Addition:
            return workAt(add_, child, operation, operands, typed, time);
        case Operation::Subtraction:
            return workAt(sub_, child, operation, operands, typed, time);
        case Operation::Multiplication:
            return workAt(mul_, child, operation, operands, typed, time);
        case Operation::Division:
            // The divisor box comes first; the work starts with the click on its column.
            return workAt(div_, child, operation, operands, {typed.value(1), typed.value(0)}, time);
        }
        return {};
    }

private:
    template <class Tutor>
    ProblemTrace workAt(TutorRig<Tutor> &rig, SimulatedChild &child, Operation operation,
                        const Operands &operands, const QStringList &typed, std::int64_t time) {
        ProblemTrace trace{operation, operands, {}, time};
        const std::vector<WalkStep> walk = walkOf(operation, operands);
        const std::vector<char> predicted = child.predictedKeys(operation, operands, walk);
        rig.forgetSurface();
        EXPECT_TRUE(rig.tutor.startProblem(typed).isEmpty());
        if constexpr (std::is_same_v<Tutor, DivisionTutor>)
            rig.tutor.clickCanvas(8.0 * (rig.tutor.steps()->qColumn() - 1) + 3, 6);
        std::size_t i = 0;
        while (rig.tutor.problemActive()) {
            const Expectation now = rig.tutor.expected();
            if (now.kind == ::StepKind::None || i >= walk.size()) break;
            const char right =
                now.kind == ::StepKind::Letter ? now.letter : static_cast<char>('0' + now.digit);
            EXPECT_EQ(walk[i].expected, right) << "step " << i << " of " << operands[0];
            if (walk[i].expected != right) break;
            const char first = child.firstKey(right, predicted[i]);
            rig.tutor.keyPressed(first);
            if (first != right) rig.tutor.keyPressed(right);
            trace.steps.push_back({walk[i].kind, walk[i].row, walk[i].column, right, first,
                                   first == right ? 0 : 1, false});
            ++i;
        }
        EXPECT_FALSE(rig.tutor.problemActive()) << "left at step " << i;
        // The tutor's own trace says the same.
        const ProblemTrace &own = rig.tutor.trace();
        EXPECT_EQ(own.operands, operands);
        EXPECT_EQ(own.steps.size(), trace.steps.size());
        for (std::size_t k = 0; k < own.steps.size() && k < trace.steps.size(); ++k) {
            EXPECT_EQ(own.steps[k].expected, trace.steps[k].expected) << k;
            EXPECT_EQ(own.steps[k].firstKey, trace.steps[k].firstKey) << k;
            EXPECT_EQ(own.steps[k].wrongKeys, trace.steps[k].wrongKeys) << k;
        }
        return trace;
    }

    TutorRig<AdditionTutor> add_;
    TutorRig<SubtractionTutor> sub_;
    TutorRig<MultiplicationTutor> mul_;
    TutorRig<DivisionTutor> div_;
};

} // namespace bugs
