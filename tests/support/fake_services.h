// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the outside world that need Qt Core only: a sound output that lists what it was
// asked to play and a clock that moves only when told. Both can also really wait, as the real
// ones do: a synchronous play or a delay then runs a nested event loop for its length (which
// needs a running application), and a test can act from inside it (close the window).
#pragma once

#include "frame/work_record.h"
#include "platform/clock.h"
#include "platform/sound.h"

#include <cstdint>
#include <functional>
#include <vector>

class QEventLoop;

// A wait that lets events through for a while, as the real synchronous sound and delay do. Off
// (returns at once) until it is given a length or something to do while waiting.
class NestedLoopWait {
public:
    // Runs a nested event loop (handling every event, as the real waits do) for the length;
    // calls whileWaiting once from inside it, with the number of this wait (1 for the first).
    void run();
    // Ends the running wait early (the real sound does so when it is stopped).
    void cutShort();

    int milliseconds = 0;
    std::function<void(int)> whileWaiting;
    int waits = 0;     // waits begun
    int cutShorts = 0; // waits ended early
    bool running() const { return loop_ != nullptr; }

private:
    QEventLoop *loop_ = nullptr;
};

class RecordingSound final : public SoundOutput {
public:
    struct Played {
        SoundBuffer sound;
        PlayMode mode;
    };
    // A synchronous play runs wait (a stop ends it).
    void play(const SoundBuffer &sound, PlayMode mode) override;
    void stop() override;
    void beep() override { ++beeps; }

    // How many times this buffer was played (in the given mode, or in any).
    int count(const SoundBuffer &sound) const;
    int count(const SoundBuffer &sound, PlayMode mode) const;
    void clear();

    std::vector<Played> played;
    int stops = 0;
    int beeps = 0;
    NestedLoopWait wait;
};

class FakeClock final : public Clock {
public:
    std::uint32_t tickCount() override { return ticks; }
    float secondsSinceMidnight() override { return seconds; }
    // Delays move the clock on; they pass at once unless wait is switched on, and cutShort()
    // ends the running one.
    void delay(float s) override;
    void cutShort() override { wait.cutShort(); }
    void advance(std::uint32_t milliseconds);

    std::uint32_t ticks = 0;
    float seconds = 0.0f;
    float delayed = 0.0f; // total seconds asked for by delay()
    NestedLoopWait wait;
};

// A child's record that keeps every item handed to it.
struct RecordingRecorder : work::WorkRecorder {
    void record(const work::WorkItem &item) override { items.push_back(item); }
    std::vector<work::WorkItem> items;
};
