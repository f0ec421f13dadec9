// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/csv.h"

#include <QChar>
#include <QLocale>
#include <cmath>

namespace {

// A header cell quoted when it holds a comma or a quote.
QByteArray cell(const QString &text) {
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"')) return bytes;
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

} // namespace

void CsvTable::addRow(const std::vector<double> &values) {
    rows_.push_back(values);
}

QByteArray CsvTable::number(double value) {
    if (!std::isfinite(value)) return {};
    // The shortest text that reads back as the same double.
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray CsvTable::text() const {
    QByteArray out;
    for (qsizetype i = 0; i < header_.size(); ++i) {
        if (i) out += ',';
        out += cell(header_[i]);
    }
    out += "\r\n";
    for (const std::vector<double> &row : rows_) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) out += ',';
            out += number(row[i]);
        }
        out += "\r\n";
    }
    return out;
}
