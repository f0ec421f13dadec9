// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/csv.h"
#include "platform/save_file.h"
#include "shell/report/report_export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using work::Outcome;
using work::WorkItem;
using work::WorkStep;

// A fixed local noon instead of the real clock, so starts counted back from it, such as one day or
// sixty seconds, land on known dates whenever the tests run.
const QDateTime now = QDateTime(QDate(2026, 12, 24), QTime(12, 0));
// A comma, quotes and an emoji (outside the basic plane) in one nickname.
const QString hardName = QString::fromUtf8("Ann, \"Bo\" \xF0\x9F\xA6\x8A");

// One step decides the whole item. When right is false the child typed 7, then 6, where 5 was
// expected; the wrong list begins with the key kept in first. The 12500 ms come back from the CSV
// as 12.5 seconds.
WorkItem subtraction(const QDateTime &start, bool right) {
    WorkItem item;
    item.activity = "subtraction";
    item.start = start.toUTC();
    item.durationMs = 12500;
    item.options = "mode=1 digits=2 borrow=1";
    item.problem = "52 - 17";
    WorkStep s;
    s.expected = "5";
    s.first = right ? "5" : "7";
    if (!right) s.wrong = {"7", "6"};
    item.steps.push_back(s);
    return item;
}

// Unlike the subtraction, a card fills in answer and points, so the points column can be seen both
// filled and empty.
WorkItem card(const QDateTime &start) {
    WorkItem item;
    item.activity = "flash";
    item.start = start.toUTC();
    item.durationMs = 3000;
    item.options = "type=3 level=2 timer=0";
    item.problem = "7 x 8";
    item.answer = "56";
    item.points = 10;
    WorkStep s;
    s.expected = "5";
    s.first = "5";
    item.steps.push_back(s);
    return item;
}

// The file read back by Python's own csv module, every field with its Python type: a list of
// rows, each a list of [type, value] (numbers that parse as int or float are given as such).
QJsonArray readWithPython(const QByteArray &bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    const QString error = saveWhole(path, bytes);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    QProcess python;
    // The script tries int before float, so 10 is an int, 12.5 a float, and an empty field, which
    // neither accepts, stays a str. With newline='' the csv module sees line ends untouched, and
    // strict=True turns bad quoting into an error and so a non-zero exit code.
    python.start("python3", {"-c", R"(
import csv, json, sys
def typed(v):
    for t in (int, float):
        try:
            return [t.__name__, t(v)]
        except ValueError:
            pass
    return ["str", v]
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = [[typed(v) for v in row] for row in csv.reader(f, strict=True)]
print(json.dumps(rows))
)",
                             path});
    // These checks don't stop the function: if Python fails, its output doesn't parse, the array
    // is empty and the caller's ASSERT on the row count ends the test.
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// Going through QVariant gives numbers and strings alike as text, so 12.5 and a nickname can be
// compared the same way. Row 0 is the header.
QString field(const QJsonArray &rows, int row, int col) {
    return rows[row].toArray()[col].toArray()[1].toVariant().toString();
}
QString typeOf(const QJsonArray &rows, int row, int col) {
    return rows[row].toArray()[col].toArray()[0].toString();
}

TEST(ReportExport, ItemsCsvReadsBackWithItsNicknameColumnsAndTypes) {
    const std::vector<WorkItem> items = {subtraction(now.addDays(-1), false),
                                         subtraction(now.addSecs(-60), true), card(now)};
    const QJsonArray rows =
        readWithPython(report::itemsCsv(hardName, items, report::wholeRecord()));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(field(rows, 0, 0), "child");
    EXPECT_EQ(field(rows, 0, 7), "right_first_try");
    // A comma in the nickname that wasn't quoted would split the field and give the row more
    // columns than the header.
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(field(rows, r, 0), hardName);
        ASSERT_EQ(rows[r].toArray().size(), rows[0].toArray().size());
    }
    EXPECT_EQ(field(rows, 1, 1), "subtraction");
    EXPECT_EQ(field(rows, 1, 2), now.addDays(-1).toUTC().toString(Qt::ISODate));
    EXPECT_EQ(typeOf(rows, 1, 3), "float");
    EXPECT_EQ(field(rows, 1, 3), "12.5");
    EXPECT_EQ(field(rows, 1, 5), "52 - 17");
    EXPECT_EQ(typeOf(rows, 1, 7), "int");
    EXPECT_EQ(field(rows, 1, 7), "0"); // a wrong 7 first
    EXPECT_EQ(field(rows, 1, 8), "2");
    EXPECT_EQ(field(rows, 2, 7), "1");
    EXPECT_EQ(field(rows, 3, 6), "56");
    EXPECT_EQ(typeOf(rows, 3, 10), "int");
    EXPECT_EQ(field(rows, 3, 10), "10");
    EXPECT_EQ(field(rows, 1, 10), ""); // no points for a tutor's problem
}

TEST(ReportExport, ItemsCsvKeepsOnlyThePeriod) {
    // Forty days before 24 December is 14 November, outside 17 to 24 December, so only the header
    // and the newer item remain.
    const std::vector<WorkItem> items = {subtraction(now.addDays(-40), true),
                                         subtraction(now.addSecs(-60), true)};
    const QJsonArray rows = readWithPython(
        report::itemsCsv("Mia", items, report::fromTo(now.date().addDays(-7), now.date())));
    ASSERT_EQ(rows.size(), 2);
}

TEST(ReportExport, ClassCsvHasARowPerChildWithNumbersAsNumbers) {
    // Mia has no items yet still gets a row, with a count of 0 and an empty share. The other child
    // has one right of two, which is 0.5.
    const std::vector<std::pair<QString, std::vector<WorkItem>>> children = {
        {hardName, {subtraction(now.addSecs(-120), false), subtraction(now.addSecs(-60), true)}},
        {"Mia", {}},
    };
    const auto table = report::classTable(children, report::wholeRecord(), now);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].figures.items, 2);
    const QJsonArray rows = readWithPython(report::classCsv(table));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(field(rows, 1, 0), hardName);
    EXPECT_EQ(typeOf(rows, 1, 1), "int");
    EXPECT_EQ(field(rows, 1, 1), "2");
    EXPECT_EQ(typeOf(rows, 1, 3), "float");
    EXPECT_EQ(field(rows, 1, 3), "0.5"); // a share, not "50%"
    EXPECT_EQ(field(rows, 2, 0), "Mia");
    EXPECT_EQ(field(rows, 2, 1), "0");
    EXPECT_EQ(field(rows, 2, 3), ""); // nothing to judge
}

} // namespace
