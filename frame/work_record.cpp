// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/work_record.h"

namespace work {

namespace {

class NoRecorder : public WorkRecorder {
public:
    void record(const WorkItem &) override {}
};

} // namespace

WorkRecorder &noRecorder() {
    static NoRecorder recorder;
    return recorder;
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
    for (const QString &pair : keyValueText.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (pair.startsWith(wanted)) return pair.mid(wanted.size());
    return {};
}

QString keyText(int keyCode) {
    if (keyCode >= 'a' && keyCode <= 'z') keyCode += 'A' - 'a';
    if (keyCode <= 0 || keyCode > 0xFFFF) return {};
    return QString(QChar(static_cast<char16_t>(keyCode)));
}

} // namespace work
