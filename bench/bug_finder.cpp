// SPDX-License-Identifier: GPL-3.0-or-later
// How long the finder of systematic mistakes takes over one finished problem (walking the
// tutor's logic for its numbers, every bug of its operation predicting, the verdicts and the
// naming), against a goal of 1 ms. For each operation the largest problems the tutor takes, after
// a history of 500 problems, worked by a child who slips at 10 % of the steps; a problem's time is
// its fastest over the runs, and the slowest and the mean problem are reported.
#include "tutors/bug_finder.h"
#include "tutors/bug_catalogue.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace bugs;

constexpr int runs = 50;
constexpr double goalMs = 1.0;

ProblemTrace worked(Operation operation, const Operands &operands, std::mt19937 &engine,
                    std::int64_t time) {
    ProblemTrace trace{operation, operands, {}, time};
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (const WalkStep &s : walkOf(operation, operands)) {
        char first = s.expected;
        if (uniform(engine) < 0.1) first = static_cast<char>('0' + (engine() % 10));
        trace.steps.push_back(
            {s.kind, s.row, s.column, s.expected, first, first != s.expected, false});
    }
    return trace;
}

Operands largest(Operation operation, std::mt19937 &engine) {
    auto digits = [&](int n, int lowest) {
        std::int32_t v = 1 + static_cast<std::int32_t>(engine() % 9);
        for (int k = 1; k < n; ++k)
            v = v * 10 + lowest +
                static_cast<std::int32_t>(engine() % static_cast<unsigned>(10 - lowest));
        return v;
    };
    switch (operation) {
    case Operation::Addition:
        return {digits(6, 5), digits(6, 5), digits(6, 5), digits(6, 5), digits(6, 5), digits(6, 5)};
    case Operation::Subtraction: {
        const std::int32_t top = 100000 + static_cast<std::int32_t>(engine() % 900000);
        return {top, static_cast<std::int32_t>(engine() % static_cast<unsigned>(top))};
    }
    case Operation::Multiplication:
        return {digits(5, 5), digits(5, 5)};
    case Operation::Division: {
        const std::int32_t divisor = 1000 + static_cast<std::int32_t>(engine() % 9000);
        return {divisor * (1000 + static_cast<std::int32_t>(engine() % 9000)) +
                    static_cast<std::int32_t>(engine() % static_cast<unsigned>(divisor)),
                divisor};
    }
    }
    return {};
}

} // namespace

int main() {
    const char *names[] = {"addition, 6 x 6 digits", "subtraction, 6 digits",
                           "multiplication, 5 x 5 digits", "division, 8 by 4 digits"};
    std::printf("The finder's work after one problem (goal %.1f ms)\n", goalMs);
    for (int op = 0; op < 4; ++op) {
        const auto operation = static_cast<Operation>(op);
        std::mt19937 engine(static_cast<unsigned>(27 + op));
        Finder finder;
        for (int k = 0; k < 500; ++k)
            finder.addProblem(worked(operation, largest(operation, engine), engine, k));
        std::vector<ProblemTrace> problems;
        for (int k = 0; k < 40; ++k)
            problems.push_back(worked(operation, largest(operation, engine), engine, 500 + k));
        double slowest = 0, total = 0;
        std::size_t steps = 0;
        for (const ProblemTrace &p : problems)
            steps += p.steps.size();
        for (const ProblemTrace &p : problems) {
            double fastest = 1e9;
            for (int r = 0; r < runs; ++r) {
                Finder copy = finder;
                const auto start = std::chrono::steady_clock::now();
                copy.addProblem(p);
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                fastest = std::min(fastest, took.count());
            }
            slowest = std::max(slowest, fastest);
            total += fastest;
        }
        std::printf("  %-30s %3zu steps: slowest %.3f ms, mean %.3f ms (%.0f %% of the goal)\n",
                    names[op], steps / problems.size(), slowest,
                    total / static_cast<double>(problems.size()), 100.0 * slowest / goalMs);
    }
    return 0;
}
