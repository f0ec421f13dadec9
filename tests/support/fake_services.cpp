// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fake_services.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
// The fakes record a call first and then wait here, so code acting from inside the wait already
// sees the sound listed or the clock moved on. With no length and no callback a wait is counted
// but handles no events. The running loop is kept in loop_, which cutShort ends, and the outer one
// is put back afterwards, so waits can nest.
void NestedLoopWait::run() {
    const int number = ++waits;
    if (milliseconds <= 0 && !whileWaiting) return;
    QEventLoop loop;
    QEventLoop *outer = loop_;
    loop_ = &loop;
    // Queued before the quit, so it still runs when the length is 0; tied to the loop, it cannot
    // fire after the wait is over.
    if (whileWaiting) QTimer::singleShot(0, &loop, [this, number] { whileWaiting(number); });
    QTimer::singleShot(std::max(0, milliseconds), &loop, &QEventLoop::quit);
    loop.exec();
    loop_ = outer;
}

// Ends only the innermost wait; with none running nothing is counted.
void NestedLoopWait::cutShort() {
    if (!loop_) return;
    ++cutShorts;
    loop_->quit();
}

// An empty buffer is neither listed nor waited for.
void RecordingSound::play(const SoundBuffer &sound, PlayMode mode) {
    if (sound.isEmpty()) return;
    played.push_back({sound, mode});
    if (mode == PlayMode::Sync) wait.run();
}

void RecordingSound::stop() {
    ++stops;
    wait.cutShort();
}

int RecordingSound::count(const SoundBuffer &sound) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(),
                                          [&](const Played &p) { return p.sound == sound; }));
}

int RecordingSound::count(const SoundBuffer &sound, PlayMode mode) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const Played &p) {
        return p.sound == sound && p.mode == mode;
    }));
}

// The wait's own counters and settings are kept.
void RecordingSound::clear() {
    played.clear();
    stops = 0;
    beeps = 0;
}

void FakeClock::delay(float s) {
    delayed += s;
    advance(static_cast<std::uint32_t>(std::lround(std::max(0.0f, s) * 1000.0f)));
    wait.run();
}

void FakeClock::advance(std::uint32_t milliseconds) {
    ticks += milliseconds;
    // Wraps at midnight: 86399.5 plus 1000 ms gives 0.5, while ticks runs on.
    seconds = std::fmod(seconds + static_cast<float>(milliseconds) / 1000.0f, 86400.0f);
}
