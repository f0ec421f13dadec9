// SPDX-License-Identifier: GPL-3.0-or-later
// Closing a window by the window manager during its waits, on a real X server: the close comes
// as a WM_DELETE_WINDOW client message from another X client (x11_close) while a sound that
// really lasts plays, while a pause runs, while a message box is up and while a question
// answered by a signal is up. The window must hide within a moment and be gone once its wait
// has returned; the wait is cut short.
#include "flash/flash_window.h"
#include "platform/app_style.h"
#include "platform/zoom.h"
#include "sims/circuits/circuit_window.h"
#include "tests/support/closing.h"
#include "tests/support/dialogs.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"
#include "tests/support/tutor_rig.h"
#include "tutors/addition_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Sends the window manager's close to the window from outside the program.
void closeFromOutside(QWidget &window) {
    const QString tool = QStringLiteral(QUORVIL_X11_CLOSE);
    ASSERT_TRUE(QProcess::startDetached(tool, {QString::number(window.winId())}));
}

// Opens the window on its fakes, exposed on the X server.
template <class Window> struct OnX11 : ClosingWindow<Window> {
    explicit OnX11(const char *caption) : ClosingWindow<Window>(caption) {}
    // Half a second into the first wait, the window manager's close; notes how long the window
    // stayed up after it was sent.
    void closeDuring(NestedLoopWait &wait) {
        wait.whileWaiting = [this](int number) {
            if (number != 1) return;
            QTimer::singleShot(500, [this] { closeNow(); });
        };
    }
    // Sends the close and notes when the window hides.
    void closeNow() {
        this->window->installEventFilter(&watch);
        watch.sent.start();
        closeFromOutside(*this->window);
    }
    qint64 hiddenAfter() const { return watch.hiddenAfter; }

    struct HideWatch : QObject {
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() == QEvent::Hide && hiddenAfter < 0) hiddenAfter = sent.elapsed();
            return false;
        }
        QElapsedTimer sent;
        qint64 hiddenAfter = -1;
    } watch;
};

constexpr qint64 longWait = 10000; // a 10-second sound or pause

TEST(ClosingOnX11, DuringAWrongDigitsUhOh) {
    OnX11<AdditionWindow> c("Addition Tutor");
    c.fake.settings.AddMode = 0;
    c.fake.settings.AddCount = 2;
    c.fake.settings.AddDigits = 1;
    c.open(new AdditionWindow(c.fake.context));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
    typeProblem(*c.window, {"1", "1"});
    clickButton(c.window->cmdSolve());
    c.fake.sound.wait.milliseconds = longWait;
    c.closeDuring(c.fake.sound.wait);
    QElapsedTimer took;
    took.start();
    QTest::keyClick(c.window, '5'); // wrong: the uh-oh plays to its end
    EXPECT_LT(took.elapsed(), 3000) << "the close waited behind the sound";
    EXPECT_EQ(c.fake.sound.wait.cutShorts, 1);
    EXPECT_GE(c.hiddenAfter(), 0) << "the window manager's close never arrived";
    EXPECT_LT(c.hiddenAfter(), 1000);
    c.hiddenAtOnce = c.window && !c.window->isVisible();
    c.expectClosedAfterwards();
}

TEST(ClosingOnX11, DuringThePauseAfterAProblem) {
    OnX11<ActivityWindow> c("Flash Card Math");
    auto *flash = static_cast<FlashWindow *>(createFlashWindow(c.fake.context));
    c.open(flash);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
    flash->cmdSolve()->click();
    c.fake.clock.wait.milliseconds = longWait;
    c.closeDuring(c.fake.clock.wait);
    QElapsedTimer took;
    took.start();
    for (const QChar d : QString::number(flash->drill().problem().answer))
        QTest::keyClick(flash, d.toLatin1());
    EXPECT_LT(took.elapsed(), 3000) << "the close waited behind the pause";
    EXPECT_EQ(c.fake.clock.wait.cutShorts, 1);
    EXPECT_GE(c.hiddenAfter(), 0) << "the window manager's close never arrived";
    EXPECT_LT(c.hiddenAfter(), 1000);
    c.hiddenAtOnce = c.window && !c.window->isVisible();
    c.expectClosedAfterwards();
}

TEST(ClosingOnX11, WhileAMessageBoxIsUp) {
    OnX11<AdditionWindow> c("Addition Tutor");
    c.fake.settings.AddMode = 0;
    c.open(new AdditionWindow(c.fake.context));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
    bool boxShown = false, stuck = false;
    QTimer::singleShot(300, [&] {
        QDialog *box = shownDialog();
        boxShown = box && box->windowTitle() == QStringLiteral("Re-Enter Problem");
        c.closeNow();
    });
    // The child would have to press OK if the close did not end the box.
    QTimer::singleShot(5000, [&] {
        if (QDialog *box = shownDialog()) {
            stuck = true;
            box->accept();
        }
    });
    clickButton(c.window->cmdSolve()); // no problem typed: "Re-Enter Problem"
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(stuck) << "the close did not reach the window behind the box";
    EXPECT_GE(c.hiddenAfter(), 0) << "the window manager's close never arrived";
    EXPECT_LT(c.hiddenAfter(), 1000);
    c.hiddenAtOnce = c.window && !c.window->isVisible();
    c.expectClosedAfterwards();
}

// The circuit builder asks before it clears the board without waiting for the answer; the
// window manager's close still reaches the window, and the question goes with it, while the
// window's own clicks are kept back meanwhile.
TEST(ClosingOnX11, WhileTheCircuitsQuestionIsUp) {
    OnX11<CircuitWindow> c("Circuits");
    c.open(new CircuitWindow(c.fake.context));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
    clickButton(c.window->cmdClear());
    QPointer<QMessageBox> box = c.window->clearQuestion();
    ASSERT_TRUE(box);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    // A click on the window behind the question is not taken.
    QTest::mouseClick(c.window->cmdExit(), Qt::LeftButton);
    EXPECT_EQ(c.exits, 0);
    c.closeNow();
    QElapsedTimer waited;
    waited.start();
    while (c.window && c.window->isVisible() && waited.elapsed() < 5000)
        QTest::qWait(5);
    EXPECT_GE(c.hiddenAfter(), 0) << "the window manager's close never arrived";
    EXPECT_LT(c.hiddenAfter(), 1000);
    c.expectGoneOnceEventsRan();
    EXPECT_FALSE(box);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setStyle(createAppStyle());
    zoom::setFactor(1.0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
