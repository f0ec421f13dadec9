// SPDX-License-Identifier: GPL-3.0-or-later
// Children on a shared computer, tried as a new user would: two children added, each works in
// three activities with options of their own, the program ends and starts again; each finds
// their own options, the guest's quorvil.ini is untouched and the record holds exactly what was
// worked. And the windows for it: the picker, the grown-ups' corner, the menu with a name.
#include "flash/flash_window.h"
#include "frame/access_options.h"
#include "frame/settings_file.h"
#include "frame/work_store.h"
#include "platform/controls.h"
#include "platform/surface_view.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/child_badge.h"
#include "shell/child_session.h"
#include "shell/grownups_dialog.h"
#include "shell/menu_window.h"
#include "shell/picker_window.h"
#include "shell/report/report_window.h"
#include "sims/lander/lander_window.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"
#include "tests/support/tutor_rig.h"
#include "tutors/bug_catalogue.h"
#include "tutors/bug_record.h"
#include "tutors/division_window.h"
#include "tutors/tutor_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One start of the program on this home, as main() wires it, without the picker's window.
struct ProgramRun {
    explicit ProgramRun(const QString &home) : iniPath(home + QStringLiteral("/quorvil.ini")) {
        readSettingsFile(iniPath, fake.settings);
        fake.context.recorder = nullptr; // as the program's context begins
        session = std::make_unique<ChildSession>(home, fake.context);
        hasChildren = session->start();
        menu = std::make_unique<MenuWindow>(fake.context, activities(), iniPath);
        menu->setSession(session.get());
        menu->show();
    }
    ~ProgramRun() {
        menu.reset();
        session.reset();
    }
    template <class W> W *open(int index) {
        menu->choose(index);
        return qobject_cast<W *>(menu->activeActivity());
    }
    void closeActivity() {
        menu->activeActivity()->close();
        QApplication::processEvents();
        QTest::qWait(1);
    }

    FakeContext fake;
    QString iniPath;
    std::unique_ptr<ChildSession> session;
    std::unique_ptr<MenuWindow> menu;
    bool hasChildren = false;
};

// Works the tutor's problem to its end, every key right.
void workTutorProblem(TutorWindow &window) {
    for (int guard = 0; guard < 200 && window.logic().problemActive(); ++guard) {
        const Expectation e = window.logic().expected();
        if (e.kind == ::StepKind::Letter)
            window.logic().keyPressed(e.letter);
        else if (e.kind != ::StepKind::None)
            window.logic().keyPressed(keyDigit0 + e.digit);
        else
            window.logic().solutionHelp();
    }
}

// One child's session: a computer-chosen addition with `digits` digits, a flash card drill at
// `level` with one card answered, and a lander flight at `landerLevel` left half way.
void workAsChild(ProgramRun &run, int digits, int level, int landerLevel) {
    auto *add = run.open<TutorWindow>(1);
    ASSERT_TRUE(add);
    clickButton(add->optMode()->at(1));
    clickButton(add->optDig()->at(digits - 1)); // the buttons count from 0
    clickButton(add->cmdSolve());
    workTutorProblem(*add);
    ASSERT_FALSE(add->logic().problemActive());
    run.closeActivity();

    auto *flash = run.open<FlashWindow>(5);
    ASSERT_TRUE(flash);
    run.fake.settings.FlashLevel = static_cast<std::int16_t>(level); // as its option does
    flash->drill().recomputeMaxOperand();
    flash->drill().start();
    const QString answer = QString::number(flash->drill().problem().answer);
    for (const QChar c : answer)
        flash->drill().typeKey(c);
    run.closeActivity(); // the next card is untouched: not recorded

    auto *lander = run.open<LanderWindow>(8);
    ASSERT_TRUE(lander);
    run.fake.settings.LanderLevel = static_cast<std::int16_t>(landerLevel);
    clickButton(lander->findChild<QPushButton *>(QStringLiteral("btnStart")));
    run.closeActivity();
}

TEST(Children, EachFindsTheirOwnOptionsTheGuestsFileIsUntouchedAndTheRecordHoldsWhatWasWorked) {
    QTemporaryDir home;
    Settings guest;
    guest.AddDigits = 3;
    guest.FlashLevel = 2;
    const QString ini = home.filePath(QStringLiteral("quorvil.ini"));
    ASSERT_TRUE(writeSettingsFile(ini, guest, nullptr));
    const QByteArray guestBytes = fileBytes(ini);
    std::int64_t ana = 0, bo = 0;
    {
        // The grown-up adds two names.
        WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        ana = store.addChild(QStringLiteral("Ana"), 1, 2, Settings{}, nullptr).value_or(0);
        bo = store.addChild(QStringLiteral("Bo 🦊"), 4, 5, Settings{}, nullptr).value_or(0);
        ASSERT_TRUE(ana && bo);
    }
    {
        ProgramRun run(home.path());
        ASSERT_TRUE(run.hasChildren);
        run.session->chooseChild(ana);
        EXPECT_EQ(run.menu->childBadge()->lblName()->text(), QStringLiteral("Ana"));
        workAsChild(run, 4, 5, 3);
        run.session->chooseChild(bo);
        EXPECT_EQ(run.fake.settings.AddDigits, Settings{}.AddDigits) << "Bo starts on his own";
        workAsChild(run, 2, 3, 1);
        run.menu->close();
    }
    EXPECT_EQ(fileBytes(ini), guestBytes);
    {
        ProgramRun run(home.path());
        ASSERT_TRUE(run.hasChildren);
        run.session->chooseChild(ana);
        EXPECT_EQ(run.fake.settings.AddMode, 1);
        EXPECT_EQ(run.fake.settings.AddDigits, 4);
        EXPECT_EQ(run.fake.settings.FlashLevel, 5);
        EXPECT_EQ(run.fake.settings.LanderLevel, 3);
        run.session->chooseChild(bo);
        EXPECT_EQ(run.fake.settings.AddDigits, 2);
        EXPECT_EQ(run.fake.settings.FlashLevel, 3);
        EXPECT_EQ(run.fake.settings.LanderLevel, 1);
        run.session->chooseGuest();
        EXPECT_EQ(run.fake.settings.AddDigits, 3);
        EXPECT_EQ(run.fake.settings.FlashLevel, 2);
        run.menu->close();
    }
    // The guest only looked: the file is as it was.
    EXPECT_EQ(fileBytes(ini), guestBytes);
    WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
    ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
    for (const auto &[id, digits] : {std::pair{ana, 4}, std::pair{bo, 2}}) {
        const auto items = store.items(id);
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].activity, QStringLiteral("addition"));
        EXPECT_EQ(items[0].outcome, work::Outcome::Finished);
        EXPECT_EQ(work::valueOf(items[0].options, QStringLiteral("digits")),
                  QString::number(digits));
        EXPECT_FALSE(items[0].steps.empty());
        EXPECT_EQ(items[1].activity, QStringLiteral("flash"));
        EXPECT_EQ(items[1].points, 10);
        EXPECT_EQ(items[2].activity, QStringLiteral("lander"));
        EXPECT_EQ(items[2].outcome, work::Outcome::Left);
    }
}

// Reads a CSV file with Python's own reader in its strict mode: each row's fields, each with
// the type it reads as ("int", "float" or "str").
std::vector<std::vector<std::pair<QString, QString>>> readCsvWithPython(const QString &path) {
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import csv, sys
def typed(v):
    for t in (int, float):
        try:
            t(v)
            return t.__name__
        except ValueError:
            pass
    return "str"
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    for row in csv.reader(f, strict=True):
        print("\x1e".join(typed(v) + "\x1f" + v for v in row))
)"),
                                             path});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<std::vector<std::pair<QString, QString>>> rows;
    for (const QString &line : QString::fromUtf8(python.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        auto &row = rows.emplace_back();
        for (const QString &f : line.split(QChar(0x1e)))
            row.emplace_back(f.section(QChar(0x1f), 0, 0), f.section(QChar(0x1f), 1));
    }
    return rows;
}

// Two children work in the real program; the grown-up's report, its CSV files and its PDF then
// hold exactly what they did.
TEST(Children, TheReportOfTwoChildrenHoldsExactlyWhatEachWorked) {
    QTemporaryDir home, out;
    std::int64_t ana = 0, bo = 0;
    {
        WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        ana = store.addChild(QStringLiteral("Ana"), 1, 2, Settings{}, nullptr).value_or(0);
        bo =
            store.addChild(QStringLiteral("Bo, \"B\" 🦊"), 4, 5, Settings{}, nullptr).value_or(0);
        ASSERT_TRUE(ana && bo);
    }
    const QString boName = QStringLiteral("Bo, \"B\" 🦊");
    ProgramRun run(home.path());
    ASSERT_TRUE(run.hasChildren);
    run.session->chooseChild(ana);
    workAsChild(run, 3, 2, 1);
    run.session->chooseChild(bo);
    workAsChild(run, 2, 1, 2);
    run.session->chooseGuest();
    GrownUpsDialog corner(*run.session);
    QPointer<ReportWindow> report = corner.openReport();
    ASSERT_TRUE(report);
    QTableWidget *table = report->tblFigures();
    ASSERT_EQ(table->rowCount(), 2);
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->item(r, 0)->text();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Ana"), boName}));

    // The class: a row for each child, the amounts as numbers.
    QString suggested;
    report->setFileChooser([&](QWidget *, const QString &s) {
        suggested = s;
        return out.filePath(s);
    });
    clickButton(report->cmdSaveCsv());
    const auto klass = readCsvWithPython(out.filePath(suggested));
    ASSERT_EQ(klass.size(), 3u) << "a header and a row for each child";
    QStringList inCsv;
    for (std::size_t r = 1; r < klass.size(); ++r) {
        inCsv << klass[r][0].second;
        EXPECT_EQ(klass[r][1].first, QStringLiteral("int")) << "the amount is a number";
        EXPECT_EQ(klass[r][1].second, QStringLiteral("3"));
    }
    inCsv.sort();
    EXPECT_EQ(inCsv, names);

    // Each child: exactly their three items, in the order worked, with their own numbers.
    for (const auto &[id, name, digits] :
         {std::tuple{ana, QStringLiteral("Ana"), 3}, std::tuple{bo, boName, 2}}) {
        report->cboChild()->setCurrentIndex(report->cboChild()->findText(name));
        clickButton(report->cmdSaveCsv());
        const auto rows = readCsvWithPython(out.filePath(suggested));
        ASSERT_EQ(rows.size(), 4u) << name.toStdString();
        int activityColumn = -1, startColumn = -1;
        for (std::size_t c = 0; c < rows[0].size(); ++c) {
            if (rows[0][c].second == QStringLiteral("activity")) activityColumn = int(c);
            if (rows[0][c].second == QStringLiteral("start")) startColumn = int(c);
        }
        ASSERT_GE(activityColumn, 0);
        ASSERT_GE(startColumn, 0);
        QStringList activities;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r][0].second, name);
            activities << rows[r][static_cast<std::size_t>(activityColumn)].second;
            EXPECT_TRUE(QDateTime::fromString(rows[r][static_cast<std::size_t>(startColumn)].second,
                                              Qt::ISODate)
                            .isValid());
        }
        EXPECT_EQ(activities, (QStringList{QStringLiteral("addition"), QStringLiteral("flash"),
                                           QStringLiteral("lander")}));
        WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
        ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
        const auto items = store.items(id);
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(work::valueOf(items[0].options, QStringLiteral("digits")),
                  QString::number(digits));
    }

    // The class's pages: its table and a page for each child, with their names.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
    report->cboChild()->setCurrentIndex(0);
    report->setPdfChooser([&](QWidget *, const QString &s) {
        suggested = s;
        return out.filePath(s);
    });
    clickButton(report->cmdSavePdf());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {out.filePath(suggested)});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b"))));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {out.filePath(suggested), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("Ana")));
    EXPECT_TRUE(words.contains(QStringLiteral("Bo, \"B\"")));
    report->close();
    run.menu->close();
}

TEST(Children, WithoutAnyTheProgramStartsAsAlwaysAndMakesNoRecord) {
    QTemporaryDir home;
    {
        ProgramRun run(home.path());
        EXPECT_FALSE(run.hasChildren);
        EXPECT_TRUE(run.menu->childBadge()->cmdNames()->isVisible());
        EXPECT_FALSE(run.menu->childBadge()->cmdChange()->isVisible());
        EXPECT_EQ(run.fake.context.recorder, nullptr);
        auto *add = run.open<TutorWindow>(1);
        clickButton(add->optMode()->at(1));
        clickButton(add->optDig()->at(1));
        run.closeActivity();
        run.menu->close();
    }
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("quorvil.db"))));
    Settings read;
    EXPECT_EQ(readSettingsFile(home.filePath(QStringLiteral("quorvil.ini")), read),
              SettingsReadResult::Read);
    EXPECT_EQ(read.AddDigits, 2);
}

TEST(Children, RemovingTheWorkingChildLeavesTheGuestWorking) {
    QTemporaryDir home;
    std::int64_t ana = 0;
    {
        WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        ana = store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr).value_or(0);
    }
    ProgramRun run(home.path());
    run.session->chooseChild(ana);
    ASSERT_TRUE(run.session->current());
    EXPECT_TRUE(run.session->removeChild(ana));
    EXPECT_FALSE(run.session->current());
    EXPECT_EQ(run.fake.context.recorder, nullptr);
    EXPECT_TRUE(run.session->children().empty());
    EXPECT_FALSE(run.menu->childBadge()->lblNote()->isVisible());
}

TEST(Children, WhenTheWorkCannotBeSavedTheMenuSaysSoQuietlyAndTheChildGoesOn) {
    QTemporaryDir home;
    const QString db = home.filePath(QStringLiteral("quorvil.db"));
    std::int64_t ana = 0;
    {
        WorkStore store(db);
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        ana = store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr).value_or(0);
    }
    ProgramRun run(home.path());
    run.session->chooseChild(ana);
    EXPECT_FALSE(run.menu->childBadge()->lblNote()->isVisible());
    // The record goes away under the program (a disk taken out, a folder made read-only): in its
    // place stands something no database can be written to.
    QFile::remove(db);
    QFile::remove(db + QStringLiteral("-wal"));
    QFile::remove(db + QStringLiteral("-shm"));
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("quorvil.db")));
    auto *add = run.open<TutorWindow>(1);
    ASSERT_TRUE(add);
    clickButton(add->optMode()->at(1));
    clickButton(add->cmdSolve());
    workTutorProblem(*add);
    EXPECT_FALSE(add->logic().problemActive()) << "the child worked on undisturbed";
    run.closeActivity();
    for (int i = 0; i < 200 && run.session->saving(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(run.session->saving());
    QApplication::processEvents();
    EXPECT_TRUE(run.menu->childBadge()->lblNote()->isVisible());
    EXPECT_EQ(run.menu->childBadge()->lblNote()->text(),
              QStringLiteral("Your work cannot be saved just now."));
}

// The windows, as a teacher and a child see them.
class ChildrenPictures : public testing::TestWithParam<double> {
protected:
    void SetUp() override { zoom::setFactor(GetParam()); }
    void TearDown() override { zoom::setFactor(1.0); }
};

TEST_P(ChildrenPictures, PickerCornerAndMenu) {
    QTemporaryDir home;
    {
        WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        const char *names[] = {"Ana", "Bo 🦊", "مريم", "Zoë-Louise", "Sam & Max", "Li"};
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(
                store.addChild(QString::fromUtf8(names[i]), i, (i * 3) % 8, Settings{}, nullptr));
    }
    ProgramRun run(home.path());
    PickerWindow picker(*run.session);
    picker.show();
    QApplication::processEvents();
    // Large buttons for small hands: at least a third of an inch high at any zoom.
    for (const auto &[index, button] : picker.cmdChild().buttons()) {
        EXPECT_GE(button->height(), zoom::px(900));
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_EQ(picker.cmdChild().buttons().size(), 6u);
    EXPECT_EQ(
        picker.cmdChild().as<QPushButton>(static_cast<int>(run.session->children()[4].id))->text(),
        QStringLiteral("Sam && Max"));
    saveShot(picker, QStringLiteral("children_picker"));

    GrownUpsDialog corner(*run.session);
    corner.show();
    corner.lstChildren()->setCurrentRow(1);
    QApplication::processEvents();
    EXPECT_EQ(corner.lstChildren()->count(), 6);
    saveShot(corner, QStringLiteral("children_grownups"));

    ChildEditDialog edit(QStringLiteral("Add a name"));
    edit.setChild(QStringLiteral("Ana"), 2, 6);
    edit.show();
    QApplication::processEvents();
    saveShot(edit, QStringLiteral("children_add"));

    run.session->chooseChild(run.session->children()[1].id);
    QApplication::processEvents();
    EXPECT_EQ(run.menu->childBadge()->lblName()->text(), QString::fromUtf8("Bo 🦊"));
    EXPECT_TRUE(run.menu->childBadge()->cmdChange()->isVisible());
    emit run.menu->firstFrameShown(); // the menu's picture
    saveShot(*run.menu, QStringLiteral("children_menu"));
}

TEST_P(ChildrenPictures, ManyChildrenScroll) {
    QTemporaryDir home;
    {
        WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        for (int i = 0; i < 30; ++i)
            ASSERT_TRUE(store.addChild(QStringLiteral("Child %1").arg(i + 1), i % 8, (i / 8) % 8,
                                       Settings{}, nullptr));
    }
    ProgramRun run(home.path());
    PickerWindow picker(*run.session);
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(picker.cmdChild().buttons().size(), 30u);
    saveShot(picker, QStringLiteral("children_picker_30"));
}

INSTANTIATE_TEST_SUITE_P(Zooms, ChildrenPictures, testing::Values(1.0, 2.0));

// A nickname as long as a name may be ends in "…" before Change, at every zoom and with larger
// text; the tip and a screen reader have it whole, and a short one is shown as it is, untipped.
class LongNickname : public testing::TestWithParam<std::tuple<double, bool>> {
protected:
    void SetUp() override {
        applyAccessOptions({ColourScheme::Standard, std::get<1>(GetParam()), false});
        zoom::setFactor(std::get<0>(GetParam()));
    }
    void TearDown() override {
        applyAccessOptions({});
        zoom::setFactor(1.0);
    }
};

TEST_P(LongNickname, EndsInAnEllipsisBeforeChangeAndIsWholeInTheTipAndForAScreenReader) {
    const QString longName = QStringLiteral("Wilhelmina-Maximiliane W");
    ASSERT_EQ(longName.size(), nicknameMaxLength);
    QTemporaryDir home;
    {
        WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        ASSERT_TRUE(store.addChild(longName, 3, 5, Settings{}, nullptr));
        ASSERT_TRUE(store.addChild(QStringLiteral("Li"), 1, 2, Settings{}, nullptr));
    }
    ProgramRun run(home.path());
    ChildBadge *badge = run.menu->childBadge();
    for (const auto &child : run.session->children()) {
        run.session->chooseChild(child.id);
        // Each child brings their own options: larger text, as the child chooses it.
        run.menu->useChoices(QStringLiteral("en"),
                             {ColourScheme::Standard, std::get<1>(GetParam()), false});
        QApplication::processEvents();
        QLabel *name = badge->lblName();
        const QString whole = child.nickname;
        EXPECT_EQ(name->accessibleName(), whole);
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width())
            << name->text().toStdString();
        EXPECT_LE(name->geometry().right(), badge->cmdChange()->geometry().left());
        if (whole == longName) {
            EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
            EXPECT_TRUE(whole.startsWith(name->text().chopped(1))) << name->text().toStdString();
            EXPECT_EQ(name->toolTip(), whole);
        } else {
            EXPECT_EQ(name->text(), whole);
            EXPECT_EQ(name->toolTip(), QString());
        }
        if (whole == longName) {
            emit run.menu->firstFrameShown(); // the menu's picture
            saveShot(*run.menu, QStringLiteral("children_menu_long_name%1")
                                    .arg(std::get<1>(GetParam()) ? "_larger" : ""));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ZoomsAndText, LongNickname,
                         testing::Combine(testing::Values(1.0, 2.0), testing::Bool()));

// What the child learns from their own record: the tutors and the drill read it when they open.

// A home with one child, Ana, whose settings these are.
std::int64_t addAna(const QString &home, const Settings &settings) {
    WorkStore store(home + QStringLiteral("/quorvil.db"));
    EXPECT_EQ(store.open(true), WorkStore::OpenResult::Created);
    return store.addChild(QStringLiteral("Ana"), 0, 0, settings, nullptr).value_or(0);
}

// Types the right keys of the problem until the coach's hint shows (or the problem ends);
// returns the step it shows at (-1: never).
int stepOfFirstHint(TutorWindow &window) {
    TutorLogic &logic = window.logic();
    for (int guard = 0; guard < 200 && logic.problemActive(); ++guard) {
        if (logic.coachHintShown()) return logic.stepIndex();
        const Expectation e = logic.expected();
        logic.keyPressed(e.kind == ::StepKind::Letter ? e.letter : keyDigit0 + e.digit);
    }
    return -1;
}

// A tutor and a mistake its record shows: the tutor's place in the menu, the mistake, the
// problems Ana works with it at the real tutor (enough for three of its wrong keys) (the numbers as
// the finder has them: the dividend first), the settings she works with, and whether the tutor's
// own problems with them can show the mistake at all (subtraction without borrowing cannot).
struct MistakeCase {
    const char *name;
    int menu;
    const char *bug;
    std::vector<bugs::Operands> problems;
    void (*settings)(Settings &);
    bool ownProblemsShowIt;
};

const MistakeCase mistakeCases[] = {
    {"Addition",
     1,
     "add-carry-forgotten",
     {{47, 38}, {185, 237}},
     [](Settings &s) {
         s.AddCount = 2;
         s.AddDigits = 3;
     },
     true},
    {"Subtraction",
     2,
     "sub-smaller-from-larger",
     {{53, 27}, {64, 38}},
     [](Settings &s) {
         s.SubDigits = 4;
         s.SubBorrow = 0;
     },
     false},
    {"Multiplication",
     3,
     "mul-carry-not-added",
     {{47, 6}, {358, 7}},
     [](Settings &s) { s.MulDigits = 2; },
     true},
    {"Division",
     4,
     "div-zero-left-out",
     {{408, 4}, {612, 3}, {927, 9}},
     [](Settings &s) {
         s.DivDigits = 1;
         s.DivRemainders = 0;
     },
     true},
};

class ChildLearningAtTutor : public testing::TestWithParam<MistakeCase> {};

// A division's work starts with a click on the column its quotient starts over.
void clickStartingColumn(TutorWindow &window) {
    auto *division = qobject_cast<DivisionWindow *>(&window);
    if (!division || !division->tutor().steps() || !division->tutor().steps()->awaitingStart())
        return;
    const QPointF at =
        window.surface().toPixels(8.0 * (division->tutor().steps()->qColumn() - 1) + 3, 6);
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, at.toPoint() + QPoint(1, 1));
}

// Works the open problem at the window's keys as a child with the bug does: at every step
// where the bug predicts a wrong key that key first (an uh-oh), then the right one.
void workWithBug(TutorWindow &window, const bugs::Bug &bug, const bugs::Operands &numbers) {
    clickStartingColumn(window);
    const std::vector<bugs::WalkStep> walk = bugs::walkOf(bug.operation, numbers);
    std::vector<char> wrong(walk.size(), bugs::noKey);
    for (const bugs::Prediction &p : bugs::predictionsOf(bug, numbers))
        wrong[static_cast<std::size_t>(p.step)] = p.key;
    for (std::size_t i = 0; i < walk.size() && window.logic().problemActive(); ++i) {
        const Expectation e = window.logic().expected();
        const char right =
            e.kind == ::StepKind::Letter ? e.letter : static_cast<char>('0' + e.digit);
        ASSERT_EQ(right, walk[i].expected) << "step " << i;
        if (wrong[i] != bugs::noKey) QTest::keyClick(&window, wrong[i]);
        QTest::keyClick(&window, right);
    }
}

// The problems Ana works with the mistake at the real tutor go into her record; when she comes
// back (the program started again: all she has is the record) and lets the computer choose, her
// first problem is a practice problem of it with the extra hint at its first troubled step. Bo,
// who worked the same problems right, and the guest get the tutor's own problem (the same for
// both) and no hint.
TEST_P(ChildLearningAtTutor, PractisesTheMistakeOfTheChildsRecord) {
    const MistakeCase &c = GetParam();
    const bugs::Bug *bug = bugs::bugById(c.bug);
    ASSERT_TRUE(bug);
    QTemporaryDir home;
    Settings mine;
    c.settings(mine);
    const std::int64_t ana = addAna(home.path(), mine);
    std::int64_t bo = 0;
    {
        WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
        ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
        bo = store.addChild(QStringLiteral("Bo"), 1, 1, mine, nullptr).value_or(0);
    }
    for (const std::int64_t child : {ana, bo}) {
        ProgramRun run(home.path());
        run.session->chooseChild(child);
        for (const bugs::Operands &numbers : c.problems) {
            ASSERT_FALSE(bugs::predictionsOf(*bug, numbers).empty());
            auto *tutor = run.open<TutorWindow>(c.menu);
            ASSERT_TRUE(tutor);
            EXPECT_EQ(stepOfFirstHint(*tutor), -1) << "nothing noticed yet";
            clickButton(tutor->optMode()->at(0));
            QStringList typed;
            for (const std::int32_t v : numbers)
                typed << QString::number(v);
            if (bug->operation == bugs::Operation::Division) typed = {typed[1], typed[0]};
            typeProblem(*tutor, typed);
            clickButton(tutor->cmdSolve());
            ASSERT_TRUE(tutor->logic().problemActive());
            if (child == ana) {
                workWithBug(*tutor, *bug, numbers);
            } else {
                clickStartingColumn(*tutor);
                workTutorProblem(*tutor);
            }
            ASSERT_FALSE(tutor->logic().problemActive());
            run.closeActivity(); // the next window reads the record afresh
        }
    }
    {
        // The record holds Ana's problems with the mistake's keys typed first.
        WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
        ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
        const std::vector<work::WorkItem> items =
            store.items(ana, QString::fromUtf8(activities()[c.menu - 1].key));
        ASSERT_EQ(items.size(), c.problems.size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            const std::optional<bugs::ProblemTrace> trace = bugs::traceFromRecord(items[k]);
            ASSERT_TRUE(trace);
            EXPECT_EQ(trace->operands, c.problems[k]);
            for (const bugs::Prediction &p : bugs::predictionsOf(*bug, c.problems[k]))
                EXPECT_EQ(trace->steps.at(static_cast<std::size_t>(p.step)).firstKey, p.key)
                    << "problem " << k << ", step " << p.step;
        }
    }

    std::optional<bugs::Operands> guestProblem;
    for (const std::int64_t child : {std::int64_t{0}, bo, ana}) {
        ProgramRun run(home.path());
        if (child != 0)
            run.session->chooseChild(child);
        else
            run.session->chooseGuest();
        run.fake.settings = mine; // their own problems changed their choices
        auto *tutor = run.open<TutorWindow>(c.menu);
        ASSERT_TRUE(tutor);
        clickButton(tutor->optMode()->at(1));
        clickButton(tutor->cmdSolve());
        ASSERT_TRUE(tutor->logic().problemActive());
        clickStartingColumn(*tutor);
        const bugs::Operands numbers = tutor->logic().workedNumbers();
        const std::vector<bugs::Prediction> troubled = bugs::predictionsOf(*bug, numbers);
        if (child == ana) {
            EXPECT_NE(numbers, guestProblem) << "a practice problem, not the tutor's own";
            ASSERT_FALSE(troubled.empty()) << numbers[0] << ", " << numbers[1];
            EXPECT_EQ(stepOfFirstHint(*tutor), troubled.front().step);
            if (shotsWanted())
                saveShot(*tutor, QStringLiteral("child_practice_%1").arg(QLatin1String(c.name)));
        } else {
            if (child == 0) guestProblem = numbers;
            EXPECT_EQ(numbers, guestProblem) << "the tutor's own problem for Bo as for the guest";
            if (!c.ownProblemsShowIt) {
                EXPECT_TRUE(troubled.empty()) << numbers[0] << ", " << numbers[1];
            }
            EXPECT_EQ(stepOfFirstHint(*tutor), -1);
        }
        run.closeActivity();
    }
}

INSTANTIATE_TEST_SUITE_P(Tutors, ChildLearningAtTutor, testing::ValuesIn(mistakeCases),
                         [](const testing::TestParamInfo<MistakeCase> &info) {
                             return std::string(info.param.name);
                         });

// A multiplication card of Ana's drill (type 3, level 3), as the drill records it.
work::WorkItem card(int a, int b, bool missed) {
    work::WorkItem item;
    item.activity = QStringLiteral("flash");
    item.start = QDateTime::currentDateTimeUtc();
    item.options = QStringLiteral("type=3 level=3 timer=0");
    item.problem = QStringLiteral("%1 x %2").arg(a).arg(b);
    item.operands = {a, b};
    const QString answer = QString::number(a * b);
    for (int i = 0; i < answer.size(); ++i) {
        work::WorkStep step;
        step.stage = QStringLiteral("answer");
        step.column = static_cast<int>(answer.size()) - 1 - i;
        step.expected = answer.at(i);
        step.first = missed ? QStringLiteral("9") : step.expected;
        if (missed) step.wrong = {step.first};
        step.atMs = 1200;
        item.steps.push_back(step);
    }
    item.answer = missed ? QString(answer.size(), QLatin1Char('9')) : answer;
    item.points = missed ? 7 : 10;
    item.seconds = 1.2;
    item.durationMs = 1500;
    return item;
}

// Problem 2 of a new drill, after problem 1 answered right; whether it is 7 x 8. Answered right
// (quickly) when `answer`.
bool sevenEightComesBack(ProgramRun &run, bool answer) {
    auto *flash = run.open<FlashWindow>(5);
    EXPECT_TRUE(flash);
    if (!flash) return false;
    flash::FlashDrill &drill = flash->drill();
    drill.start();
    for (const QChar c : QString::number(drill.problem().answer))
        drill.typeKey(c);
    const bool back = drill.problem().operandA == 7 && drill.problem().operandB == 8;
    if (answer)
        for (const QChar c : QString::number(drill.problem().answer))
            drill.typeKey(c);
    run.closeActivity();
    return back;
}

// Ana missed 7 x 8 in her last drill: it comes back in each of her next drills until she has
// answered it right twice, what she answered in them kept by her record alone. The guest's drill
// is as designed.
TEST(ChildLearning, AFactMissedInTheRecordComesBackInTheNextDrills) {
    QTemporaryDir home;
    Settings mine;
    mine.FlashType = 3;
    mine.FlashLevel = 3;
    const std::int64_t ana = addAna(home.path(), mine);
    {
        WorkStore store(home.filePath(QStringLiteral("quorvil.db")));
        ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
        ASSERT_TRUE(store.addItems(ana, {card(6, 4, false), card(7, 8, true), card(3, 9, false)}));
    }
    {
        ProgramRun run(home.path());
        run.session->chooseGuest();
        run.fake.settings = mine;
        EXPECT_FALSE(sevenEightComesBack(run, false)) << "the guest's drill is as designed";
    }
    for (const bool expected : {true, true, false}) {
        ProgramRun run(home.path());
        run.session->chooseChild(ana);
        EXPECT_EQ(sevenEightComesBack(run, true), expected);
    }
}

} // namespace
