// SPDX-License-Identifier: GPL-3.0-or-later
// What an activity's window is given when it opens: the shared settings record, the services it
// plays, times and opens help through, and its entry in the menu's registry (its title and help
// topic), where the child's finished items are recorded and where their earlier ones are read,
// and the picture of the child's progress.
// The real program passes the system ones; tests pass their own.
#pragma once

#include "frame/settings.h"

class SoundOutput;
class Clock;
class HelpViewer;
class ChildProgress;
struct Activity;
namespace work {
class WorkRecorder;
class WorkHistory;
} // namespace work

struct ActivityContext {
    Settings &settings;
    SoundOutput &sound;
    Clock &clock;
    HelpViewer &help;
    const Activity *activity = nullptr;     // the window's registry entry; none in some tests
    work::WorkRecorder *recorder = nullptr; // the child's record; none for the guest
    work::WorkHistory *history = nullptr;   // the child's earlier items; none for the guest
    ChildProgress *progress = nullptr;      // the child's progress picture; none for the guest
};
