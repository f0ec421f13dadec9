// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/csv.h"

#include <QChar>
#include <QLocale>
#include <cmath>

// Builds CSV text in two ways. CsvTable collects rows of doubles and formats them all when text()
// is called, while csv::Writer appends each field to one growing string as it is given. Both pass
// header names through csv::quoted and write non-finite numbers as empty fields. Writer's callers
// must end each row with endRow().
void CsvTable::addRow(const std::vector<double> &values) {
    rows_.push_back(values);
}

QByteArray CsvTable::number(double value) {
    if (!std::isfinite(value)) return {};
    // The shortest text that reads back as the same double.
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// Rows are written at their own length, neither padded nor checked against the header.
QByteArray CsvTable::text() const {
    QByteArray out;
    for (qsizetype i = 0; i < header_.size(); ++i) {
        if (i) out += ',';
        out += csv::quoted(header_[i]).toUtf8();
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

namespace csv {

Writer::Writer(const QStringList &header) {
    for (const QString &name : header)
        text(name);
    endRow();
    // endRow() has just counted the header, so the count is reset to cover data rows only.
    rows_ = 0;
}

void Writer::field(const QString &written) {
    // The flag, not the text, decides the comma, so an empty first field followed by 5 gives ",5".
    if (rowStarted_) out_ += QLatin1Char(',');
    out_ += written;
    rowStarted_ = true;
}

Writer &Writer::text(const QString &value) {
    field(quoted(value));
    return *this;
}

Writer &Writer::number(std::int64_t value) {
    field(QString::number(value));
    return *this;
}

Writer &Writer::number(double value, int decimals) {
    if (!std::isfinite(value)) return empty();
    QString written = QString::number(value, 'f', decimals);
    // Without a point, zeros are significant: "20" stays, while "2.500" becomes "2.5" and "3.000"
    // becomes "3".
    if (written.contains(QLatin1Char('.'))) {
        while (written.endsWith(QLatin1Char('0')))
            written.chop(1);
        if (written.endsWith(QLatin1Char('.'))) written.chop(1);
    }
    // With three decimals, -0.0004 is trimmed from "-0.000" to "-0".
    if (written == QLatin1String("-0")) written = QStringLiteral("0");
    field(written);
    return *this;
}

Writer &Writer::time(const QDateTime &value) {
    if (!value.isValid()) return empty();
    field(value.toUTC().toString(Qt::ISODate));
    return *this;
}

Writer &Writer::empty() {
    field(QString());
    return *this;
}

void Writer::endRow() {
    out_ += QLatin1String("\r\n");
    rowStarted_ = false;
    ++rows_;
}

QString quoted(const QString &value) {
    QString v = value;
    if (!v.isEmpty()) {
        const QChar first = v.front();
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
            first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r'))
            v.prepend(QLatin1Char('\''));
    }
    const bool mustQuote = v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"')) ||
                           v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r'));
    if (!mustQuote) return v;
    // Inner quotes are doubled before the outer pair is added, which must stay single: a"b becomes
    // "a""b".
    v.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

} // namespace csv
