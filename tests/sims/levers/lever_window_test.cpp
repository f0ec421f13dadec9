// SPDX-License-Identifier: GPL-3.0-or-later
// The lever window driven as a child would: the topics, the set-up with its scroll bars and
// class caption, applying the effort and watching the lever turn with a tick for every degree,
// the lessons and their Stop, the tool tips placed above the tools, Help, the settings it keeps,
// and closing it while a tick's sound plays, while a tip waits and between lesson screens.
#include "glyphs/palette.h"
#include "platform/surface.h"
#include "platform/zoom.h"
#include "sims/levers/lever_window.h"
#include "tests/support/closing.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

bool isColor(Surface &surface, double x, double y, int paletteIndex) {
    return surface.pixel(x, y) == (palette::color(paletteIndex) | 0xff000000);
}

class LeverWindowTest : public ::testing::Test {
protected:
    LeverWindowTest() {
        fake.settings.LeverValue1 = 5.0f;
        fake.settings.LeverValue2 = -4.0f;
        fake.settings.LeverValue3 = 3.0f;
        fake.settings.LeverValue4 = 20.0f;
    }
    ~LeverWindowTest() override {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void open() {
        window = new LeverWindow(fake.context);
        window->show();
    }
    void work() {
        open();
        clickButton(window->cmdChoice(2));
    }
    // Runs steps by hand until the lever has come to rest.
    void runSteps(int steps) {
        for (int i = 0; i < steps && window; ++i)
            window->pacer().fire();
    }

    FakeContext fake{"Levers"};
    QPointer<LeverWindow> window;
};

TEST_F(LeverWindowTest, OpensOnTheTopicsWithTheBarsWhereTheSettingsPutThem) {
    fake.settings.LeverValue1 = 2.3f;
    fake.settings.LeverValue2 = 5.44f; // not on a tenth: nothing may cut it while the bars are set
    fake.settings.LeverValue3 = -1.7f;
    fake.settings.LeverValue4 = 137.0f;
    open();
    EXPECT_EQ(window->objectName(), QStringLiteral("frmLever"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Levers"));
    EXPECT_EQ(window->topic(), 0);
    EXPECT_TRUE(window->fraMain()->isVisible());
    EXPECT_EQ(window->fraMain()->title(), QStringLiteral("Levers Topics"));
    EXPECT_EQ(window->cmdChoice(1)->text(), QStringLiteral("Learn About Levers"));
    EXPECT_EQ(window->cmdChoice(2)->text(), QStringLiteral("Work With Levers"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(window->cmdTool(i)->isVisible()) << i;
    EXPECT_FALSE(window->fraValues()->isVisible());
    EXPECT_FALSE(window->cmdOptions()->isVisible());
    EXPECT_FALSE(window->cmdOptions()->isEnabled());
    EXPECT_EQ(window->hsbMFulcrum()->value(), 23);
    EXPECT_EQ(window->hsbMEffort()->value(), 77);
    EXPECT_EQ(window->hsbMLoad()->value(), 6);
    EXPECT_EQ(window->hsbCLoad()->value(), 137);
    EXPECT_EQ(window->hsbAEffort()->value(), 0);
    EXPECT_EQ(window->hsbCLoad()->maximum(), 200);
    EXPECT_EQ(window->hsbMFulcrum()->maximum(), 100);
    EXPECT_EQ(window->hsbMFulcrum()->pageStep(), 10);
    // Setting the bars changed neither the settings nor the canvas.
    EXPECT_EQ(fake.settings.LeverValue2, 5.44f);
    EXPECT_EQ(window->model().setup().effort, 5.44f);
    const QImage &canvas = window->surface().image();
    for (int y = 0; y < canvas.height(); y += 7)
        for (int x = 0; x < canvas.width(); x += 7)
            ASSERT_EQ(canvas.pixel(x, y), palette::color(palette::LightGrey) | 0xff000000)
                << x << "," << y;
}

TEST_F(LeverWindowTest, WorkWithLeversShowsTheLevelLeverAndItsSetUp) {
    work();
    EXPECT_EQ(window->topic(), 2);
    EXPECT_TRUE(window->editing());
    EXPECT_FALSE(window->fraMain()->isVisible());
    EXPECT_EQ(window->fraValues()->title(), QStringLiteral("1st Class Lever"));
    EXPECT_EQ(window->lblEffort()->text(), QStringLiteral("0"));
    EXPECT_EQ(window->lblDEffort()->text(), QStringLiteral("4.0"));
    EXPECT_EQ(window->lblLoad()->text(), QStringLiteral("20"));
    EXPECT_EQ(window->lblDLoad()->text(), QStringLiteral("3.0"));
    for (QGroupBox *frame :
         {window->fraCLoad(), window->fraMEffort(), window->fraMLoad(), window->fraMFulcrum()})
        EXPECT_TRUE(frame->isVisible()) << frame->objectName().toStdString();
    EXPECT_FALSE(window->fraAEffort()->isVisible());
    EXPECT_EQ(window->cmdOptions()->text(), QStringLiteral("Apply Effort"));
    EXPECT_FALSE(window->cmdTool(1)->isVisible());
    EXPECT_TRUE(window->cmdTool(2)->isVisible());
    EXPECT_TRUE(window->cmdTool(3)->isVisible());
    EXPECT_FALSE(window->pacer().isActive());
    // The set-up frames: the load and effort column ends where the load and fulcrum one starts,
    // and Apply Effort stands under the fulcrum frame.
    EXPECT_EQ(window->fraCLoad()->geometry().right() + 1, window->fraMLoad()->x());
    EXPECT_EQ(window->fraMEffort()->x(), window->fraCLoad()->x());
    EXPECT_GT(window->fraMFulcrum()->y(), window->fraMLoad()->geometry().bottom());
    EXPECT_GT(window->cmdOptions()->y(), window->fraMFulcrum()->geometry().bottom());
    // On the canvas: the level lever (light grey inside), the load box (light magenta) at 8 on
    // the lever, the fulcrum (light red) at 5, the arrow pushing down (class 1) at 1.
    Surface &s = window->surface();
    EXPECT_TRUE(isColor(s, 157, 77, palette::LightRed));
    EXPECT_TRUE(isColor(s, 100, 61.5, palette::LightGrey));
    EXPECT_TRUE(isColor(s, 232 - 8, 48, palette::LightMagenta));
    EXPECT_TRUE(isColor(s, 62, 47, palette::LightCyan)); // the arrow's shaft over the effort
    // The ground is hatched light green, the lower area is in its own colour.
    int green = 0;
    for (double x = 2; x < 318; x += 0.5)
        green += isColor(s, x, 92, palette::LightGreen);
    EXPECT_GT(green, 30);
    EXPECT_EQ(s.pixel(20, 150), LeverScene::workAreaColor);
}

TEST_F(LeverWindowTest, TheBarsMoveTheLeverAndTheClassFollows) {
    work();
    // Effort to 10 on the lever, load stays at 8: both right of the fulcrum, effort farther.
    window->hsbMEffort()->setValue(100);
    EXPECT_EQ(window->fraValues()->title(), QStringLiteral("2nd Class Lever"));
    EXPECT_EQ(window->lblDEffort()->text(), QStringLiteral("5.0"));
    EXPECT_FLOAT_EQ(fake.settings.LeverValue2, 5.0f);
    // The effort nearer the fulcrum than the load: third class.
    window->hsbMEffort()->setValue(70);
    EXPECT_EQ(window->fraValues()->title(), QStringLiteral("3rd Class Lever"));
    // The fulcrum to the left end: effort and load keep their places on the lever.
    window->hsbMFulcrum()->setValue(0);
    EXPECT_FLOAT_EQ(fake.settings.LeverValue1, 0.0f);
    EXPECT_FLOAT_EQ(fake.settings.LeverValue2, 7.0f);
    EXPECT_FLOAT_EQ(fake.settings.LeverValue3, 8.0f);
    EXPECT_EQ(window->lblDLoad()->text(), QStringLiteral("8.0"));
    EXPECT_TRUE(isColor(window->surface(), 43, 77, palette::LightRed));
    EXPECT_FALSE(isColor(window->surface(), 157, 77, palette::LightRed)); // the old one erased
    window->hsbMLoad()->setValue(20);
    EXPECT_EQ(window->fraValues()->title(), QStringLiteral("2nd Class Lever"));
    window->hsbCLoad()->setValue(55);
    EXPECT_EQ(window->lblLoad()->text(), QStringLiteral("55"));
    EXPECT_EQ(fake.settings.LeverValue4, 55.0f);
}

TEST_F(LeverWindowTest, OnlyTheLoadFollowsAThumbWhileItIsDragged) {
    work();
    window->hsbCLoad()->setSliderDown(true);
    window->hsbCLoad()->setSliderPosition(120);
    EXPECT_EQ(window->lblLoad()->text(), QStringLiteral("120"));
    window->hsbCLoad()->setSliderDown(false);
    // The effort moves when its thumb is let go.
    window->hsbMEffort()->setSliderDown(true);
    window->hsbMEffort()->setSliderPosition(100);
    EXPECT_EQ(window->fraValues()->title(), QStringLiteral("1st Class Lever"));
    window->hsbMEffort()->setSliderDown(false);
    EXPECT_EQ(window->fraValues()->title(), QStringLiteral("2nd Class Lever"));
}

TEST_F(LeverWindowTest, WithoutALoadThereIsNoLoadBoxNorLoadDistance) {
    work();
    Surface &s = window->surface();
    ASSERT_TRUE(isColor(s, 232 - 8, 48, palette::LightMagenta));
    window->hsbCLoad()->setValue(0);
    EXPECT_EQ(window->lblLoad()->text(), QStringLiteral("0"));
    for (double x = 214; x <= 248; x += 1)
        for (double y = 20; y <= 57; y += 1)
            ASSERT_FALSE(isColor(s, x, y, palette::LightMagenta)) << x << "," << y;
    EXPECT_TRUE(window->scene().drawnLoad().isEmpty());
    // The box comes back with its weight.
    window->hsbCLoad()->setValue(30);
    EXPECT_TRUE(isColor(s, 232 - 8, 48, palette::LightMagenta));
}

TEST_F(LeverWindowTest, ApplyEffortReleasesTheLeverOntoTheLoadsSide) {
    work();
    clickButton(window->cmdOptions());
    EXPECT_FALSE(window->editing());
    EXPECT_EQ(window->cmdOptions()->text(), QStringLiteral("Change Values"));
    EXPECT_TRUE(window->fraAEffort()->isVisible());
    EXPECT_FALSE(window->fraMFulcrum()->isVisible());
    EXPECT_FALSE(window->fraCLoad()->isVisible());
    EXPECT_GT(window->cmdOptions()->y(), window->fraAEffort()->geometry().bottom());
    EXPECT_TRUE(window->pacer().isActive());
    EXPECT_EQ(window->pacer().period(), 200);
    EXPECT_EQ(window->model().angle(), window->model().angleMin()); // the load is on the right
    // The right end is down: the lever's right end lower than its left end.
    const QPolygonF &lever = window->scene().drawnLever();
    EXPECT_GT(lever[2].y(), lever[1].y());
    // Back to the set-up: level again, the timer stopped.
    clickButton(window->cmdOptions());
    EXPECT_TRUE(window->editing());
    EXPECT_FALSE(window->pacer().isActive());
    EXPECT_EQ(window->model().angle(), 0.0f);
}

TEST_F(LeverWindowTest, BalancingTicksForEveryDegreeAndEndsLevel) {
    // Fulcrum 5, effort 5 left of it, load 5 right of it weighing 100: an effort of 100 balances.
    fake.settings.LeverValue2 = -5.0f;
    fake.settings.LeverValue3 = 5.0f;
    fake.settings.LeverValue4 = 100.0f;
    work();
    clickButton(window->cmdOptions());
    window->hsbAEffort()->setValue(100);
    EXPECT_EQ(window->lblEffort()->text(), QStringLiteral("100"));
    const int startDegrees = window->model().shownDegrees();
    runSteps(400);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->model().shownDegrees(), 0);
    const SoundBuffer move = loadWave(QStringLiteral("move.wav"));
    ASSERT_FALSE(move.isEmpty());
    EXPECT_GE(fake.sound.count(move, PlayMode::Sync), -startDegrees);
    EXPECT_EQ(fake.sound.count(move), static_cast<int>(fake.sound.played.size()));
    // Drawn level: both ends of the bar at one height.
    const QPolygonF &lever = window->scene().drawnLever();
    EXPECT_EQ(lever[0].y(), lever[3].y());
    // Without the effort the load takes it down to its limit and it stays there, silent.
    window->hsbAEffort()->setValue(0);
    runSteps(300);
    EXPECT_EQ(window->model().angle(), window->model().angleMin());
    const std::size_t ticks = fake.sound.played.size();
    runSteps(50);
    EXPECT_EQ(fake.sound.played.size(), ticks);
}

TEST_F(LeverWindowTest, StopOnTheThirdLessonBringsBackTheChildsLever) {
    fake.settings.LeverValue1 = 2.0f;
    fake.settings.LeverValue2 = 6.0f;
    fake.settings.LeverValue3 = 3.0f;
    fake.settings.LeverValue4 = 45.0f;
    open();
    clickButton(window->cmdChoice(1));
    EXPECT_EQ(window->topic(), 1);
    EXPECT_EQ(window->lessonScreen(), 1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(window->cmdTool(i)->isVisible()) << i;
    // The tools in a row centred on the canvas, Help in the middle.
    EXPECT_EQ(window->cmdTool(1)->geometry().right() + 1, window->cmdTool(2)->x());
    EXPECT_EQ(window->cmdTool(2)->geometry().right() + 1, window->cmdTool(3)->x());
    EXPECT_NEAR(window->cmdTool(2)->geometry().center().x(), window->width() / 2.0, 2);
    EXPECT_EQ(window->model().setup().weight, lessonLoad);
    EXPECT_EQ(window->model().leverClass(), LeverClass::First);
    clickButton(window->cmdTool(1));
    clickButton(window->cmdTool(1));
    EXPECT_EQ(window->lessonScreen(), 3);
    clickButton(window->cmdTool(3));
    EXPECT_EQ(window->topic(), 0);
    EXPECT_TRUE(window->fraMain()->isVisible());
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(window->cmdTool(i)->isVisible()) << i;
    // The settings never held the lessons' levers; Work With Levers shows the child's lever.
    EXPECT_EQ(fake.settings.LeverValue1, 2.0f);
    EXPECT_EQ(fake.settings.LeverValue4, 45.0f);
    clickButton(window->cmdChoice(2));
    EXPECT_EQ(window->fraValues()->title(), QStringLiteral("2nd Class Lever"));
    EXPECT_EQ(window->lblDEffort()->text(), QStringLiteral("6.0"));
    EXPECT_EQ(window->lblDLoad()->text(), QStringLiteral("3.0"));
    EXPECT_EQ(window->lblLoad()->text(), QStringLiteral("45"));
    EXPECT_FLOAT_EQ(window->model().setup().fulcrum, 2.0f);
}

TEST_F(LeverWindowTest, AfterTheSeventhScreenTheTopicsComeBackWithTheChildsLever) {
    open();
    clickButton(window->cmdChoice(1));
    for (int screen = 2; screen <= lessonCount; ++screen) {
        clickButton(window->cmdTool(1));
        EXPECT_EQ(window->lessonScreen(), screen);
    }
    // The third-class demonstration is on the canvas: the fulcrum at the left end.
    EXPECT_TRUE(isColor(window->surface(), 43, 77, palette::LightRed));
    clickButton(window->cmdTool(1));
    EXPECT_EQ(window->topic(), 0);
    EXPECT_TRUE(window->fraMain()->isVisible());
    EXPECT_EQ(window->model().setup().fulcrum, 5.0f);
    EXPECT_EQ(window->model().setup().effort, -4.0f);
    EXPECT_EQ(window->model().setup().load, 3.0f);
    EXPECT_EQ(window->model().setup().weight, 20.0f);
    EXPECT_EQ(window->model().leverClass(), LeverClass::First);
}

TEST_F(LeverWindowTest, ToolTipsStandCentredAboveTheirTools) {
    work();
    ThreeDButton *stop = window->cmdTool(3);
    QTest::mouseMove(stop, stop->rect().center());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(stop, &enter);
    EXPECT_TRUE(window->tipTimer().isActive());
    EXPECT_EQ(window->tipTimer().interval(), 500);
    EXPECT_FALSE(window->lblTip()->isVisible());
    window->showTip();
    ASSERT_TRUE(window->lblTip()->isVisible());
    EXPECT_EQ(window->lblTip()->text(), QStringLiteral(" Stop "));
    EXPECT_LT(window->lblTip()->geometry().bottom(), stop->y());
    EXPECT_NEAR(window->lblTip()->geometry().center().x(), stop->geometry().center().x(), 1);
    // Over the background the tip goes.
    QTest::mouseMove(window, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    EXPECT_FALSE(window->lblTip()->isVisible());
}

TEST_F(LeverWindowTest, HelpOpensTheLeversTopic) {
    work();
    clickButton(window->cmdTool(2));
    clickButton(window->cmdHelp());
    EXPECT_EQ(fake.help.opened, (std::vector<int>{7, 7}));
}

TEST_F(LeverWindowTest, ExitKeepsTheChildsSetUpInTheSettings) {
    work();
    window->hsbMFulcrum()->setValue(40);
    window->hsbMLoad()->setValue(95);
    window->hsbCLoad()->setValue(180);
    clickButton(window->cmdExit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_FLOAT_EQ(fake.settings.LeverValue1, 4.0f);
    EXPECT_FLOAT_EQ(fake.settings.LeverValue2, -3.0f); // the effort stays at 1 on the lever
    EXPECT_FLOAT_EQ(fake.settings.LeverValue3, 5.5f);
    EXPECT_EQ(fake.settings.LeverValue4, 180.0f);
}

TEST_F(LeverWindowTest, ClosingWhileATicksSoundPlaysWaitsForTheSoundToEnd) {
    work();
    clickButton(window->cmdOptions());
    window->hsbAEffort()->setValue(200);
    // The move sound really waits; the window is closed while it plays.
    bool hiddenAtOnce = false;
    int exits = 0;
    QObject::connect(window, &ActivityWindow::exited, [&] { ++exits; });
    fake.sound.wait.milliseconds = 200;
    fake.sound.wait.whileWaiting = [&](int) {
        window->close();
        hiddenAtOnce = !window->isVisible();
    };
    QPolygonF drawn = window->scene().drawnLever();
    for (int i = 0; i < 50 && fake.sound.wait.waits == 0; ++i) {
        drawn = window->scene().drawnLever();
        window->pacer().fire();
    }
    ASSERT_EQ(fake.sound.wait.waits, 1);
    // The tick returned with the window still there, hidden and stopped, the sound cut short,
    // the lever not drawn again; the window closes once the tick is over.
    ASSERT_TRUE(window);
    EXPECT_EQ(fake.sound.wait.cutShorts, 1);
    EXPECT_FALSE(window->pacer().isActive());
    EXPECT_EQ(window->scene().drawnLever(), drawn);
    expectClosedAfterwards(window, exits, hiddenAtOnce);
}

TEST_F(LeverWindowTest, ClosingOnTheRunningTimerDuringASound) {
    work();
    clickButton(window->cmdOptions());
    window->hsbAEffort()->setValue(200);
    fake.sound.wait.milliseconds = 50;
    fake.sound.wait.whileWaiting = [&](int) { window->close(); };
    QElapsedTimer waited;
    waited.start();
    while (window && waited.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_FALSE(window);
    EXPECT_EQ(fake.sound.wait.waits, 1); // no tick after the close
}

TEST_F(LeverWindowTest, ClosingWhileATipWaitsOrBetweenLessonScreens) {
    open();
    clickButton(window->cmdChoice(1));
    clickButton(window->cmdTool(1));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window->cmdTool(1), &enter);
    ASSERT_TRUE(window->tipTimer().isActive());
    window->close();
    QTest::qWait(600); // the tip's timer would have fired by now
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    // The lessons' levers never reached the settings.
    EXPECT_EQ(fake.settings.LeverValue1, 5.0f);
    EXPECT_EQ(fake.settings.LeverValue2, -4.0f);
    EXPECT_EQ(fake.settings.LeverValue4, 20.0f);
}

// Pictures: the set-up of each class, a running lever and the lesson screens, at zoom 1 and 2.
class LeverPictures : public ::testing::TestWithParam<double> {
protected:
    void TearDown() override {
        zoom::setFactor(1.0);
        QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    }
};

TEST_P(LeverPictures, SetUpOfEachClassAndTheLessons) {
    if (!shotsWanted()) GTEST_SKIP() << "QUORVIL_SHOTS not set";
    zoom::setFactor(GetParam());
    QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    FakeContext fake{"Levers"};
    struct Class {
        const char *name;
        LeverSetup lever;
    };
    for (const Class &c :
         {Class{"first", {5.0f, -4.0f, 3.0f, 20.0f}}, Class{"second", {1.5f, 8.5f, 0.3f, 150.0f}},
          Class{"third", {9.0f, -3.0f, -9.0f, 60.0f}}}) {
        fake.settings.LeverValue1 = c.lever.fulcrum;
        fake.settings.LeverValue2 = c.lever.effort;
        fake.settings.LeverValue3 = c.lever.load;
        fake.settings.LeverValue4 = c.lever.weight;
        auto *w = new LeverWindow(fake.context);
        w->show();
        if (std::string(c.name) == "first") saveShot(*w, QStringLiteral("lever_topics"));
        w->cmdChoice(2)->click();
        saveShot(*w, QStringLiteral("lever_setup_%1").arg(QLatin1String(c.name)));
        if (std::string(c.name) == "first") {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(w->cmdTool(3), &enter);
            w->showTip();
            saveShot(*w, QStringLiteral("lever_tip"));
        }
        w->cmdOptions()->click();
        w->hsbAEffort()->setValue(40);
        for (int i = 0; i < 20; ++i)
            w->pacer().fire();
        saveShot(*w, QStringLiteral("lever_running_%1").arg(QLatin1String(c.name)));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    auto *w = new LeverWindow(fake.context);
    w->show();
    w->cmdChoice(1)->click();
    for (int screen = 1; screen <= lessonCount; ++screen) {
        saveShot(*w, QStringLiteral("lever_lesson%1").arg(screen));
        w->cmdTool(1)->click();
    }
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Zooms, LeverPictures, ::testing::Values(1.0, 2.0));

// On every lesson screen the lesson's text fills the canvas above the tools: no tool's tip covers
// any of it (nor the lever drawn over it, nor another tool), and each stands inside the window.
class LeverTipPlace : public LeverPictures {};

TEST_P(LeverTipPlace, CoversNoLessonText) {
    zoom::setFactor(GetParam());
    QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    FakeContext fake{"Levers"};
    auto *w = new LeverWindow(fake.context);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->cmdChoice(1)->click();
    const QRgb background = palette::color(palette::Black);
    for (int screen = 1; screen <= lessonCount; ++screen) {
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(testing::Message()
                         << "zoom " << GetParam() << ", screen " << screen << ", tool " << i);
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &move);
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(w->cmdTool(i), &enter);
            w->showTip();
            ASSERT_TRUE(w->lblTip()->isVisible());
            const QRect at = w->lblTip()->geometry();
            EXPECT_TRUE(w->rect().contains(at));
            int drawn = 0;
            const QImage &canvas = w->surface().image();
            for (int y = at.top(); y <= at.bottom(); ++y)
                for (int x = at.left(); x <= at.right(); ++x)
                    drawn += canvas.valid(x, y) && canvas.pixel(x, y) != background;
            EXPECT_EQ(drawn, 0);
            for (int j = 1; j <= 3; ++j) {
                EXPECT_FALSE(at.intersects(w->cmdTool(j)->geometry())) << "tool " << j;
            }
            if (screen == 6) saveShot(*w, QStringLiteral("lever_lesson6_tip%1").arg(i));
        }
        w->cmdTool(1)->click();
    }
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(Zooms, LeverTipPlace, ::testing::Values(1.0, 2.0));

} // namespace
