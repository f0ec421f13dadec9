// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/report_window.h"

#include "frame/work_store.h"
#include "platform/language.h"
#include "platform/zoom.h"
#include "shell/child_session.h"
#include "shell/grownups_dialog.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using work::WorkItem;
using work::WorkStep;

// Thursday, 24 December 2026, noon local time.
const QDateTime now = QDateTime(QDate(2026, 12, 24), QTime(12, 0));
const QString hardName = QString::fromUtf8("Ann, \"Bo\" \xF0\x9F\xA6\x8A");

WorkItem problem(const QDateTime &start, int digits, bool right, int seconds) {
    WorkItem item;
    item.activity = "addition";
    item.start = start.toUTC();
    item.durationMs = seconds * 1000;
    item.options = QStringLiteral("mode=1 count=2 digits=%1").arg(digits);
    item.problem = "47 + 25";
    item.operands = {47, 25};
    WorkStep s;
    s.expected = "2";
    s.first = right ? "2" : "7";
    if (!right) s.wrong = {"7"};
    item.steps.push_back(s);
    return item;
}

WorkItem card(const QDateTime &start, const char *fact, bool right) {
    WorkItem item;
    item.activity = "flash";
    item.start = start.toUTC();
    item.durationMs = 4000;
    item.options = "type=3 level=2 timer=0";
    item.problem = QString::fromLatin1(fact);
    item.answer = right ? "56" : "54";
    item.points = right ? 10 : 0;
    WorkStep s;
    s.expected = "6";
    s.first = right ? "6" : "4";
    if (!right) s.wrong = {"4"};
    item.steps.push_back(s);
    return item;
}

const std::vector<std::pair<QString, QString>> names = {{"addition", "Addition"},
                                                        {"flash", "Flash Cards"}};

// Two children: Mia's three problems (two right at once) and two cards, one of them long ago;
// the hard nickname's one wrong card.
struct Class {
    QTemporaryDir home;
    WorkStore store{home.filePath("quorvil.db")};
    Class() {
        EXPECT_EQ(store.open(true), WorkStore::OpenResult::Created);
        const auto mia = store.addChild("Mia", 0, 0, Settings{}, nullptr);
        const auto ann = store.addChild(hardName, 1, 1, Settings{}, nullptr);
        EXPECT_TRUE(mia && ann);
        EXPECT_TRUE(store.addItems(
            *mia, {problem(now.addDays(-60), 2, true, 10), problem(now.addSecs(-600), 3, false, 30),
                   problem(now.addSecs(-500), 3, true, 20), card(now.addSecs(-400), "7 x 8", false),
                   card(now.addSecs(-300), "7 x 8", true)}));
        EXPECT_TRUE(store.addItems(*ann, {card(now.addSecs(-100), "6 x 9", false)}));
    }
};

QString cell(QTableWidget *t, int row, int col) {
    return t->item(row, col) ? t->item(row, col)->text() : QString();
}

int rowOf(QTableWidget *t, const QString &name) {
    for (int r = 0; r < t->rowCount(); ++r)
        if (cell(t, r, 0) == name) return r;
    return -1;
}

TEST(ReportWindow, ClassTableHasEachChildsOwnFiguresAndSortsByNumber) {
    Class c;
    ReportWindow window(c.store, names, now);
    QTableWidget *t = window.tblFigures();
    ASSERT_EQ(t->rowCount(), 2);
    const int mia = rowOf(t, "Mia"), ann = rowOf(t, hardName);
    ASSERT_GE(mia, 0);
    ASSERT_GE(ann, 0);
    EXPECT_EQ(cell(t, mia, 1), "5");
    EXPECT_EQ(cell(t, mia, 2), "60 %"); // 3 of 5 right at once
    EXPECT_EQ(cell(t, mia, 4), "3");    // three digits at most
    EXPECT_EQ(cell(t, ann, 1), "1");
    EXPECT_EQ(cell(t, ann, 2), "0 %");
    // Sorting by the items: a number, so 5 after 1 and back.
    t->sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(cell(t, 0, 0), hardName);
    t->sortItems(1, Qt::DescendingOrder);
    EXPECT_EQ(cell(t, 0, 0), "Mia");
    // This week leaves Mia's problem of two months ago out.
    window.cboPeriod()->setCurrentIndex(0);
    EXPECT_EQ(cell(t, rowOf(t, "Mia"), 1), "4");
    // A range of days of its own.
    window.cboPeriod()->setCurrentIndex(3);
    window.dtpFrom()->setDate(now.date().addDays(-61));
    window.dtpTo()->setDate(now.date().addDays(-59));
    EXPECT_EQ(cell(t, rowOf(t, "Mia"), 1), "1");
    EXPECT_EQ(cell(t, rowOf(t, hardName), 1), "0");
}

TEST(ReportWindow, OneChildHasARowPerActivityTheWeeksAndTheFactsMissed) {
    Class c;
    ReportWindow window(c.store, names, now);
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Mia"));
    QTableWidget *t = window.tblFigures();
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(cell(t, 0, 0), "Addition");
    EXPECT_EQ(cell(t, 0, 1), "3");
    EXPECT_EQ(cell(t, 0, 3), "20.0 s"); // the median of 10, 20 and 30
    EXPECT_EQ(cell(t, 1, 0), "Flash Cards");
    EXPECT_EQ(cell(t, 1, 2), "50 %");
    ASSERT_EQ(window.chart()->weeks().size(), 12u);
    EXPECT_EQ(window.chart()->weeks().back().items, 4);
    EXPECT_TRUE(window.lblFacts()->text().contains("7 x 8 (missed 1 of 2)"))
        << window.lblFacts()->text().toStdString();
}

TEST(ReportWindow, SavesTheClassAndTheChildAsCsv) {
    Class c;
    QTemporaryDir out;
    ReportWindow window(c.store, names, now);
    window.show();
    QString suggested;
    window.setFileChooser([&](QWidget *, const QString &s) {
        suggested = s;
        return out.filePath(s);
    });
    clickButton(window.cmdSaveCsv());
    EXPECT_EQ(suggested, "class.csv");
    QFile klass(out.filePath("class.csv"));
    ASSERT_TRUE(klass.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(klass.readAll());
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3) << "a header and a row per child";
    EXPECT_TRUE(text.contains(QStringLiteral("\"Ann, \"\"Bo\"\" ")));

    window.cboChild()->setCurrentIndex(window.cboChild()->findText(hardName));
    clickButton(window.cmdSaveCsv());
    QFile items(out.filePath(suggested));
    ASSERT_TRUE(items.open(QIODevice::ReadOnly)) << suggested.toStdString();
    EXPECT_EQ(QString::fromUtf8(items.readAll()).count(QStringLiteral("\r\n")), 2);

    // No path chosen: nothing written.
    window.setFileChooser([](QWidget *, const QString &) { return QString(); });
    QFile::remove(out.filePath("class.csv"));
    window.cboChild()->setCurrentIndex(0);
    clickButton(window.cmdSaveCsv());
    EXPECT_FALSE(QFile::exists(out.filePath("class.csv")));
}

TEST(ReportWindow, ClosingDuringTheFileChoosersWritesNothing) {
    Class c;
    QTemporaryDir out;
    auto *window = new ReportWindow(c.store, names, now);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->setFileChooser([&](QWidget *, const QString &s) {
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return out.filePath(s);
    });
    window->saveCsv();
    EXPECT_FALSE(QFile::exists(out.filePath("class.csv")));
    auto *again = new ReportWindow(c.store, names, now);
    again->setAttribute(Qt::WA_DeleteOnClose);
    again->show();
    again->setPdfChooser([&](QWidget *, const QString &s) {
        again->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return out.filePath(s);
    });
    again->savePdf();
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST(ReportWindow, OpensFromTheGrownUpsCorner) {
    Class c;
    FakeContext fake;
    ChildSession session(c.home.path(), fake.context);
    ASSERT_TRUE(session.start());
    GrownUpsDialog corner(session);
    corner.show();
    QApplication::processEvents();
    ReportWindow *report = corner.openReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->tblFigures()->rowCount(), 2);
    corner.close();
}

TEST(ReportWindow, EscapeClosesItAndItsSavingsSayWhatTheyWrite) {
    Class c;
    QPointer<ReportWindow> window = new ReportWindow(c.store, names, now);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QApplication::processEvents();
    EXPECT_FALSE(window->cmdSaveCsv()->toolTip().isEmpty());
    EXPECT_FALSE(window->cmdSavePdf()->toolTip().isEmpty());
    EXPECT_FALSE(window->tblFigures()->accessibleName().isEmpty());
    QTest::keyClick(window->tblFigures(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// Every caption, heading and choice of the report in the program's other languages.
TEST(ReportWindow, SpeaksEveryLanguage) {
    Class c;
    for (const char *code : {"de", "fr", "es"}) {
        ASSERT_TRUE(setLanguage(QString::fromLatin1(code)));
        ReportWindow window(c.store, names, now);
        EXPECT_NE(window.windowTitle(), "Progress report") << code;
        EXPECT_NE(window.cboChild()->itemText(0), "The class") << code;
        EXPECT_NE(window.cboPeriod()->itemText(0), "This week") << code;
        EXPECT_NE(window.cmdSaveCsv()->text(), "Save as &CSV...") << code;
        EXPECT_NE(window.cmdSavePdf()->text(), "Save as P&DF...") << code;
        EXPECT_NE(window.cmdSaveCsv()->toolTip(), "The figures shown, as a table for a spreadsheet")
            << code;
        for (int col = 0; col < window.tblFigures()->columnCount(); ++col)
            EXPECT_NE(window.tblFigures()->horizontalHeaderItem(col)->text(),
                      QStringLiteral("Items"))
                << code;
        window.cboChild()->setCurrentIndex(1);
        EXPECT_FALSE(window.tblFigures()->horizontalHeaderItem(0)->text() == "Activity") << code;
    }
    ASSERT_TRUE(setLanguage("en"));
}

// A poppler tool's output on a file, or nothing when the tool is missing.
QString poppler(const char *tool, const QStringList &args) {
    QProcess p;
    p.start(QString::fromLatin1(tool), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportWindow, ClassPdfHasTheTableAndAPageForEveryChildOnA4AndLetter) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
    Class c;
    QTemporaryDir out;
    ReportWindow window(c.store, names, now);
    QString error;
    const QString a4 = out.filePath("class.pdf"), letter = out.filePath("letter.pdf");
    ASSERT_TRUE(window.writePdf(a4, QPageSize::A4, &error)) << error.toStdString();
    ASSERT_TRUE(window.writePdf(letter, QPageSize::Letter, &error)) << error.toStdString();
    const QString info = poppler("pdfinfo", {a4});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    EXPECT_TRUE(poppler("pdfinfo", {letter}).contains("(letter)"));
    const QString text = poppler("pdftotext", {"-layout", a4, "-"});
    const QStringList pages = text.split(QChar('\f'));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("The class")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Mia")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Ann, \"Bo\"")) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("Progress report: Mia")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("Flash Cards"));
    EXPECT_TRUE(pages[1].contains("7 x 8 (missed 1 of 2)"));
    EXPECT_TRUE(pages[2].contains("Ann, \"Bo\"")) << pages[2].toStdString();
    if (shotsWanted()) {
        const QString dir = qEnvironmentVariable("QUORVIL_SHOTS");
        poppler("pdftoppm", {"-png", "-r", "50", a4, dir + "/report_class_pdf"});
    }
}

TEST(ReportWindow, SavePdfWritesTheChildsPageWhereChosen) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
    Class c;
    QTemporaryDir out;
    ReportWindow window(c.store, names, now);
    window.show();
    window.cboChild()->setCurrentIndex(window.cboChild()->findText(hardName));
    QString suggested;
    window.setPdfChooser([&](QWidget *, const QString &s) {
        suggested = s;
        return out.filePath("child.pdf");
    });
    clickButton(window.cmdSavePdf());
    EXPECT_TRUE(suggested.endsWith(".pdf"));
    EXPECT_TRUE(poppler("pdfinfo", {out.filePath("child.pdf")})
                    .contains(QRegularExpression("Pages:\\s+1\\n")));
    EXPECT_TRUE(poppler("pdftotext", {out.filePath("child.pdf"), "-"}).contains("6 x 9"));
}

class ReportPictures : public testing::TestWithParam<double> {
protected:
    void SetUp() override { zoom::setFactor(GetParam()); }
    void TearDown() override { zoom::setFactor(1.0); }
};

TEST_P(ReportPictures, ClassAndChild) {
    Class c;
    ReportWindow window(c.store, names, now);
    window.show();
    QApplication::processEvents();
    saveShot(window, "report_class");
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Mia"));
    QApplication::processEvents();
    EXPECT_GE(window.chart()->height(), zoom::px(2000));
    saveShot(window, "report_child");
}

INSTANTIATE_TEST_SUITE_P(Zooms, ReportPictures, testing::Values(1.0, 2.0));

} // namespace
