// SPDX-License-Identifier: GPL-3.0-or-later
// The finder on small hand-made histories: when a bug is noticed and named, what never names
// one, when it is lost again, and what the report is given.
#include "tutors/bug_finder.h"
#include "tutors/bug_record.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <tuple>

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

// Reading back only the latest problems. A child's varied history of one operation: phases of
// 3 to 60 problems worked by the right procedure or by one of the operation's bugs, slips at 5 to
// 10 % of the steps, now and then a step with Solution Help, a problem left half way or one
// that does not line up with the tutor's walk; the problems are the practice problems of all the
// operation's bugs.
std::vector<ProblemTrace> variedHistory(Operation operation, unsigned seed, int problems) {
    std::mt19937 engine(seed);
    const Random random = [&] { return std::uniform_real_distribution<double>(0, 1)(engine); };
    std::vector<const Bug *> bugs;
    for (const Bug &b : catalogue())
        if (b.operation == operation) bugs.push_back(&b);
    const auto pick = [&](std::size_t n) {
        return static_cast<std::size_t>(randomBelow(random, static_cast<int>(n)));
    };
    std::vector<ProblemTrace> history;
    const Bug *procedure = nullptr;
    int phaseLeft = 0;
    const double slip = 0.05 + 0.05 * random();
    while (static_cast<int>(history.size()) < problems) {
        if (phaseLeft-- <= 0) {
            phaseLeft = 3 + randomBelow(random, 58);
            procedure = random() < 0.4 ? nullptr : bugs[pick(bugs.size())];
        }
        const Operands operands = bugs[pick(bugs.size())]->practice(random);
        std::vector<char> predicted(walkOf(operation, operands).size(), noKey);
        if (procedure)
            for (const Prediction &p : predictionsOf(*procedure, operands))
                predicted[static_cast<std::size_t>(p.step)] = p.key;
        ProblemTrace trace = worked(operation, operands, static_cast<std::int64_t>(history.size()),
                                    [&](std::size_t i, const WalkStep &s) {
                                        const char intended =
                                            predicted[i] != noKey ? predicted[i] : s.expected;
                                        if (random() >= slip) return intended;
                                        char key = intended;
                                        while (key == intended || key == s.expected)
                                            key = static_cast<char>('0' + randomBelow(random, 10));
                                        return key;
                                    });
        for (TraceStep &step : trace.steps)
            step.help = random() < 0.03;
        if (random() < 0.05) trace.steps.resize(pick(trace.steps.size()));
        if (random() < 0.02 && !trace.steps.empty()) trace.steps[0].expected = 'B';
        history.push_back(std::move(trace));
    }
    return history;
}

// Whether two finders decide alike for the operation: the bug named and every bug noticed.
testing::AssertionResult decideAlike(const Finder &a, const Finder &b, Operation operation) {
    if (a.named(operation) != b.named(operation))
        return testing::AssertionFailure()
               << "named " << (a.named(operation) ? a.named(operation)->id : "none") << " and "
               << (b.named(operation) ? b.named(operation)->id : "none");
    for (const Bug &bug : catalogue())
        if (bug.operation == operation && a.noticed(bug) != b.noticed(bug))
            return testing::AssertionFailure() << bug.id << " noticed by one only";
    return testing::AssertionSuccess();
}

// The latest `count` problems before the `skip` latest of the history's first n problems.
EarlierProblems earlierOf(const std::vector<ProblemTrace> &history, std::size_t n,
                          std::size_t &read) {
    return [&history, n, &read](std::size_t skip, std::size_t count) {
        const std::size_t end = n - std::min(skip, n);
        const std::size_t begin = end - std::min(count, end);
        read += end - begin;
        return std::vector<ProblemTrace>(history.begin() + static_cast<std::ptrdiff_t>(begin),
                                         history.begin() + static_cast<std::ptrdiff_t>(end));
    };
}

// For every operation and many histories, cut at many places: the finder that read back only
// the latest problems decides as the one that read them all, at the cut and after each of the
// next 40 problems added to both.
TEST(LatestProblems, DecideAsTheWholeHistoryDoesNowAndLater) {
    int cuts = 0, named = 0, long_ = 0, short_ = 0;
    for (const Operation operation : {Operation::Addition, Operation::Subtraction,
                                      Operation::Multiplication, Operation::Division}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            const std::vector<ProblemTrace> history =
                variedHistory(operation, seed * 31 + static_cast<unsigned>(operation), 600);
            Finder whole;
            std::size_t fed = 0;
            for (std::size_t n = 0; n + 40 <= history.size(); n += 1 + n / 8) {
                for (; fed < n; ++fed)
                    whole.addProblem(history[fed]);
                std::size_t read = 0;
                Finder latest = finderOfLatest(operation, earlierOf(history, n, read));
                ++cuts;
                named += whole.named(operation) != nullptr;
                if (n >= 256) {
                    ++long_;
                    short_ += read < n;
                }
                ASSERT_TRUE(decideAlike(whole, latest, operation))
                    << "cut after " << n << " problems, seed " << seed << ", read " << read;
                Finder wholeOn = whole;
                for (std::size_t k = n; k < n + 40; ++k) {
                    wholeOn.addProblem(history[k]);
                    latest.addProblem(history[k]);
                    ASSERT_TRUE(decideAlike(wholeOn, latest, operation))
                        << "cut after " << n << ", then " << k + 1 << " problems, seed " << seed;
                }
            }
        }
    }
    // The histories name bugs often, and most cuts of a long history read back only part of it.
    EXPECT_GT(named, cuts / 5) << cuts << " cuts";
    EXPECT_GT(short_, long_ / 2) << long_ << " cuts after 256 problems or more";
    std::printf("%d cuts, %d with a bug named; %d of the %d after 256 problems or more read "
                "only part\n",
                cuts, named, short_, long_);
}

// A child who knows the procedure and slips: of a thousand problems only the latest few hundred
// are read.
TEST(LatestProblems, ReadOnlyAFewOfAChildsManyProblems) {
    for (const Operation operation : {Operation::Addition, Operation::Subtraction,
                                      Operation::Multiplication, Operation::Division}) {
        std::mt19937 engine(7);
        const Random random = [&] { return std::uniform_real_distribution<double>(0, 1)(engine); };
        std::vector<const Bug *> bugs;
        for (const Bug &b : catalogue())
            if (b.operation == operation) bugs.push_back(&b);
        std::vector<ProblemTrace> history;
        for (int k = 0; k < 1000; ++k) {
            const Bug &practice =
                *bugs[static_cast<std::size_t>(randomBelow(random, static_cast<int>(bugs.size())))];
            history.push_back(worked(
                operation, practice.practice(random), k, [&](std::size_t, const WalkStep &s) {
                    return random() < 0.05 ? (s.expected == '1' ? '2' : '1') : s.expected;
                }));
        }
        std::size_t read = 0;
        const Finder latest = finderOfLatest(operation, earlierOf(history, history.size(), read));
        EXPECT_LE(read, 320u) << static_cast<int>(operation);
        Finder whole;
        for (const ProblemTrace &p : history)
            whole.addProblem(p);
        EXPECT_TRUE(decideAlike(whole, latest, operation));
    }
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

// What the tests and benchmarks write into a record gives back the trace it was made of.
TEST(RecordAdapter, TheItemOfATraceGivesTheTraceBack) {
    for (const Operation operation : {Operation::Addition, Operation::Subtraction,
                                      Operation::Multiplication, Operation::Division})
        for (const ProblemTrace &trace : variedHistory(operation, 5, 40)) {
            const std::optional<ProblemTrace> back = traceFromRecord(recordOfTrace(trace));
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(back->operation, trace.operation);
            EXPECT_EQ(back->operands, trace.operands);
            EXPECT_EQ(back->time, trace.time);
            ASSERT_EQ(back->steps.size(), trace.steps.size());
            for (std::size_t i = 0; i < trace.steps.size(); ++i) {
                const TraceStep &a = back->steps[i], &b = trace.steps[i];
                EXPECT_EQ(
                    std::tie(a.kind, a.row, a.column, a.expected, a.firstKey, a.wrongKeys, a.help),
                    std::tie(b.kind, b.row, b.column, b.expected, b.firstKey, b.wrongKeys, b.help))
                    << i;
            }
        }
}

} // namespace
