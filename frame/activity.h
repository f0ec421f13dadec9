// One activity as the main menu's registry lists it: its identity (the caption, which is also
// its window's title, and its help topic) and how its window is made. The registry in
// activities.cpp is the one place where these are written down.
#pragma once

class ActivityWindow;
struct ActivityContext;

struct Activity {
    const char *caption;                                 // the menu button and the window title
    int helpTopic;                                       // the help file's context number
    ActivityWindow *(*create)(ActivityContext &context); // null while the activity is not built
};
