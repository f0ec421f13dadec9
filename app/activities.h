// The ten activities of the main menu: caption, help context and how their window is made.
#pragma once

#include "activity_context.h"

#include <array>
#include <span>

class ActivityWindow;

struct Activity {
    int index;                                           // the menu button, 1 to 10
    const char *caption;                                 // the button's caption
    int helpContext;                                     // the activity's help topic
    ActivityWindow *(*create)(ActivityContext &context); // null while the activity is not built
};

std::span<const Activity> activities();
