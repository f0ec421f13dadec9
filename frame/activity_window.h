// SPDX-License-Identifier: GPL-3.0-or-later
// The frame every activity's window is built on. The window is a top-level window sized in
// twips (scaled by the zoom factor) and centred on the screen. Its title and help topic come
// from its entry in the menu's registry (shell/activities.cpp), handed in with the context.
// Closing it, by its own Exit button or by the window manager, first stops whatever is running
// (stopActivity), then unloads the window and tells the menu, which shows itself again.
//
// A window can be closed at any moment: by the child or by the window manager, during a
// synchronous sound, a pause, a message box or a timer tick. The rule for every window:
//
//  1. Wait only through the window. Play synchronous sounds with playSync() or through sound(),
//     pause with pause() or through clock(), show modal boxes with inform() or runModal(). Hand
//     your models sound() and clock(), never the context's own. Anything else that lets events
//     through (processEvents, a QEventLoop) runs inside a NestedWait. A wait handles every
//     event, the window system's close among them, and throws away the keys and clicks meant
//     for the window meanwhile (a modal dialog's own go to the dialog). A box whose answer comes
//     as a signal is shown with openBox(), never as a modal window of the toolkit's: a window
//     that such a box blocks never receives the window manager's close.
//  2. While any of these waits runs, the window is never deleted. A close asked for meanwhile is
//     deferred: the window hides and stops its activity (stopActivity) at once, the running
//     waits are cut short (the sound stops, the pause ends, the box is dismissed), any further
//     wait returns at once, and the window really closes (exited, deleted) from the event loop
//     once the outermost wait has returned.
//  3. After every wait, ask whether to go on: playSync(), pause() and inform() return false, and
//     closing() is true, when the window is closing. Then return at once, touching nothing but
//     the window's own members (they are still there). A model checks after its waits that it
//     still runs (stopActivity has stopped it); its further waits return at once.
//  4. Keep no dialog on the stack: runModal(), inform() and openBox() work on dialogs made with
//     new, owned by the window.
//  5. Whatever a view points at outlives the view (or the view lets go of it first).
//
// Keys: every key pressed anywhere in the window is first offered to takeKey(), before the
// widget with the focus sees it; this is the one place where a window routes keys.
#pragma once

#include "frame/activity_context.h"
#include "frame/work_record.h"
#include "platform/clock.h"
#include "platform/sound.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QKeyEvent;

class ActivityWindow : public QWidget {
    Q_OBJECT
public:
    explicit ActivityWindow(ActivityContext &context, QWidget *parent = nullptr);
    ~ActivityWindow() override;

    ActivityContext &context() { return context_; }
    Settings &settings() { return context_.settings; }
    // Where this window's finished items go (the guest's records nothing), and the activity's
    // key they are filed under (empty without a registry entry).
    work::WorkRecorder &recorder();
    QString activityKey() const;

    // Opens help on this activity's topic (the contents when the window has no registry entry).
    void showHelp();

    // The context's sound output and clock as this window's models use them: every synchronous
    // play and every delay is a nested wait of this window; once the window is closing they
    // play nothing and return at once.
    SoundOutput &sound();
    Clock &clock();

    // Plays a sound to its end (sooner when the window closes meanwhile). Returns whether the
    // window goes on (false: it is closing; return at once).
    bool playSync(const SoundBuffer &sound);
    // Waits this many seconds, taking no input meanwhile. Returns whether the window goes on.
    bool pause(float seconds);
    // Shows a dialog (owned by this window, made with new) modally and returns its result;
    // QDialog::Rejected when the window closed meanwhile or is closing already.
    int runModal(QDialog *dialog);
    // Shows a dialog (owned by this window, made with new) without waiting for it: its answer
    // comes as a signal. While it is shown the window keeps its own keys and clicks back, as
    // under a modal box, yet a close still reaches the window (and the dialog goes with it).
    void openBox(QDialog *dialog);
    // A message box with an OK button over this window. Returns whether the window goes on.
    bool inform(QMessageBox::Icon icon, const QString &title, const QString &text);
    // Shows the working child's progress picture over this window until the child closes it
    // (nothing for the guest). Returns whether the window goes on.
    bool showProgress();

    // A close has been asked for (it may be deferred until the running waits have returned).
    bool closing() const { return closeDeferred_ || exiting_; }

    // Throws away the keys and clicks that are still on their way to this window.
    void dropPendingInput();

    // Sizes the client area as designed (twips) and centres the window on the screen.
    void setDesignSize(double widthTwips, double heightTwips);
    void centreOnScreen();

    // Marks a nested wait on a window's behalf for as long as it lives. cutShort, if given, is
    // called when the window is asked to close during the wait, to end it early. Meanwhile
    // every event is handled (a close among them), but the keys and clicks for the window and
    // the windows it owns are thrown away, except those for takesInput (the dialog the wait
    // runs) when this is the innermost wait.
    class NestedWait {
    public:
        explicit NestedWait(ActivityWindow &window, std::function<void()> cutShort = {},
                            QWidget *takesInput = nullptr);
        ~NestedWait();
        NestedWait(const NestedWait &) = delete;
        NestedWait &operator=(const NestedWait &) = delete;

    private:
        QPointer<ActivityWindow> window_;
        int id_;
    };

    // How many nested waits run for this window now.
    int nestedWaits() const { return static_cast<int>(waits_.size()); }

signals:
    // The window has closed and is being unloaded.
    void exited();

protected:
    // Stops a running drill, flight or simulation before the window closes. The default does
    // nothing.
    virtual void stopActivity() {}
    // A key pressed in this window, offered before the widget with the focus gets it (target).
    // Return true when the window has taken the key. The default takes none.
    virtual bool takeKey(QKeyEvent &event, QWidget &target);

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Sees the events of the whole program once the window has been shown; override it (and
    // call this one) for what only a filter can see, such as the mouse entering a tool.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class WindowSound;
    class WindowClock;
    struct Wait {
        int id;
        std::function<void()> cutShort;
        QPointer<QWidget> takesInput;
    };

    // Whether input for this widget is thrown away now: it is in this window or one it owns,
    // and a wait runs that does not take its input.
    bool holdsBack(const QWidget &widget) const;
    static bool isHeldBackInput(QEvent::Type type);

    ActivityContext &context_;
    std::unique_ptr<WindowSound> sound_;
    std::unique_ptr<WindowClock> clock_;
    std::vector<Wait> waits_;
    std::vector<QPointer<QDialog>> openBoxes_; // shown by openBox()
    int nextWaitId_ = 0;
    bool closeDeferred_ = false;
    bool exiting_ = false;
    bool filtering_ = false;
};
