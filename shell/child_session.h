// SPDX-License-Identifier: GPL-3.0-or-later
// Who is working: the guest (with quorvil.ini, as the program always was) or one of the children
// in the record beside it (quorvil.db), with their own settings and their work recorded.
//
// The settings record the activities use is one object; choosing a child copies their settings
// into it, and the previous child's go back to the record (the guest's stay in memory and are
// written to quorvil.ini at exit). The record is opened only when its file exists, so that a
// program without children starts as quickly as it always did.
//
// The language and the access options (colours, larger text, reduced motion) are the computer's
// (language.txt or the desktop's language, quorvil-access.ini) for the guest and for the picker,
// and the child's own, kept in the record, while a child works: choosing a child speaks and
// shows theirs at once; a child who has chosen none yet (one of an earlier record) sees the
// computer's.
#pragma once

#include "frame/access_options.h"
#include "frame/activity_context.h"
#include "frame/work_store.h"

#include <QObject>
#include <QString>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class RecordWriter;

class ChildSession : public QObject, public work::WorkHistory {
    Q_OBJECT
public:
    // home: the program's folder; context: the one the menu hands to the activities (its
    // settings are the ones in use, its recorder is set while a child works).
    ChildSession(QString home, ActivityContext &context, QObject *parent = nullptr);
    ~ChildSession() override;

    // What start-up needs of the record: whether its file is there, what opening it found and
    // the children. Read on a thread of its own while the program builds its windows (the
    // record's connection stays in that thread); readAhead() starts it.
    struct FirstLook {
        bool exists = false;
        WorkStore::OpenResult result = WorkStore::OpenResult::Missing;
        QString error;
        QString movedAsideTo;
        std::vector<ChildInfo> children;
    };
    static std::future<FirstLook> readAhead(const QString &home);

    // Opens the record if its file is there. Returns whether there are children to choose from.
    bool start();
    // The same from what readAhead() found.
    bool start(FirstLook look);
    // A message for the grown-up about the record, once (a damaged file moved aside).
    QString takeNotice();

    const std::vector<ChildInfo> &children() const { return children_; }
    void reloadChildren();
    // The record, opened (and made) now if it was not yet; null when it cannot be.
    WorkStore *store();

    // The child working, or none for the guest.
    const std::optional<ChildInfo> &current() const { return current_; }
    QString currentName() const;
    void chooseChild(std::int64_t id);
    void chooseGuest();
    // The working child's settings go to the record (after an activity, before a switch).
    void saveCurrent();
    // At exit: the child's settings to the record, the guest's to quorvil.ini when the guest
    // worked (or when there are no children, as always); false and the reason when the file
    // could not be written.
    bool finish(QString *reason);

    // The working child's earlier items of an activity (what was queued is written first); none
    // for the guest. The activities' windows read them through their context when they open.
    std::vector<work::WorkItem> items(const QString &activity) override;
    // The working child's finished items since then, in brief (what was queued is written
    // first); none for the guest.
    std::vector<FinishedItem> finishedSince(const QDateTime &since);
    std::vector<work::WorkItem> itemsWithWrongSteps(const QString &activity) override;
    std::vector<work::WorkItem> latestItemKeys(const QString &activity, std::size_t skip,
                                               std::size_t count) override;

    // Whether the child's work is being saved.
    bool saving() const { return saving_; }
    // Removes a child for good; when it is the one working, the guest takes over.
    bool removeChild(std::int64_t id);

    // A language and the access options.
    struct Choices {
        QString language;
        AccessOptions access;
    };
    // The computer's, as its files beside the settings hold them now (the language chosen on the
    // menu, else the desktop's).
    Choices computerChoices() const;
    // The computer's in the record's form, for a new child.
    ChildChoices computerChoicesForRecord() const;
    // Speaks and shows the computer's choices (for the picker, which is everyone's).
    void useComputerChoices();
    // Keeps the language and the access options in use as the working child's own; false when
    // no child works (the computer's files keep them then).
    bool keepChoices();

signals:
    void currentChanged();
    // The language or the access options in use changed with the child (or back to the
    // computer's): the windows shown speak and show them anew.
    void choicesChanged();
    void savingChanged(bool saving);

private:
    RecordWriter &writer();
    // Speaks and shows these; emits choicesChanged() when anything changed.
    void use(const Choices &choices);

    QString home_;
    QString recordPath_;
    QString settingsPath_;
    ActivityContext &context_;
    Settings guest_;
    bool guestWorked_ = true;
    std::unique_ptr<WorkStore> store_;
    std::unique_ptr<RecordWriter> writer_;
    std::vector<ChildInfo> children_;
    std::optional<ChildInfo> current_;
    QString notice_;
    bool saving_ = true;
};
