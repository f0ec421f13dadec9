// SPDX-License-Identifier: GPL-3.0-or-later
// Comma-separated values for a grown-up's spreadsheet: UTF-8, one header row, fields quoted
// only where they must be (a comma, a quote or a line break inside), quotes doubled, lines ended
// by CR LF. Numbers are written as numbers (a period as decimal point, never a percent sign),
// times in ISO 8601 (UTC, "2026-12-25T16:40:00Z"). A text that a spreadsheet would take for a
// formula (it begins with =, +, -, @, a tab or a carriage return) is written with a leading
// apostrophe, so that opening the file never runs anything typed into a nickname.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace csv {

class Writer {
public:
    // The first row: the column names.
    explicit Writer(const QStringList &header);

    Writer &text(const QString &value);
    Writer &number(std::int64_t value);
    // A number with at most `decimals` digits after the point, trailing zeros dropped; nothing
    // (an empty field) for a value that is not finite.
    Writer &number(double value, int decimals = 3);
    Writer &time(const QDateTime &value);
    // An empty field (a figure that does not apply).
    Writer &empty();
    // Ends the row being written.
    void endRow();

    int rows() const { return rows_; }
    QByteArray bytes() const { return out_.toUtf8(); }

private:
    void field(const QString &written);
    QString out_;
    bool rowStarted_ = false;
    int rows_ = 0;
};

// The field as written: quoted when it must be, formula-like text disarmed.
QString quoted(const QString &value);

// Writes the bytes to the path whole or not at all (the old file stays when anything fails).
// Returns whether it was written; `error` gets a message for a grown-up otherwise.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error);

} // namespace csv
