// SPDX-License-Identifier: GPL-3.0-or-later
// The finder on small hand-made histories: when a bug is noticed and named, what never names
// one, when it is lost again, and what the report is given.
#include "tutors/bug_finder.h"
#include "tutors/bug_record.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace bugs;

namespace {

const Bug &bug(std::string_view id) {
    const Bug *b = bugById(id);
    EXPECT_NE(b, nullptr) << id;
    return *b;
}

// A problem worked with `keys` deciding each step's first key (the right key by default).
ProblemTrace worked(Operation operation, const Operands &operands, std::int64_t time,
                    const std::function<char(std::size_t, const WalkStep &)> &keys = {}) {
    ProblemTrace trace{operation, operands, {}, time};
    const std::vector<WalkStep> walk = walkOf(operation, operands);
    EXPECT_FALSE(walk.empty());
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const char first = keys ? keys(i, walk[i]) : walk[i].expected;
        trace.steps.push_back({walk[i].kind, walk[i].row, walk[i].column, walk[i].expected, first,
                               first == walk[i].expected ? 0 : 1, false});
    }
    return trace;
}

// Worked by a child with the bug, who is right everywhere else.
ProblemTrace withBug(const Bug &b, const Operands &operands, std::int64_t time) {
    const std::vector<Prediction> predicted = predictionsOf(b, operands);
    EXPECT_FALSE(predicted.empty()) << b.id;
    return worked(b.operation, operands, time, [&](std::size_t i, const WalkStep &s) {
        for (const Prediction &p : predicted)
            if (static_cast<std::size_t>(p.step) == i) return p.key;
        return s.expected;
    });
}

const Bug &smallerFromLarger() {
    return bug("sub-smaller-from-larger");
}

TEST(Finder, NamesABugOnlyFromTheSecondProblemThatShowsIt) {
    Finder finder;
    finder.addProblem(withBug(smallerFromLarger(), {53, 27}, 100));
    EXPECT_EQ(finder.named(Operation::Subtraction), nullptr);
    finder.addProblem(worked(Operation::Subtraction, {58, 23}, 200)); // no borrow: says nothing
    EXPECT_EQ(finder.named(Operation::Subtraction), nullptr);
    finder.addProblem(withBug(smallerFromLarger(), {64, 38}, 300));
    EXPECT_EQ(finder.named(Operation::Subtraction), &smallerFromLarger());
    EXPECT_EQ(finder.named(), std::vector<const Bug *>{&smallerFromLarger()});
    ASSERT_EQ(finder.findings().size(), 1u);
    const Finding &f = finder.findings().front();
    EXPECT_EQ(f.noticed, 300);
    EXPECT_FALSE(f.gone);
    ASSERT_EQ(f.examples.size(), 2u);
    EXPECT_EQ(f.examples[0].problem.operands, (Operands{53, 27}));
    EXPECT_EQ(f.examples[1].problem.operands, (Operands{64, 38}));
    EXPECT_EQ(f.examples[0].wrongSteps.size(), 2u); // the B step and the units digit
}

TEST(Finder, WantsThreeWrongKeysOfTheBug) {
    // Each division leaves out one 0 of its quotient: one wrong key a problem.
    const Bug &zero = bug("div-zero-left-out");
    Finder finder;
    finder.addProblem(withBug(zero, {408, 4}, 1));
    finder.addProblem(withBug(zero, {612, 3}, 2));
    EXPECT_EQ(finder.named(Operation::Division), nullptr);
    finder.addProblem(withBug(zero, {824, 4}, 3));
    EXPECT_EQ(finder.named(Operation::Division), &zero);
}

TEST(Finder, AProblemWorkedRightInBetweenStartsTheCountAgain) {
    Finder finder;
    finder.addProblem(withBug(smallerFromLarger(), {53, 27}, 1));
    finder.addProblem(worked(Operation::Subtraction, {71, 45}, 2)); // borrowed rightly
    finder.addProblem(withBug(smallerFromLarger(), {64, 38}, 3));
    EXPECT_EQ(finder.named(Operation::Subtraction), nullptr);
    finder.addProblem(withBug(smallerFromLarger(), {82, 49}, 4));
    EXPECT_EQ(finder.named(Operation::Subtraction), &smallerFromLarger());
}

TEST(Finder, AProblemThatAlsoContradictsTheBugDoesNotCount) {
    // 530 - 184 with 0 - 4 = 4 in the units but the tens (2 - 8) borrowed rightly: the keys
    // taking the smaller digit from the larger would type, but only in the units.
    const Bug &zeroIsN = bug("sub-zero-minus-n-is-n");
    Finder finder;
    for (std::int64_t t = 1; t <= 4; ++t) {
        const ProblemTrace trace = withBug(zeroIsN, {530, 184}, t);
        EXPECT_EQ(readProblem(smallerFromLarger(), trace).verdict, Verdict::Contradict);
        finder.addProblem(trace);
    }
    EXPECT_FALSE(finder.noticed(smallerFromLarger()));
    EXPECT_EQ(finder.named(Operation::Subtraction), &zeroIsN);
}

TEST(Finder, StepsWorkedWithSolutionHelpAreNotRead) {
    Finder finder;
    for (const Operands &o : {Operands{53, 27}, Operands{64, 38}, Operands{82, 49}}) {
        ProblemTrace trace = withBug(smallerFromLarger(), o, 1);
        for (TraceStep &s : trace.steps)
            s.help = true;
        finder.addProblem(trace);
    }
    EXPECT_TRUE(finder.findings().empty());
}

TEST(Finder, ATraceThatDoesNotLineUpWithTheWalkSaysNothing) {
    Finder finder;
    for (const Operands &o : {Operands{53, 27}, Operands{64, 38}, Operands{82, 49}}) {
        ProblemTrace trace = withBug(smallerFromLarger(), o, 1);
        trace.steps.front().expected = '7'; // not the tutor's walk of these numbers
        EXPECT_EQ(readProblem(smallerFromLarger(), trace).verdict, Verdict::Silent);
        finder.addProblem(trace);
    }
    EXPECT_TRUE(finder.findings().empty());
}

// Wrong keys at every step, none of them what any bug of the operation predicts there.
TEST(Finder, SlipsNeverMakeADiagnosis) {
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const Random random = [&] { return uniform(engine); };
    for (const Operation operation : {Operation::Addition, Operation::Subtraction,
                                      Operation::Multiplication, Operation::Division}) {
        Finder finder;
        for (int k = 0; k < 30; ++k) {
            std::vector<const Bug *> ofOperation;
            for (const Bug &b : catalogue())
                if (b.operation == operation) ofOperation.push_back(&b);
            const Operands operands =
                ofOperation[static_cast<std::size_t>(k) % ofOperation.size()]->practice(random);
            std::vector<std::vector<Prediction>> predicted;
            for (const Bug *b : ofOperation)
                predicted.push_back(predictionsOf(*b, operands));
            finder.addProblem(worked(operation, operands, k, [&](std::size_t i, const WalkStep &s) {
                for (char key = '0'; key <= '9'; ++key) {
                    bool anyBug = key == s.expected;
                    for (const auto &p : predicted)
                        for (const Prediction &one : p)
                            anyBug = anyBug ||
                                     (static_cast<std::size_t>(one.step) == i && one.key == key);
                    if (!anyBug) return key;
                }
                return s.expected;
            }));
        }
        EXPECT_TRUE(finder.findings().empty());
    }
}

TEST(Finder, LosesTheBugAfterTwoProblemsWorkedRightAndNamesItAgainWhenItComesBack) {
    Finder finder;
    finder.addProblem(withBug(smallerFromLarger(), {53, 27}, 1));
    finder.addProblem(withBug(smallerFromLarger(), {64, 38}, 2));
    ASSERT_EQ(finder.named(Operation::Subtraction), &smallerFromLarger());
    finder.addProblem(worked(Operation::Subtraction, {71, 45}, 3));
    EXPECT_EQ(finder.named(Operation::Subtraction), &smallerFromLarger()) << "one is not enough";
    finder.addProblem(worked(Operation::Subtraction, {58, 23}, 4)); // nothing to say
    finder.addProblem(worked(Operation::Subtraction, {92, 57}, 5));
    EXPECT_EQ(finder.named(Operation::Subtraction), nullptr);
    ASSERT_EQ(finder.findings().size(), 1u);
    EXPECT_TRUE(finder.findings().front().gone);
    EXPECT_EQ(finder.findings().front().goneAt, 5);

    finder.addProblem(withBug(smallerFromLarger(), {43, 19}, 6));
    finder.addProblem(withBug(smallerFromLarger(), {75, 48}, 7));
    EXPECT_EQ(finder.named(Operation::Subtraction), &smallerFromLarger());
    ASSERT_EQ(finder.findings().size(), 2u);
    EXPECT_EQ(finder.findings().back().noticed, 7);
    EXPECT_FALSE(finder.findings().back().gone);
}

TEST(Finder, WaitsWhileTwoBugsExplainTheKeysEquallyWell) {
    // In 1000 - 680 and 2000 - 470 the only borrow has a top digit 0: taking the smaller digit
    // from the larger and 0 - N = N type the same keys.
    const Bug &zeroIsN = bug("sub-zero-minus-n-is-n");
    Finder finder;
    finder.addProblem(withBug(smallerFromLarger(), {1000, 680}, 1));
    finder.addProblem(withBug(smallerFromLarger(), {2000, 470}, 2));
    EXPECT_TRUE(finder.noticed(smallerFromLarger()));
    EXPECT_TRUE(finder.noticed(zeroIsN));
    EXPECT_EQ(finder.named(Operation::Subtraction), nullptr);
    // 530 - 184 tells them apart: the tens (2 - 8) are taken smaller from larger too.
    finder.addProblem(withBug(smallerFromLarger(), {530, 184}, 3));
    EXPECT_EQ(finder.named(Operation::Subtraction), &smallerFromLarger());
    EXPECT_FALSE(finder.noticed(zeroIsN)) << "its evidence is the named bug's";
    ASSERT_EQ(finder.findings().size(), 1u);
    EXPECT_EQ(finder.findings().front().noticed, 3);
}

TEST(Finder, BugsOfDifferentOperationsAreNamedSideBySide) {
    const Bug &carry = bug("add-carry-forgotten");
    Finder finder;
    finder.addProblem(withBug(carry, {47, 38}, 1));
    finder.addProblem(withBug(smallerFromLarger(), {53, 27}, 2));
    finder.addProblem(withBug(carry, {185, 237}, 3));
    finder.addProblem(withBug(smallerFromLarger(), {64, 38}, 4));
    EXPECT_EQ(finder.named(), (std::vector<const Bug *>{&carry, &smallerFromLarger()}));
}

TEST(Finder, TheReportReplaysTheHistory) {
    const std::vector<ProblemTrace> history = {
        withBug(smallerFromLarger(), {53, 27}, 10), withBug(smallerFromLarger(), {64, 38}, 20),
        worked(Operation::Subtraction, {71, 45}, 30), worked(Operation::Subtraction, {92, 57}, 40)};
    const std::vector<Finding> findings = findingsOf(history);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].bug, &smallerFromLarger());
    EXPECT_EQ(findings[0].noticed, 20);
    EXPECT_TRUE(findings[0].gone);
    EXPECT_EQ(findings[0].goneAt, 40);
    ASSERT_EQ(findings[0].examples.size(), 2u);
    EXPECT_EQ(findings[0].examples[1].problem.time, 20);
}

// A division as the record keeps it: the divisor first, the starting-column click, columns from
// 0. 408 / 4 by a child who leaves the 0 out of the quotient (types 2 where 0 belongs).
TEST(RecordAdapter, MakesTheFinderTraceOfATutorItem) {
    const std::vector<WalkStep> walk = walkOf(Operation::Division, {408, 4});
    const std::vector<Prediction> predicted = predictionsOf(bug("div-zero-left-out"), {408, 4});
    ASSERT_EQ(predicted.size(), 1u);
    work::WorkItem item;
    item.activity = QStringLiteral("division");
    item.start = QDateTime::fromSecsSinceEpoch(1000000, QTimeZone::utc());
    item.durationMs = 42000;
    item.operands = {4, 408};
    work::WorkStep place;
    place.kind = work::StepKind::Place;
    place.column = 2;
    place.expected = place.first = QStringLiteral("@2");
    item.steps.push_back(place);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &w = walk[i];
        work::WorkStep s;
        s.kind = w.kind == StepKind::BringDown ? work::StepKind::BringDown
                 : w.kind == StepKind::Letter  ? work::StepKind::Letter
                 : w.kind == StepKind::Carry   ? work::StepKind::Carry
                                               : work::StepKind::Digit;
        s.row = w.row;
        s.column = w.column - 1;
        s.expected = QString(QLatin1Char(w.expected));
        const bool wrong = static_cast<int>(i) == predicted[0].step;
        s.first = wrong ? QString(QLatin1Char(predicted[0].key)) : s.expected.toLower();
        if (wrong) s.wrong = {s.first};
        item.steps.push_back(s);
    }
    const std::optional<ProblemTrace> trace = traceFromRecord(item);
    ASSERT_TRUE(trace.has_value());
    EXPECT_EQ(trace->operation, Operation::Division);
    EXPECT_EQ(trace->operands, (Operands{408, 4}));
    EXPECT_EQ(trace->time, 1000042);
    ASSERT_EQ(trace->steps.size(), walk.size());
    EXPECT_EQ(trace->steps[static_cast<std::size_t>(predicted[0].step)].wrongKeys, 1);
    const Reading reading = readProblem(bug("div-zero-left-out"), *trace);
    EXPECT_EQ(reading.verdict, Verdict::Support);
    EXPECT_EQ(reading.matched, 1);
    EXPECT_EQ(reading.unexplained, 0) << "letters typed in small count as the capitals";

    item.activity = QStringLiteral("lander");
    EXPECT_FALSE(traceFromRecord(item).has_value());
}

} // namespace
