// Stand-ins for the outside world in tests: a sound output that lists what it was asked to play,
// a clock that moves only when told, and a help viewer that remembers what was opened.
#pragma once

#include "activity_context.h"
#include "clock.h"
#include "help.h"
#include "random.h"
#include "scripted_random.h"
#include "settings.h"
#include "sound.h"

#include <QString>
#include <cstdint>
#include <vector>

class RecordingSound final : public SoundOutput {
public:
    struct Played {
        SoundBuffer sound;
        PlayMode mode;
    };
    void play(const SoundBuffer &sound, PlayMode mode) override;
    void stop() override { ++stops; }
    void beep() override { ++beeps; }

    // How many times this buffer was played (in the given mode, or in any).
    int count(const SoundBuffer &sound) const;
    int count(const SoundBuffer &sound, PlayMode mode) const;
    void clear();

    std::vector<Played> played;
    int stops = 0;
    int beeps = 0;
};

class FakeClock final : public Clock {
public:
    std::uint32_t tickCount() override { return ticks; }
    float secondsSinceMidnight() override { return seconds; }
    // Delays pass at once on this clock, and move it on.
    void delay(float s) override;
    void advance(std::uint32_t milliseconds);

    std::uint32_t ticks = 0;
    float seconds = 0.0f;
    float delayed = 0.0f; // total seconds asked for by delay()
};

class RecordingHelp final : public HelpViewer {
public:
    void showContents() override { opened.push_back(0); }
    void showTopic(int context) override { opened.push_back(context); }
    std::vector<int> opened; // 0 for the contents
};

// A settings record and fakes bundled as an activity's context.
struct FakeContext {
    Settings settings;
    RecordingSound sound;
    FakeClock clock;
    RecordingHelp help;
    ActivityContext context{settings, sound, clock, help};
};
