// SPDX-License-Identifier: GPL-3.0-or-later
// Simulated children at the tutors: one for every mistake of the catalogue, who work the tutor
// through its key judge by that procedure and slip at 5 % of the steps, are each named within six
// practice problems, and named right; a thousand children who know the right procedure and slip
// at 5 to 10 % of the steps get no diagnosis; a child who moves on to the right procedure loses
// the diagnosis again within five problems.
#include "tests/tutors/bug_children.h"
#include "tutors/bug_finder.h"

#include "tutors/addition_problem.h"
#include "tutors/division_problem.h"
#include "tutors/multiplication_problem.h"
#include "tutors/subtraction_problem.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace bugs;

namespace {

constexpr int childrenPerBug = 100;
constexpr int problemsToName = 6;
constexpr int problemsToLose = 5;

class ScriptedChild : public testing::TestWithParam<std::string_view> {
protected:
    TutorDesk desk;
};

// What each problem said about each of the bugs, for a failure's message.
std::string explain(const std::vector<ProblemTrace> &worked, std::vector<const Bug *> bugs) {
    std::string text;
    for (const ProblemTrace &p : worked) {
        text += "\n  " + std::to_string(p.operands[0]) + " " + std::to_string(p.operands[1]) + ":";
        for (const Bug *bug : bugs) {
            const Reading r = readProblem(*bug, p);
            text += " " + std::string(bug->id) + " " + "sSC"[static_cast<int>(r.verdict)] +
                    std::to_string(r.matched) + "/" + std::to_string(r.unexplained);
        }
        for (std::size_t i = 0; i < p.steps.size(); ++i)
            if (p.steps[i].firstKey != p.steps[i].expected)
                text += std::string(" [") + std::to_string(i) + " " + p.steps[i].expected + " " +
                        p.steps[i].firstKey + "]";
    }
    return text;
}

// Works the bug's practice problems until a bug is named; returns the problems it took (one
// past the limit when none was named), and checks that the one named is the child's.
int problemsUntilNamed(TutorDesk &desk, SimulatedChild &child, Finder &finder, int limit,
                       std::int64_t &time) {
    const Random random = child.random();
    std::vector<ProblemTrace> worked;
    for (int k = 1; k <= limit; ++k) {
        const Operands operands = child.bug->practice(random);
        worked.push_back(desk.work(child, child.bug->operation, operands, time += 60));
        finder.addProblem(worked.back());
        const std::vector<const Bug *> named = finder.named();
        if (!named.empty()) {
            EXPECT_EQ(named.size(), 1u);
            EXPECT_EQ(named.front()->id, child.bug->id)
                << "named " << named.front()->id << " after " << k << " problems"
                << explain(worked, {named.front(), child.bug});
            return k;
        }
    }
    ADD_FAILURE() << child.bug->id << " not named in " << limit << " problems"
                  << explain(worked, {child.bug});
    return limit + 1;
}

TEST_P(ScriptedChild, IsNamedWithinSixProblemsAndNamedRight) {
    const Bug *bug = bugById(GetParam());
    ASSERT_NE(bug, nullptr);
    int slowest = 0;
    for (int c = 0; c < childrenPerBug; ++c) {
        SimulatedChild child{bug, 0.05, std::mt19937(static_cast<unsigned>(1000 + c))};
        Finder finder;
        std::int64_t time = 0;
        const int took = problemsUntilNamed(desk, child, finder, problemsToName, time);
        EXPECT_LE(took, problemsToName) << bug->id << ", child " << c;
        slowest = std::max(slowest, took);
        if (testing::Test::HasFailure()) return;
    }
    std::printf("%-26s named within %d problems\n", std::string(bug->id).c_str(), slowest);
}

TEST_P(ScriptedChild, WhoMovesOnToTheRightProcedureLosesItWithinFiveProblems) {
    const Bug *bug = bugById(GetParam());
    ASSERT_NE(bug, nullptr);
    for (int c = 0; c < 20; ++c) {
        SimulatedChild child{bug, 0.05, std::mt19937(static_cast<unsigned>(2000 + c))};
        Finder finder;
        std::int64_t time = 0;
        ASSERT_LE(problemsUntilNamed(desk, child, finder, problemsToName, time), problemsToName);
        child.bug = nullptr; // from now on the right procedure
        const Random random = child.random();
        int k = 0;
        while (finder.named(bug->operation) && k < problemsToLose) {
            ++k;
            finder.addProblem(desk.work(child, bug->operation, bug->practice(random), time += 60));
        }
        EXPECT_EQ(finder.named(bug->operation), nullptr) << bug->id << ", child " << c;
        ASSERT_FALSE(finder.findings().empty());
        const Finding &finding = finder.findings().back();
        EXPECT_EQ(finding.bug, bug);
        EXPECT_TRUE(finding.gone);
        EXPECT_EQ(finding.goneAt, time);
    }
}

std::vector<std::string_view> allBugs() {
    std::vector<std::string_view> ids;
    for (const Bug &bug : catalogue())
        ids.push_back(bug.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ScriptedChild, testing::ValuesIn(allBugs()),
                         [](const testing::TestParamInfo<std::string_view> &info) {
                             std::string name(info.param);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// A problem as the tutor's "Computer Selects Problem" makes it, of any size it offers.
Operands tutorProblem(Operation operation, const Random &random) {
    switch (operation) {
    case Operation::Addition: {
        const addition::Problem p = addition::generateProblem(2 + randomBelow(random, 3),
                                                              1 + randomBelow(random, 6), random);
        Operands operands;
        for (int i = 0; i < p.count(); ++i)
            operands.push_back(p.value(i));
        return operands;
    }
    case Operation::Subtraction: {
        const subtraction::Problem p = subtraction::generateProblem(
            1 + randomBelow(random, 6), randomBelow(random, 4) != 0, random);
        return {p.topValue, p.bottomValue};
    }
    case Operation::Multiplication: {
        const multiplication::Problem p =
            multiplication::generateProblem(1 + randomBelow(random, 4), random);
        return {p.top, p.bottom};
    }
    case Operation::Division: {
        const division::Problem p = division::generateProblem(1 + randomBelow(random, 3),
                                                              randomBelow(random, 2) != 0, random);
        return {p.dividend, p.divisor};
    }
    }
    return {};
}

// Each child works 20 problems at one tutor, through its key judge: the tutor's own problems
// and, every other time, practice problems of the mistakes of that operation (where a false
// alarm is likeliest).
TEST(CorrectChildren, GetNoDiagnosisAtAll) {
    TutorDesk desk;
    constexpr int children = 1000;
    constexpr int problems = 20;
    const std::vector<Bug> &bugs = catalogue();
    int alarmed = 0;
    for (int c = 0; c < children; ++c) {
        SimulatedChild child{nullptr, 0, std::mt19937(static_cast<unsigned>(50000 + c))};
        child.slip = 0.05 + 0.05 * std::uniform_real_distribution<double>(0, 1)(child.engine);
        const auto operation = static_cast<Operation>(c % 4);
        std::vector<const Bug *> ofOperation;
        for (const Bug &bug : bugs)
            if (bug.operation == operation) ofOperation.push_back(&bug);
        const Random random = child.random();
        Finder finder;
        for (int k = 0; k < problems; ++k) {
            const Operands operands =
                k % 2 == 0 ? tutorProblem(operation, random)
                           : ofOperation[static_cast<std::size_t>(randomBelow(
                                             random, static_cast<int>(ofOperation.size())))]
                                 ->practice(random);
            finder.addProblem(desk.work(child, operation, operands, k));
        }
        if (!finder.findings().empty()) {
            ++alarmed;
            ADD_FAILURE() << "child " << c << ": " << finder.findings().front().bug->id;
        }
    }
    std::printf("false alarms: %d of %d children (%.1f %%), 20 problems each, slips 5-10 %%\n",
                alarmed, children, 100.0 * alarmed / children);
    EXPECT_EQ(alarmed, 0);
}

} // namespace
