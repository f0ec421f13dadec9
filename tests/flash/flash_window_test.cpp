// SPDX-License-Identifier: GPL-3.0-or-later
// The flash-card window and its evaluation, driven as a child would: options, keys and the
// keypad, Stop, the evaluation shown modally, OK, and the options moved for next time.
#include "flash/evaluation_window.h"
#include "flash/flash_window.h"
#include "platform/controls.h"
#include "tests/support/closing.h"
#include "tests/support/fakes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct WindowTest : testing::Test {
    FakeContext fake{"Flash Card Math"};
    QPointer<FlashWindow> window;

    void open() {
        window = new FlashWindow(fake.context);
        window->show();
    }
    void TearDown() override {
        if (window) {
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    QString answer() const { return QString::number(window->drill().problem().answer); }

    // What the evaluation showed when it came up, and OK pressed on it.
    struct Seen {
        bool shown = false;
        QString score, comment, suggestion;
        bool missedShown = false;
        QString missed;
        QPoint position;
    };
    // Arms a press of OK on the evaluation as soon as it is shown modally (the window waits on
    // it, taking no input of its own meanwhile).
    std::shared_ptr<Seen> pressOkWhenEvaluated() {
        auto seen = std::make_shared<Seen>();
        QPointer<FlashWindow> w = window;
        QTimer::singleShot(0, [w, seen] {
            if (!w) return;
            EvaluationWindow *e = w->findChild<EvaluationWindow *>(QStringLiteral("frmEvaluate"));
            if (!e) return;
            seen->shown = e->isVisible() && w->nestedWaits() == 1;
            seen->score = e->lblScore()->text();
            seen->comment = e->lblComment()->text();
            seen->suggestion = e->lblSuggest()->text();
            seen->missedShown = e->lblMissed()->isVisible();
            seen->missed = e->lblMissed()->text();
            seen->position = e->pos();
            e->cmdOK()->click();
        });
        return seen;
    }
};

TEST_F(WindowTest, IdleLayout) {
    fake.settings.FlashType = 3;
    fake.settings.FlashLevel = 5;
    fake.settings.FlashTimer = 1;
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Flash Card Math"));
    EXPECT_EQ(window->size(), QSize(600, 362));
    EXPECT_FALSE(window->drillArea()->isVisible());
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("E&xit"));
    EXPECT_TRUE(window->optType().at(3)->isChecked());
    EXPECT_TRUE(window->optLevel().at(5)->isChecked());
    EXPECT_TRUE(window->optTimer().at(1)->isChecked());
    EXPECT_EQ(window->drill().maxOperand(), 20);
    EXPECT_NE(window->findChild<QLabel *>(QStringLiteral("lblLevelNote")), nullptr);
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblLevelNote"))->text(),
              QStringLiteral("(1-Easy, 6-Hard)"));
    // The keypad: one row, "1" to "9" then "0".
    int lastX = -1;
    for (int k = 0; k < 10; ++k) {
        const int digit = (k + 1) % 10;
        QAbstractButton *key = window->cmdKey().at(digit);
        EXPECT_EQ(key->text(), QString::number(digit));
        EXPECT_EQ(key->y(), window->cmdKey().at(1)->y());
        EXPECT_GT(key->x(), lastX);
        lastX = key->x();
    }
    // Clicking the options changes the settings at once.
    window->optType().at(2)->click();
    window->optLevel().at(6)->click();
    window->optTimer().at(0)->click();
    EXPECT_EQ(fake.settings.FlashType, 2);
    EXPECT_EQ(fake.settings.FlashLevel, 6);
    EXPECT_EQ(fake.settings.FlashTimer, 0);
    EXPECT_EQ(window->drill().maxOperand(), 99);
    window->cmdHelp()->click();
    EXPECT_EQ(fake.help.opened, std::vector<int>{5});
}

TEST_F(WindowTest, TheWidestProblemsFitTheirLine) {
    open();
    const QFontMetrics metrics(window->lblProblem()->font());
    for (const char *text : {" 99 + 99 = ???", " 99 + 99 = 198", " 40 x 40 = ????",
                             " 40 x 40 = 1600", " 1600 / 40 = ??", " 1600 / 40 = 40"}) {
        EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(text)),
                  window->lblProblem()->width())
            << text;
    }
}

TEST_F(WindowTest, ADrillFromStartToTheEvaluationMovesTheOptions) {
    fake.settings.FlashType = 1;
    fake.settings.FlashLevel = 3;
    fake.settings.FlashTimer = 0;
    open();
    window->cmdSolve()->click();
    EXPECT_TRUE(window->drillArea()->isVisible());
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("&Stop"));
    EXPECT_FALSE(window->cmdSolve()->isEnabled());
    EXPECT_FALSE(window->optType().at(1)->isEnabled());
    EXPECT_EQ(window->lblProbNum()->text(), QStringLiteral("Problem 1:"));
    EXPECT_EQ(window->lblPoints()->text(), QStringLiteral("10"));
    EXPECT_TRUE(window->lblProblem()->text().endsWith(QLatin1Char('?')));

    // Six problems, every one right: by key, by keypad, by both.
    for (int n = 1; n <= 6; ++n) {
        ASSERT_EQ(window->drill().problemNo(), n);
        const QString digits = answer();
        for (int i = 0; i < digits.size(); ++i) {
            const int d = digits.at(i).unicode() - '0';
            if ((n + i) % 2 == 0)
                QTest::keyClick(window, static_cast<char>('0' + d));
            else
                window->cmdKey().at(d)->click();
        }
    }
    EXPECT_EQ(window->drill().totalPoints(), 60);
    EXPECT_EQ(window->pnlScore()->floodPercent(), 100);
    EXPECT_EQ(window->lblProbNum()->text(), QStringLiteral("Problem 7:"));
    // A letter is swallowed, not judged.
    QTest::keyClick(window, 'q');
    EXPECT_FALSE(window->drill().answered());

    auto seen = pressOkWhenEvaluated();
    window->cmdExit()->click();
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->score, QStringLiteral("100"));
    EXPECT_EQ(seen->comment, QStringLiteral("That's Excellent!!"));
    EXPECT_EQ(seen->suggestion, QStringLiteral("You should move on to: Addition, Level 4"));
    // Centred over the drill area, 500 twips below the window's top.
    EXPECT_EQ(seen->position - window->geometry().topLeft(), QPoint(42, 33));
    SoundBuffer saints;
    loadWaveTo(QDir::current().filePath(QStringLiteral("saints.wav")), saints);
    ASSERT_FALSE(saints.isEmpty());
    EXPECT_EQ(fake.sound.count(saints, PlayMode::Async), 1);

    // Back to idle, with the options moved.
    EXPECT_FALSE(window->evaluationWindow()->isVisible());
    EXPECT_FALSE(window->drillArea()->isVisible());
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("E&xit"));
    EXPECT_TRUE(window->cmdSolve()->isEnabled());
    EXPECT_EQ(fake.settings.FlashLevel, 4);
    EXPECT_TRUE(window->optLevel().at(4)->isChecked());
    EXPECT_TRUE(window->optType().at(1)->isChecked());
    EXPECT_EQ(window->drill().maxOperand(), 25);
    EXPECT_EQ(fake.settings.LastScore, 100);
}

TEST_F(WindowTest, AShortDrillIsShownUnjudged) {
    fake.settings.FlashType = 2;
    fake.settings.FlashLevel = 2;
    open();
    window->cmdSolve()->click();
    // One wrong digit, then the answer: 7 points over one problem.
    const QString digits = answer();
    QTest::keyClick(window, static_cast<char>('0' + (digits.at(0).unicode() - '0' + 1) % 10));
    EXPECT_EQ(window->lblPoints()->text(), QStringLiteral("7"));
    for (QChar c : digits)
        QTest::keyClick(window, c.toLatin1());
    auto seen = pressOkWhenEvaluated();
    window->cmdExit()->click();
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->score, QStringLiteral("70"));
    EXPECT_EQ(seen->comment, QString());
    EXPECT_EQ(seen->suggestion, QString());
    SoundBuffer saints;
    loadWaveTo(QDir::current().filePath(QStringLiteral("saints.wav")), saints);
    EXPECT_EQ(fake.sound.count(saints), 0);
    EXPECT_EQ(fake.settings.FlashLevel, 2);
    EXPECT_TRUE(window->optLevel().at(2)->isChecked());
}

// The guest's evaluation is as designed; a child's lists the facts missed in the drill.
TEST_F(WindowTest, AChildsEvaluationListsTheFactsMissed) {
    fake.settings.FlashType = 2;
    fake.settings.FlashLevel = 2;
    for (const bool child : {false, true}) {
        open();
        flash::MemoryReviewStore store;
        if (child) window->drill().setReviewStore(&store);
        window->cmdSolve()->click();
        const flash::Problem first = window->drill().problem();
        QTest::keyClick(window, static_cast<char>('0' + (answer().at(0).unicode() - '0' + 1) % 10));
        for (QChar c : answer())
            QTest::keyClick(window, c.toLatin1());
        auto seen = pressOkWhenEvaluated();
        window->cmdExit()->click();
        ASSERT_TRUE(seen->shown);
        EXPECT_EQ(seen->missedShown, child);
        if (child) {
            EXPECT_EQ(seen->missed,
                      QStringLiteral("Practise:\n") + flash::fullProblemText(first).trimmed());
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WindowTest, StoppingAtOnceShowsNoEvaluation) {
    open();
    window->cmdSolve()->click();
    auto seen = pressOkWhenEvaluated();
    window->cmdExit()->click();
    EXPECT_FALSE(window->drillArea()->isVisible());
    QCoreApplication::processEvents(); // the armed press finds nothing to press
    EXPECT_FALSE(seen->shown);
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("E&xit"));
    // Exit now closes the window.
    window->cmdExit()->click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, ClosingDuringADrillStopsItFirst) {
    fake.settings.FlashTimer = 1;
    open();
    window->cmdSolve()->click();
    EXPECT_TRUE(window->drillTimer()->isActive());
    EXPECT_EQ(window->drillTimer()->interval(), 2000);
    const QString digits = answer();
    for (QChar c : digits)
        QTest::keyClick(window, c.toLatin1());
    FlashWindow *w = window;
    w->close();
    EXPECT_FALSE(w->drill().running());
    EXPECT_FALSE(w->drillTimer()->isActive());
    EXPECT_FALSE(w->evaluationWindow()->isVisible());
}

// A clock whose pause has the child bang on the keys meanwhile.
class KeyBangingClock final : public Clock {
public:
    std::uint32_t tickCount() override { return 0; }
    float secondsSinceMidnight() override { return 0; }
    void delay(float) override {
        ++pauses;
        if (!target) return;
        for (char c : {'1', '2', '3', '0'}) {
            QCoreApplication::postEvent(target,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_0 + (c - '0'),
                                                      Qt::NoModifier, QString(QChar(c))));
        }
    }
    QWidget *target = nullptr;
    int pauses = 0;
};

TEST_F(WindowTest, KeysPressedDuringThePauseAreDropped) {
    KeyBangingClock banging;
    ActivityContext context{fake.settings, fake.sound, banging, fake.help};
    auto *w = new FlashWindow(context);
    window = w;
    w->show();
    banging.target = w;
    w->cmdSolve()->click();
    const QString digits = answer();
    for (QChar c : digits)
        w->cmdKey().at(c.unicode() - '0')->click();
    ASSERT_EQ(banging.pauses, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->drill().problemNo(), 2);
    EXPECT_FALSE(w->drill().answered());
    EXPECT_EQ(w->drill().digitPos(), 1);
}

// Closing the window during each of its waits, with a sound and a clock that really wait: the
// window is still there when the wait returns, the wait is cut short where it can be, nothing
// of the drill goes on, and the window closes (once) afterwards.
struct ClosingDuringAWait : WindowTest {
    int exits = 0;
    int problemAtClose = 0;
    bool hiddenAtOnce = false;

    void openAndStart() {
        open();
        QObject::connect(window, &ActivityWindow::exited, [this] { ++exits; });
        window->cmdSolve()->click();
    }
    // Closes the window from inside the first wait of this kind.
    void closeDuring(NestedLoopWait &wait) {
        wait.whileWaiting = [this](int number) {
            QPointer<FlashWindow> w = window;
            if (number != 1 || !w) return;
            problemAtClose = w->drill().problemNo();
            w->close();
            hiddenAtOnce = !w->isVisible();
        };
    }
    void typeAnswer() {
        for (QChar c : answer())
            QTest::keyClick(window, c.toLatin1());
    }
    // The window is gone once the event loop has run.
    void expectClosedAfterwards() { ::expectClosedAfterwards(window, exits, hiddenAtOnce); }
};

TEST_F(ClosingDuringAWait, TheTadaAfterTheLastDigit) {
    fake.sound.wait.milliseconds = 5000;
    closeDuring(fake.sound.wait);
    openAndStart();
    QElapsedTimer took;
    took.start();
    typeAnswer();
    EXPECT_LT(took.elapsed(), 2500) << "the sound was not stopped";
    EXPECT_EQ(fake.sound.wait.waits, 1);
    EXPECT_EQ(fake.sound.wait.cutShorts, 1);
    // No pause and no next problem after the close.
    EXPECT_EQ(fake.clock.wait.waits, 0);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->drill().problemNo(), problemAtClose);
    expectClosedAfterwards();
}

TEST_F(ClosingDuringAWait, ThePauseAfterAProblem) {
    fake.clock.wait.milliseconds = 5000;
    closeDuring(fake.clock.wait);
    openAndStart();
    QElapsedTimer took;
    took.start();
    typeAnswer();
    EXPECT_LT(took.elapsed(), 2500) << "the pause was not cut short";
    EXPECT_EQ(fake.clock.wait.waits, 1);
    EXPECT_EQ(fake.clock.wait.cutShorts, 1);
    EXPECT_EQ(problemAtClose, 1);
    expectClosedAfterwards();
    EXPECT_EQ(fake.clock.wait.waits, 1);
}

TEST_F(ClosingDuringAWait, TheEvaluation) {
    openAndStart();
    typeAnswer();
    ASSERT_EQ(window->drill().problemNo(), 2);
    QPointer<FlashWindow> w = window;
    bool evaluationShown = false, stuck = false;
    QTimer::singleShot(0, [&] {
        evaluationShown = w && w->evaluationWindow()->isVisible();
        if (w) w->close();
        hiddenAtOnce = w && !w->isVisible();
    });
    // The child would have to press OK if closing did not end the evaluation.
    QTimer::singleShot(1000, [&] {
        if (w && w->evaluationWindow()->isVisible()) {
            stuck = true;
            w->evaluationWindow()->cmdOK()->click();
        }
    });
    window->cmdExit()->click();
    EXPECT_TRUE(evaluationShown);
    EXPECT_FALSE(stuck);
    expectClosedAfterwards();
}

} // namespace
