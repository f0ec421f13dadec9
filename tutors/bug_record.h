// SPDX-License-Identifier: GPL-3.0-or-later
// The one adapter from the children's record to the finder: a tutor item of the record (its
// activity key, start, duration, numbers in the order written and its steps with kind, row,
// column, expected key, first key, wrong keys and Solution Help) becomes a ProblemTrace.
//
// The record counts columns from 0 (the ones) and writes a division's numbers divisor first; it
// keeps the click on the division's starting column as a step of its own, which the finder's walk
// does not have.
#pragma once

#include "frame/work_record.h"
#include "tutors/bug_trace.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <optional>

namespace bugs {

inline std::optional<Operation> operationOfActivity(const QString &activity) {
    if (activity == QLatin1String("addition")) return Operation::Addition;
    if (activity == QLatin1String("subtraction")) return Operation::Subtraction;
    if (activity == QLatin1String("multiplication")) return Operation::Multiplication;
    if (activity == QLatin1String("division")) return Operation::Division;
    return std::nullopt;
}

inline char keyOfRecord(const QString &key) {
    return key.isEmpty() ? noKey : static_cast<char>(key.at(0).toUpper().toLatin1());
}

// Nothing for an item of another activity.
inline std::optional<ProblemTrace> traceFromRecord(const work::WorkItem &item) {
    const std::optional<Operation> operation = operationOfActivity(item.activity);
    if (!operation) return std::nullopt;
    ProblemTrace trace;
    trace.operation = *operation;
    for (const auto v : item.operands)
        trace.operands.push_back(static_cast<std::int32_t>(v));
    if (*operation == Operation::Division && trace.operands.size() == 2)
        std::swap(trace.operands[0], trace.operands[1]); // dividend, divisor
    trace.time = item.start.addMSecs(item.durationMs).toSecsSinceEpoch();
    using RecordKind = work::StepKind;
    for (const auto &s : item.steps) {
        TraceStep step;
        switch (s.kind) {
        case RecordKind::Place:
            continue; // the starting-column click
        case RecordKind::Digit:
            step.kind = StepKind::Digit;
            break;
        case RecordKind::Carry:
            step.kind = StepKind::Carry;
            break;
        case RecordKind::Borrow:
            step.kind = StepKind::Borrow;
            break;
        case RecordKind::BringDown:
            step.kind = StepKind::BringDown;
            break;
        case RecordKind::Letter:
            step.kind = StepKind::Letter;
            break;
        }
        step.row = s.row;
        step.column = s.column + 1;
        step.expected = keyOfRecord(s.expected);
        step.firstKey = keyOfRecord(s.first);
        step.wrongKeys = static_cast<int>(s.wrong.size());
        step.help = s.help;
        trace.steps.push_back(step);
    }
    return trace;
}

// The item the tutors' frame records for a trace, as far as a trace holds it (the inverse of
// traceFromRecord: the numbers in the record's order, places counted from 0, each step's stage
// named after its kind, the first wrong key standing for the others, no starting-column click),
// for the tests and benchmarks that build a child's record.
inline work::WorkItem recordOfTrace(const ProblemTrace &trace) {
    static const char *const activities[] = {"addition", "subtraction", "multiplication",
                                             "division"};
    const auto operation = static_cast<std::size_t>(trace.operation);
    work::WorkItem item;
    item.activity = QLatin1String(activities[operation]);
    item.durationMs = 30000;
    item.start = QDateTime::fromSecsSinceEpoch(trace.time, QTimeZone::utc()).addMSecs(-30000);
    for (const std::int32_t v : trace.operands)
        item.operands.push_back(v);
    if (trace.operation == Operation::Division && item.operands.size() == 2)
        std::swap(item.operands[0], item.operands[1]); // divisor, dividend
    for (const TraceStep &t : trace.steps) {
        static const char *const digitStages[] = {"sum", "difference", "product", "divide"};
        work::WorkStep s;
        switch (t.kind) {
        case StepKind::Digit:
            s.kind = work::StepKind::Digit;
            s.stage = QLatin1String(digitStages[operation]);
            break;
        case StepKind::Carry:
        case StepKind::Letter:
            s.kind = t.kind == StepKind::Carry ? work::StepKind::Carry : work::StepKind::Letter;
            s.stage = QLatin1String(trace.operation == Operation::Subtraction ? "borrow" : "carry");
            break;
        case StepKind::Borrow:
            s.kind = work::StepKind::Borrow;
            s.stage = QStringLiteral("borrow");
            break;
        case StepKind::BringDown:
            s.kind = work::StepKind::BringDown;
            s.stage = QStringLiteral("down");
            break;
        }
        s.row = t.row;
        s.column = t.column - 1;
        s.expected = QString(QLatin1Char(t.expected));
        s.first = t.firstKey == noKey ? QString() : QString(QLatin1Char(t.firstKey));
        if (t.wrongKeys > 0) s.wrong = QStringList(t.wrongKeys, s.first); // a trace keeps no more
        s.help = t.help;
        s.done = t.firstKey != noKey;
        item.steps.push_back(s);
    }
    return item;
}

} // namespace bugs
