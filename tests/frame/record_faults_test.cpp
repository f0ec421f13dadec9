// SPDX-License-Identifier: GPL-3.0-or-later
// The record loses nothing when things go wrong: a copy killed while it writes, two copies
// writing at once, a full disk, a home that cannot be written. Each runs a real second program
// (record_fault_helper).
#include "frame/settings_file.h"
#include "frame/work_store.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the helper program against a database in a temporary folder, then opens the same file here
// with WorkStore to see what survived. The helper reports through its output and exit code, and
// the tests compare those reports with the stored rows. It numbers a child's items from 1 and
// stores that number as durationMs, which lets expectWholeItems spot a lost, doubled or misplaced
// item. integrity then asks SQLite itself about the file, apart from the store's own reading. The
// path of the helper comes from the build as a macro.
const QString helper = QStringLiteral(QUORVIL_FAULT_HELPER);

// Gives SQLite's own verdict, which is "ok" for a sound file. If the file can't be opened or the
// query fails the result stays empty, so a comparison with "ok" fails too.
QString integrity(const QString &path) {
    QString result;
    {
        // The inner block destroys the connection object and its query before removeDatabase,
        // which needs the named connection to be out of use.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                result = q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

// Each item the helper wrote has its four steps, in order.
void expectWholeItems(WorkStore &store, std::int64_t child, int atLeast) {
    const auto items = store.items(child);
    ASSERT_GE(static_cast<int>(items.size()), atLeast);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The number must match the position: with item 3 lost, index 2 would hold 4 instead of 3.
        EXPECT_EQ(items[i].durationMs, static_cast<std::int64_t>(i) + 1);
        // Stops here on a wrong count, since the loop below indexes four steps.
        ASSERT_EQ(items[i].steps.size(), 4u) << "item " << i + 1;
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(items[i].steps[c].column, c);
    }
}

TEST(RecordFaults, KilledWhileWritingLosesNoItemThatHadEnded) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorvil.db"));
    int ended = 0;
    // The rounds share one file. After the first, the helper finds Ana by name and numbers on from
    // her stored items, so each kill hits a record that already survived the one before.
    for (const int killAfter : {1, 40, 150}) {
        QProcess p;
        p.start(helper,
                {QStringLiteral("write"), path, QStringLiteral("Ana"), QStringLiteral("0")});
        ASSERT_TRUE(p.waitForStarted());
        int seen = 0;
        // Output arrives in arbitrary pieces; an unfinished line waits here for its remainder.
        QByteArray pending;
        while (seen < ended + killAfter) {
            ASSERT_TRUE(p.waitForReadyRead(20000)) << "the helper stopped writing";
            pending += p.readAllStandardOutput();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                if (line.startsWith("ended ")) seen = line.mid(6).toInt();
            }
        }
        p.kill(); // SIGKILL, in the middle of the next item or settings
        ASSERT_TRUE(p.waitForFinished());
        // Shows that the helper was still running when killed and had not given up by itself.
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        ended = seen;

        WorkStore store(path);
        ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
        const auto children = store.children();
        ASSERT_EQ(children.size(), 1u);
        // A lower bound only, since the helper may have stored more items than this process had
        // read about.
        expectWholeItems(store, children[0].id, ended);
        Settings s;
        ASSERT_TRUE(store.loadSettings(children[0].id, s));
        EXPECT_EQ(s.AddCount, 5);
        EXPECT_EQ(s.FlashLevel, 4);
        EXPECT_FLOAT_EQ(s.PendValue3, 0.125f);
        // Takes the stored count, not the last number read. If 3 items were stored though only
        // "ended 1" was read, the next round waits for 3 + 40 = 43.
        ended = static_cast<int>(store.itemCount(children[0].id));
    }
    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
}

TEST(RecordFaults, TwoCopiesWritingAtOnceKeepEveryItem) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorvil.db"));
    constexpr int items = 300;
    // Both start on no file at all: one makes it, the other waits for it.
    QProcess a, b;
    a.start(helper, {QStringLiteral("write"), path, QStringLiteral("Ana"), QString::number(items)});
    // A different nickname gives each process its own child, so both number their items from 1 and
    // can be checked separately.
    b.start(helper, {QStringLiteral("write"), path, QStringLiteral("Bo"), QString::number(items)});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    // The helper exits with 5 when an item can't be written and 6 when settings can't, so a write
    // refused because of the other process shows here.
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    WorkStore store(path);
    ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
    const auto children = store.children();
    ASSERT_EQ(children.size(), 2u);
    for (const ChildInfo &c : children) {
        SCOPED_TRACE(c.nickname.toStdString());
        // The exact count matters, because expectWholeItems accepts more than it is asked for.
        EXPECT_EQ(store.itemCount(c.id), items);
        expectWholeItems(store, c.id, items);
    }
    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
}

TEST(RecordFaults, AFullDiskIsNotedAndWhatWasWrittenStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorvil.db"));
    QProcess p;
    // The last argument limits the size in bytes of a file the helper may write. It ignores the
    // signal for passing it, so writes fail instead of ending the process.
    p.start(helper, {QStringLiteral("limited"), path, QStringLiteral("200000")});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0);
    const QString out = QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    const QStringList words = out.split(QLatin1Char(' '));
    // The line reads "failed 1 written N", so the flag is word 1 and the count word 3.
    ASSERT_EQ(words.size(), 4) << out.toStdString();
    EXPECT_EQ(words[1], QStringLiteral("1")) << "the writer did not notice the full disk";
    const int written = words[3].toInt();
    EXPECT_GT(written, 0);
    // The helper offers 400 items. The limit must let some through but not all, so it has to be
    // reconsidered if items take up much more or less space.
    EXPECT_LT(written, 400);
    WorkStore store(path);
    ASSERT_EQ(store.open(false), WorkStore::OpenResult::Opened);
    const auto children = store.children();
    ASSERT_EQ(children.size(), 1u);
    // The writer's count must cover just the items that reached the file, not those it was handed.
    EXPECT_EQ(store.itemCount(children[0].id), written);
    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
}

TEST(RecordFaults, AHomeThatCannotBeWrittenIsReadAndNoted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorvil.db"));
    {
        // The block closes the store before the permissions are taken away.
        WorkStore store(path);
        ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
        ASSERT_TRUE(store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr));
    }
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // A folder needs its execute bits for files in it to be reached. The bits for others matter
    // because a helper started as root switches to an unprivileged user.
    const auto enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(path, readable));
    // The folder is locked as well as the file, since SQLite creates its journal files beside the
    // database.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readable | enter));
    QProcess p;
    p.start(helper, {QStringLiteral("readonly"), path});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Comes before the checks below, so that the temporary folder can be removed even if one of
    // them ends the test.
    QFile::setPermissions(dir.path(), readable | enter | QFile::WriteOwner);
    ASSERT_EQ(p.exitCode(), 0);
    const QString out = QString::fromLatin1(p.readAllStandardOutput());
    // The helper prints the result as a number, so the expected enum value is converted likewise.
    EXPECT_TRUE(out.contains(QStringLiteral("opened %1 children 1")
                                 .arg(static_cast<int>(WorkStore::OpenResult::ReadOnly))))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("saving 0"))) << out.toStdString();
}

} // namespace
