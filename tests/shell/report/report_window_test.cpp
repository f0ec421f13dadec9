// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/report_window.h"

#include "frame/work_store.h"
#include "platform/language.h"
#include "platform/zoom.h"
#include "shell/child_session.h"
#include "shell/grownups_dialog.h"
#include "shell/report/simulation_section.h"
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
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using work::Outcome;
using work::WorkItem;
using work::WorkStep;

// Thursday, 24 December 2026, noon local time.
const QDateTime now = QDateTime(QDate(2026, 12, 24), QTime(12, 0));
// A name that is awkward on purpose: the comma and the quotes must be escaped in CSV, and the last
// character takes four bytes in UTF-8 and two QChars in a QString. The fixture's data and the row
// lookups share this constant, so both sides compare the same text.
const QString hardName = QString::fromUtf8("Ann, \"Bo\" \xF0\x9F\xA6\x8A");

// Builds an addition problem with a single step. Whether it counts as right at once rests on that
// step: with right set, first equals expected and wrong stays empty; otherwise first is "7" and
// the same "7" is listed in wrong.
WorkItem problem(const QDateTime &start, int digits, bool right, int seconds) {
    WorkItem item;
    item.activity = "addition";
    // The tests count in local time, but items are stored with a UTC start, so the conversion has
    // to happen here and in the other item builders.
    item.start = start.toUTC();
    item.durationMs = seconds * 1000;
    // The digits go into the options text rather than a field of their own. The class table's
    // digits column is checked against this value: Mia's items with 2, 3 and 3 give "3".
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

// Builds a flash card of four seconds. The fact becomes the problem text, which is what the list
// of missed facts shows; right decides the answer, the points and the step together, so that they
// agree about the outcome.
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

// The first of each pair is the key stored in WorkItem::activity, the second the text the report
// shows. Tests pick an activity by the shown text and expect the key back from activity().
const std::vector<std::pair<QString, QString>> names = {{"addition", "Addition"},
                                                        {"flash", "Flash Cards"}};

// Two children: Mia's three problems (two right at once) and two cards, one of them long ago;
// the hard nickname's one wrong card.
struct Class {
    // Must stay declared before store: the store's path is made from it, and as members are
    // destroyed in reverse order, the store goes before the folder with its database is removed.
    QTemporaryDir home;
    WorkStore store{home.filePath("quorvil.db")};
    // Uses EXPECT rather than ASSERT, because a fatal assertion returns from its function and
    // cannot be used in a constructor.
    Class() {
        EXPECT_EQ(store.open(true), WorkStore::OpenResult::Created);
        const auto mia = store.addChild("Mia", 0, 0, Settings{}, nullptr);
        const auto ann = store.addChild(hardName, 1, 1, Settings{}, nullptr);
        EXPECT_TRUE(mia && ann);
        // The numbers that the tests rely on: five items, of which the first, the third and the
        // last are right at once (60 %); problems of 10, 30 and 20 seconds; four items within the
        // last ten minutes and one 60 days back.
        EXPECT_TRUE(store.addItems(
            *mia, {problem(now.addDays(-60), 2, true, 10), problem(now.addSecs(-600), 3, false, 30),
                   problem(now.addSecs(-500), 3, true, 20), card(now.addSecs(-400), "7 x 8", false),
                   card(now.addSecs(-300), "7 x 8", true)}));
        EXPECT_TRUE(store.addItems(*ann, {card(now.addSecs(-100), "6 x 9", false)}));
    }
};

// A table cell without an item gives an empty string, so a wrong row or column shows up as a
// failed comparison instead of a null pointer access.
QString cell(QTableWidget *t, int row, int col) {
    return t->item(row, col) ? t->item(row, col)->text() : QString();
}

// Finds a child's row by the name in column 0. Sorting and refilling can move rows, so a row
// number must be looked up again after either. The -1 for an unknown name can be passed to cell(),
// which then returns an empty string.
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
    // Looked up by name because the test doesn't assume the order in which a new window lists the
    // children.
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
    // Four of Mia's five items are left. The row is looked up anew, since the table was sorted
    // above and the change of period fills it again.
    EXPECT_EQ(cell(t, rowOf(t, "Mia"), 1), "4");
    // A range of days of its own.
    window.cboPeriod()->setCurrentIndex(3);
    // The range of 61 to 59 days back encloses the problem of 60 days ago and none of the other
    // items.
    window.dtpFrom()->setDate(now.date().addDays(-61));
    window.dtpTo()->setDate(now.date().addDays(-59));
    EXPECT_EQ(cell(t, rowOf(t, "Mia"), 1), "1");
    // A child without items in the period keeps a row, with a count of 0, rather than dropping out
    // of the table.
    EXPECT_EQ(cell(t, rowOf(t, hardName), 1), "0");
}

TEST(ReportWindow, OneChildHasARowPerActivityTheWeeksAndTheFactsMissed) {
    Class c;
    ReportWindow window(c.store, names, now);
    // Choosing a child turns the same table from a row per child into a row per activity; the
    // columns for items, share right and time keep their numbers.
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Mia"));
    QTableWidget *t = window.tblFigures();
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(cell(t, 0, 0), "Addition");
    EXPECT_EQ(cell(t, 0, 1), "3");
    EXPECT_EQ(cell(t, 0, 3), "20.0 s"); // the median of 10, 20 and 30
    EXPECT_EQ(cell(t, 1, 0), "Flash Cards");
    // Mia's two cards are one wrong and one right.
    EXPECT_EQ(cell(t, 1, 2), "50 %");
    // The size is asserted first, as back() on an empty list would be undefined. The last entry is
    // the current week: two problems and two cards, with the problem of 60 days ago in an earlier
    // week.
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
    // Stands in for the file dialog: the window passes the name it suggests and writes to the path
    // returned. Both saves below go through this lambda, so suggested holds the name from the
    // latest one.
    window.setFileChooser([&](QWidget *, const QString &s) {
        suggested = s;
        return out.filePath(s);
    });
    clickButton(window.cmdSaveCsv());
    EXPECT_EQ(suggested, "class.csv");
    QFile klass(out.filePath("class.csv"));
    ASSERT_TRUE(klass.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(klass.readAll());
    // The last row ends in a line break too, so a header and two children make three.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3) << "a header and a row per child";
    // The comma puts the whole field in quotes, and the quotes inside it are doubled: Ann, "Bo"
    // becomes "Ann, ""Bo"" up to the last character of the name.
    EXPECT_TRUE(text.contains(QStringLiteral("\"Ann, \"\"Bo\"\" ")));

    window.cboChild()->setCurrentIndex(window.cboChild()->findText(hardName));
    clickButton(window.cmdSaveCsv());
    // The file is opened under the name the window suggested for this child, so the test doesn't
    // depend on how that name is built.
    QFile items(out.filePath(suggested));
    ASSERT_TRUE(items.open(QIODevice::ReadOnly)) << suggested.toStdString();
    // For a single child the file has a row per item instead of a row per child: the header and
    // the one wrong card.
    EXPECT_EQ(QString::fromUtf8(items.readAll()).count(QStringLiteral("\r\n")), 2);

    // No path chosen: nothing written.
    window.setFileChooser([](QWidget *, const QString &) { return QString(); });
    // The first save left this file behind; unless it is removed, the check below could not tell
    // whether the cancelled save wrote one.
    QFile::remove(out.filePath("class.csv"));
    window.cboChild()->setCurrentIndex(0);
    clickButton(window.cmdSaveCsv());
    EXPECT_FALSE(QFile::exists(out.filePath("class.csv")));
}

TEST(ReportWindow, ClosingDuringTheFileChoosersWritesNothing) {
    Class c;
    QTemporaryDir out;
    auto *window = new ReportWindow(c.store, names, now);
    // With this attribute close() schedules the window's deletion, which is what lets the window
    // vanish while its own method is still running.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->setFileChooser([&](QWidget *, const QString &s) {
        window->close();
        // Deferred deletions aren't carried out by close() itself. Sending them here destroys the
        // window before the chooser returns, so saveCsv() comes back to an object that is gone,
        // with a path that isn't empty, and must touch neither.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return out.filePath(s);
    });
    // Called directly and not through the button, which would be destyroyed in the middle of its
    // own click.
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
    // Checks the whole folder instead of one file name, so it holds for both choosers and for
    // whatever name the PDF was suggested under.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

TEST(ReportWindow, OpensFromTheGrownUpsCorner) {
    Class c;
    FakeContext fake;
    // The session works on the folder in which the fixture stored its children, which is why the
    // report opened from it lists two rows.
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
    // A QPointer turns null when its object is deleted, so the end of the test can ask whether the
    // window is gone without touching freed memory.
    QPointer<ReportWindow> window = new ReportWindow(c.store, names, now);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QApplication::processEvents();
    EXPECT_FALSE(window->cmdSaveCsv()->toolTip().isEmpty());
    EXPECT_FALSE(window->cmdSavePdf()->toolTip().isEmpty());
    EXPECT_FALSE(window->tblFigures()->accessibleName().isEmpty());
    // The key goes to the table, not to the window, so this also shows that Escape is passed on
    // from the widget that has the focus.
    QTest::keyClick(window->tblFigures(), Qt::Key_Escape);
    // The window's deletion is only scheduled when it closes; this carries it out so that the
    // check below sees the result.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

// Declared early because the language test needs it before the point where it is defined, further
// down beside the simulation fixtures.
const SimulationSection *simulations(const ReportWindow &window);

// Every caption, heading and choice of the report in the program's other languages.
TEST(ReportWindow, SpeaksEveryLanguage) {
    Class c;
    for (const char *code : {"de", "fr", "es"}) {
        // Set before the window is built, so that its captions are made in this language. The
        // checks below compare with the English text, so they show that a caption was translated,
        // not that the translation is right.
        ASSERT_TRUE(setLanguage(QString::fromLatin1(code)));
        ReportWindow window(c.store, names, now);
        EXPECT_NE(window.windowTitle(), "Progress report") << code;
        EXPECT_NE(window.cboChild()->itemText(0), "The class") << code;
        EXPECT_NE(window.cboPeriod()->itemText(0), "This week") << code;
        EXPECT_NE(window.cmdSaveCsv()->text(), "Save as &CSV...") << code;
        EXPECT_NE(window.cmdSavePdf()->text(), "Save as P&DF...") << code;
        EXPECT_NE(window.cmdPrint()->text(), "P&rint...") << code;
        EXPECT_NE(window.cmdPrint()->toolTip(),
                  "The report on paper, through the printer you choose")
            << code;
        EXPECT_NE(window.cboActivity()->itemText(0), "All activities") << code;
        ASSERT_NE(simulations(window), nullptr);
        EXPECT_NE(simulations(window)->title(), "What was tried in the simulations") << code;
        EXPECT_NE(window.cmdSaveCsv()->toolTip(), "The figures shown, as a table for a spreadsheet")
            << code;
        for (int col = 0; col < window.tblFigures()->columnCount(); ++col)
            EXPECT_NE(window.tblFigures()->horizontalHeaderItem(col)->text(),
                      QStringLiteral("Items"))
                << code;
        // Entry 0 is the class, so 1 is the first child, whoever that is. The headings change with
        // the switch, so the first one is checked again.
        window.cboChild()->setCurrentIndex(1);
        EXPECT_FALSE(window.tblFigures()->horizontalHeaderItem(0)->text() == "Activity") << code;
    }
    // The language holds for the whole process; left at Spanish, later tests that compare English
    // captions would fail.
    ASSERT_TRUE(setLanguage("en"));
}

// A poppler tool's output on a file, or nothing when the tool is missing.
QString poppler(const char *tool, const QStringList &args) {
    QProcess p;
    p.start(QString::fromLatin1(tool), args);
    // waitForFinished() is false both when the tool can't be started and when it takes over a
    // minute. Either way, or with a failing exit code, the result is an empty string, which the
    // callers' contains() checks turn into a failure.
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
    // Three pages are the class table, Mia and the other child. The line break in the pattern pins
    // the number down, so that 30 or more pages would not match.
    const QString info = poppler("pdfinfo", {a4});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    EXPECT_TRUE(poppler("pdfinfo", {letter}).contains("(letter)"));
    // The -layout option keeps the columns of a table row on one line, and the final "-" sends the
    // text to standard output, where poppler() reads it.
    const QString text = poppler("pdftotext", {"-layout", a4, "-"});
    // pdftotext ends a page with a form feed, so three pages split into four strings with an empty
    // last one; hence at least three are asked for instead of exactly three.
    const QStringList pages = text.split(QChar('\f'));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("The class")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("Mia")) << pages[0].toStdString();
    // Compared without the last character of the name, as what a PDF gives back for it depends on
    // the fonts.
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
    // Returns a path unlike the suggested one, so finding child.pdf shows that the choice counts
    // and not the suggestion.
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

// A run of a simulation as its window records it.
WorkItem run(const char *activity, const QDateTime &start, const QString &summary,
             Outcome outcome = Outcome::Finished) {
    // A simulation's item has no problem, answer or steps. What was tried is carried in the
    // summary as key=value pairs, and the outcome tells a finished run from one that was left.
    WorkItem item;
    item.activity = QString::fromLatin1(activity);
    item.start = start.toUTC();
    item.durationMs = 20000;
    item.summary = summary;
    item.outcome = outcome;
    return item;
}

// The order matters: the simulations' rows are expected in this order, with addition and flash
// skipped, so Circuits is row 0 and Water Wheel row 4.
const std::vector<std::pair<QString, QString>> everything = {
    {"addition", "Addition"}, {"flash", "Flash Cards"},  {"circuits", "Circuits"},
    {"levers", "Levers"},     {"lander", "Moon Lander"}, {"pendulum", "Pendulum"},
    {"wheel", "Water Wheel"}};

// Sam flies the lander, swings the pendulum, turns the wheel, tries levers and a circuit, and
// works a problem and a card; one flight was long ago.
struct SimClass {
    QTemporaryDir home;
    WorkStore store{home.filePath("quorvil.db")};
    SimClass() {
        EXPECT_EQ(store.open(true), WorkStore::OpenResult::Created);
        const auto sam = store.addChild("Sam", 2, 2, Settings{}, nullptr);
        const auto mia = store.addChild("Mia", 0, 0, Settings{}, nullptr);
        EXPECT_TRUE(sam && mia);
        // arg() fills the lowest numbered marker first, so landed.arg(2).arg(0) means level 2, not
        // landed, which the report counts as a crash.
        const QString landed = "level=%1 landed=%2 start_altitude=500 seconds=40 fuel=12";
        // Level 1 has two landings, one of them 40 days old; level 2 has a crash, a landing and a
        // flight that was left. The repeated pendulum settings and circuit boards are there to be
        // grouped, and the start times decide the order among settings run equally often.
        EXPECT_TRUE(store.addItems(
            *sam,
            {run("lander", now.addDays(-40), landed.arg(1).arg(1)),
             run("lander", now.addSecs(-900), landed.arg(1).arg(1)),
             run("lander", now.addSecs(-800), landed.arg(2).arg(0)),
             run("lander", now.addSecs(-700), landed.arg(2).arg(1)),
             run("lander", now.addSecs(-650), "level=2 start_altitude=500 seconds=3",
                 Outcome::Left),
             run("pendulum", now.addSecs(-600),
                 "mass=500 length=100 friction=0.05 angle=30 seconds=14"),
             run("pendulum", now.addSecs(-590),
                 "mass=500 length=100 friction=0.05 angle=30 seconds=9"),
             run("pendulum", now.addSecs(-580),
                 "mass=500 length=50 friction=0 angle=60 seconds=20"),
             run("wheel", now.addSecs(-500),
                 "cans=4 flow=3 stick=40 emptying=5 filling=2 friction=0.1 speed=1.5 seconds=30"),
             run("levers", now.addSecs(-400), "fulcrum=5 effort_at=-3 load_at=2 load=20"),
             run("levers", now.addSecs(-390), "fulcrum=2 effort_at=6 load_at=3 load=20"),
             run("circuits", now.addSecs(-300), "board=1,0,0,3"),
             run("circuits", now.addSecs(-290), "board=1,0,0,3"),
             run("circuits", now.addSecs(-280), "board=1,2,0,3"),
             problem(now.addSecs(-200), 2, true, 10), card(now.addSecs(-100), "7 x 8", false)}));
        // Mia has no simulation run at all, which the tests need to see the section empty for a
        // child who does have work.
        EXPECT_TRUE(store.addItems(*mia, {problem(now.addSecs(-50), 3, false, 20)}));
    }
};

// Picks the simulation section out of the window's sections by its type. The window keeps
// ownership, so the pointer is good for as long as the window is; null means there is no such
// section.
const SimulationSection *simulations(const ReportWindow &window) {
    for (const auto &s : window.sections())
        if (const auto *sims = dynamic_cast<const SimulationSection *>(s.get())) return sims;
    return nullptr;
}

TEST(ReportWindow, TheChildsSimulationsSayWhatWasTried) {
    SimClass c;
    ReportWindow window(c.store, everything, now);
    // Needed for the visibility checks below: isVisible() is false for a widget as long as its
    // window hasn't been shown.
    window.show();
    const SimulationSection *sims = simulations(window);
    ASSERT_NE(sims, nullptr);
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Sam"));
    ASSERT_FALSE(sims->isEmpty());
    // This reference serves the checks up to the first change of period; after that the rows are
    // fetched again through sims, since a change fills them anew.
    const auto &rows = sims->rows();
    // In the registry's order.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].name, "Circuits");
    EXPECT_EQ(rows[0].runs, 3);
    // Three runs but two boards, as 1,0,0,3 was used twice.
    EXPECT_EQ(rows[0].tried, QStringList{"Different boards: 2"});
    EXPECT_EQ(rows[1].name, "Levers");
    // Read as distances from the fulcrum, effort -3 and load 2 lie on opposite sides, which makes
    // a first class lever; effort 6 and load 3 share a side with the load nearer, which makes a
    // second class one. Each was run once, so the later run comes first.
    EXPECT_EQ(
        rows[1].tried,
        (QStringList{"Second class lever: fulcrum at 2, effort at 6, load of 20 at 3 (runs: 1)",
                     "First class lever: fulcrum at 5, effort at -3, load of 20 at 2 (runs: 1)"}));
    EXPECT_EQ(rows[2].name, "Moon Lander");
    EXPECT_EQ(rows[2].runs, 5);
    // The flight with outcome Left has no landed value and counts as stopped, not as crashed.
    EXPECT_EQ(rows[2].tried, (QStringList{"Level 1: landed 2, crashed 0, stopped 0",
                                          "Level 2: landed 1, crashed 1, stopped 1"}));
    EXPECT_EQ(rows[3].name, "Pendulum");
    // Runs are grouped by their settings without the seconds, so those of 14 and 9 seconds count
    // as two of one setting. That group leads although the 50 cm run is later: the number of runs
    // goes before the time.
    EXPECT_EQ(rows[3].tried,
              (QStringList{"Mass 500 g, length 100 cm, friction 0.05, start angle 30° (runs: 2)",
                           "Mass 500 g, length 50 cm, friction 0, start angle 60° (runs: 1)"}));
    // The summary's flow, speed and seconds don't appear in the line.
    EXPECT_EQ(rows[4].tried, QStringList{"4 cans, stick 40 cm, emptying 5 s, filling 2 s, "
                                         "friction 0.1 (runs: 1)"});
    const QWidget *view = window.findChild<QWidget *>("picBelow");
    ASSERT_NE(view, nullptr);
    // Finds the section's widget by its accessible name, which equals the section's title. No such
    // widget counts as not shown.
    const auto shown = [&] {
        for (const QWidget *w : view->findChildren<QWidget *>())
            if (w->accessibleName() == sims->title()) return w->isVisible();
        return false;
    };
    EXPECT_TRUE(shown());
    // This week leaves the first flight out; one activity leaves the others out.
    window.cboPeriod()->setCurrentIndex(0);
    // Without the flight of 40 days ago, level 1 falls from two landings to one.
    EXPECT_EQ(sims->rows()[2].tried.front(), "Level 1: landed 1, crashed 0, stopped 0");
    window.cboActivity()->setCurrentIndex(window.cboActivity()->findText("Pendulum"));
    ASSERT_EQ(sims->rows().size(), 1u);
    EXPECT_EQ(sims->rows()[0].name, "Pendulum");
    // A child without a run, and the class, show no such section.
    window.cboActivity()->setCurrentIndex(0);
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Mia"));
    EXPECT_TRUE(sims->isEmpty());
    window.cboChild()->setCurrentIndex(0);
    // The loop alone would also pass if it met no matching widget. The count rules that out, and
    // being exactly 1 it also shows that the changes above reused the section's view instead of
    // adding another.
    int views = 0;
    for (const QWidget *w : view->findChildren<QWidget *>()) {
        if (w->accessibleName() != sims->title()) continue;
        ++views;
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(views, 1);
}

TEST(ReportSimulations, ManySettingsAreCountedBeyondTheListed) {
    SimClass c;
    std::vector<WorkItem> runs;
    // Makes three more distinct settings than are listed, each run once: n=0 has length 10 and
    // starts now, n=1 has length 11 a second earlier, and so on. With equal counts, the start time
    // alone decides the order.
    for (int n = 0; n < SimulationSection::listedSettings + 3; ++n)
        runs.push_back(run("pendulum", now.addSecs(-n),
                           QStringLiteral("mass=500 length=%1 friction=0 angle=30").arg(10 + n)));
    const auto kim = c.store.addChild("Kim", 0, 0, Settings{}, nullptr);
    ASSERT_TRUE(kim && c.store.addItems(*kim, runs));
    ReportWindow window(c.store, everything, now);
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Kim"));
    const auto &rows = simulations(window)->rows();
    ASSERT_EQ(rows.size(), 1u);
    // The extra line is the closing one that counts the settings left over.
    ASSERT_EQ(rows[0].tried.size(), SimulationSection::listedSettings + 1);
    EXPECT_EQ(rows[0].tried.back(), "Other settings: 3");
    // The latest first among settings run as often.
    EXPECT_TRUE(rows[0].tried.front().contains("length 10 cm"))
        << rows[0].tried.front().toStdString();
}

TEST(ReportWindow, OneActivityChosenFiltersTheTablesTheChartAndTheCsv) {
    Class c;
    QTemporaryDir out;
    ReportWindow window(c.store, names, now);
    window.show();
    QTableWidget *t = window.tblFigures();
    window.cboActivity()->setCurrentIndex(window.cboActivity()->findText("Flash Cards"));
    // The list shows the activity's name, while activity() gives its key.
    EXPECT_EQ(window.activity(), "flash");
    EXPECT_EQ(cell(t, rowOf(t, "Mia"), 1), "2");
    EXPECT_EQ(cell(t, rowOf(t, "Mia"), 2), "50 %");
    EXPECT_EQ(cell(t, rowOf(t, hardName), 1), "1");
    // Mia's two cards and the other child's one.
    EXPECT_EQ(window.chart()->weeks().back().items, 3) << "the class's cards of this week";
    window.setFileChooser([&](QWidget *, const QString &s) { return out.filePath(s); });
    clickButton(window.cmdSaveCsv());
    QFile klass(out.filePath("class.csv"));
    ASSERT_TRUE(klass.open(QIODevice::ReadOnly));
    // The text after the last line break is empty and is skipped, leaving the header and two
    // children.
    const QStringList lines = QString::fromUtf8(klass.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // The file has the share right as the plain number 0.5 where the table shows "50 %".
    EXPECT_TRUE(lines[1].startsWith("Mia,2,2,0.5,")) << lines[1].toStdString();

    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Mia"));
    // The chosen activity stays in force when the child changes, so Mia has one row here instead
    // of two.
    ASSERT_EQ(t->rowCount(), 1);
    EXPECT_EQ(cell(t, 0, 0), "Flash Cards");
    EXPECT_EQ(window.chart()->weeks().back().items, 2);
    EXPECT_TRUE(window.lblFacts()->text().contains("7 x 8"));
    QString suggested;
    window.setFileChooser([&](QWidget *, const QString &s) {
        suggested = s;
        return out.filePath(s);
    });
    clickButton(window.cmdSaveCsv());
    QFile items(out.filePath(suggested));
    ASSERT_TRUE(items.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(items.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << "a header and Mia's two cards";
    for (int i = 1; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i].startsWith("Mia,flash,")) << rows[i].toStdString();

    // Addition has no facts to show.
    window.cboActivity()->setCurrentIndex(window.cboActivity()->findText("Addition"));
    EXPECT_EQ(cell(t, 0, 1), "3");
    EXPECT_TRUE(window.lblFacts()->text().isEmpty());
}

// The print dialog as a test answers it: the printer writes a PDF file of this page size.
struct PrintAnswer {
    QString path;
    // This and the path are read when a dialog is made, so a test can change them between two
    // prints without setting the maker again.
    QPageSize::PageSizeId size = QPageSize::A4;
    QPointer<QDialog> dialog;
    // The function returned keeps a pointer to this object, which therefore must stay in place for
    // as long as the window may print. It points the printer at a PDF file, so accepting the
    // dialog writes that file and needs no real printer.
    ReportWindow::PrintDialogMaker maker() {
        return [this](QWidget &window, QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageSize(QPageSize(size));
            // The window is the parent, so a dialog still there when the window is deleted goes
            // with it and the QPointer turns null.
            dialog = new QDialog(&window);
            return dialog.data();
        };
    }
};

TEST(ReportWindow, PrintsTheChildOrTheClassOnThePageThePrinterGives) {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
    SimClass c;
    QTemporaryDir out;
    ReportWindow window(c.store, everything, now);
    window.show();
    PrintAnswer answer{out.filePath("sam.pdf"), QPageSize::Letter};
    window.setPrintDialogMaker(answer.maker());
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Sam"));
    // The click returns while the dialog is still open; print() doesn't block until it is
    // answered, which is why the state in between can be checked.
    clickButton(window.cmdPrint());
    ASSERT_TRUE(answer.dialog);
    EXPECT_EQ(window.printDialog(), answer.dialog.data());
    EXPECT_TRUE(answer.dialog->isVisible());
    EXPECT_FALSE(window.cmdPrint()->isEnabled()) << "the window waits for its dialog";
    window.print(); // one dialog at a time
    EXPECT_EQ(window.printDialog(), answer.dialog.data());
    EXPECT_FALSE(QFile::exists(answer.path)) << "nothing printed before the answer";
    // Printing happens within accept(), so the file can be read right after it.
    answer.dialog->accept();
    EXPECT_TRUE(window.cmdPrint()->isEnabled());
    const QString info = poppler("pdfinfo", {answer.path});
    // The page size comes from the printer as the dialog left it: Letter here, A4 for the class
    // below.
    EXPECT_TRUE(info.contains("(letter)")) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    const QString text = poppler("pdftotext", {"-layout", answer.path, "-"});
    EXPECT_TRUE(text.contains("Progress report: Sam")) << text.toStdString();
    EXPECT_TRUE(text.contains("What was tried in the simulations"));
    EXPECT_TRUE(text.contains("Level 2: landed 1, crashed 1, stopped 1"));
    EXPECT_TRUE(text.contains("Different boards: 2"));

    // The class on A4: its table and a page for each child.
    window.cboChild()->setCurrentIndex(0);
    answer.path = out.filePath("class.pdf");
    answer.size = QPageSize::A4;
    clickButton(window.cmdPrint());
    ASSERT_TRUE(answer.dialog);
    answer.dialog->accept();
    // The class table, Sam and Mia.
    const QString classInfo = poppler("pdfinfo", {answer.path});
    EXPECT_TRUE(classInfo.contains("(A4)")) << classInfo.toStdString();
    EXPECT_TRUE(classInfo.contains(QRegularExpression("Pages:\\s+3\\n")))
        << classInfo.toStdString();

    // Cancelled: nothing printed.
    answer.path = out.filePath("cancelled.pdf");
    clickButton(window.cmdPrint());
    ASSERT_TRUE(answer.dialog);
    // Rejecting must also release the window, not just skip the printing, or no further print
    // could be started.
    answer.dialog->reject();
    EXPECT_FALSE(QFile::exists(answer.path));
    EXPECT_TRUE(window.cmdPrint()->isEnabled());
    if (shotsWanted()) {
        const QString dir = qEnvironmentVariable("QUORVIL_SHOTS");
        poppler("pdftoppm",
                {"-png", "-r", "60", out.filePath("sam.pdf"), dir + "/report_print_sam"});
    }
}

TEST(ReportWindow, ClosingDuringThePrintDialogPrintsNothing) {
    Class c;
    QTemporaryDir out;
    PrintAnswer answer{out.filePath("never.pdf")};
    // Closed as a window of its own is closed (deleted with it), and closed but kept.
    for (const bool deleted : {true, false}) {
        QPointer<ReportWindow> window = new ReportWindow(c.store, names, now);
        // Without the attribute close() just hides the window, so the second round has a living
        // window and a dialog that can still be answered.
        window->setAttribute(Qt::WA_DeleteOnClose, deleted);
        window->show();
        window->setPrintDialogMaker(answer.maker());
        window->print();
        ASSERT_TRUE(answer.dialog);
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.isNull(), deleted);
        // A dialog still there and answered late prints nothing either.
        if (answer.dialog) {
            // Closing the window has to take the dialog off the screen too, and accepting it
            // afterwards must not start the print job it was opened for.
            EXPECT_FALSE(answer.dialog->isVisible());
            answer.dialog->accept();
        }
        // Gives anything queued by the close or the late answer its chance to run before the file
        // is looked for.
        QApplication::processEvents();
        EXPECT_FALSE(QFile::exists(answer.path));
        // Frees the window that was kept; in the other round the pointer is null, and deleting
        // null does nothing.
        delete window.data();
    }
}

// The system's print dialog itself, as the grown-up sees it over the report.
TEST(ReportWindow, TheSystemsPrintDialogOpensOverTheReport) {
    Class c;
    QPointer<ReportWindow> window = new ReportWindow(c.store, names, now);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // No maker is set here, so the window makes its own print dialog.
    window->print();
    // Held in a QPointer so that the last line can see the dialog being deleted along with its
    // parent window.
    QPointer<QDialog> dialog = window->printDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), window.data());
    QApplication::processEvents();
    saveShot(*dialog, "report_print_dialog");
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(dialog.isNull());
}

// Runs its tests at the zoom factor given as the parameter. The factor is global, so it is set
// before the test builds its window and put back to 1.0 afterwards for the tests that follow.
class ReportPictures : public testing::TestWithParam<double> {
protected:
    void SetUp() override { zoom::setFactor(GetParam()); }
    void TearDown() override { zoom::setFactor(1.0); }
};

TEST_P(ReportPictures, ClassAndChild) {
    Class c;
    ReportWindow window(c.store, names, now);
    window.show();
    // Lets the layout and painting that show() has queued take place before the picture is taken.
    QApplication::processEvents();
    saveShot(window, "report_class");
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Mia"));
    QApplication::processEvents();
    EXPECT_GE(window.chart()->height(), zoom::px(2000));
    saveShot(window, "report_child");
}

TEST_P(ReportPictures, ChildWithSimulations) {
    SimClass c;
    ReportWindow window(c.store, everything, now);
    window.show();
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Sam"));
    QApplication::processEvents();
    saveShot(window, "report_child_sims");
    auto *below = window.findChild<QScrollArea *>("scrBelow");
    ASSERT_NE(below, nullptr);
    // The bar's maximum is known once the content has been laid out, so events are processed
    // before this line; those after it bring the scrolled view onto the picture.
    below->verticalScrollBar()->setValue(below->verticalScrollBar()->maximum());
    QApplication::processEvents();
    saveShot(window, "report_child_sims_below");
    window.cboActivity()->setCurrentIndex(window.cboActivity()->findText("Moon Lander"));
    QApplication::processEvents();
    saveShot(window, "report_child_lander");
}

// In a longer language the headings and the simulations' lines still fit.
TEST_P(ReportPictures, ChildWithSimulationsInGerman) {
    SimClass c;
    // Set before the block so that the window is built in German. The block ends the window's life
    // before the language is switched back.
    ASSERT_TRUE(setLanguage("de"));
    {
        ReportWindow window(c.store, everything, now);
        window.show();
        window.cboChild()->setCurrentIndex(window.cboChild()->findText("Sam"));
        auto *below = window.findChild<QScrollArea *>("scrBelow");
        ASSERT_NE(below, nullptr);
        QApplication::processEvents();
        below->verticalScrollBar()->setValue(below->verticalScrollBar()->maximum());
        QApplication::processEvents();
        EXPECT_EQ(simulations(window)->title(), "Was in den Versuchen ausprobiert wurde");
        saveShot(window, "report_child_sims_de");
    }
    ASSERT_TRUE(setLanguage("en"));
}

// Runs each of the three picture tests at normal and at double size, six runs in all.
INSTANTIATE_TEST_SUITE_P(Zooms, ReportPictures, testing::Values(1.0, 2.0));

} // namespace
