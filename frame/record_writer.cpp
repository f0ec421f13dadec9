// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/record_writer.h"

#include "frame/work_store.h"

#include <chrono>

// Queues database writes and runs them in order on one worker thread. The public calls wrap their
// data in a job for enqueue(), and run() opens the store and works through the queue. mutex_
// guards the queue and the stopping and busy flags; wake_ rouses the worker, idle_ rouses flush().
// The destructor lets the worker empty the queue before joining it.
RecordWriter::RecordWriter(QString path, QObject *parent)
    : QObject(parent), path_(std::move(path)) {}

RecordWriter::~RecordWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void RecordWriter::enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // The thread starts with the first job, so a writer that is never given one has nothing to
        // join.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

void RecordWriter::record(const work::WorkItem &item) {
    // The id is taken now, so a later setChild() does not move a queued item to another child.
    const std::int64_t id = childId_;
    if (id <= 0) return;
    enqueue([id, item, this](WorkStore &store) {
        if (!store.addItem(id, item)) return false;
        ++written_;
        return true;
    });
}

void RecordWriter::saveSettings(std::int64_t childId, const Settings &settings) {
    if (childId <= 0) return;
    enqueue(
        [childId, settings](WorkStore &store) { return store.saveSettings(childId, settings); });
}

void RecordWriter::saveChoices(std::int64_t childId, const ChildChoices &choices) {
    if (childId <= 0) return;
    enqueue([childId, choices](WorkStore &store) { return store.saveChoices(childId, choices); });
}

void RecordWriter::flush() {
    std::unique_lock lock(mutex_);
    // One pass over what is queued now: a failing job stays queued, so wait for the pass.
    const bool retrying = !saving_;
    if (retrying) wake_.notify_all();
    // Ends early once no job is running and either the queue is empty or a failure has cleared
    // saving_; the time limit keeps a slow disk from blocking the caller for good.
    idle_.wait_for(lock, std::chrono::seconds(retrying ? 2 : 30),
                   [this] { return (jobs_.empty() || !saving_) && !busy_; });
}

void RecordWriter::run() {
    WorkStore store(path_);
    bool opened = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        if (jobs_.empty()) {
            idle_.notify_all();
            if (stopping_) return;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            continue;
        }
        // The job is copied and stays at the front until it succeeds, so a failure keeps both it
        // and its order. Only this thread removes jobs.
        Job job = jobs_.front();
        busy_ = true;
        // Unlocked during the disk work, so that enqueue() does not wait for it.
        lock.unlock();
        if (!opened) {
            const auto result = store.open(false);
            opened = result == WorkStore::OpenResult::Opened ||
                     result == WorkStore::OpenResult::Created ||
                     result == WorkStore::OpenResult::MovedAside;
        }
        const bool ok = opened && store.writable() && job(store);
        lock.lock();
        busy_ = false;
        if (ok) {
            jobs_.pop_front();
            // Signals only on a change. mutex_ is held here, so a directly connected slot must not
            // call anything that locks it.
            if (!saving_.exchange(true)) emit savingChanged(true);
            continue;
        }
        if (saving_.exchange(false)) emit savingChanged(false);
        idle_.notify_all();
        if (stopping_) {
            // The end: whatever cannot be written now is given up.
            jobs_.pop_front();
            continue;
        }
        // Tried again with the next job or after a while.
        const std::size_t waiting = jobs_.size();
        // The count can only grow during this wait: with 2 jobs waiting, a third ends it before
        // the 5 seconds are up.
        wake_.wait_for(lock, std::chrono::seconds(5),
                       [&] { return stopping_ || jobs_.size() != waiting; });
        if (!store.writable() || !opened) opened = false;
    }
}
