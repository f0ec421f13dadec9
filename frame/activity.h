// SPDX-License-Identifier: GPL-3.0-or-later
// One activity as the main menu's registry lists it: its identity (the caption, which is also
// its window's title, and its help topic) and how its window is made. The registry in
// shell/activities.cpp is the one place where these are written down.
#pragma once

#include <QCoreApplication>
#include <QString>

class ActivityWindow;
struct ActivityContext;

struct Activity {
    const char *caption; // the menu button and the window title, in English (see shownCaption)
    int helpTopic;       // the help file's context number
    ActivityWindow *(*create)(ActivityContext &context); // null: its button opens nothing
    // The activity's key in the children's record (work::WorkItem::activity); never changes.
    const char *key = "";
};

// The caption as the menu and the window title show it, in the program's language.
inline QString shownCaption(const Activity &activity) {
    return QCoreApplication::translate("Activity", activity.caption);
}
