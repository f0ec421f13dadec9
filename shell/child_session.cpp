// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/child_session.h"

#include "frame/record_writer.h"
#include "frame/settings_file.h"

#include <QDir>
#include <QFileInfo>

ChildSession::ChildSession(QString home, ActivityContext &context, QObject *parent)
    : QObject(parent), home_(std::move(home)), context_(context) {
    recordPath_ = QDir(home_).filePath(QString::fromLatin1(recordFileName));
    settingsPath_ = QDir(home_).filePath(QString::fromLatin1(settingsFileName));
    guest_ = context_.settings;
}

ChildSession::~ChildSession() {
    context_.recorder = nullptr;
}

bool ChildSession::start() {
    if (!QFileInfo::exists(recordPath_)) return false;
    store_ = std::make_unique<WorkStore>(recordPath_);
    switch (store_->open(false)) {
    case WorkStore::OpenResult::MovedAside:
        notice_ = QStringLiteral("The children's record could not be read (%1). It was put aside "
                                 "as %2, and a new, empty record was started.")
                      .arg(store_->error(), QDir::toNativeSeparators(store_->movedAsideTo()));
        break;
    case WorkStore::OpenResult::ReadOnly:
        saving_ = false;
        break;
    case WorkStore::OpenResult::Failed:
        notice_ = QStringLiteral("The children's record %1 could not be opened (%2). Everyone "
                                 "works as a guest for now.")
                      .arg(QDir::toNativeSeparators(recordPath_), store_->error());
        store_.reset();
        return false;
    default:
        break;
    }
    reloadChildren();
    guestWorked_ = children_.empty();
    return !children_.empty();
}

QString ChildSession::takeNotice() {
    return std::exchange(notice_, QString());
}

WorkStore *ChildSession::store() {
    if (store_ && store_->isOpen()) return store_.get();
    store_ = std::make_unique<WorkStore>(recordPath_);
    const auto result = store_->open(true);
    if (result == WorkStore::OpenResult::Failed) {
        store_.reset();
        return nullptr;
    }
    return store_.get();
}

void ChildSession::reloadChildren() {
    children_ = store_ ? store_->children() : std::vector<ChildInfo>{};
    if (current_) {
        bool found = false;
        for (const ChildInfo &c : children_)
            if (c.id == current_->id) {
                current_ = c; // renamed, or a new picture
                found = true;
            }
        if (!found) chooseGuest();
    }
}

QString ChildSession::currentName() const {
    return current_ ? current_->nickname : QString();
}

RecordWriter &ChildSession::writer() {
    if (!writer_) {
        writer_ = std::make_unique<RecordWriter>(recordPath_);
        connect(writer_.get(), &RecordWriter::savingChanged, this, [this](bool saving) {
            if (saving == saving_) return;
            saving_ = saving;
            emit savingChanged(saving);
        });
    }
    return *writer_;
}

void ChildSession::saveCurrent() {
    if (current_) writer().saveSettings(current_->id, context_.settings);
}

void ChildSession::chooseChild(std::int64_t id) {
    const ChildInfo *chosen = nullptr;
    for (const ChildInfo &c : children_)
        if (c.id == id) chosen = &c;
    if (!chosen || !store()) return;
    if (current_)
        saveCurrent();
    else
        guest_ = context_.settings;
    // What was queued for this child is in the record before their settings are read.
    if (writer_) writer_->flush();
    Settings mine;
    if (store_->loadSettings(id, mine)) context_.settings = mine;
    current_ = *chosen;
    writer().setChild(id);
    context_.recorder = &writer();
    emit currentChanged();
}

void ChildSession::chooseGuest() {
    if (current_) {
        saveCurrent();
        context_.settings = guest_;
    }
    current_.reset();
    guestWorked_ = true;
    context_.recorder = nullptr;
    if (writer_) writer_->setChild(0);
    emit currentChanged();
}

bool ChildSession::removeChild(std::int64_t id) {
    if (!store()) return false;
    if (current_ && current_->id == id) {
        // Their settings are not saved again: they go with the child.
        current_.reset();
        context_.settings = guest_;
        context_.recorder = nullptr;
        if (writer_) writer_->setChild(0);
        emit currentChanged();
    }
    if (writer_) writer_->flush();
    const bool removed = store_->removeChild(id);
    reloadChildren();
    return removed;
}

bool ChildSession::finish(QString *reason) {
    if (current_) saveCurrent();
    writer_.reset();                // writes what is queued and ends its thread
    if (!guestWorked_) return true; // quorvil.ini stays as it is
    const Settings &guest = current_ ? guest_ : context_.settings;
    return writeSettingsFile(settingsPath_, guest, reason);
}
