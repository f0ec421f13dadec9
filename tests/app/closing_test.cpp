// Every activity's window closed during each of its waits, with a sound, a clock and message
// boxes that really wait: the window is still there when its wait returns, the wait ends early,
// and the window closes once afterwards. The windows are opened through the menu's registry.
#include "activities.h"
#include "closing.h"
#include "fakes.h"
#include "lander_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const Activity &activity(const char *caption) {
    for (const Activity &a : activities())
        if (QString::fromLatin1(a.caption) == QLatin1String(caption)) return a;
    throw std::logic_error(caption);
}

struct Closing : testing::Test {
    FakeContext fake;
    QPointer<ActivityWindow> window;
    int exits = 0;
    bool hiddenAtOnce = false;

    void open(const char *caption) {
        window = activity(caption).create(fake.context);
        ASSERT_TRUE(window);
        QObject::connect(window, &ActivityWindow::exited, [this] { ++exits; });
        window->show();
    }
    void TearDown() override {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void closeNow() {
        if (!window) return;
        window->close();
        hiddenAtOnce = !window->isVisible();
    }
    template <class T = QAbstractButton> T *child(const char *name) const {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    void expectClosedAfterwards() { ::expectClosedAfterwards(window, exits, hiddenAtOnce); }
};

// A tutor's "Re-Enter Problem" box: Solve with empty boxes, then the window is closed while the
// box is up.
class ClosingATutor : public Closing, public testing::WithParamInterface<const char *> {};

TEST_P(ClosingATutor, WhileItsMessageBoxIsUp) {
    fake.settings.AddMode = 0;
    fake.settings.SubMode = 0;
    open(GetParam());
    bool boxShown = false, stuck = false;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(w) && w->isVisible() &&
                w->windowTitle() == QStringLiteral("Re-Enter Problem"))
                boxShown = true;
        closeNow();
    });
    // The child would have to press OK if the close did not end the box.
    QTimer::singleShot(1000, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                stuck = true;
                box->accept();
            }
    });
    auto *solve = child("cmdSolve");
    ASSERT_NE(solve, nullptr);
    solve->click();
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(stuck);
    expectClosedAfterwards();
}

// A wrong digit's uh-oh, which plays to its end before the child may go on.
TEST_P(ClosingATutor, WhileTheWrongDigitsSoundPlays) {
    fake.settings.AddMode = 0;
    fake.settings.AddCount = 2;
    fake.settings.SubMode = 0;
    open(GetParam());
    // 3 and 4 typed in the problem's boxes (the first two of the window, whatever their names).
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->objectName().startsWith(QStringLiteral("txt"))) boxes << box;
    std::sort(boxes.begin(), boxes.end(),
              [](QLineEdit *a, QLineEdit *b) { return a->objectName() < b->objectName(); });
    ASSERT_GE(boxes.size(), 2);
    boxes[0]->setText(QStringLiteral("9"));
    boxes[1]->setText(QStringLiteral("4"));
    child("cmdSolve")->click();
    ASSERT_TRUE(child("cmdKey1")->isVisible());
    fake.sound.wait.milliseconds = 5000;
    fake.sound.wait.whileWaiting = [this](int) { closeNow(); };
    QElapsedTimer took;
    took.start();
    child("cmdKey1")->click(); // neither 13 nor 5 begins with it
    EXPECT_LT(took.elapsed(), 2500) << "the sound was not stopped";
    EXPECT_EQ(fake.sound.wait.waits, 1);
    EXPECT_EQ(fake.sound.wait.cutShorts, 1);
    expectClosedAfterwards();
}

INSTANTIATE_TEST_SUITE_P(Tutors, ClosingATutor,
                         testing::Values("Addition Tutor", "Subtraction Tutor"),
                         [](const auto &info) {
                             return QString::fromLatin1(info.param).remove(u' ').toStdString();
                         });

// The moon lander: a free fall ends in a crash, whose sound holds everything up.
TEST_F(Closing, TheLanderDuringItsCrashSound) {
    fake.settings.LanderLevel = 3;
    fake.sound.wait.milliseconds = 5000;
    fake.sound.wait.whileWaiting = [this](int) { closeNow(); };
    open("Moon Lander");
    auto *lander = qobject_cast<LanderWindow *>(window.data());
    ASSERT_NE(lander, nullptr);
    lander->btnStart()->click();
    for (int ticks = 0; ticks < 2000 && window && fake.sound.wait.waits == 0; ++ticks)
        lander->pacer().fire();
    EXPECT_EQ(fake.sound.wait.waits, 1);
    EXPECT_EQ(fake.sound.wait.cutShorts, 1);
    expectClosedAfterwards();
}

// The flash cards' pause after an answer, reached through the registry like the others.
TEST_F(Closing, TheFlashCardsDuringThePause) {
    fake.clock.wait.milliseconds = 300;
    fake.clock.wait.whileWaiting = [this](int) { closeNow(); };
    open("Flash Card Math");
    child("cmdSolve")->click();
    // Any answer: three wrong digits end the problem as surely as the right ones.
    for (int i = 0; i < 12 && window && fake.clock.wait.waits == 0; ++i)
        for (int d = 0; d <= 9 && window && fake.clock.wait.waits == 0; ++d)
            child(qPrintable(QStringLiteral("cmdKey%1").arg(d)))->click();
    EXPECT_EQ(fake.clock.wait.waits, 1);
    expectClosedAfterwards();
}

} // namespace
