// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/csv.h"
#include "platform/save_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks that CSV fields are quoted and rows are formatted to the byte, and that saving a file
// either replaces it whole or fails with a reason. Each quoting case pairs a raw UTF-8 value with
// the exact field text expected and runs as its own test. The writer tests compare the complete
// output, header row included, and the save test works in a temporary directory.
struct QuoteCase {
    const char *value;
    const char *written;
};

class CsvQuoting : public testing::TestWithParam<QuoteCase> {};

TEST_P(CsvQuoting, WritesTheFieldAsASpreadsheetReadsItBack) {
    EXPECT_EQ(csv::quoted(QString::fromUtf8(GetParam().value)).toStdString(), GetParam().written);
}

// A comma, quote or line break puts the field in quotes, with inner quotes doubled. A leading =,
// +, - or @ gets an apostrophe, so that a spreadsheet takes it as text and not as a formula.
// "-x,y" needs both, and the apostrophe goes inside the quotes.
INSTANTIATE_TEST_SUITE_P(Fields, CsvQuoting,
                         testing::Values(QuoteCase{"Ana", "Ana"}, QuoteCase{"", ""},
                                         QuoteCase{"Ana, Bea", "\"Ana, Bea\""},
                                         QuoteCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                                         QuoteCase{"two\nlines", "\"two\nlines\""},
                                         QuoteCase{"=1+2", "'=1+2"}, QuoteCase{"+49", "'+49"},
                                         QuoteCase{"@SUM(A1)", "'@SUM(A1)"},
                                         QuoteCase{"-x,y", "\"'-x,y\""},
                                         QuoteCase{"Zoë 🚀 مريم", "Zoë 🚀 مريم"}));

TEST(CsvWriter, NumbersAreNumbersAndTimesAreIso8601WithCrLfRows) {
    csv::Writer w({"child", "share", "items", "start", "none"});
    w.text("Ana")
        .number(0.5)
        .number(std::int64_t{12})
        .time(QDateTime(QDate(2026, 12, 25), QTime(16, 40, 5), Qt::UTC));
    // NaN is written as an empty field that still takes its column, hence the comma ending that
    // row.
    w.number(std::numeric_limits<double>::quiet_NaN());
    w.endRow();
    // Numbers keep at most three decimals: 2/3 gives 0.667, and -0.0001 rounds to 0 without a
    // minus sign.
    w.text("Bea").number(2.0 / 3.0).number(std::int64_t{-3}).empty().number(-0.0001);
    w.endRow();
    // The header row is not counted.
    EXPECT_EQ(w.rows(), 2);
    EXPECT_EQ(w.bytes().toStdString(), "child,share,items,start,none\r\n"
                                       "Ana,0.5,12,2026-12-25T16:40:05Z,\r\n"
                                       "Bea,0.667,-3,,0\r\n");
}

TEST(CsvWriter, WritesUtf8) {
    csv::Writer w({"name"});
    w.text(QStringLiteral("Zoë"));
    w.endRow();
    EXPECT_EQ(w.bytes(), QByteArray("name\r\nZo\xc3\xab\r\n"));
}

TEST(SaveWhole, ReplacesTheFileWholeOrLeavesItAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.csv");
    const QString error = saveWhole(path, "a,b\r\n");
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a,b\r\n"));
    f.close();

    // A folder in the way: nothing written, the reason told.
    const QString blocked = dir.filePath("folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(saveWhole(blocked, "x").isEmpty());
    // A missing parent folder is an error; it is not created.
    EXPECT_FALSE(saveWhole(dir.filePath("missing/report.csv"), "x").isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/report.csv")));
}

} // namespace
