// SPDX-License-Identifier: GPL-3.0-or-later
// The children and their record in one SQLite file beside quorvil.ini (quorvil.db): who the
// children are (nickname, picture, colour), each child's own copy of the settings (the same 13
// lines quorvil.ini holds) and their own language and access options, every item each child worked
// with its steps, and the grown-ups' PIN as a salted hash.
//
// The file is written in WAL mode with synchronous=NORMAL: every item is one transaction, which
// a killed process never leaves half done; two copies of the program on one home wait for each
// other (busy timeout) instead of failing. A file that cannot be read as our record (not a
// database, damaged, truncated, or made by a newer program) is moved aside under a dated name and
// a fresh one is started. Every value reaches SQLite as a bound parameter, never inside a query's
// text; a nickname never reaches a file name.
//
// One WorkStore is one connection, used only by the thread that opened it.
#pragma once

#include "frame/settings.h"
#include "frame/work_record.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QSqlError;

// One child as the picker shows them.
struct ChildInfo {
    std::int64_t id = 0;
    QString nickname;
    int picture = 0; // one of childPictureCount pictures drawn in code
    int colour = 0;  // one of childColourCount colours
};

// A finished item in brief, as the child's own progress picture counts it.
struct FinishedItem {
    QString activity;
    QDateTime start;
    // It has steps, and each was answered with its right key first, without Solution Help.
    bool firstTry = false;
};

// A child's own language and access options, kept as texts: the language's code and the options
// in the form of their file (frame/access_options.h). An empty text: the child has chosen none
// (a child of an earlier record), and the computer's choice holds for them.
struct ChildChoices {
    QString language;
    QString access;

    bool operator==(const ChildChoices &) const = default;
};

inline constexpr int childPictureCount = 8;
inline constexpr int childColourCount = 8;
// The longest nickname, in characters (an emoji counts as one).
inline constexpr int nicknameMaxLength = 24;

// The record's file name in appDir().
inline constexpr const char *recordFileName = "quorvil.db";

class WorkStore {
public:
    // The schema this program writes; older files are brought up to it when opened.
    static constexpr int schemaVersion = 3;

    enum class OpenResult {
        Opened,     // an existing record, read and written
        Created,    // a new, empty record
        ReadOnly,   // an existing record that can be read but not written (read-only home)
        MovedAside, // the file could not be read as a record: moved aside, a fresh one started
        Missing,    // no file, and none was to be made
        Failed,     // nothing could be opened or made (see error())
    };

    explicit WorkStore(QString path);
    ~WorkStore();
    WorkStore(const WorkStore &) = delete;
    WorkStore &operator=(const WorkStore &) = delete;

    // Opens the file; create says whether a missing one is made.
    OpenResult open(bool create);
    bool isOpen() const;
    bool writable() const { return writable_; }
    const QString &path() const { return path_; }
    // Where a damaged file was moved (after MovedAside), and why.
    const QString &movedAsideTo() const { return movedAsideTo_; }
    // The last failure, in words.
    const QString &error() const { return error_; }

    // Children, in the order they were added.
    std::vector<ChildInfo> children();
    std::optional<ChildInfo> child(std::int64_t id);
    // Adds a child with these settings and choices; nullopt and the reason (for the grown-up)
    // when the name is refused or cannot be stored.
    std::optional<std::int64_t> addChild(const QString &nickname, int picture, int colour,
                                         const Settings &settings, QString *reason,
                                         const ChildChoices &choices = {});
    bool renameChild(std::int64_t id, const QString &nickname, QString *reason);
    bool setLook(std::int64_t id, int picture, int colour);
    // Removes the child, their settings and their whole record, for good.
    bool removeChild(std::int64_t id);
    // Removes every item of the child's record; the child and their settings stay.
    bool clearRecord(std::int64_t id);

    // The child's own settings (their 13 lines read as quorvil.ini is read).
    bool loadSettings(std::int64_t id, Settings &settings);
    bool saveSettings(std::int64_t id, const Settings &settings);
    // The child's own language and access options (empty texts for none chosen).
    bool loadChoices(std::int64_t id, ChildChoices &choices);
    bool saveChoices(std::int64_t id, const ChildChoices &choices);

    // Writes one item with its steps in one transaction.
    bool addItem(std::int64_t childId, const work::WorkItem &item);
    // Writes several in one transaction (all or none).
    bool addItems(std::int64_t childId, const std::vector<work::WorkItem> &items);
    // The child's items in the order worked, with their steps; only those of one activity when
    // it is named.
    std::vector<work::WorkItem> items(std::int64_t childId, const QString &activity = QString());
    // The same items read lightly, for what needs to know of them only what was answered and
    // where the child went wrong (the drill's review): their activity, options, numbers,
    // outcome, points and seconds (no start, duration, problem, answer or summary), and only
    // those of their steps where a wrong key came.
    std::vector<work::WorkItem> itemsWithWrongSteps(std::int64_t childId, const QString &activity);
    // The keys of the child's latest items of one activity, read lightly for the mistake finder:
    // of the items before the `skip` latest ones, the latest `count`, in the order worked. Each
    // has only its activity, start, duration and numbers, and its steps only their kind, row,
    // column, expected and first key, wrong keys and Solution Help (no stage, times or done).
    std::vector<work::WorkItem> latestItemKeys(std::int64_t childId, const QString &activity,
                                               std::size_t skip, std::size_t count);
    // These items (by the record's numbers), whole with their steps, in the order worked; numbers
    // not in the record are passed over.
    std::vector<work::WorkItem> itemsById(const std::vector<std::int64_t> &ids);
    // Every child's items in brief, without reading a step, ordered by child and then in the
    // order worked; only one child's when childId is not 0, only one activity's when named.
    std::vector<work::ItemBrief> briefs(std::int64_t childId = 0,
                                        const QString &activity = QString());
    std::int64_t itemCount(std::int64_t childId);
    // The child's finished items that started at since or later, in brief, in the order worked
    // (their steps are looked at in the file, never read).
    std::vector<FinishedItem> finishedSince(std::int64_t childId, const QDateTime &since);

    // The grown-ups' PIN: kept only as a salted PBKDF2 hash.
    bool hasPin();
    bool setPin(const QString &pin);
    bool removePin();
    bool checkPin(const QString &pin);

private:
    bool openConnection(bool readOnly);
    void closeConnection();
    // Reads the schema version and brings the file up to schemaVersion; false when the file is
    // not a record this program can use.
    bool prepare(bool &unusable);
    bool moveAside();
    bool exec(const QString &sql);
    // Keeps SQLite's failure: its code (told apart from the words, which are translated) and why.
    void failWith(const QSqlError &error);
    QString meta(const QString &key);
    bool setMeta(const QString &key, const QString &value);
    bool nameTaken(const QString &nickname, std::int64_t exceptId);

    QString path_;
    QString connection_;
    QString movedAsideTo_;
    QString error_;
    int errorCode_ = 0; // SQLite's primary result code of the last failure kept by failWith()
    bool writable_ = false;
};

// A nickname as it is stored: blanks at both ends trimmed, runs of blanks made one. An empty
// text and the reason when the name is refused (empty, too long, control characters).
QString cleanNickname(const QString &typed, QString *reason);

// The schema of each version, as its program made a fresh file (tests build old files from it).
QString schemaOfVersion(int version);

// PBKDF2 with HMAC-SHA-256.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length);
