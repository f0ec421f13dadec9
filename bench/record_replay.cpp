// SPDX-License-Identifier: GPL-3.0-or-later
// The activities that learn from a child's record, opening for a child with a long one.
//
// A tutor: the mistake finder brought up to date with the child's earlier problems of it. For a
// record of 3,000 and one of 22,000 subtraction problems (with a third as many addition problems
// between them), worked by children who know the procedure and slip at 5 % of the steps, who
// took the smaller digit from the larger in their last 20 problems, who did so long ago and
// moved on, and who have done so from their very first problem (the finder must then read
// everything), it prints the median time of reading the whole record with every step and
// replaying it, and of reading back only the latest problems' keys as far as the finder needs
// (goal: well under 50 ms), with how many problems each read and whether both name the same
// mistake.
//
// The flash cards: the drill's review of missed facts rebuilt from 3,000 and 22,000 cards of
// the child (one in ten missed), read with every step and with only the steps where a wrong key
// came, and whether both leave the same facts to review.
#include "bench/silent_context.h"
#include "flash/fact_review.h"
#include "frame/activity_context.h"
#include "frame/work_store.h"
#include "platform/clock.h"
#include "shell/child_session.h"
#include "tutors/bug_catalogue.h"
#include "tutors/bug_finder.h"
#include "tutors/bug_record.h"
#include "tutors/subtraction_problem.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace bugs;

constexpr double goalMs = 50;
constexpr int rounds = 5;

// Which problems of the child's history are worked with the bug (the others by the right
// procedure); every step may slip.
struct Child {
    const char *name;
    bool (*withBug)(int problem, int problems);
};

const Child children[] = {
    {"knows the procedure", [](int, int) { return false; }},
    {"has the mistake in the last 20", [](int k, int n) { return k >= n - 20; }},
    {"had it long ago, moved on", [](int k, int n) { return k >= n / 10 && k < n / 10 + 30; }},
    {"has had it from the start", [](int, int) { return true; }},
};

ProblemTrace worked(const Operands &operands, const Bug *bug, std::mt19937 &engine,
                    std::int64_t time) {
    ProblemTrace trace{Operation::Subtraction, operands, {}, time};
    const std::vector<WalkStep> walk = walkOf(Operation::Subtraction, operands);
    std::vector<char> keys(walk.size(), noKey);
    if (bug)
        for (const Prediction &p : bug->predict(operands, walk))
            keys[static_cast<std::size_t>(p.step)] = p.key;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const WalkStep &s = walk[i];
        char first = keys[i] != noKey ? keys[i] : s.expected;
        if (uniform(engine) < 0.05) { // a slip: another digit than both
            const char intended = first;
            while (first == intended || first == s.expected)
                first = static_cast<char>('0' + engine() % 10);
        }
        trace.steps.push_back(
            {s.kind, s.row, s.column, s.expected, first, first != s.expected, false});
    }
    return trace;
}

// A home with one child whose record holds `problems` subtraction problems worked so.
std::int64_t makeRecord(const QString &home, const Child &child, int problems) {
    QFile::remove(QDir(home).filePath(QString::fromLatin1(recordFileName)));
    WorkStore store(QDir(home).filePath(QString::fromLatin1(recordFileName)));
    if (store.open(true) != WorkStore::OpenResult::Created) return 0;
    const std::int64_t id = *store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr);
    const Bug *bug = bugById("sub-smaller-from-larger");
    std::mt19937 engine(27);
    const Random random = [&] { return std::uniform_real_distribution<double>(0, 1)(engine); };
    std::vector<work::WorkItem> batch;
    std::int64_t time = 1'790'000'000;
    for (int k = 0; k < problems; ++k) {
        const subtraction::Problem p =
            subtraction::generateProblem(2 + randomBelow(random, 3), k % 4 != 0, random);
        const ProblemTrace trace =
            worked({p.topValue, p.bottomValue}, child.withBug(k, problems) ? bug : nullptr, engine,
                   time += 60);
        batch.push_back(recordOfTrace(trace));
        if (k % 3 == 0) { // an addition problem between them
            ProblemTrace other = worked({p.topValue, p.bottomValue}, nullptr, engine, time += 60);
            other.operation = Operation::Addition;
            batch.push_back(recordOfTrace(other));
        }
        if (batch.size() >= 1000 || k + 1 == problems) {
            if (!store.addItems(id, batch)) return 0;
            batch.clear();
        }
    }
    return id;
}

// A home with one child whose record holds `cards` flash cards of two types and levels, one in
// ten missed, with a tutor problem after every tenth.
std::int64_t makeCards(const QString &home, int cards) {
    QFile::remove(QDir(home).filePath(QString::fromLatin1(recordFileName)));
    WorkStore store(QDir(home).filePath(QString::fromLatin1(recordFileName)));
    if (store.open(true) != WorkStore::OpenResult::Created) return 0;
    const std::int64_t id = *store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr);
    std::mt19937 engine(26);
    std::vector<work::WorkItem> batch;
    const QDateTime start(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC);
    for (int k = 0; k < cards; ++k) {
        const int a = 2 + static_cast<int>(engine() % 8), b = 2 + static_cast<int>(engine() % 8);
        const bool missed = engine() % 10 == 0;
        work::WorkItem card;
        card.activity = QStringLiteral("flash");
        card.start = start.addSecs(k * 10);
        card.durationMs = 3000;
        card.options = QStringLiteral("type=%1 level=3 timer=0").arg(3 + k % 2);
        card.problem = QStringLiteral("%1 x %2").arg(a).arg(b);
        card.operands = {a, b};
        const QString answer = QString::number(a * b);
        for (int i = 0; i < answer.size(); ++i) {
            work::WorkStep step;
            step.stage = QStringLiteral("answer");
            step.column = static_cast<int>(answer.size()) - 1 - i;
            step.expected = answer.at(i);
            step.first = missed && i == 0 ? QStringLiteral("9") : step.expected;
            if (step.first != step.expected) step.wrong = {step.first};
            step.atMs = 1000 + 500 * i;
            card.steps.push_back(step);
        }
        card.answer = answer;
        card.points = missed ? 7 : 10;
        card.seconds = 1.0 + static_cast<double>(engine() % 60) / 10;
        batch.push_back(card);
        if (k % 10 == 0) {
            std::mt19937 slips(static_cast<unsigned>(k));
            batch.push_back(recordOfTrace(worked({50 + a, b}, nullptr, slips, k)));
        }
        if (batch.size() >= 1000 || k + 1 == cards) {
            if (!store.addItems(id, batch)) return 0;
            batch.clear();
        }
    }
    return id;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    const QString activity = QStringLiteral("subtraction");
    std::printf("A tutor opening for a child: the finder brought up to date with the child's "
                "record (median of %d, goal %.0f ms)\n",
                rounds, goalMs);
    for (const int problems : {3000, 22000}) {
        for (const Child &child : children) {
            const std::int64_t id = makeRecord(home.path(), child, problems);
            if (id == 0) return 1;
            SilentSound sound;
            NoHelp help;
            Settings settings;
            ActivityContext context{settings, sound, systemClock(), help};
            ChildSession session(home.path(), context);
            if (!session.start()) return 2;
            session.chooseChild(id);
            std::vector<double> whole, latest;
            std::size_t latestRead = 0;
            const Bug *namedWhole = nullptr, *namedLatest = nullptr;
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer timer;
                timer.start();
                Finder full;
                for (const work::WorkItem &item : context.history->items(activity))
                    if (const std::optional<ProblemTrace> trace = traceFromRecord(item))
                        full.addProblem(*trace);
                whole.push_back(timer.nsecsElapsed() / 1e6);
                namedWhole = full.named(Operation::Subtraction);

                timer.restart();
                latestRead = 0;
                const Finder part = finderOfLatest(
                    Operation::Subtraction, [&](std::size_t skip, std::size_t count) {
                        std::vector<ProblemTrace> traces;
                        for (const work::WorkItem &item :
                             context.history->latestItemKeys(activity, skip, count))
                            if (std::optional<ProblemTrace> trace = traceFromRecord(item))
                                traces.push_back(std::move(*trace));
                        latestRead += traces.size();
                        return traces;
                    });
                latest.push_back(timer.nsecsElapsed() / 1e6);
                namedLatest = part.named(Operation::Subtraction);
            }
            const double m = median(latest);
            std::printf("  %5d problems, %-31s whole record %6.1f ms; latest keys %6.2f ms "
                        "(%5zu problems read, %3.0f %% of the goal); named: %s%s\n",
                        problems, child.name, median(whole), m, latestRead, 100.0 * m / goalMs,
                        namedLatest ? std::string(namedLatest->id).c_str() : "none",
                        namedLatest == namedWhole ? "" : " (NOT THE SAME AS THE WHOLE RECORD'S)");
            QString reason;
            session.finish(&reason);
        }
    }
    std::printf("The drill opening for a child: the review of missed facts rebuilt from the "
                "child's cards (median of %d)\n",
                rounds);
    const QString flash = QStringLiteral("flash");
    for (const int cards : {3000, 22000}) {
        const std::int64_t id = makeCards(home.path(), cards);
        if (id == 0) return 3;
        SilentSound sound;
        NoHelp help;
        Settings settings;
        ActivityContext context{settings, sound, systemClock(), help};
        ChildSession session(home.path(), context);
        if (!session.start()) return 4;
        session.chooseChild(id);
        std::vector<double> whole, light;
        bool same = true;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer timer;
            timer.start();
            flash::MemoryReviewStore all;
            flash::replayRecord(all, context.history->items(flash));
            whole.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            flash::MemoryReviewStore wrong;
            flash::replayRecord(wrong, context.history->itemsWithWrongSteps(flash));
            light.push_back(timer.nsecsElapsed() / 1e6);
            for (const int type : {3, 4})
                same = same && all.load(type, 3) == wrong.load(type, 3);
        }
        std::printf("  %5d cards: every step %6.1f ms; only the wrong steps %6.1f ms (%3.0f %% "
                    "of %.0f ms); the same facts to review: %s\n",
                    cards, median(whole), median(light), 100.0 * median(light) / goalMs, goalMs,
                    same ? "yes" : "NO");
        QString reason;
        session.finish(&reason);
    }
    return 0;
}
