// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/work_record.h"

namespace work {

namespace {

// Helpers that turn finished work into texts and short briefs, and a recorder that drops what it
// is given. Nothing here keeps state between calls, and brief() and cleanStep() share one rule for
// a step that was right at once.
class NoRecorder : public WorkRecorder {
public:
    void record(const WorkItem &) override {}
};

} // namespace

WorkRecorder &noRecorder() {
    // One instance for the whole run, made at the first call, so the reference stays good however
    // long a window holds it.
    static NoRecorder recorder;
    return recorder;
}

bool cleanStep(const WorkStep &step) {
    return step.done && step.wrong.isEmpty() && step.first == step.expected;
}

ItemBrief brief(const WorkItem &item) {
    ItemBrief b;
    b.activity = item.activity;
    b.start = item.start;
    b.durationMs = item.durationMs;
    b.options = item.options;
    b.problem = item.problem;
    b.outcome = item.outcome;
    b.answer = item.answer;
    b.points = item.points;
    b.summary = item.summary;
    b.steps = static_cast<int>(item.steps.size());
    for (const WorkStep &step : item.steps) {
        if (!cleanStep(step)) b.clean = false;
        b.wrongKeys += static_cast<int>(step.wrong.size());
    }
    return b;
}

std::vector<ItemBrief> briefs(const std::vector<WorkItem> &items) {
    std::vector<ItemBrief> out;
    out.reserve(items.size());
    for (const WorkItem &item : items)
        out.push_back(brief(item));
    return out;
}

QString keyValues(const std::vector<std::pair<QString, QString>> &pairs) {
    QString text;
    for (const auto &[key, value] : pairs) {
        if (!text.isEmpty()) text += QLatin1Char(' ');
        QString v = value;
        v.replace(QLatin1Char(' '), QLatin1Char('_'));
        text += key + QLatin1Char('=') + v;
    }
    return text;
}

QString valueOf(const QString &keyValueText, const QString &key) {
    const QString wanted = key + QLatin1Char('=');
    // The wanted text includes the equals sign, so asking for "level" does not match "levels=3".
    // The first match wins when a key stands twice.
    for (const QString &pair : keyValueText.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (pair.startsWith(wanted)) return pair.mid(wanted.size());
    return {};
}

QString keyText(int keyCode) {
    // Moves small letters to capitals by the distance between the alphabets: 'a' is 97, 97 - 32 =
    // 65, which is 'A'. Codes above 0xFFFF do not fit one QChar and give an empty text.
    if (keyCode >= 'a' && keyCode <= 'z') keyCode += 'A' - 'a';
    if (keyCode <= 0 || keyCode > 0xFFFF) return {};
    return QString(QChar(static_cast<char16_t>(keyCode)));
}

} // namespace work
