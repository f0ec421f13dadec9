// SPDX-License-Identifier: GPL-3.0-or-later
// One activity as the main menu's registry lists it: its identity (the caption, which is also
// its window's title, and its help topic) and how its window is made. The registry in
// shell/activities.cpp is the one place where these are written down.
#pragma once

#include "frame/settings.h"

#include <QCoreApplication>
#include <QString>
#include <span>
#include <vector>

class ActivityWindow;
struct ActivityContext;

struct Activity {
    const char *caption; // the menu button and the window title, in English (see shownCaption)
    int helpTopic;       // the help file's context number
    ActivityWindow *(*create)(ActivityContext &context); // null: its button opens nothing
    // The activity's key in the children's record (work::WorkItem::activity); never changes.
    const char *key = "";
    // The activity's own line of the settings file, declared in its folder, or null (the ten
    // activities of the menu have their fields in the record's 13 lines).
    const SettingsLine *settings = nullptr;
};

// Joins the own settings lines of these rows to every settings record made from now on, in the
// rows' order (the program does it with its registry once, before it reads quorvil.ini).
inline void joinSettingsOf(std::span<const Activity> activities) {
    std::vector<const SettingsLine *> lines;
    for (const Activity &a : activities)
        if (a.settings) lines.push_back(a.settings);
    joinSettingsLines(std::move(lines));
}

// The caption as the menu and the window title show it, in the program's language.
inline QString shownCaption(const Activity &activity) {
    return QCoreApplication::translate("Activity", activity.caption);
}
