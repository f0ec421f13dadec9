// SPDX-License-Identifier: GPL-3.0-or-later
// frmMenu, the main menu: a button for each activity of the registry in two columns (five rows
// for ten activities, a row more for every two beyond), Help and Exit. Choosing an
// activity hides the menu and shows the activity's window; when that window closes the menu
// comes back. Exit, or closing the menu in any other way, writes the settings file and ends the
// program.
#pragma once

#include "frame/access_options.h"
#include "frame/activity_context.h"
#include "frame/activity_window.h"
#include "shell/activities.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <span>

class ChildBadge;
class ChildSession;
class ProgressKeeper;
class ControlArray;
class QComboBox;
class QDialog;
class QLabel;
class ThreeDButton;
class QAction;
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
    QComboBox *cboLanguage() const { return cboLanguage_; }
    QPushButton *cmdOptions() const { return cmdOptions_; }

    // Opens activity k (1 for the registry's first); an activity that is not built yet does
    // nothing.
    void choose(int index);
    // Speaks this language from now on (kept for the next start), the menu's texts first; the
    // activities show it when next opened. Nothing happens while an activity is open.
    void chooseLanguage(const QString &code);
    // Speaks this language and takes these access options from now on, the menu at once (its
    // texts, its size with larger text, its colours) and the activities when next opened; kept
    // for the working child in their record, else for the computer in its files beside the
    // settings. Nothing happens while an activity is open.
    void useChoices(const QString &language, const AccessOptions &options);
    // The Options dialog (language, colours, larger text, reduced motion), for the working child
    // or the computer; its choices are used when it is accepted.
    void showOptions();

    // Who is working: their name at the foot of the picture with a way to change child (or,
    // while there are no children, the way to the grown-ups' corner). With a session, the
    // child's settings are kept by it and quorvil.ini is the guest's alone.
    void setSession(ChildSession *session);
    ChildBadge *childBadge() const { return badge_; }
    // The working child's picture of their progress ("My Stars"), from the badge: shown beside
    // the menu, which stays in use, until the child closes it or opens an activity. Nothing for
    // the guest.
    void showProgress();
    ProgressKeeper *progressKeeper() const { return keeper_; }
    QDialog *progressPicture() const { return progressPicture_; }
    // Reads the access options from this file, applies them and offers them in the window's
    // context menu (a right click, the Menu key or Shift+F10), saving every change there.
    void setAccessFile(const QString &path);
    // The context menu's choices, for tests: colours as designed, for colour-blind eyes, high
    // contrast, larger text, reduced motion.
    QList<QAction *> accessActions() const { return accessActions_; }

signals:
    // The menu's first frame is on the screen: the time for what can come a moment later.
    void firstFrameShown();
    // The child asked to change child; a grown-up asked for their corner.
    void changeChildAsked();
    void grownUpsAsked();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Enter on the focused button presses it (a button outside a dialog only answers Space).
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void saveSettings();
    void accessChosen();
    // Places and sizes everything at today's zoom (larger text makes it larger).
    void layOut();
    // Shows the language and access options in use: size, choices checked, texts.
    void showChoices();
    // The captions in the language spoken.
    void showTexts();
    // The arrow keys between the activity buttons; true when the key moved the focus.
    bool moveAmongChoices(const QKeyEvent &key);

    ActivityContext &context_;
    std::span<const Activity> activities_;
    QString settingsPath_;
    QLabel *picture_ = nullptr;
    int rows_ = 5; // buttons in each column
    QString accessPath_;
    QList<QAction *> accessActions_;
    bool firstFrameShown_ = false;
    ControlArray *cmdChoice_ = nullptr;
    QPushButton *cmdExit_ = nullptr;
    QPushButton *cmdHelp_ = nullptr;
    QComboBox *cboLanguage_ = nullptr;
    QPushButton *cmdOptions_ = nullptr;
    double laidOutAt_ = 0;       // the zoom factor of the layout
    double textScaleBefore_ = 0; // larger text, while a window too large for it is open
    QPointer<ActivityWindow> active_;
    std::unique_ptr<ActivityContext> activeContext_;
    bool saved_ = false;
    ChildSession *session_ = nullptr;
    ChildBadge *badge_ = nullptr;
    ProgressKeeper *keeper_ = nullptr;
    QPointer<QDialog> progressPicture_;
};
