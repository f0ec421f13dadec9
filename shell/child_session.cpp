// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/child_session.h"

#include "frame/record_writer.h"
#include "frame/settings_file.h"
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Switches the one settings record the activities share between the guest and a child, and keeps
// the children's record in step. Reads go through store_, while settings, choices and recorded
// work go through writer_, which queues them; what is queued has to be flushed before a read that
// must see it. The context must already hold the guest's settings when the session is made, as
// they are copied into guest_ here. start() comes before choosing, because it fills children_, and
// finish() comes last.
ChildSession::ChildSession(QString home, ActivityContext &context, QObject *parent)
    : QObject(parent), home_(std::move(home)), context_(context) {
    recordPath_ = QDir(home_).filePath(QString::fromLatin1(recordFileName));
    settingsPath_ = QDir(home_).filePath(QString::fromLatin1(settingsFileName));
    guest_ = context_.settings;
}

// The context is not owned and may live on, while its two pointers lead to this object and its
// writer.
ChildSession::~ChildSession() {
    context_.recorder = nullptr;
    context_.history = nullptr;
}

namespace {

ChildSession::FirstLook firstLook(const QString &path) {
    ChildSession::FirstLook look;
    look.exists = QFileInfo::exists(path);
    if (!look.exists) return look;
    // The store lives only in this function, so its connection opens and closes in the calling
    // thread and only plain values leave it.
    WorkStore store(path);
    look.result = store.open(false);
    look.error = store.error();
    look.movedAsideTo = store.movedAsideTo();
    look.children = store.children();
    return look;
}

} // namespace

std::future<ChildSession::FirstLook> ChildSession::readAhead(const QString &home) {
    const QString path = QDir(home).filePath(QString::fromLatin1(recordFileName));
    // Without the file there is nothing to read, and no thread is started.
    if (!QFileInfo::exists(path)) {
        // A future that is ready at once lets the caller use get() either way, and the empty look
        // makes start() return false.
        std::promise<FirstLook> none;
        none.set_value(FirstLook{});
        return none.get_future();
    }
    // The async policy forces a thread; otherwise the library could put the reading off until
    // get(). The path goes in as a copy, and the future's destructor waits for the reading to end.
    return std::async(std::launch::async, firstLook, path);
}

bool ChildSession::start() {
    return start(firstLook(recordPath_));
}

bool ChildSession::start(FirstLook look) {
    if (!look.exists) return false;
    switch (look.result) {
    case WorkStore::OpenResult::MovedAside:
        notice_ = QCoreApplication::translate(
                      "ChildSession", "The children's record could not be read (%1). It was put "
                                      "aside as %2, and a new, empty record was started.")
                      .arg(look.error, QDir::toNativeSeparators(look.movedAsideTo));
        break;
    case WorkStore::OpenResult::ReadOnly:
        // The children can still be chosen; only the saving counts as off from the start.
        saving_ = false;
        break;
    case WorkStore::OpenResult::Failed:
        notice_ = QCoreApplication::translate("ChildSession",
                                              "The children's record %1 could not be opened (%2). "
                                              "Everyone works as a guest for now.")
                      .arg(QDir::toNativeSeparators(recordPath_), look.error);
        return false;
    default:
        break;
    }
    // The program's own connection is opened when it is first needed.
    children_ = std::move(look.children);
    // With children in the list, quorvil.ini is left alone at exit until chooseGuest() sets this;
    // without any, the guest works from the outset.
    guestWorked_ = children_.empty();
    return !children_.empty();
}

QString ChildSession::takeNotice() {
    return std::exchange(notice_, QString());
}

// Opens the record again when the earlier connection has closed. One that opens read-only is
// returned too, so whoever writes has to ask writable(). The session owns the store and replaces
// it on reopening, so callers should ask anew and not keep the pointer.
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
    children_ = store() ? store_->children() : std::vector<ChildInfo>{};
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
        // With this as the receiver, Qt runs the lambda in the session's thread even when the
        // writer signals from its own.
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
    // The settings in use are put away before they are overwritten. guest_ is taken only when the
    // guest was working: going from guest to child 1 to child 2 fills it once, and the second step
    // saves child 1 instead.
    if (current_)
        saveCurrent();
    else
        guest_ = context_.settings;
    // What was queued for this child is in the record before their settings are read.
    if (writer_) writer_->flush();
    Settings mine;
    if (store_->loadSettings(id, mine)) context_.settings = mine;
    // Their own language and options, each where they chose one; the computer's otherwise.
    ChildChoices own;
    store_->loadChoices(id, own);
    Choices choices = computerChoices();
    // A language the program does not have counts as none chosen.
    if (!own.language.isEmpty() && hasLanguage(own.language)) choices.language = own.language;
    if (!own.access.isEmpty()) choices.access = parseAccessOptions(own.access);
    current_ = *chosen;
    writer().setChild(id);
    context_.recorder = &writer();
    context_.history = this;
    // By now settings, recorder and history are set up for the new child, so receivers can use
    // them; choicesChanged() follows from use() only if the language or the access options differ.
    emit currentChanged();
    use(choices);
}

ChildSession::Choices ChildSession::computerChoices() const {
    const QDir home(home_);
    return {pickLanguage(readLanguageChoice(home.filePath(QLatin1String(languageFileName))),
                         desktopLanguage(), hasLanguage),
            readAccessFile(home.filePath(QLatin1String(accessFileName)))};
}

ChildChoices ChildSession::computerChoicesForRecord() const {
    const Choices computer = computerChoices();
    return {computer.language, formatAccessOptions(computer.access)};
}

void ChildSession::useComputerChoices() {
    use(computerChoices());
}

void ChildSession::use(const Choices &choices) {
    bool changed = false;
    if (choices.language != currentLanguage()) {
        setLanguage(choices.language);
        changed = true;
    }
    if (!(choices.access == accessOptions())) {
        applyAccessOptions(choices.access);
        changed = true;
    }
    if (changed) emit choicesChanged();
}

bool ChildSession::keepChoices() {
    if (!current_) return false;
    writer().saveChoices(current_->id, {currentLanguage(), formatAccessOptions(accessOptions())});
    return true;
}

void ChildSession::chooseGuest() {
    // Only after a child: with the guest already working, guest_ can be older than the settings in
    // use.
    if (current_) {
        saveCurrent();
        context_.settings = guest_;
    }
    current_.reset();
    guestWorked_ = true;
    context_.recorder = nullptr;
    context_.history = nullptr;
    if (writer_) writer_->setChild(0);
    emit currentChanged();
    useComputerChoices();
}

std::vector<work::WorkItem> ChildSession::items(const QString &activity) {
    if (!current_ || !store()) return {};
    if (writer_) writer_->flush();
    return store_->items(current_->id, activity);
}

std::vector<FinishedItem> ChildSession::finishedSince(const QDateTime &since) {
    if (!current_ || !store()) return {};
    if (writer_) writer_->flush();
    return store_->finishedSince(current_->id, since);
}

std::vector<work::WorkItem> ChildSession::itemsWithWrongSteps(const QString &activity) {
    if (!current_ || !store()) return {};
    if (writer_) writer_->flush();
    return store_->itemsWithWrongSteps(current_->id, activity);
}

std::vector<work::WorkItem> ChildSession::latestItemKeys(const QString &activity, std::size_t skip,
                                                         std::size_t count) {
    if (!current_ || !store()) return {};
    // Only the first page waits for the queue; a later one, say with skip 20, reads the record as
    // it stands.
    if (writer_ && skip == 0) writer_->flush();
    return store_->latestItemKeys(current_->id, activity, skip, count);
}

bool ChildSession::removeChild(std::int64_t id) {
    if (!store()) return false;
    if (current_ && current_->id == id) {
        // Their settings are not saved again: they go with the child.
        current_.reset();
        context_.settings = guest_;
        context_.recorder = nullptr;
        context_.history = nullptr;
        if (writer_) writer_->setChild(0);
        emit currentChanged();
        useComputerChoices();
    }
    // Anything still queued for the child is written before the removal, not after it.
    if (writer_) writer_->flush();
    const bool removed = store_->removeChild(id);
    reloadChildren();
    return removed;
}

bool ChildSession::finish(QString *reason) {
    // Comes before the writer goes, since saving afterwards would make a new one.
    if (current_) saveCurrent();
    writer_.reset();                // writes what is queued and ends its thread
    if (!guestWorked_) return true; // quorvil.ini stays as it is
    // While a child works the settings in use are theirs, so the guest's come from guest_.
    const Settings &guest = current_ ? guest_ : context_.settings;
    return writeSettingsFile(settingsPath_, guest, reason);
}
