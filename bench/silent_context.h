// SPDX-License-Identifier: GPL-3.0-or-later
// A sound output and a help viewer that do nothing, for the benchmarks that drive a window or a
// tutor: what is measured is the program's own work.
#pragma once

#include "platform/help.h"
#include "platform/sound.h"

class SilentSound final : public SoundOutput {
public:
    void play(const SoundBuffer &, PlayMode) override {}
    void stop() override {}
    void beep() override {}
};

class NoHelp final : public HelpViewer {
public:
    void showContents() override {}
    void showTopic(int) override {}
};
