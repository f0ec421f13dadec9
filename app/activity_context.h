// What an activity's window is given when it opens: the shared settings record and the
// services it plays, times and opens help through. The real program passes the system ones;
// tests pass their own.
#pragma once

#include "settings.h"

class SoundOutput;
class Clock;
class HelpViewer;

struct ActivityContext {
    Settings &settings;
    SoundOutput &sound;
    Clock &clock;
    HelpViewer &help;
};
