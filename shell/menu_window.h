// frmMenu, the main menu: a button for each activity of the registry in two columns (five rows
// for ten activities, a row more for every two beyond), Help and Exit. Choosing an
// activity hides the menu and shows the activity's window; when that window closes the menu
// comes back. Exit, or closing the menu in any other way, writes the settings file and ends the
// program.
#pragma once

#include "frame/activity_context.h"
#include "frame/activity_window.h"
#include "shell/activities.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <span>

class ControlArray;
class QLabel;
class ThreeDButton;
class QPushButton;

class MenuWindow : public QWidget {
    Q_OBJECT
public:
    MenuWindow(ActivityContext &context, std::span<const Activity> activities, QString settingsPath,
               QWidget *parent = nullptr);
    ~MenuWindow() override;

    // The activity window that is open, if any.
    ActivityWindow *activeActivity() const { return active_; }
    ControlArray &cmdChoice() { return *cmdChoice_; }
    QPushButton *cmdExit() const { return cmdExit_; }
    QPushButton *cmdHelp() const { return cmdHelp_; }

    // Opens activity k (1 for the registry's first); an activity that is not built yet does
    // nothing.
    void choose(int index);

signals:
    // The menu's first frame is on the screen: the time for what can come a moment later.
    void firstFrameShown();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Enter on the focused button presses it (a button outside a dialog only answers Space).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void saveSettings();

    ActivityContext &context_;
    std::span<const Activity> activities_;
    QString settingsPath_;
    QLabel *picture_ = nullptr;
    bool firstFrameShown_ = false;
    ControlArray *cmdChoice_ = nullptr;
    QPushButton *cmdExit_ = nullptr;
    QPushButton *cmdHelp_ = nullptr;
    QPointer<ActivityWindow> active_;
    std::unique_ptr<ActivityContext> activeContext_;
    bool saved_ = false;
};
