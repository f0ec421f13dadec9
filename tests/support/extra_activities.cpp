// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/extra_activities.h"

#include "frame/activity_window.h"
#include "platform/zoom.h"
#include "shell/activities.h"

#include <QPushButton>
#include <vector>

namespace {

// The window both extra rows open: the buttons are its children, so they are deleted with it, and
// their object names let them be looked up. Help goes to the frame's showHelp and Exit closes the
// window.
class ExtraWindow final : public ActivityWindow {
public:
    explicit ExtraWindow(ActivityContext &context) : ActivityWindow(context) {
        setDesignSize(3000, 2000);
        auto *help = new QPushButton(QStringLiteral("&Help"), this);
        help->setObjectName(QStringLiteral("cmdHelp"));
        help->setGeometry(zoom::rect(360, 1200, 975, 495));
        connect(help, &QPushButton::clicked, this, &ActivityWindow::showHelp);
        auto *exit = new QPushButton(QStringLiteral("E&xit"), this);
        exit->setObjectName(QStringLiteral("cmdExit"));
        exit->setGeometry(zoom::rect(1560, 1200, 975, 495));
        connect(exit, &QPushButton::clicked, this, &QWidget::close);
    }
};

ActivityWindow *createExtraWindow(ActivityContext &context) {
    return new ExtraWindow(context);
}

// In the order of ElevenField, which names their positions. The false marks ElevenSpeed as not
// limited to whole numbers.
constexpr SettingsField elevenFields[] = {
    {"ElevenLevel", 1, 9, 3},
    {"ElevenSpeed", 0.5, 20, 2.5, false},
};
constexpr SettingsLine elevenLine{elevenFields};

} // namespace

const SettingsLine &elevenSettings() {
    return elevenLine;
}

std::span<const Activity> registryWithTwoExtraRows() {
    // Built once and kept for the whole run, because the returned span only points into this
    // vector.
    static const std::vector<Activity> rows = [] {
        std::vector<Activity> all(activities().begin(), activities().end());
        // Taken before the rows are added: ten activities give 11 here and 12 for the second row.
        const int next = static_cast<int>(all.size()) + 1;
        // Points at the same object elevenSettings() returns; only this extra row has a settings
        // line.
        all.push_back({"Test Activity Eleven", next, createExtraWindow, "", &elevenLine});
        all.push_back({"Test Activity Twelve", next + 1, createExtraWindow});
        return all;
    }();
    return rows;
}
