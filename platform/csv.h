// SPDX-License-Identifier: GPL-3.0-or-later
// Comma-separated values for a spreadsheet: UTF-8, a header row, fields quoted only where they
// must be (a comma, a quote or a line break inside), quotes doubled, lines ended by CR LF, numbers
// written as numbers (a period as decimal point, never a percent sign), times in ISO 8601 (UTC,
// "2026-12-25T16:40:00Z"). A text that a spreadsheet would take for a formula (it begins with =,
// +, -, @, a tab or a carriage return) is written with a leading apostrophe, so that opening the
// file never runs anything typed into a nickname. Files are written with saveWhole()
// (platform/save_file.h).
//
// CsvTable: data as a table, a header line naming every column with its unit, then one line a
// row of numbers written with as many digits as give the value back exactly. csv::Writer: rows
// of texts, numbers and times, for the grown-ups' report.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class CsvTable {
public:
    explicit CsvTable(QStringList header) : header_(std::move(header)) {}

    void addRow(const std::vector<double> &values);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // The whole table, lines ended with CR LF as the format asks.
    QByteArray text() const;

    // How a number is written: "0.05", "-1.2345678901234567", "20".
    static QByteArray number(double value);

private:
    QStringList header_;
    std::vector<std::vector<double>> rows_;
};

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

} // namespace csv
