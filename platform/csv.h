// SPDX-License-Identifier: GPL-3.0-or-later
// Data as a table for a spreadsheet: comma-separated values, a header line naming every column
// with its unit, then one line a row with the numbers written as numbers (a point before the
// decimals, as many digits as give the value back exactly).
#pragma once

#include <QByteArray>
#include <QStringList>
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
