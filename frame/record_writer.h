// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the children's record on a thread of its own, so that no key ever waits for the disk:
// a finished item (and a child's settings) is queued and written a moment later, each in one
// transaction. When the record cannot be written (a read-only home, a full disk, a damaged file)
// the work is kept and tried again with the next item or after a few seconds, and saving()
// says so; when the writer ends, what is still waiting is tried once more.
#pragma once

#include "frame/settings.h"
#include "frame/work_record.h"
#include "frame/work_store.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class RecordWriter : public QObject, public work::WorkRecorder {
    Q_OBJECT
public:
    explicit RecordWriter(QString path, QObject *parent = nullptr);
    ~RecordWriter() override;

    // The child whose items record() takes from now on.
    void setChild(std::int64_t childId) { childId_ = childId; }
    std::int64_t child() const { return childId_; }

    void record(const work::WorkItem &item) override;
    void saveSettings(std::int64_t childId, const Settings &settings);
    void saveChoices(std::int64_t childId, const ChildChoices &choices);

    // Waits until everything queued so far has been written or has failed once more.
    void flush();
    // Whether the last write went through.
    bool saving() const { return saving_; }
    // Items written since the writer started (for tests and benchmarks).
    int written() const { return written_; }

signals:
    // The record could not be written (false), or can again (true). Sent from the writer's
    // thread; a receiver in the program's thread gets it queued.
    void savingChanged(bool saving);

private:
    using Job = std::function<bool(WorkStore &)>;
    void enqueue(Job job);
    void run();

    QString path_;
    std::int64_t childId_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    bool busy_ = false;
    std::atomic<bool> saving_{true};
    std::atomic<int> written_{0};
    std::thread thread_;
};
