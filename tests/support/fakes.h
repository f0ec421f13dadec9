// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the outside world in tests: the sound output and clock of fake_services.h, a
// help viewer that remembers what was opened, and all of them bundled with a settings record as
// an activity's context.
#pragma once

#include "frame/activity_context.h"
#include "frame/settings.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "tests/support/fake_services.h"
#include "tests/support/scripted_random.h"

#include <QString>
#include <vector>

class RecordingHelp final : public HelpViewer {
public:
    void showContents() override { opened.push_back(0); }
    void showTopic(int context) override { opened.push_back(context); }
    std::vector<int> opened; // 0 for the contents
};

// A settings record and fakes bundled as an activity's context; given an activity's caption,
// the context carries that activity's registry entry (its window's title and help topic), as
// the menu hands it in.
struct FakeContext {
    FakeContext() = default;
    explicit FakeContext(const char *activityCaption);
    FakeContext(const FakeContext &) = delete;
    FakeContext &operator=(const FakeContext &) = delete;

    Settings settings;
    RecordingSound sound;
    FakeClock clock;
    RecordingHelp help;
    RecordingRecorder recorder;
    ActivityContext context{settings, sound, clock, help, nullptr, &recorder};
};
