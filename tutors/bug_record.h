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

} // namespace bugs
