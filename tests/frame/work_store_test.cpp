// SPDX-License-Identifier: GPL-3.0-or-later
// The children's record file: children and their names, their own settings, items with their
// steps, the PIN's hash, files of earlier versions, and files that cannot be read.
#include "frame/settings_file.h"
#include "frame/work_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// An item whose stored fields mostly differ from empty or zero, so that a column lost or swapped
// in the file shows. The start has milliseconds because the stored time must keep them.
work::WorkItem sampleItem() {
    work::WorkItem item;
    item.activity = QStringLiteral("subtraction");
    item.start = QDateTime(QDate(2026, 12, 24), QTime(10, 15, 30, 125), Qt::UTC);
    item.durationMs = 61234;
    item.options = QStringLiteral("mode=1 digits=2 borrow=1");
    item.problem = QStringLiteral("52 - 27");
    item.operands = {52, 27};
    item.outcome = work::Outcome::Left;
    // This step carries two wrong keys, one of them a blank, which must survive being stored and
    // read back as a list. The digit step below has no first key and no wrong ones, the empty side
    // of the same fields.
    work::WorkStep borrow{work::StepKind::Letter,
                          QStringLiteral("borrow"),
                          0,
                          0,
                          QStringLiteral("B"),
                          QStringLiteral("5"),
                          QStringList{QStringLiteral("5"), QStringLiteral(" ")},
                          false,
                          2500,
                          true};
    work::WorkStep digit{work::StepKind::Digit,
                         QStringLiteral("difference"),
                         0,
                         1,
                         QStringLiteral("2"),
                         QString(),
                         {},
                         true,
                         61234,
                         false};
    item.steps = {borrow, digit};
    return item;
}

// Every test gets a temporary directory of its own, so the record file does not exist at the
// start, and anything else found beside it later was made by the test.
class WorkStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("quorvil.db")); }
    QTemporaryDir dir;
};

TEST_F(WorkStoreTest, MissingFileIsMadeOnlyWhenAskedFor) {
    {
        // Asked not to create, the store must leave no trace, not even the empty file that opening
        // an SQLite database can make.
        WorkStore store(path());
        EXPECT_EQ(store.open(false), WorkStore::OpenResult::Missing);
        EXPECT_FALSE(QFileInfo::exists(path()));
    }
    WorkStore store(path());
    EXPECT_EQ(store.open(true), WorkStore::OpenResult::Created);
    EXPECT_TRUE(store.children().empty());
    // Opened while the first store is still open: two stores can have the same file at once, and
    // the second finds the tables already made.
    WorkStore again(path());
    EXPECT_EQ(again.open(false), WorkStore::OpenResult::Opened);
}

// An activity's window reads only its own items of the child, in the order worked, with steps.
TEST_F(WorkStoreTest, TheItemsOfOneActivityComeBackAlone) {
    WorkStore store(path());
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    const auto ana = store.addChild(QStringLiteral("Ana"), 3, 4, Settings{}, nullptr);
    const auto bo = store.addChild(QStringLiteral("Bo"), 1, 1, Settings{}, nullptr);
    ASSERT_TRUE(ana && bo);
    // The card of another activity lies between the two subtraction items, and Bo has an item like
    // Ana's first. A reading that ignored the activity or the child would give more than two.
    work::WorkItem first = sampleItem(), card = sampleItem(), second = sampleItem();
    card.activity = QStringLiteral("flash");
    second.problem = QStringLiteral("64 - 38");
    ASSERT_TRUE(store.addItems(*ana, {first, card, second}));
    ASSERT_TRUE(store.addItem(*bo, first));
    const auto subtraction = store.items(*ana, QStringLiteral("subtraction"));
    ASSERT_EQ(subtraction.size(), 2u);
    EXPECT_EQ(subtraction[0].problem, first.problem);
    EXPECT_EQ(subtraction[1].problem, second.problem);
    EXPECT_EQ(subtraction[1].steps.size(), second.steps.size());
    ASSERT_EQ(store.items(*ana, QStringLiteral("flash")).size(), 1u);
    EXPECT_TRUE(store.items(*ana, QStringLiteral("lander")).empty());
    EXPECT_EQ(store.items(*ana).size(), 3u) << "no activity named: all of them";
}

// The mistake finder's light reading: pages of the latest items of one activity of one child,
// each with the keys of its steps as the whole reading gives them.
TEST_F(WorkStoreTest, TheLatestItemsKeysComeBackAPageAtATime) {
    WorkStore store(path());
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    const auto ana = store.addChild(QStringLiteral("Ana"), 3, 4, Settings{}, nullptr);
    const auto bo = store.addChild(QStringLiteral("Bo"), 1, 1, Settings{}, nullptr);
    ASSERT_TRUE(ana && bo);
    std::vector<work::WorkItem> items;
    // k = 1, 4 and 7 become flash cards, which leaves six subtraction items: k = 0, 2, 3, 5, 6 and
    // 8. Operands, start and first key all depend on k, so an item in the wrong place, or steps
    // joined to the wrong item, cannot go unnoticed.
    for (int k = 0; k < 9; ++k) {
        work::WorkItem item = sampleItem();
        item.activity = k % 3 == 1 ? QStringLiteral("flash") : QStringLiteral("subtraction");
        item.operands = {50 + k, 27};
        item.start = item.start.addSecs(k);
        item.steps[0].first = QString::number(k);
        items.push_back(item);
    }
    ASSERT_TRUE(store.addItems(*ana, items));
    // Bo gets the same items, so a page that mixed the two children would hold doubles.
    ASSERT_TRUE(store.addItems(*bo, items));
    const QString subtraction = QStringLiteral("subtraction");
    const std::vector<work::WorkItem> all = store.items(*ana, subtraction);
    ASSERT_EQ(all.size(), 6u);
    // Compares a page with the stretch of the whole reading that begins at the given index. The
    // parts the light reading leaves out must be empty, so that nobody relies on them. A failed
    // ASSERT in here leaves only this lambda, not the test.
    const auto same = [&](const std::vector<work::WorkItem> &page, std::size_t from) {
        for (std::size_t i = 0; i < page.size(); ++i) {
            const work::WorkItem &a = all[from + i], &b = page[i];
            EXPECT_EQ(b.activity, subtraction);
            EXPECT_EQ(b.start, a.start);
            EXPECT_EQ(b.durationMs, a.durationMs);
            EXPECT_EQ(b.operands, a.operands) << from + i;
            EXPECT_TRUE(b.problem.isEmpty() && b.options.isEmpty()) << "not read";
            ASSERT_EQ(b.steps.size(), a.steps.size());
            for (std::size_t k = 0; k < a.steps.size(); ++k) {
                const work::WorkStep &x = a.steps[k], &y = b.steps[k];
                EXPECT_EQ(std::tie(y.kind, y.row, y.column, y.expected, y.first, y.wrong, y.help),
                          std::tie(x.kind, x.row, x.column, x.expected, x.first, x.wrong, x.help));
                EXPECT_TRUE(y.stage.isEmpty()) << "not read";
                EXPECT_EQ(y.atMs, 0) << "not read";
            }
        }
    };
    // The third argument skips that many of the latest items and the fourth is the size of the
    // page. Skipping none and taking four gives indices 2 to 5 of the six. The page itself runs
    // from older to newer, like the whole reading.
    const std::vector<work::WorkItem> latest = store.latestItemKeys(*ana, subtraction, 0, 4);
    ASSERT_EQ(latest.size(), 4u);
    same(latest, 2);
    // Skipping the latest four leaves two, so the page comes back short rather than failing.
    // Skipping all six, or asking for a page of no items, gives an empty one.
    const std::vector<work::WorkItem> before = store.latestItemKeys(*ana, subtraction, 4, 4);
    ASSERT_EQ(before.size(), 2u) << "the first two: the history begins";
    same(before, 0);
    EXPECT_TRUE(store.latestItemKeys(*ana, subtraction, 6, 4).empty());
    EXPECT_TRUE(store.latestItemKeys(*ana, subtraction, 0, 0).empty());
    EXPECT_TRUE(store.latestItemKeys(*ana, QStringLiteral("lander"), 0, 4).empty());
    ASSERT_EQ(store.latestItemKeys(*ana, QStringLiteral("flash"), 0, 10).size(), 3u);
}

// The light reading of the drill's review: every item of the activity, with what was answered
// and only its steps where a wrong key came.
TEST_F(WorkStoreTest, ItemsComeBackWithOnlyTheirWrongStepsWhenAskedSo) {
    WorkStore store(path());
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    const auto ana = store.addChild(QStringLiteral("Ana"), 3, 4, Settings{}, nullptr);
    ASSERT_TRUE(ana);
    work::WorkItem right = sampleItem(), wrong = sampleItem(), card = sampleItem();
    // The digit step has no wrong keys to begin with, so clearing those of the first step leaves
    // this item without any.
    right.steps[0].wrong.clear();
    right.problem = QStringLiteral("53 - 27");
    card.activity = QStringLiteral("flash");
    ASSERT_TRUE(store.addItems(*ana, {right, card, wrong}));
    const std::vector<work::WorkItem> all = store.items(*ana, QStringLiteral("subtraction"));
    const std::vector<work::WorkItem> light =
        store.itemsWithWrongSteps(*ana, QStringLiteral("subtraction"));
    ASSERT_EQ(light.size(), 2u);
    // Both readings give the items in the same order, so they can be compared index by index. The
    // item without mistakes must still be there, with no steps, since the review needs what was
    // answered.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(light[i].activity, all[i].activity);
        EXPECT_EQ(light[i].options, all[i].options);
        EXPECT_EQ(light[i].operands, all[i].operands);
        EXPECT_EQ(light[i].outcome, all[i].outcome);
        EXPECT_EQ(light[i].points, all[i].points);
        EXPECT_EQ(light[i].seconds, all[i].seconds);
        EXPECT_TRUE(light[i].problem.isEmpty() && !light[i].start.isValid()) << "not read";
    }
    EXPECT_TRUE(light[0].steps.empty()) << "no wrong key in it";
    // Of the two steps only the first had wrong keys; the digit step is left out even though help
    // was given in it.
    ASSERT_EQ(light[1].steps.size(), 1u);
    EXPECT_EQ(light[1].steps[0].wrong, wrong.steps[0].wrong);
    EXPECT_EQ(light[1].steps[0].expected, wrong.steps[0].expected);
    EXPECT_EQ(all[1].steps.size(), 2u);
}

TEST_F(WorkStoreTest, ItemsComeBackWithEveryStep) {
    WorkStore store(path());
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    const auto ana = store.addChild(QStringLiteral("Ana"), 3, 4, Settings{}, nullptr);
    ASSERT_TRUE(ana);
    const work::WorkItem item = sampleItem();
    // The store's own error text is shown if adding fails, since the bare result would not say
    // why.
    ASSERT_TRUE(store.addItem(*ana, item)) << store.error().toStdString();
    const auto items = store.items(*ana);
    ASSERT_EQ(items.size(), 1u);
    const work::WorkItem &back = items[0];
    EXPECT_EQ(back.activity, item.activity);
    EXPECT_EQ(back.start, item.start);
    EXPECT_EQ(back.durationMs, item.durationMs);
    EXPECT_EQ(back.options, item.options);
    EXPECT_EQ(back.problem, item.problem);
    EXPECT_EQ(back.operands, item.operands);
    EXPECT_EQ(back.outcome, work::Outcome::Left);
    ASSERT_EQ(back.steps.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const work::WorkStep &a = item.steps[i], &b = back.steps[i];
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.stage, a.stage);
        EXPECT_EQ(b.row, a.row);
        EXPECT_EQ(b.column, a.column);
        EXPECT_EQ(b.expected, a.expected);
        EXPECT_EQ(b.first, a.first);
        EXPECT_EQ(b.wrong, a.wrong);
        EXPECT_EQ(b.help, a.help);
        EXPECT_EQ(b.atMs, a.atMs);
        EXPECT_EQ(b.done, a.done);
    }
    // The start time is kept as ISO 8601 in UTC.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT start FROM items")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("2026-12-24T10:15:30.125Z"));
    }
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
}

TEST_F(WorkStoreTest, EachChildKeepsTheirOwnSettings) {
    WorkStore store(path());
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    // Ana's settings go in when she is added, Bo's are saved later over the defaults, so both ways
    // into the file are covered.
    Settings a, b;
    a.AddMode = 1;
    a.AddCount = 4;
    a.PendValue3 = 0.25f;
    b.FlashLevel = 5;
    b.CircuitSetting[3] = 2;
    const auto ana = store.addChild(QStringLiteral("Ana"), 0, 0, a, nullptr);
    const auto bo = store.addChild(QStringLiteral("Bo"), 1, 1, Settings{}, nullptr);
    ASSERT_TRUE(ana && bo);
    ASSERT_TRUE(store.saveSettings(*bo, b));
    Settings readA, readB;
    ASSERT_TRUE(store.loadSettings(*ana, readA));
    ASSERT_TRUE(store.loadSettings(*bo, readB));
    // The records are compared through their settings file text, which covers every stored field
    // in one string. The last check makes sure that the two differ at all; otherwise reading one
    // child's settings for both would pass.
    EXPECT_EQ(formatSettings(readA), formatSettings(a));
    EXPECT_EQ(formatSettings(readB), formatSettings(b));
    EXPECT_NE(formatSettings(readA), formatSettings(readB));
}

// What is typed, and the name the store must keep for it.
struct NameCase {
    const char *typed;  // UTF-8
    const char *stored; // null: refused
};

TEST_F(WorkStoreTest, NicknamesAreStoredAsTypedOrRefusedWithAReason) {
    // The table below holds a pointer into this string, so it must live as long as the table.
    const std::string longName(200, 'x');
    // The order matters, because all names go into one store: the last two are refused since the
    // first row is already there, whatever the case of the letters. Blanks at the ends are dropped
    // and runs inside become one, but a line break within a name is refused. SQL or path text is
    // an ordinary name as long as it is short enough: 20 characters pass, 32 do not.
    const NameCase cases[] = {
        {"Ana", "Ana"},
        {"  Ana   María ", "Ana María"},
        {"Zoë 🦊🚀", "Zoë 🦊🚀"},
        {"مريم", "مريم"},
        {"שָׁלוֹם", "שָׁלוֹם"},
        {"O'Brien \"Jo\"", "O'Brien \"Jo\""},
        {"Robert'); DROP TABLE children;--", nullptr}, // too long
        {"x'); DROP TABLE x;--", "x'); DROP TABLE x;--"},
        {"../../etc/passwd", "../../etc/passwd"},
        {"", nullptr},
        {"     ", nullptr},
        {"\t\n", nullptr},
        {"two\nlines", nullptr},
        {longName.c_str(), nullptr},
        {"ana", nullptr}, // the same as Ana
        {"ANA", nullptr},
    };
    WorkStore store(path());
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    for (const NameCase &c : cases) {
        // Names the typed text in any failure below, as the loop's checks would otherwise all look
        // alike.
        SCOPED_TRACE(c.typed);
        QString reason;
        const auto id = store.addChild(QString::fromUtf8(c.typed), 0, 0, Settings{}, &reason);
        if (c.stored) {
            ASSERT_TRUE(id) << reason.toStdString();
            // Read back through the store, so this checks the name in the file and not merely the
            // result of adding it.
            EXPECT_EQ(store.child(*id)->nickname, QString::fromUtf8(c.stored));
        } else {
            EXPECT_FALSE(id);
            EXPECT_FALSE(reason.isEmpty());
        }
    }
    // Nothing a name held changed the file's tables.
    EXPECT_EQ(store.children().size(), 8u);
    EXPECT_TRUE(QFileInfo::exists(path()));
    // A name that looks like a path must not have become a file.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::Files | QDir::NoDotAndDotDot)
                  .filter(QStringLiteral("passwd"))
                  .size(),
              0);
}

TEST_F(WorkStoreTest, RenamingKeepsNamesApart) {
    WorkStore store(path());
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    const auto ana = store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr);
    const auto bo = store.addChild(QStringLiteral("Bo"), 0, 0, Settings{}, nullptr);
    QString reason;
    // Names are compared without regard to case here too, so ana collides with Ana.
    EXPECT_FALSE(store.renameChild(*bo, QStringLiteral("ana"), &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("already used")));
    // The child being renamed is left out of the search for the same name; otherwise nobody could
    // change just the case of their own.
    EXPECT_TRUE(store.renameChild(*ana, QStringLiteral("ANA"), &reason)); // its own name
    EXPECT_TRUE(store.renameChild(*bo, QStringLiteral("Bea"), &reason));
    EXPECT_EQ(store.child(*bo)->nickname, QStringLiteral("Bea"));
    // Bo's refused attempt and later new name have left Ana's name as she last changed it.
    EXPECT_EQ(store.child(*ana)->nickname, QStringLiteral("ANA"));
}

TEST_F(WorkStoreTest, RemovingAChildRemovesTheirRecordForGood) {
    WorkStore store(path());
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    const auto ana = store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr);
    const auto bo = store.addChild(QStringLiteral("Bo"), 0, 0, Settings{}, nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(store.addItem(*ana, sampleItem()));
        ASSERT_TRUE(store.addItem(*bo, sampleItem()));
    }
    // Clearing takes the items but keeps the child; removing, further down, takes the child, the
    // items and the settings.
    ASSERT_TRUE(store.clearRecord(*bo));
    EXPECT_EQ(store.itemCount(*bo), 0);
    EXPECT_TRUE(store.child(*bo));
    ASSERT_TRUE(store.removeChild(*ana));
    EXPECT_FALSE(store.child(*ana));
    EXPECT_EQ(store.itemCount(*ana), 0);
    Settings s;
    EXPECT_FALSE(store.loadSettings(*ana, s));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    {
        QSqlQuery q(db);
        // Six items with two steps each were stored, twelve steps in all. Counted in the table
        // itself, because steps left behind without their item would not show in any reading
        // through the store.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM steps")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
    }
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
}

TEST(Pbkdf2, MatchesThePublishedVectors) {
    // RFC 7914 section 11 and the widely published PBKDF2-HMAC-SHA256 vectors.
    EXPECT_EQ(pbkdf2Sha256("password", "salt", 1, 32).toHex(),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(pbkdf2Sha256("password", "salt", 2, 32).toHex(),
              "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    EXPECT_EQ(pbkdf2Sha256("password", "salt", 4096, 32).toHex(),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    // 64 bytes are two blocks of SHA-256 output, so this vector also checks how the second block
    // is derived and joined to the first.
    EXPECT_EQ(pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
}

TEST_F(WorkStoreTest, ThePinIsKeptOnlyAsASaltedHash) {
    WorkStore store(path());
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    EXPECT_FALSE(store.hasPin());
    // Without a PIN nothing matches, not even an empty entry, so callers must ask hasPin to learn
    // whether one is needed.
    EXPECT_FALSE(store.checkPin(QString()));
    ASSERT_TRUE(store.setPin(QStringLiteral("4711")));
    EXPECT_TRUE(store.hasPin());
    EXPECT_TRUE(store.checkPin(QStringLiteral("4711")));
    EXPECT_FALSE(store.checkPin(QStringLiteral("4712")));
    EXPECT_FALSE(store.checkPin(QString()));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    QString first;
    {
        QSqlQuery q(db);
        // The text is a method name, the number of rounds, the salt and the hash, parted by dollar
        // signs. Only the beginning and the absence of the digits are checked, since the salt
        // makes the rest different each time.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'pin'")) && q.next());
        first = q.value(0).toString();
    }
    EXPECT_FALSE(first.contains(QStringLiteral("4711")));
    EXPECT_TRUE(first.startsWith(QStringLiteral("pbkdf2-sha256$")));
    // The same PIN again takes a new salt: the stored text differs.
    ASSERT_TRUE(store.setPin(QStringLiteral("4711")));
    {
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'pin'")) && q.next());
        EXPECT_NE(q.value(0).toString(), first);
    }
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    ASSERT_TRUE(store.removePin());
    EXPECT_FALSE(store.hasPin());
}

// Builds a file from SQL text, one statement a line (comments skipped).
void buildFromSql(const QString &path, const QString &sql) {
    // Used to make files the store did not write itself. SQLite's driver runs one statement per
    // call, hence the split into lines, and a statement must not run over several of them. A
    // failed ASSERT ends this helper but not the test that called it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    {
        QSqlQuery q(db);
        for (const QString &line : sql.split(QLatin1Char('\n'))) {
            // A comment must begin at the very start of its line to be skipped; an indented one
            // would be run as SQL.
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1String("--"))) continue;
            ASSERT_TRUE(q.exec(line)) << line.toStdString();
        }
    }
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
}

TEST_F(WorkStoreTest, AFileOfVersionOneOpensWithAllItHolds) {
    QFile fixture(QStringLiteral(QUORVIL_RECORD_FIXTURES "/record_v1.sql"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    buildFromSql(path(), QString::fromUtf8(fixture.readAll()));
    WorkStore store(path());
    // Opened, not Created or MovedAside: an older version is a file to be taken over, not one that
    // cannot be read.
    ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
    const auto children = store.children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0].nickname, QStringLiteral("Ana"));
    EXPECT_EQ(children[0].picture, 2);
    EXPECT_EQ(children[0].colour, 5);
    Settings s;
    ASSERT_TRUE(store.loadSettings(children[0].id, s));
    EXPECT_EQ(s.AddMode, 1);
    EXPECT_EQ(s.AddCount, 3);
    EXPECT_EQ(s.FlashType, 3);
    EXPECT_EQ(s.LanderLevel, 2);
    const auto items = store.items(children[0].id);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].problem, QStringLiteral("52 - 27"));
    ASSERT_EQ(items[0].steps.size(), 5u);
    EXPECT_EQ(items[0].steps[0].kind, work::StepKind::Letter);
    // Both wrong keys come back in their order, so the list as version 1 wrote it is still
    // understood.
    EXPECT_EQ(items[0].steps[4].wrong, (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_TRUE(items[0].steps[4].help);
    const auto bo = store.items(children[1].id);
    ASSERT_EQ(bo.size(), 1u);
    EXPECT_EQ(bo[0].answer, QStringLiteral("7"));
    EXPECT_EQ(bo[0].points, 10);
    EXPECT_DOUBLE_EQ(bo[0].seconds, 4.2);
    // It takes new items as a file of its own would.
    EXPECT_TRUE(store.addItem(children[1].id, sampleItem()));
    EXPECT_EQ(store.itemCount(children[1].id), 2);
}

TEST_F(WorkStoreTest, AFileOfVersionOneIsBroughtUpKeepingEveryChildItemAndPin) {
    QFile fixture(QStringLiteral(QUORVIL_RECORD_FIXTURES "/record_v1.sql"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QString sql = QString::fromUtf8(fixture.readAll());
    // A household PIN, as version 1 kept it (fewer rounds, to stay quick; they are in the text).
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    // The hash is made here with 1000 rounds, and the same number is written into the text. The
    // PIN check must take rounds and salt from the stored text; with a fixed count of its own it
    // would refuse the right PIN.
    const QByteArray hash = pbkdf2Sha256("2468", salt, 1000, 32);
    // The leading line break gives the statement a line of its own even if the fixture does not
    // end with one.
    sql += QStringLiteral("\nINSERT INTO meta VALUES ('pin', 'pbkdf2-sha256$1000$%1$%2');\n")
               .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
    buildFromSql(path(), sql);
    {
        // The first opening does the upgrade. The block closes this store before the file is
        // looked at directly and opened again.
        WorkStore store(path());
        ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
        EXPECT_TRUE(store.hasPin());
        EXPECT_TRUE(store.checkPin(QStringLiteral("2468")));
        EXPECT_FALSE(store.checkPin(QStringLiteral("2469")));
        const auto children = store.children();
        ASSERT_EQ(children.size(), 2u);
        EXPECT_EQ(children[0].nickname, QStringLiteral("Ana"));
        EXPECT_EQ(children[1].nickname, QStringLiteral("Bo"));
        Settings ana, bo;
        ASSERT_TRUE(store.loadSettings(children[0].id, ana));
        ASSERT_TRUE(store.loadSettings(children[1].id, bo));
        EXPECT_EQ(ana.LanderLevel, 2);
        EXPECT_EQ(bo.FlashType, 1);
        EXPECT_EQ(store.itemCount(children[0].id), 1);
        EXPECT_EQ(store.itemCount(children[1].id), 1);
        EXPECT_EQ(store.items(children[0].id)[0].steps.size(), 5u);
        // What the old items' steps come to was counted as they were brought up: the briefs
        // read without their steps are those of the whole items.
        const auto briefs = store.briefs();
        // Computed from the full items as a second way to the same figures, to hold against those
        // the upgrade stored. Ana has one item, which is the first of the two briefs.
        const auto whole = work::briefs(store.items(children[0].id));
        ASSERT_EQ(briefs.size(), 2u);
        ASSERT_EQ(whole.size(), 1u);
        EXPECT_EQ(briefs[0].steps, 5);
        EXPECT_FALSE(briefs[0].clean);
        EXPECT_EQ(briefs[0].wrongKeys, 3);
        EXPECT_EQ(briefs[0].steps, whole[0].steps);
        EXPECT_EQ(briefs[0].clean, whole[0].clean);
        EXPECT_EQ(briefs[0].wrongKeys, whole[0].wrongKeys);
        EXPECT_EQ(briefs[1].steps, 1);
        EXPECT_TRUE(briefs[1].clean);
        EXPECT_EQ(briefs[1].wrongKeys, 0);
        // They have chosen no language or options of their own yet.
        for (const ChildInfo &c : children) {
            // Filled with question marks so that a loading that reports success but leaves the
            // record alone is noticed.
            ChildChoices choices{QStringLiteral("?"), QStringLiteral("?")};
            ASSERT_TRUE(store.loadChoices(c.id, choices));
            EXPECT_EQ(choices, ChildChoices{});
        }
        // Saved into the upgraded file to see whether they outlive the next opening; a second
        // upgrade that reset the choices would lose them.
        const ChildChoices anas{QStringLiteral("de"), QStringLiteral("larger-text=yes\n")};
        ASSERT_TRUE(store.saveChoices(children[0].id, anas));
    }
    // Brought up once, for good: the next opening finds the version of today and Ana's choices.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), WorkStore::schemaVersion);
        // The query holds its result until it is finished, and the connection should not be closed
        // while it does. Both objects end with the block, so the connection can be removed after
        // it.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v"));
    WorkStore again(path());
    ASSERT_EQ(again.open(false), WorkStore::OpenResult::Opened);
    ChildChoices read;
    ASSERT_TRUE(again.loadChoices(again.children()[0].id, read));
    EXPECT_EQ(read, (ChildChoices{QStringLiteral("de"), QStringLiteral("larger-text=yes\n")}));
    // The record still holds Ana's choices from above, so Bo's empty ones must overwrite them.
    ASSERT_TRUE(again.loadChoices(again.children()[1].id, read));
    EXPECT_EQ(read, ChildChoices{});
    EXPECT_TRUE(again.checkPin(QStringLiteral("2468")));
}

TEST_F(WorkStoreTest, EachChildKeepsTheirOwnChoicesAndANewOneStartsWithThoseGiven) {
    WorkStore store(path());
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    const ChildChoices given{QStringLiteral("fr"), QStringLiteral("colours=high-contrast\n")};
    // Ana is added with choices and Bo without, which gives him the empty ones.
    const auto ana = store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr, given);
    const auto bo = store.addChild(QStringLiteral("Bo"), 0, 0, Settings{}, nullptr);
    ASSERT_TRUE(ana && bo);
    ChildChoices read;
    ASSERT_TRUE(store.loadChoices(*ana, read));
    EXPECT_EQ(read, given);
    ASSERT_TRUE(store.loadChoices(*bo, read));
    EXPECT_EQ(read, ChildChoices{});
    // Bo's saving must leave Ana's choices alone, so hers are read again before his.
    ASSERT_TRUE(store.saveChoices(*bo, {QStringLiteral("es"), QString()}));
    ASSERT_TRUE(store.loadChoices(*ana, read));
    EXPECT_EQ(read, given);
    ASSERT_TRUE(store.loadChoices(*bo, read));
    EXPECT_EQ(read, (ChildChoices{QStringLiteral("es"), QString()}));
    ASSERT_TRUE(store.removeChild(*ana));
    // The choices go with the child: loading then fails instead of giving empty ones.
    EXPECT_FALSE(store.loadChoices(*ana, read));
}

TEST_F(WorkStoreTest, TheFixtureIsTheSchemaOfVersionOne) {
    // The fixture's tables are those version 1 makes, so that it stands for real files.
    QFile fixture(QStringLiteral(QUORVIL_RECORD_FIXTURES "/record_v1.sql"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QString sql = QString::fromUtf8(fixture.readAll());
    // Splitting drops the semicolons, so each is put back before the search. The text must match
    // to the letter, blanks included. The search goes from schema to fixture because the fixture
    // also holds rows of data.
    for (const QString &statement : schemaOfVersion(1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        EXPECT_TRUE(sql.contains(statement + QLatin1Char(';'))) << statement.toStdString();
}

// Two kinds spoil the bytes: Garbage replaces them and Truncated cuts them in half. The other
// three are sound SQLite files that are still not ours to use: one with a higher version number,
// one with another application id, and one with another program's table.
enum class Damage { Garbage, Truncated, Newer, Foreign, OtherProgram };

// Takes the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in that base a second time.
class DamagedRecord : public WorkStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecord, IsMovedAsideUnderADatedNameAndAFreshOneStarts) {
    {
        WorkStore store(path());
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        const auto ana = store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr);
        // Enough items to spread the file over many pages, so that cutting it in half takes away
        // real content.
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(store.addItem(*ana, sampleItem()));
    }
    {
        // Written through to the file itself, without a log beside it.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Without this, content might still lie in a log file, and damaging the main file would
        // miss it. The size taken below would be too small as well.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
        switch (GetParam()) {
        // These two kinds change a number in the file's header through SQLite and leave tables and
        // rows whole. The rest are done on the raw file, once this connection is closed.
        case Damage::Newer:
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version=99")));
            break;
        case Damage::Foreign:
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA application_id=7")));
            break;
        default:
            break;
        }
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    QFile file(path());
    // Taken before the damage; only the truncation uses it.
    const qint64 size = file.size();
    switch (GetParam()) {
    case Damage::Garbage:
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(5000, '\x5a'));
        file.close();
        break;
    case Damage::Truncated:
        ASSERT_TRUE(file.resize(size / 2));
        break;
    case Damage::OtherProgram: {
        // A file of another program's tables, which are not ours.
        QFile::remove(path());
        buildFromSql(path(), QStringLiteral("CREATE TABLE notes (text TEXT);"));
        break;
    }
    default:
        break;
    }
    // The bytes just before the store sees them, for the comparison with the file put aside.
    const QByteArray damaged = [&] {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    WorkStore store(path());
    // A fresh file is started even though creating was not asked for, as the child added below
    // shows. The flag decides only about a file that is missing.
    ASSERT_EQ(store.open(false), WorkStore::OpenResult::MovedAside) << store.error().toStdString();
    EXPECT_TRUE(store.children().empty());
    EXPECT_TRUE(store.addChild(QStringLiteral("Bo"), 0, 0, Settings{}, nullptr));
    const QString aside = store.movedAsideTo();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // Only the beginning of the name is fixed, which leaves room for whatever the store puts after
    // the date.
    EXPECT_TRUE(
        QFileInfo(aside).fileName().startsWith(QStringLiteral("quorvil-unreadable-") + today))
        << aside.toStdString();
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged); // moved, not changed
    // The next start finds the fresh file and says nothing more.
    WorkStore next(path());
    EXPECT_EQ(next.open(false), WorkStore::OpenResult::Opened);
    // The one child is Bo, added after the move; Ana stayed in the file put aside.
    EXPECT_EQ(next.children().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedRecord,
                         ::testing::Values(Damage::Garbage, Damage::Truncated, Damage::Newer,
                                           Damage::Foreign, Damage::OtherProgram));

} // namespace
