// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/csv.h"

#include <QSaveFile>
#include <cmath>

namespace csv {

// Builds CSV text in memory and writes finished bytes to disk. Values of every kind go through
// `field`, which places the commas, so a row is a chain of calls closed by `endRow`. The
// constructor sends the column names down the same path, then resets the count so that `rows`
// counts data rows alone.
Writer::Writer(const QStringList &header) {
    for (const QString &name : header)
        text(name);
    endRow();
    rows_ = 0;
}

void Writer::field(const QString &written) {
    // The flag decides on the comma, not the text so far: an empty first field followed by 5 must
    // give ",5".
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
    // Without a point the zeros belong to the number: 100 at no decimals stays 100, while 2.500
    // becomes 2.5.
    if (written.contains(QLatin1Char('.'))) {
        while (written.endsWith(QLatin1Char('0')))
            written.chop(1);
        if (written.endsWith(QLatin1Char('.'))) written.chop(1);
    }
    // -0.0001 at three decimals is written -0.000 and stripped to -0.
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
        // Comes before the quoting test, so the apostrophe lands inside the quotes: =A1,B1 becomes
        // "'=A1,B1".
        const QChar first = v.front();
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
            first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r'))
            v.prepend(QLatin1Char('\''));
    }
    const bool mustQuote = v.contains(QLatin1Char(',')) || v.contains(QLatin1Char('"')) ||
                           v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r'));
    if (!mustQuote) return v;
    v.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // QSaveFile has kept the bytes in a temporary file until now; commit puts it in the old one's
    // place.
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace csv
