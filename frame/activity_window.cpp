// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/activity_window.h"

#include "frame/activity.h"
#include "frame/child_progress.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/language.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QTimer>
#include <algorithm>

class ActivityWindow::WindowSound final : public SoundOutput {
public:
    explicit WindowSound(ActivityWindow &window) : window_(window) {}

    void play(const SoundBuffer &sound, PlayMode mode) override {
        if (window_.closing()) return;
        SoundOutput &output = window_.context_.sound;
        if (mode != PlayMode::Sync) {
            output.play(sound, mode);
            return;
        }
        NestedWait wait(window_, [&output] { output.stop(); });
        output.play(sound, mode);
    }
    void stop() override { window_.context_.sound.stop(); }
    void beep() override {
        if (!window_.closing()) window_.context_.sound.beep();
    }

private:
    ActivityWindow &window_;
};

class ActivityWindow::WindowClock final : public Clock {
public:
    explicit WindowClock(ActivityWindow &window) : window_(window) {}

    std::uint32_t tickCount() override { return window_.context_.clock.tickCount(); }
    float secondsSinceMidnight() override { return window_.context_.clock.secondsSinceMidnight(); }
    void delay(float seconds) override {
        if (window_.closing()) return;
        Clock &clock = window_.context_.clock;
        NestedWait wait(window_, [&clock] { clock.cutShort(); });
        clock.delay(seconds);
    }

private:
    ActivityWindow &window_;
};

ActivityWindow::NestedWait::NestedWait(ActivityWindow &window, std::function<void()> cutShort,
                                       QWidget *takesInput)
    : window_(&window), id_(window.nextWaitId_++) {
    window.waits_.push_back({id_, std::move(cutShort), takesInput});
}

ActivityWindow::NestedWait::~NestedWait() {
    // The window is still there unless something outside it deleted it; then there is nothing
    // left to do.
    if (!window_) return;
    ActivityWindow &window = *window_;
    std::erase_if(window.waits_, [this](const Wait &w) { return w.id == id_; });
    if (window.waits_.empty() && window.closeDeferred_ && !window.exiting_) {
        // Carried out from the event loop, after the code that waited has returned.
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    }
}

ActivityWindow::ActivityWindow(ActivityContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window), context_(context), sound_(std::make_unique<WindowSound>(*this)),
      clock_(std::make_unique<WindowClock>(*this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    if (context.activity) setWindowTitle(shownCaption(*context.activity));
}

bool ActivityWindow::event(QEvent *event) {
    // The window's filter goes in when it is first shown: a filter put in while a derived
    // window is still being built would be called on its half-built parts.
    if (event->type() == QEvent::Show && !filtering_) {
        filtering_ = true;
        qApp->installEventFilter(this);
    }
    return QWidget::event(event);
}

void ActivityWindow::showHelp() {
    if (context_.activity)
        context_.help.showTopic(context_.activity->helpTopic);
    else
        context_.help.showContents();
}

ActivityWindow::~ActivityWindow() {
    qApp->removeEventFilter(this);
    // The style keeps the buttons and frames it drew in the pixmap cache under the palette they
    // were drawn with. Every window opened makes palettes of its own, so what it left there is
    // never asked for again; without this the cache grows by every window opened up to its limit.
    QPixmapCache::clear();
}

SoundOutput &ActivityWindow::sound() {
    return *sound_;
}

Clock &ActivityWindow::clock() {
    return *clock_;
}

bool ActivityWindow::playSync(const SoundBuffer &sound) {
    sound_->play(sound, PlayMode::Sync);
    return !closing();
}

bool ActivityWindow::pause(float seconds) {
    clock_->delay(seconds);
    return !closing();
}

int ActivityWindow::runModal(QDialog *dialog) {
    if (!dialog || closing()) return QDialog::Rejected;
    QPointer<QDialog> guard(dialog);
    int result = QDialog::Rejected;
    {
        // Not through exec(): the window system's close of a window that a modal dialog blocks
        // never reaches it, and this window must close at any moment. The dialog is shown as a
        // window of its own with a loop of its own; the wait keeps this window's input back.
        QEventLoop loop;
        NestedWait wait(
            *this,
            [guard] {
                if (guard) guard->reject();
            },
            dialog);
        connect(dialog, &QDialog::finished, &loop, [&loop, &result](int r) {
            result = r;
            loop.quit();
        });
        connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        if (guard && guard->isVisible()) loop.exec(QEventLoop::DialogExec);
    }
    return closing() ? QDialog::Rejected : result;
}

bool ActivityWindow::inform(QMessageBox::Icon icon, const QString &title, const QString &text) {
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok, this);
    translateButtons(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    runModal(box);
    return !closing();
}

bool ActivityWindow::showProgress() {
    if (!context_.progress || closing()) return !closing();
    QDialog *picture = context_.progress->makePicture(this);
    if (!picture) return true;
    picture->setAttribute(Qt::WA_DeleteOnClose);
    runModal(picture);
    return !closing();
}

void ActivityWindow::dropPendingInput() {
    if (closing()) return;
    // Input that comes during a wait is thrown away (see holdsBack).
    NestedWait wait(*this);
    QCoreApplication::processEvents();
}

void ActivityWindow::openBox(QDialog *dialog) {
    if (!dialog || closing()) return;
    std::erase_if(openBoxes_, [](const QPointer<QDialog> &d) { return !d; });
    openBoxes_.emplace_back(dialog);
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

bool ActivityWindow::holdsBack(const QWidget &widget) const {
    // The innermost wait decides; without one, the last box shown by openBox().
    const QWidget *passes = nullptr;
    if (!waits_.empty()) {
        passes = waits_.back().takesInput;
    } else {
        const auto shown =
            std::find_if(openBoxes_.rbegin(), openBoxes_.rend(),
                         [](const QPointer<QDialog> &d) { return d && d->isVisible(); });
        if (shown == openBoxes_.rend()) return false;
        passes = *shown;
    }
    // The window itself, or a window of its own (a dialog, a parameters window): only the
    // dialog that the innermost wait runs takes input, with everything inside it.
    for (const QWidget *w = widget.window(); w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (w == passes) return false;
        if (w == this) return true;
    }
    return false;
}

bool ActivityWindow::isHeldBackInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

void ActivityWindow::setDesignSize(double widthTwips, double heightTwips) {
    setFixedSize(zoom::px(widthTwips, heightTwips));
    centreOnScreen();
}

void ActivityWindow::centreOnScreen() {
    zoom::centreOnScreen(*this);
}

bool ActivityWindow::takeKey(QKeyEvent &, QWidget &) {
    return false;
}

void ActivityWindow::closeEvent(QCloseEvent *event) {
    if (!waits_.empty()) {
        event->ignore();
        if (!closeDeferred_) {
            closeDeferred_ = true;
            hide();
            stopActivity();
            // Copied: cutting a wait short may end it, and so change the list.
            const std::vector<Wait> running = waits_;
            for (const Wait &w : running)
                if (w.cutShort) w.cutShort();
        }
        return;
    }
    if (!exiting_) {
        exiting_ = true;
        if (!closeDeferred_) stopActivity();
        emit exited();
    }
    event->accept();
}

bool ActivityWindow::eventFilter(QObject *watched, QEvent *event) {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget) return QWidget::eventFilter(watched, event);
    // During a wait every event is handled (a close from the window manager among them), but the
    // keys and clicks for this window are thrown away. A shortcut key is taken as overridden,
    // so that no button's shortcut fires either.
    if (isHeldBackInput(event->type()) && holdsBack(*widget)) {
        event->accept();
        return true;
    }
    if (widget->window() != this) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto &key = *static_cast<QKeyEvent *>(event);
        // Enter presses the focused button, whatever else the window does with its keys.
        if (pressFocusedButton(key, widget) || takeKey(key, *widget)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

work::WorkRecorder &ActivityWindow::recorder() {
    return context_.recorder ? *context_.recorder : work::noRecorder();
}

QString ActivityWindow::activityKey() const {
    return context_.activity ? QString::fromLatin1(context_.activity->key) : QString();
}
