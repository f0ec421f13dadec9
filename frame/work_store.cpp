// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/work_store.h"

#include "frame/settings_file.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <utility>

namespace {

// Marks the file as this program's record (PRAGMA application_id): "QRVL".
constexpr int applicationId = 0x5152564C;
// The rounds used for a new PIN. The count is stored beside each hash and checkPin() reads it from
// there, so changing it here leaves PINs already set working.
constexpr int pinIterations = 120000;
// Written as hex by setPin(), so 16 bytes become 32 characters in the stored text.
constexpr int pinSaltBytes = 16;
// Joins a step's wrong keys in the steps.wrong column. The migration to version 3 counts the same
// character as char(31), 0x1F being 31, so the two must stay equal or stored lists no longer split
// and count alike.
constexpr QChar listSeparator = QChar(0x1F);

// Qt keeps its database connections in one table of names for the whole process. Counting up gives
// each store a name of its own, so two stores on the same path do not close each other's
// connection.
QAtomicInt connectionCounter;

// Migration i takes a file of version i to version i + 1; a fresh file runs them all. Each one
// stays as it was written once a program has shipped it.
const char *const migrations[] = {
    // 0 -> 1
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE children ("
    " id INTEGER PRIMARY KEY,"
    " nickname TEXT NOT NULL,"
    " name_key TEXT NOT NULL UNIQUE,"
    " picture INTEGER NOT NULL,"
    " colour INTEGER NOT NULL,"
    " settings TEXT NOT NULL,"
    " added TEXT NOT NULL);"
    "CREATE TABLE items ("
    " id INTEGER PRIMARY KEY,"
    " child INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE,"
    " activity TEXT NOT NULL,"
    " start TEXT NOT NULL,"
    " duration_ms INTEGER NOT NULL,"
    " options TEXT NOT NULL,"
    " problem TEXT NOT NULL,"
    " operands TEXT NOT NULL,"
    " outcome INTEGER NOT NULL,"
    " answer TEXT NOT NULL,"
    " points INTEGER NOT NULL,"
    " seconds REAL NOT NULL,"
    " summary TEXT NOT NULL);"
    "CREATE INDEX items_by_child ON items (child, id);"
    "CREATE TABLE steps ("
    " item INTEGER NOT NULL REFERENCES items(id) ON DELETE CASCADE,"
    " seq INTEGER NOT NULL,"
    " kind INTEGER NOT NULL,"
    " stage TEXT NOT NULL,"
    " row INTEGER NOT NULL,"
    " col INTEGER NOT NULL,"
    " expected TEXT NOT NULL,"
    " first TEXT NOT NULL,"
    " wrong TEXT NOT NULL,"
    " help INTEGER NOT NULL,"
    " at_ms INTEGER NOT NULL,"
    " done INTEGER NOT NULL,"
    " PRIMARY KEY (item, seq)) WITHOUT ROWID;",
    // 1 -> 2: each child's own language and access options; empty for the children already
    // there, who see the computer's until they choose their own.
    "ALTER TABLE children ADD COLUMN language TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE children ADD COLUMN access TEXT NOT NULL DEFAULT '';",
    // 2 -> 3: what each item's steps come to (how many, how many not right at once, the wrong
    // keys), kept with the item so that a report reads its items without walking their steps;
    // counted here for the items already there.
    "ALTER TABLE items ADD COLUMN step_count INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE items ADD COLUMN unclean_steps INTEGER NOT NULL DEFAULT 0;"
    "ALTER TABLE items ADD COLUMN wrong_keys INTEGER NOT NULL DEFAULT 0;"
    "UPDATE items SET"
    " step_count = (SELECT count(*) FROM steps s WHERE s.item = items.id),"
    " unclean_steps = (SELECT count(*) FROM steps s WHERE s.item = items.id"
    "  AND (s.done = 0 OR s.wrong <> '' OR s.first <> s.expected)),"
    " wrong_keys = (SELECT coalesce(sum(CASE WHEN s.wrong = '' THEN 0 ELSE"
    "  length(s.wrong) - length(replace(s.wrong, char(31), '')) + 1 END), 0)"
    "  FROM steps s WHERE s.item = items.id);",
};
// Stops the build when a migration is added without raising schemaVersion, or the other way round;
// prepare() indexes the array up to that number.
static_assert(std::size(migrations) == WorkStore::schemaVersion);

// A text as SQLite takes it: empty, never NULL.
QVariant text(const QString &s) {
    // The text columns are NOT NULL and a null QString would be bound as NULL, so the insert would
    // be refused.
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// Whether SQLite found the file itself bad (not a database, or damaged), as against failing to
// reach it (permissions, a locked or full disk).
bool damagedFile(const QSqlError &error) {
    // SQLite keeps the primary code in the low byte and details above it. An extended code such as
    // 267 is 256 + 11, so the mask brings it back to 11.
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */;
}

// Why SQLite failed, in words for the grown-up who reads it in a notice ("The name could not be
// saved: the disk is full"), in the language spoken; what SQLite says itself where it says
// something else.
QString reasonOf(const QSqlError &error) {
    // Masked as in damagedFile(), so the detailed forms of an error share one sentence: 266 is 256
    // + 10 and reads as a disk error.
    switch (error.nativeErrorCode().toInt() & 0xFF) {
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        return QCoreApplication::translate("WorkStore", "this user may not use the file");
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QCoreApplication::translate("WorkStore",
                                           "another copy of the program is using the record");
    case 8: // SQLITE_READONLY
        return QCoreApplication::translate("WorkStore", "the file may only be read");
    case 10: // SQLITE_IOERR
        return QCoreApplication::translate("WorkStore", "the disk could not be read or written");
    case 11: // SQLITE_CORRUPT
        return QCoreApplication::translate("WorkStore", "the file is damaged");
    case 13: // SQLITE_FULL
        return QCoreApplication::translate("WorkStore", "the disk is full");
    case 14: // SQLITE_CANTOPEN
        return QCoreApplication::translate("WorkStore", "the file could not be opened");
    case 26: // SQLITE_NOTADB
        return QCoreApplication::translate("WorkStore", "not a database");
    default:
        return error.text();
    }
}

// How long a record that another copy holds is waited for when it is opened.
constexpr int busyAttempts = 50;
// Fifty attempts with this pause make up to 5 seconds of sleeping in open(), on top of what SQLite
// itself waits for a lock within each attempt.
constexpr unsigned long busyPauseMs = 100;

// A start as the record writes it ("2026-12-24T11:00:00.000Z", UTC with milliseconds), read
// without the general parser, which takes most of the time of reading many items; any other
// form goes through it.
QDateTime startFromText(const QString &text) {
    // Reads count decimal digits from position at, and gives up at the first character outside 0
    // to 9. It does not check the length of the text, so the caller must do that first.
    const auto digits = [&text](int at, int count, int &value) {
        value = 0;
        for (int i = at; i < at + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9') return false;
            value = value * 10 + (c - u'0');
        }
        return true;
    };
    int year, month, day, hour, minute, second, ms;
    // The length is tested before any character is looked at, as && stops at the first false; the
    // indexing after it depends on that. A wrong separator or a non-digit sends the text on to the
    // general parser.
    if (text.size() == 24 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T' &&
        text[13] == u':' && text[16] == u':' && text[19] == u'.' && text[23] == u'Z' &&
        digits(0, 4, year) && digits(5, 2, month) && digits(8, 2, day) && digits(11, 2, hour) &&
        digits(14, 2, minute) && digits(17, 2, second) && digits(20, 3, ms)) {
        const QDate date(year, month, day);
        const QTime time(hour, minute, second, ms);
        // Digits in the right places may still name no real moment, such as month 13 or hour 25.
        // Such a text falls through to the general parser instead of making a date here.
        if (date.isValid() && time.isValid()) return QDateTime(date, time, Qt::UTC);
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// The same form that startFromText() reads quickly and that the start column uses, so stored times
// share one width and one zone.
QString nowIso() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

} // namespace

// Derives length bytes from a password, one 32-byte SHA-256 block at a time, and cuts the last
// block to fit: 32 bytes take one block, 40 take two, 0 none. The password is the key of the MAC
// throughout; only the message changes from round to round.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length) {
    QByteArray out;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    for (quint32 block = 1; out.size() < length; ++block) {
        // The block number goes in as four bytes, highest first, counting from 1. Another byte
        // order or a start at 0 would give other hashes and no stored PIN would match.
        QByteArray counter(4, '\0');
        counter[0] = static_cast<char>(block >> 24);
        counter[1] = static_cast<char>(block >> 16);
        counter[2] = static_cast<char>(block >> 8);
        counter[3] = static_cast<char>(block);
        mac.reset();
        mac.addData(salt);
        mac.addData(counter);
        QByteArray u = mac.result();
        QByteArray t = u;
        // The first round is done already, so this runs iterations - 1 times. Each round hashes
        // the result of the one before and is XORed into the block, so the rounds have to be
        // worked one after another.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = static_cast<char>(t[j] ^ u[j]);
        }
        out += t;
    }
    return out.left(length);
}

QString cleanNickname(const QString &typed, QString *reason) {
    // Puts the reason where the caller asked for one and returns an empty name, so that a refusal
    // is one return statement. Callers tell a refusal by the empty result.
    auto refuse = [reason](const QString &why) {
        if (reason) *reason = why;
        return QString();
    };
    for (const QChar c : typed)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return refuse(QCoreApplication::translate(
                "WorkStore", "A name is one line of letters, without special keys."));
    // Trims the ends and makes runs of blanks inside one blank. This comes after the check for
    // control characters, since simplified() would quietly turn a tab or a line break into a
    // blank.
    const QString name = typed.simplified();
    if (name.isEmpty())
        return refuse(QCoreApplication::translate("WorkStore", "Please type a name."));
    // Counted in whole code points rather than QString's 16-bit units, so a character outside the
    // basic plane, which takes two units, counts as one letter.
    if (name.toUcs4().size() > nicknameMaxLength)
        return refuse(
            QCoreApplication::translate("WorkStore", "A name can have at most %1 letters.")
                .arg(nicknameMaxLength));
    return name;
}

// The SQL that builds a file of the given version from nothing: version 2 joins the first two
// migrations. Numbers above schemaVersion give the whole schema, and 0 gives an empty text. The
// version and owner marks are not part of it, as prepare() sets those.
QString schemaOfVersion(int version) {
    QString sql;
    for (int i = 0; i < version && i < WorkStore::schemaVersion; ++i)
        sql += QString::fromLatin1(migrations[i]);
    return sql;
}

// Only remembers the path and takes a connection name. The file is not touched until open().
WorkStore::WorkStore(QString path)
    : path_(std::move(path)),
      connection_(
          QStringLiteral("quorvil-record-%1").arg(connectionCounter.fetchAndAddRelaxed(1))) {}

WorkStore::~WorkStore() {
    closeConnection();
}

// Asks whether the name is registered first. The false argument keeps Qt from opening the
// connection merely because someone asked about it.
bool WorkStore::isOpen() const {
    return QSqlDatabase::contains(connection_) &&
           QSqlDatabase::database(connection_, false).isOpen();
}

void WorkStore::closeConnection() {
    if (!QSqlDatabase::contains(connection_)) return;
    {
        // The handle lives in its own block so that it is gone before removeDatabase(), which
        // warns and leaves the connection's users broken while a handle or query still refers to
        // it.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// Starts a fresh connection under the store's name, dropping an earlier one. It says nothing about
// whether the file is a usable record, since SQLite may open a file without reading it; prepare()
// finds that out and must follow.
bool WorkStore::openConnection(bool readOnly) {
    closeConnection();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (readOnly) {
        // A record on a home that cannot be written: read it as it stands, without the WAL's
        // shared-memory file (which could not be made there).
        db.setDatabaseName(QStringLiteral("file:%1?immutable=1")
                               .arg(QString::fromUtf8(QUrl::toPercentEncoding(path_, "/"))));
        // The URI option makes SQLite read the name as a file: address with parameters, and this
        // is why the path was percent-encoded: a question mark in a folder name would otherwise
        // begin the parameters.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    } else {
        db.setDatabaseName(path_);
        // SQLite itself waits up to 5000 ms for a lock before it reports busy. The retries in
        // open() stand around this wait.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    }
    if (!db.open()) {
        failWith(db.lastError());
        return false;
    }
    // prepare() reads this to decide whether it may change journal mode and schema, so it has to
    // be set before prepare() is called.
    writable_ = !readOnly;
    return true;
}

// For statements without results or bound values. The query is local, so no statement is left
// active when this returns, which matters for the BEGIN and COMMIT that go through here.
bool WorkStore::exec(const QString &sql) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(sql)) {
        failWith(q.lastError());
        return false;
    }
    return true;
}

// Checks that the open file is a record this program can use and, when writable, brings its schema
// up to date. On false, unusable tells the two kinds of failure apart: true means the content is
// at fault and open() may move the file aside, false means it could not be reached or changed now
// and must stay where it is.
bool WorkStore::prepare(bool &unusable) {
    unusable = false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const QFileInfo info(path_);
    // Anything that is not an SQLite file is not ours.
    if (info.exists() && info.size() > 0) {
        QFile f(path_);
        // SQLite's header is 15 characters and a zero byte, so the length 16 is given explicitly;
        // without it the array would end before the zero. A file shorter than that fails the
        // comparison too, while one of 0 bytes is left for SQLite to fill as a new record.
        if (f.open(QIODevice::ReadOnly) && f.read(16) != QByteArray("SQLite format 3\0", 16)) {
            error_ = QCoreApplication::translate("WorkStore", "not a database");
            unusable = true;
            return false;
        }
    }
    QSqlQuery q(db);
    // The version, the owner and the tables are read in one read transaction: another copy that
    // brings up the same new file meanwhile is seen before its schema or after it, never between
    // (where its tables would stand without their version, and the file look like another
    // program's).
    if (!exec(QStringLiteral("BEGIN"))) return false;
    // Ends the read transaction on every way out, the early returns included. It is declared after
    // q and so destroyed before it, which lets end() still use the query. The open flag makes a
    // second call do nothing, so the explicit end() below and the destructor do not both roll
    // back.
    struct EndRead {
        WorkStore &store;
        QSqlQuery &query;
        bool open = true;
        void end() {
            if (!open) return;
            // Finishes the query before the rollback, so that no statement is still reading when
            // its transaction ends.
            query.finish();
            store.exec(QStringLiteral("ROLLBACK"));
            open = false;
        }
        ~EndRead() { end(); }
    } endRead{*this, q};
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        failWith(q.lastError());
        unusable = damagedFile(q.lastError());
        return false;
    }
    // A file SQLite has just made has version 0, and so does a database whose program never set
    // one. The count of tables further down tells these two apart.
    const int version = q.value(0).toInt();
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next()) {
        failWith(q.lastError());
        unusable = damagedFile(q.lastError());
        return false;
    }
    const int appId = q.value(0).toInt();
    q.finish();
    // A later schema may hold things this code would misread or overwrite, so the file is refused
    // before anything in it is changed.
    if (version > schemaVersion) {
        error_ = QCoreApplication::translate("WorkStore", "made by a newer program (version %1)")
                     .arg(version);
        unusable = true;
        return false;
    }
    // Checked only above version 0, because a new file does not carry the mark yet: it is written
    // together with the version when the migrations run.
    if (version > 0 && appId != applicationId) {
        error_ = QCoreApplication::translate("WorkStore", "not a Quorvil record");
        unusable = true;
        return false;
    }
    if (version == 0) {
        if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_schema")) || !q.next()) {
            failWith(q.lastError());
            unusable = damagedFile(q.lastError());
            return false;
        }
        // Version 0 with something already in the schema is a database of another program. Running
        // the migrations would add this record's tables to it.
        if (q.value(0).toInt() != 0) {
            error_ = QCoreApplication::translate("WorkStore", "not a Quorvil record");
            unusable = true;
            return false;
        }
        q.finish();
    }
    // A file cut short: the pages its header counts are not all there (and no log holds them).
    if (q.exec(QStringLiteral("PRAGMA page_count")) && q.next()) {
        const qint64 pages = q.value(0).toLongLong();
        q.finish();
        if (q.exec(QStringLiteral("PRAGMA page_size")) && q.next()) {
            const qint64 pageSize = q.value(0).toLongLong();
            // Both sizes as they are now, under the read lock (another copy may have written
            // the file since it was first looked at).
            const QFileInfo file(path_), wal(path_ + QStringLiteral("-wal"));
            // For example, 10 pages of 4096 bytes need 40960 bytes, so a file of 36864 is one page
            // short. A log with content lifts the check, as the newest pages may still be there
            // and not yet in the main file.
            if (pages * pageSize > file.size() && (!wal.exists() || wal.size() == 0) &&
                file.size() > 0) {
                error_ = QCoreApplication::translate("WorkStore", "the file is cut short");
                unusable = true;
                return false;
            }
        }
        q.finish();
    }
    // The transaction has to be over here: SQLite does not change to WAL inside one, and it
    // ignores the foreign_keys setting there.
    endRead.end();
    // A record that cannot be written is read as it stands, also one of an earlier version (what
    // a later version added is then missing: a child's own choices, for one).
    if (!writable_) return version >= 1 && version <= schemaVersion;

    // WAL stays with the file, but the other two settings belong to the connection and have to be
    // made at each opening. Without foreign_keys the ON DELETE CASCADE rules of the schema would
    // do nothing.
    if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !exec(QStringLiteral("PRAGMA synchronous=NORMAL")) ||
        !exec(QStringLiteral("PRAGMA foreign_keys=ON")))
        return false;
    if (version < schemaVersion) {
        // Another copy may be bringing the file up at the same moment: the version is read
        // again under the write lock.
        if (!exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
        // Falls back on the version read earlier if the second reading fails. When another copy
        // has finished the work meanwhile, now equals schemaVersion and the loop below runs no
        // migration.
        int now = version;
        if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next()) now = q.value(0).toInt();
        q.finish();
        for (int v = now; v < schemaVersion; ++v) {
            // The driver runs one statement per call, so each migration is cut at its semicolons.
            // A migration may therefore hold no semicolon inside a text literal or a trigger body,
            // or it would be cut in the middle.
            for (const QString &statement :
                 QString::fromLatin1(migrations[v]).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                if (!exec(statement)) {
                    // Schema changes are part of the transaction in SQLite, so this undoes the
                    // earlier migrations of the same run too and the file keeps its old version
                    // with its old tables.
                    exec(QStringLiteral("ROLLBACK"));
                    return false;
                }
            }
        }
        // The marks are written in the same transaction as the tables, so another copy sees the
        // old schema with the old version or the new with the new. The commit comes last in the
        // chain and is not reached when a mark could not be set.
        if (!exec(QStringLiteral("PRAGMA application_id=%1").arg(applicationId)) ||
            !exec(QStringLiteral("PRAGMA user_version=%1").arg(schemaVersion)) ||
            !exec(QStringLiteral("COMMIT"))) {
            exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    // Everything the program reads must be readable.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM children")) || !q.next()) {
        failWith(q.lastError());
        // A file that carries this program's marks but lacks the table counts as unusable, like a
        // damaged one, so open() may put it aside and begin a new record.
        unusable = damagedFile(q.lastError()) ||
                   q.lastError().text().contains(QLatin1String("no such table"));
        return false;
    }
    return true;
}

// Renames the record and its side files so that a new one can be made under the old path. Nothing
// is deleted from the main file. The connection is closed first, as an open file cannot be renamed
// on some systems and SQLite would go on writing to the renamed one on others.
bool WorkStore::moveAside() {
    closeConnection();
    const QFileInfo info(path_);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString base = info.completeBaseName();
    QString target;
    // Tries the plain stamp first, then adds -2, -3 and so on until the name is free, for two
    // files put aside within the same second.
    for (int n = 1;; ++n) {
        target = info.dir().filePath(QStringLiteral("%1-unreadable-%2%3.%4")
                                         .arg(base, stamp,
                                              n == 1 ? QString() : QStringLiteral("-%1").arg(n),
                                              info.suffix()));
        if (!QFileInfo::exists(target)) break;
    }
    if (!QFile::rename(path_, target)) {
        error_ = QCoreApplication::translate("WorkStore", "could not move %1 aside").arg(path_);
        return false;
    }
    // The log and shared-memory files belong to the database by name. Left behind, they would be
    // taken for those of the new record at the old path; so they move along with it, or are
    // removed when they cannot be moved.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString extra = path_ + QLatin1String(suffix);
        if (QFileInfo::exists(extra) && !QFile::rename(extra, target + QLatin1String(suffix)))
            QFile::remove(extra);
    }
    // Set only after the main file has been moved, so a path here means the old record is there.
    movedAsideTo_ = target;
    return true;
}

void WorkStore::failWith(const QSqlError &error) {
    // open() looks at this code to decide whether another attempt is worthwhile, so it keeps the
    // bare primary code while error_ holds the words for people.
    errorCode_ = error.nativeErrorCode().toInt() & 0xFF;
    error_ = reasonOf(error);
}

// Tries to open for writing, then for reading only, and last puts an unusable file aside and
// starts a new one. Each stage is reached only when the one before has failed in a way it can help
// with: a file that could not be reached is not moved, and a damaged one is not tried read-only.
WorkStore::OpenResult WorkStore::open(bool create) {
    const QFileInfo info(path_);
    const bool existed = info.exists();
    if (!existed && !create) return OpenResult::Missing;
    bool unusable = false;
    // A home that cannot be written: the record is read as it stands.
    const bool canWrite = existed ? info.isWritable() && QFileInfo(info.path()).isWritable()
                                  : QFileInfo(info.path()).isWritable();
    if (canWrite) {
        // Another copy making or bringing up the same record may hold it for a moment (SQLite's
        // own wait does not cover every step of that): try again for a few seconds.
        for (int attempt = 0; attempt < busyAttempts; ++attempt) {
            // Cleared for each attempt, since prepare() can fail without an SQLite error; a busy
            // code from the attempt before would then keep the loop going for no reason.
            errorCode_ = 0;
            if (openConnection(false) && prepare(unusable))
                return existed ? OpenResult::Opened : OpenResult::Created;
            // Only busy and locked pass with time. Any other failure, or a file whose content is
            // at fault, would be the same after the pause.
            if (unusable || (errorCode_ != 5 /* SQLITE_BUSY */ && errorCode_ != 6 /* LOCKED */))
                break;
            QThread::msleep(busyPauseMs);
        }
    }
    if (existed && !unusable) {
        // Reached with a file or folder that cannot be written, and also when opening for writing
        // failed for another reason than the content. prepare() may set unusable here as well,
        // which the next condition looks at.
        if (openConnection(true) && prepare(unusable)) return OpenResult::ReadOnly;
    }
    // Moving aside needs all three: bad content, a file that was there before this call, and a
    // folder where a rename is possible. Otherwise the file is left untouched and the reason stays
    // in error_.
    if (!unusable || !existed || !canWrite) {
        closeConnection();
        writable_ = false;
        return OpenResult::Failed;
    }
    // Kept over the calls that follow, which may write their own words into error_. After a
    // successful move the caller reads here why the old record was put aside.
    const QString why = error_;
    if (!moveAside()) {
        writable_ = false;
        return OpenResult::Failed;
    }
    error_ = why;
    if (openConnection(false) && prepare(unusable)) return OpenResult::MovedAside;
    closeConnection();
    writable_ = false;
    return OpenResult::Failed;
}

// An entry that does not exist and a query that fails both give an empty text; hasPin() relies on
// this to mean that no PIN is set.
QString WorkStore::meta(const QString &key) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    q.addBindValue(key);
    if (q.exec() && q.next()) return q.value(0).toString();
    return {};
}

bool WorkStore::setMeta(const QString &key, const QString &value) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // The key is the table's primary key, so REPLACE leaves one row for it, and setting a value
    // again overwrites the old one.
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"));
    q.addBindValue(key);
    q.addBindValue(value);
    if (!q.exec()) {
        error_ = q.lastError().text();
        return false;
    }
    return true;
}

// The stored numbers are held to the range of the pictures and colours there are, so they can be
// used as indexes even when the row says otherwise. A failed query gives an empty list, the same
// as a record without children.
std::vector<ChildInfo> WorkStore::children() {
    std::vector<ChildInfo> list;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("SELECT id, nickname, picture, colour FROM children ORDER BY id")))
        return list;
    while (q.next())
        list.push_back({q.value(0).toLongLong(), q.value(1).toString(),
                        std::clamp(q.value(2).toInt(), 0, childPictureCount - 1),
                        std::clamp(q.value(3).toInt(), 0, childColourCount - 1)});
    return list;
}

// Goes through children() rather than asking for one row, so the child comes with the same limits
// on picture and colour.
std::optional<ChildInfo> WorkStore::child(std::int64_t id) {
    for (const ChildInfo &c : children())
        if (c.id == id) return c;
    return std::nullopt;
}

// Names are compared by their case-folded form, so "Anna" and "ANNA" are the same name. The
// excepted id lets a child keep its own name or change only its capitals; addChild() passes 0 to
// except nobody. A failed query counts as not taken, and the UNIQUE column still refuses a double.
bool WorkStore::nameTaken(const QString &nickname, std::int64_t exceptId) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT count(*) FROM children WHERE name_key = ? AND id <> ?"));
    q.addBindValue(nickname.toCaseFolded());
    q.addBindValue(static_cast<qlonglong>(exceptId));
    return q.exec() && q.next() && q.value(0).toInt() > 0;
}

std::optional<std::int64_t> WorkStore::addChild(const QString &nickname, int picture, int colour,
                                                const Settings &settings, QString *reason,
                                                const ChildChoices &choices) {
    const QString name = cleanNickname(nickname, reason);
    if (name.isEmpty()) return std::nullopt;
    if (nameTaken(name, 0)) {
        if (reason)
            *reason =
                QCoreApplication::translate("WorkStore", "The name %1 is already used.").arg(name);
        return std::nullopt;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("INSERT INTO children (nickname, name_key, picture, colour, settings, "
                             "added, language, access) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(name);
    q.addBindValue(name.toCaseFolded());
    q.addBindValue(std::clamp(picture, 0, childPictureCount - 1));
    q.addBindValue(std::clamp(colour, 0, childColourCount - 1));
    // The settings are kept as the same text the settings file holds, brought into range by
    // formatSettings(). It is digits, signs and separators, so Latin-1 loses nothing.
    q.addBindValue(QString::fromLatin1(formatSettings(settings)));
    q.addBindValue(nowIso());
    q.addBindValue(text(choices.language));
    q.addBindValue(text(choices.access));
    if (!q.exec()) {
        // The name was free a moment ago, but another copy of the program may have added it since
        // and made the UNIQUE column refuse the row. Asking again tells that case from a disk
        // trouble, and the grown-up gets the fitting message.
        failWith(q.lastError());
        if (reason)
            *reason =
                nameTaken(name, 0)
                    ? QCoreApplication::translate("WorkStore", "The name %1 is already used.")
                          .arg(name)
                    : QCoreApplication::translate("WorkStore", "The name could not be saved: %1")
                          .arg(error_);
        return std::nullopt;
    }
    return q.lastInsertId().toLongLong();
}

bool WorkStore::renameChild(std::int64_t id, const QString &nickname, QString *reason) {
    const QString name = cleanNickname(nickname, reason);
    if (name.isEmpty()) return false;
    // The child's own id is excepted, so going from "anna" to "Anna" is allowed although both fold
    // to the same key.
    if (nameTaken(name, id)) {
        if (reason)
            *reason =
                QCoreApplication::translate("WorkStore", "The name %1 is already used.").arg(name);
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // Name and key change in one statement. A key left behind would block the old name and leave
    // the new one open to a second child.
    q.prepare(QStringLiteral("UPDATE children SET nickname = ?, name_key = ? WHERE id = ?"));
    q.addBindValue(name);
    q.addBindValue(name.toCaseFolded());
    q.addBindValue(static_cast<qlonglong>(id));
    if (!q.exec()) {
        failWith(q.lastError());
        if (reason)
            *reason = QCoreApplication::translate("WorkStore", "The name could not be saved: %1")
                          .arg(error_);
        return false;
    }
    return true;
}

// Keeps both numbers within the lists as children() does on reading. True means that the statement
// ran; an id that no child has changes no row and gives true as well.
bool WorkStore::setLook(std::int64_t id, int picture, int colour) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("UPDATE children SET picture = ?, colour = ? WHERE id = ?"));
    q.addBindValue(std::clamp(picture, 0, childPictureCount - 1));
    q.addBindValue(std::clamp(colour, 0, childColourCount - 1));
    q.addBindValue(static_cast<qlonglong>(id));
    return q.exec();
}

// Deletes from the inside out: steps are found through their items, and items through the child,
// so each must go before the rows that lead to it. One transaction holds all three, so a failure
// at the last leaves the child with its whole record.
bool WorkStore::removeChild(std::int64_t id) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) return false;
    QSqlQuery q(db);
    const QString statements[] = {
        QStringLiteral("DELETE FROM steps WHERE item IN (SELECT id FROM items WHERE child = ?)"),
        QStringLiteral("DELETE FROM items WHERE child = ?"),
        QStringLiteral("DELETE FROM children WHERE id = ?"),
    };
    for (const QString &sql : statements) {
        q.prepare(sql);
        q.addBindValue(static_cast<qlonglong>(id));
        if (!q.exec()) {
            error_ = q.lastError().text();
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

// Like removeChild() but stops before the child's own row, so the name, look, settings and choices
// remain and only the work is gone.
bool WorkStore::clearRecord(std::int64_t id) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) return false;
    QSqlQuery q(db);
    for (const QString &sql :
         {QStringLiteral("DELETE FROM steps WHERE item IN (SELECT id FROM items WHERE child = ?)"),
          QStringLiteral("DELETE FROM items WHERE child = ?")}) {
        q.prepare(sql);
        q.addBindValue(static_cast<qlonglong>(id));
        if (!q.exec()) {
            error_ = q.lastError().text();
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

bool WorkStore::loadSettings(std::int64_t id, Settings &settings) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT settings FROM children WHERE id = ?"));
    q.addBindValue(static_cast<qlonglong>(id));
    if (!q.exec() || !q.next()) return false;
    // parseSettings() starts from a copy of what it is handed, so without this whatever it does
    // not set would carry over from the child shown before. It comes after the query, so a failure
    // leaves the caller's settings as they were.
    settings = Settings{};
    // The result is not looked at: values that are absent or cannot be read have taken their
    // defaults by then, and the rest still count.
    parseSettings(q.value(0).toString().toLatin1(), settings);
    return true;
}

bool WorkStore::saveSettings(std::int64_t id, const Settings &settings) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("UPDATE children SET settings = ? WHERE id = ?"));
    q.addBindValue(QString::fromLatin1(formatSettings(settings)));
    q.addBindValue(static_cast<qlonglong>(id));
    if (!q.exec()) {
        error_ = q.lastError().text();
        return false;
    }
    return true;
}

// Both texts may be empty, which means the child has chosen nothing and the computer's choices
// apply. On failure choices is left unchanged; this includes a record of version 1 read as it
// stands, which has no such columns.
bool WorkStore::loadChoices(std::int64_t id, ChildChoices &choices) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT language, access FROM children WHERE id = ?"));
    q.addBindValue(static_cast<qlonglong>(id));
    if (!q.exec() || !q.next()) {
        error_ = q.lastError().text();
        return false;
    }
    choices = {q.value(0).toString(), q.value(1).toString()};
    return true;
}

bool WorkStore::saveChoices(std::int64_t id, const ChildChoices &choices) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("UPDATE children SET language = ?, access = ? WHERE id = ?"));
    q.addBindValue(text(choices.language));
    q.addBindValue(text(choices.access));
    q.addBindValue(static_cast<qlonglong>(id));
    if (!q.exec()) {
        error_ = q.lastError().text();
        return false;
    }
    return true;
}

// A list of one, so a single item gets the same transaction and the same counts as many.
bool WorkStore::addItem(std::int64_t childId, const work::WorkItem &item) {
    return addItems(childId, {item});
}

// Writes all the items with their steps or none of them: one failure rolls back what went before
// it in the same call. Many items in one transaction also share one commit instead of paying for
// one each.
bool WorkStore::addItems(std::int64_t childId, const std::vector<work::WorkItem> &items) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        error_ = db.lastError().text();
        return false;
    }
    // Takes the error text before the rollback and returns false, so a failing statement needs one
    // line. It is handed the query that failed, as items and steps have one each.
    auto fail = [&](const QSqlQuery &q) {
        error_ = q.lastError().text();
        db.rollback();
        return false;
    };
    // Each statement is prepared once and run again with new values. Values are bound by position
    // and the position starts over after each exec(), so the order of the addBindValue() calls has
    // to follow the order of the columns.
    QSqlQuery q(db), steps(db);
    q.prepare(QStringLiteral(
        "INSERT INTO items (child, activity, start, duration_ms, options, problem, operands, "
        "outcome, answer, points, seconds, summary, step_count, unclean_steps, wrong_keys) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    steps.prepare(QStringLiteral("INSERT INTO steps (item, seq, kind, stage, row, col, expected, "
                                 "first, wrong, help, at_ms, done) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const work::WorkItem &item : items) {
        QStringList operands;
        for (std::int64_t n : item.operands)
            operands << QString::number(n);
        q.addBindValue(static_cast<qlonglong>(childId));
        q.addBindValue(text(item.activity));
        // UTC with milliseconds has one fixed width, so comparing two of these texts puts them in
        // order of time. finishedSince() compares them that way in SQL.
        q.addBindValue(item.start.toUTC().toString(Qt::ISODateWithMs));
        q.addBindValue(static_cast<qlonglong>(item.durationMs));
        q.addBindValue(text(item.options));
        q.addBindValue(text(item.problem));
        q.addBindValue(text(operands.join(QLatin1Char(' '))));
        q.addBindValue(static_cast<int>(item.outcome));
        q.addBindValue(text(item.answer));
        q.addBindValue(item.points);
        q.addBindValue(item.seconds);
        q.addBindValue(text(item.summary));
        // These counts are what briefs() reports without looking at the steps. They have to follow
        // the same rule as the migration to version 3 and work::brief(), or old and new items
        // would be judged differently.
        int unclean = 0, wrongKeys = 0;
        for (const work::WorkStep &step : item.steps) {
            if (!work::cleanStep(step)) ++unclean;
            wrongKeys += static_cast<int>(step.wrong.size());
        }
        q.addBindValue(static_cast<int>(item.steps.size()));
        q.addBindValue(unclean);
        q.addBindValue(wrongKeys);
        if (!q.exec()) return fail(q);
        // The steps refer to their item by this number, so the item must be inserted first.
        const qlonglong itemId = q.lastInsertId().toLongLong();
        {
            int seq = 0;
            for (const work::WorkStep &s : item.steps) {
                steps.addBindValue(itemId);
                // Numbered from 0 within the item. Together with the item it is the primary key,
                // and readers sort by it to get the steps back in the order worked.
                steps.addBindValue(seq++);
                steps.addBindValue(static_cast<int>(s.kind));
                steps.addBindValue(text(s.stage));
                steps.addBindValue(s.row);
                steps.addBindValue(s.column);
                steps.addBindValue(text(s.expected));
                steps.addBindValue(text(s.first));
                // Keys joined with the separator: "7" and "9" become one text with 0x1F between
                // them. An empty list gives an empty text, which the queries read as no wrong key.
                steps.addBindValue(text(s.wrong.join(listSeparator)));
                steps.addBindValue(s.help ? 1 : 0);
                steps.addBindValue(static_cast<qlonglong>(s.atMs));
                steps.addBindValue(s.done ? 1 : 0);
                if (!steps.exec()) return fail(steps);
            }
        }
    }
    if (!db.commit()) {
        error_ = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

// Gives activity, start and right-at-once mark of the child's finished items from a moment on. A
// step answered with help spoils the mark here, which it does not do for ItemBrief::clean. Items
// without steps, as the simulations have, are listed with the mark off.
std::vector<FinishedItem> WorkStore::finishedSince(std::int64_t childId, const QDateTime &since) {
    std::vector<FinishedItem> list;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Right at the first try: some steps, and none left open, helped, missed or typed wrong.
    q.prepare(QStringLiteral(
        "SELECT i.activity, i.start, EXISTS (SELECT 1 FROM steps s WHERE s.item = i.id) AND NOT "
        "EXISTS (SELECT 1 FROM steps s WHERE s.item = i.id AND (s.done = 0 OR s.help <> 0 OR "
        "s.wrong <> '' OR s.first <> s.expected)) FROM items i WHERE i.child = ? AND "
        "i.outcome = 0 AND i.start >= ? ORDER BY i.id"));
    q.addBindValue(static_cast<qlonglong>(childId));
    q.addBindValue(since.toUTC().toString(Qt::ISODateWithMs));
    if (!q.exec()) return list;
    while (q.next())
        list.push_back(
            {q.value(0).toString(), startFromText(q.value(1).toString()), q.value(2).toInt() != 0});
    return list;
}

namespace {

// The items that a condition on the items table (aliased i) picks, in the order worked, whole
// with their steps; or, light, with only what was answered (the texts it has no use for left
// empty) and only the steps where a wrong key came. The condition's values are bound in its
// order.
std::vector<work::WorkItem> readItems(const QSqlDatabase &db, const QString &where,
                                      const QVariantList &values, bool light = false) {
    std::vector<work::WorkItem> list;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Both forms return twelve columns in the same places, with constants standing in for those
    // the light one leaves out, so one loop reads either. A column added to one must be added to
    // the other.
    q.prepare((light ? QStringLiteral("SELECT i.id, i.activity, '', 0, i.options, '', i.operands, "
                                      "i.outcome, '', i.points, i.seconds, '' FROM items i WHERE "
                                      "%1 ORDER BY i.id")
                     : QStringLiteral("SELECT i.id, i.activity, i.start, i.duration_ms, i.options, "
                                      "i.problem, i.operands, i.outcome, i.answer, i.points, "
                                      "i.seconds, i.summary FROM items i WHERE %1 ORDER BY i.id"))
                  .arg(where));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) return list;
    std::vector<qlonglong> ids;
    while (q.next()) {
        work::WorkItem item;
        ids.push_back(q.value(0).toLongLong());
        item.activity = q.value(1).toString();
        item.start = startFromText(q.value(2).toString());
        item.durationMs = q.value(3).toLongLong();
        item.options = q.value(4).toString();
        item.problem = q.value(5).toString();
        // The reverse of the join in addItems(): "345 27" becomes 345 and 27. Skipping empty parts
        // makes an empty text give no operands instead of a single 0.
        for (const QString &n : q.value(6).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            item.operands.push_back(n.toLongLong());
        item.outcome = q.value(7).toInt() == 0 ? work::Outcome::Finished : work::Outcome::Left;
        item.answer = q.value(8).toString();
        item.points = q.value(9).toInt();
        item.seconds = q.value(10).toDouble();
        item.summary = q.value(11).toString();
        list.push_back(std::move(item));
    }
    // Every step of those items (or those with wrong keys) in one query, in the items' order
    // (their ids ascend).
    QSqlQuery s(db);
    s.setForwardOnly(true);
    s.prepare(QStringLiteral("SELECT s.item, s.kind, s.stage, s.row, s.col, s.expected, s.first, "
                             "s.wrong, s.help, s.at_ms, s.done FROM steps s JOIN items i ON "
                             "i.id = s.item WHERE %1 %2ORDER BY s.item, s.seq")
                  .arg(where, light ? QStringLiteral("AND s.wrong <> '' ") : QString()));
    // The condition stands in this second query again, so its values are bound a second time.
    for (const QVariant &v : values)
        s.addBindValue(v);
    if (!s.exec()) return list;
    // Walks two lists that both ascend by item id. With ids 3, 7, 9 and a step of item 7, i moves
    // from 0 to 1 and stays there for that item's other steps; an item without steps is passed
    // over. It works only while both queries sort by id.
    std::size_t i = 0;
    while (s.next()) {
        const qlonglong item = s.value(0).toLongLong();
        while (i < ids.size() && ids[i] < item)
            ++i;
        if (i == ids.size()) break;
        // Steps of an item that the first query did not return, for instance one recorded between
        // the two queries, are left out.
        if (ids[i] != item) continue;
        work::WorkStep step;
        // Held to the range of StepKind, 0 for Digit to 5 for Place, so the cast gives one of its
        // named values. A kind added to the enum needs the upper limit raised here and in
        // latestItemKeys().
        step.kind = static_cast<work::StepKind>(std::clamp(s.value(1).toInt(), 0, 5));
        step.stage = s.value(2).toString();
        step.row = s.value(3).toInt();
        step.column = s.value(4).toInt();
        step.expected = s.value(5).toString();
        step.first = s.value(6).toString();
        const QString wrong = s.value(7).toString();
        // Splitting an empty text would give a list with one empty key, and a step without
        // mistakes would look as if it had one.
        if (!wrong.isEmpty()) step.wrong = wrong.split(listSeparator);
        step.help = s.value(8).toInt() != 0;
        step.atMs = s.value(9).toLongLong();
        step.done = s.value(10).toInt() != 0;
        list[i].steps.push_back(std::move(step));
    }
    return list;
}

} // namespace

std::vector<work::WorkItem> WorkStore::items(std::int64_t childId, const QString &activity) {
    // A null text would be bound as NULL, and NULL = '' is not true in SQL, so nothing would be
    // found. As an empty text it means all activities, which is why the value is bound twice.
    const QString a = activity.isNull() ? QStringLiteral("") : activity;
    return readItems(QSqlDatabase::database(connection_, false),
                     QStringLiteral("i.child = ? AND (? = '' OR i.activity = ?)"),
                     {static_cast<qlonglong>(childId), a, a});
}

std::vector<work::WorkItem> WorkStore::itemsWithWrongSteps(std::int64_t childId,
                                                           const QString &activity) {
    const QString a = activity.isNull() ? QStringLiteral("") : activity;
    return readItems(QSqlDatabase::database(connection_, false),
                     QStringLiteral("i.child = ? AND (? = '' OR i.activity = ?)"),
                     {static_cast<qlonglong>(childId), a, a}, true);
}

std::vector<work::WorkItem> WorkStore::itemsById(const std::vector<std::int64_t> &ids) {
    std::vector<work::WorkItem> list;
    // A few at a time, within SQLite's limit of bound values.
    constexpr std::size_t chunk = 500;
    // 1200 ids make three readings of 500, 500 and 200. Items come sorted by id within each
    // reading, not in the order asked for; ids the record does not have are left out.
    for (std::size_t at = 0; at < ids.size(); at += chunk) {
        QStringList marks;
        QVariantList values;
        for (std::size_t i = at; i < std::min(ids.size(), at + chunk); ++i) {
            marks << QStringLiteral("?");
            values << static_cast<qlonglong>(ids[i]);
        }
        auto part =
            readItems(QSqlDatabase::database(connection_, false),
                      QStringLiteral("i.id IN (%1)").arg(marks.join(QLatin1Char(','))), values);
        std::move(part.begin(), part.end(), std::back_inserter(list));
    }
    return list;
}

// Takes the latest items with LIMIT and OFFSET from the newest back, then turns them round. With
// items 1 to 10, skip 2 and count 3, the query gives 8, 7, 6 and the result is 6, 7, 8. The
// activity must match exactly here; an empty one does not stand for all. Fields that are not read
// keep their defaults.
std::vector<work::WorkItem> WorkStore::latestItemKeys(std::int64_t childId, const QString &activity,
                                                      std::size_t skip, std::size_t count) {
    std::vector<work::WorkItem> list;
    if (count == 0) return list;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, start, duration_ms, operands FROM items WHERE child = ? "
                             "AND activity = ? ORDER BY id DESC LIMIT ? OFFSET ?"));
    q.addBindValue(static_cast<qlonglong>(childId));
    q.addBindValue(text(activity));
    // Limits a size to what SQLite's signed integer can hold. Cast directly, the largest
    // std::size_t would become -1, which SQLite takes as no limit.
    const auto bound = [](std::size_t n) {
        return static_cast<qlonglong>(
            std::min<std::size_t>(n, std::numeric_limits<qlonglong>::max()));
    };
    q.addBindValue(bound(count));
    q.addBindValue(bound(skip));
    if (!q.exec()) return list;
    std::vector<qlonglong> ids;
    while (q.next()) {
        work::WorkItem item;
        ids.push_back(q.value(0).toLongLong());
        item.activity = activity;
        item.start = startFromText(q.value(1).toString());
        item.durationMs = q.value(2).toLongLong();
        for (const QString &n : q.value(3).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            item.operands.push_back(n.toLongLong());
        list.push_back(std::move(item));
    }
    // Past this point ids has a first and a last entry, which the range of the steps query needs.
    if (list.empty()) return list;
    // Both lists are turned together, as ids[i] must go on naming list[i]. The walk below also
    // needs them ascending.
    std::reverse(ids.begin(), ids.end());
    std::reverse(list.begin(), list.end());
    // Their steps in one query over the range of their ids, in the items' order.
    QSqlQuery s(db);
    s.setForwardOnly(true);
    s.prepare(QStringLiteral("SELECT s.item, s.kind, s.row, s.col, s.expected, s.first, s.wrong, "
                             "s.help FROM steps s JOIN items i ON i.id = s.item WHERE i.child = ? "
                             "AND i.activity = ? AND i.id BETWEEN ? AND ? ORDER BY s.item, s.seq"));
    s.addBindValue(static_cast<qlonglong>(childId));
    s.addBindValue(text(activity));
    // After the turning, front is the oldest id and back the newest. Two limits do the work of one
    // bound value per item, and ids of other children or activities within the range are kept out
    // by the rest of the condition.
    s.addBindValue(ids.front());
    s.addBindValue(ids.back());
    if (!s.exec()) return list;
    std::size_t i = 0;
    while (s.next()) {
        const qlonglong item = s.value(0).toLongLong();
        while (i < ids.size() && ids[i] < item)
            ++i;
        if (i == ids.size()) break;
        if (ids[i] != item) continue;
        work::WorkStep step;
        step.kind = static_cast<work::StepKind>(std::clamp(s.value(1).toInt(), 0, 5));
        step.row = s.value(2).toInt();
        step.column = s.value(3).toInt();
        step.expected = s.value(4).toString();
        step.first = s.value(5).toString();
        const QString wrong = s.value(6).toString();
        if (!wrong.isEmpty()) step.wrong = wrong.split(listSeparator);
        step.help = s.value(7).toInt() != 0;
        list[i].steps.push_back(std::move(step));
    }
    return list;
}

// Reads items with the counts stored beside them, without touching the steps table. Child 0 stands
// for all children and an empty activity for all activities.
std::vector<work::ItemBrief> WorkStore::briefs(std::int64_t childId, const QString &activity) {
    std::vector<work::ItemBrief> list;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const QString a = activity.isNull() ? QStringLiteral("") : activity;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT i.id, i.child, i.activity, i.start, i.duration_ms, i.options, "
                             "i.problem, i.outcome, i.answer, i.points, i.summary, i.step_count, "
                             "i.unclean_steps, i.wrong_keys FROM items i "
                             "WHERE (? = 0 OR i.child = ?) AND (? = '' OR i.activity = ?) "
                             "ORDER BY i.id"));
    q.addBindValue(static_cast<qlonglong>(childId));
    q.addBindValue(static_cast<qlonglong>(childId));
    q.addBindValue(a);
    q.addBindValue(a);
    if (!q.exec()) return list;
    while (q.next()) {
        work::ItemBrief b;
        b.id = q.value(0).toLongLong();
        b.child = q.value(1).toLongLong();
        b.activity = q.value(2).toString();
        b.start = startFromText(q.value(3).toString());
        b.durationMs = q.value(4).toLongLong();
        b.options = q.value(5).toString();
        b.problem = q.value(6).toString();
        b.outcome = q.value(7).toInt() == 0 ? work::Outcome::Finished : work::Outcome::Left;
        b.answer = q.value(8).toString();
        b.points = q.value(9).toInt();
        b.summary = q.value(10).toString();
        // What its steps come to, kept with the item when it was written.
        b.steps = q.value(11).toInt();
        // The column counts the steps that were not right at once, so none of them means clean. An
        // item without steps is clean as well, as in work::brief().
        b.clean = q.value(12).toInt() == 0;
        b.wrongKeys = q.value(13).toInt();
        list.push_back(std::move(b));
    }
    // Each child's items one after another, each in the order worked: every item moved once to
    // its place among its child's.
    std::map<std::int64_t, std::size_t> place;
    for (const work::ItemBrief &b : list)
        ++place[b.child];
    // Turns each child's count into the position where its items begin. With 2 items of child 1
    // and 3 of child 2, the counts 2 and 3 become 0 and 2, and at ends at 5. exchange() hands back
    // the count while storing the position.
    std::size_t at = 0;
    for (auto &[child, next] : place)
        at += std::exchange(next, at);
    // Each item goes to its child's next free position, which then moves on by one. As the list is
    // in id order, each child's items keep the order worked, and children follow one another by
    // number.
    std::vector<work::ItemBrief> byChild(list.size());
    for (work::ItemBrief &b : list)
        byChild[place[b.child]++] = std::move(b);
    return byChild;
}

// Gives 0 when the query fails too, so 0 does not prove that the child has no work.
std::int64_t WorkStore::itemCount(std::int64_t childId) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT count(*) FROM items WHERE child = ?"));
    q.addBindValue(static_cast<qlonglong>(childId));
    return q.exec() && q.next() ? q.value(0).toLongLong() : 0;
}

bool WorkStore::hasPin() {
    return !meta(QStringLiteral("pin")).isEmpty();
}

bool WorkStore::setPin(const QString &pin) {
    QByteArray salt(pinSaltBytes, '\0');
    // Drawn from the system's random source. A salt of its own for each setting makes the same PIN
    // give a different hash every time.
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = pbkdf2Sha256(pin.toUtf8(), salt, pinIterations, 32);
    // Stores method, rounds, salt and hash with dollar signs between, the last two in hex so that
    // no dollar sign can occur in them. checkPin() expects exactly these four parts.
    return setMeta(QStringLiteral("pin"),
                   QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                       .arg(pinIterations)
                       .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex())));
}

// Deletes the entry itself, after which meta() gives an empty text and hasPin() is false. Removing
// a PIN that was not set succeeds too.
bool WorkStore::removePin() {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("DELETE FROM meta WHERE key = ?"));
    q.addBindValue(QStringLiteral("pin"));
    return q.exec();
}

bool WorkStore::checkPin(const QString &pin) {
    const QStringList parts = meta(QStringLiteral("pin")).split(QLatin1Char('$'));
    // Without a PIN the text is empty and splits into one part, so any PIN is refused; callers ask
    // hasPin() to know whether one is needed.
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256")) return false;
    const int iterations = parts[1].toInt();
    // An unreadable number becomes 0 and is refused here. The upper limit keeps a damaged entry
    // from holding the program in the hash for a very long time.
    if (iterations < 1 || iterations > 10'000'000) return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray want = QByteArray::fromHex(parts[3].toLatin1());
    const QByteArray got =
        pbkdf2Sha256(pin.toUtf8(), salt, iterations, static_cast<int>(want.size()));
    // Compared in full whatever differs first.
    int diff = got.size() == want.size() ? 0 : 1;
    // Collects the differing bits of each pair of bytes, so diff stays 0 only when all of them
    // agree.
    for (qsizetype i = 0; i < got.size() && i < want.size(); ++i)
        diff |= got[i] ^ want[i];
    // An entry whose hash part is empty asks for 0 bytes and gets 0 bytes, which would compare as
    // equal to any PIN; the second condition refuses it.
    return diff == 0 && !want.isEmpty();
}
