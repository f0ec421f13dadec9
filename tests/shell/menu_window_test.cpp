// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: an activity hides it, closing the activity brings it back, and leaving the
// menu by Exit or by closing its window writes the settings file.
#include "frame/activity_window.h"
#include "frame/settings_file.h"
#include "platform/app_dir.h"
#include "platform/controls.h"
#include "platform/help.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/menu_window.h"
#include "tests/support/extra_activities.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class StubActivity : public ActivityWindow {
public:
    explicit StubActivity(ActivityContext &context) : ActivityWindow(context) {
        setDesignSize(3000, 2000);
    }
    int stops = 0;

    // What stopping changes in the settings (the lander ends its flight, the wheel stores its
    // values); -1 changes nothing.
    int levelWhenStopped = -1;

protected:
    void stopActivity() override {
        ++stops;
        if (levelWhenStopped >= 0)
            settings().LanderLevel = static_cast<std::int16_t>(levelWhenStopped);
    }
};

QPointer<StubActivity> lastOpened;

ActivityWindow *openStub(ActivityContext &context) {
    auto *w = new StubActivity(context);
    lastOpened = w;
    return w;
}

const std::array<Activity, 8> testActivities = {{
    {"Addition Tutor", 1, openStub},
    {"Subtraction Tutor", 2, nullptr},
    {"Multiplication Tutor", 3, nullptr},
    {"Division Tutor", 4, nullptr},
    {"Flash Card Math", 5, nullptr},
    {"Circuits", 6, nullptr},
    {"Levers", 7, nullptr},
    {"Moon Lander", 8, openStub},
}};

struct MenuTest : testing::Test {
    QTemporaryDir dir;
    FakeContext fake;
    QString path = dir.filePath(QStringLiteral("quorvil.ini"));
    MenuWindow menu{fake.context, testActivities, path};

    QByteArray written() {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(MenuTest, LaysOutTheDesign) {
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Quorvil, Version 3.1"));
    EXPECT_EQ(menu.size(), QSize(568, 256));
    // Centred in the screen's free area.
    const QRect area = zoom::availableScreen();
    ASSERT_FALSE(area.isEmpty());
    EXPECT_LE(std::abs(menu.x() - (area.x() + (area.width() - 568) / 2)), 1);
    EXPECT_LE(std::abs(menu.y() - (area.y() + (area.height() - 256) / 2)), 1);
    EXPECT_EQ(menu.cmdChoice().at(1)->geometry(), QRect(192, 8, 185, 41));
    EXPECT_EQ(menu.cmdChoice().at(8)->geometry(), QRect(384, 104, 177, 41));
    EXPECT_EQ(menu.cmdChoice().at(8)->text(), QStringLiteral("Moon Lander"));
    EXPECT_EQ(menu.cmdExit()->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(menu.cmdHelp()->text(), QStringLiteral("&Help"));
}

TEST_F(MenuTest, DrawsItsPictureOnceShown) {
    QSignalSpy frames(&menu, &MenuWindow::firstFrameShown);
    menu.show();
    const auto *image1 = menu.findChild<QLabel *>(QStringLiteral("Image1"));
    ASSERT_NE(image1, nullptr);
    // The picture comes just after the first frame, not in it.
    EXPECT_TRUE(image1->pixmap().isNull());
    ASSERT_TRUE(frames.wait(2000));
    EXPECT_EQ(frames.size(), 1);
    EXPECT_EQ(image1->geometry(), QRect(8, 8, 180, 200));
    EXPECT_EQ(image1->pixmap().size(), QSize(180, 200));
    saveShot(menu, QStringLiteral("menu"));
}

TEST_F(MenuTest, ChoosingHidesTheMenuAndClosingBringsItBack) {
    menu.show();
    menu.cmdChoice().at(8)->click();
    ASSERT_TRUE(lastOpened);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_TRUE(lastOpened->isVisible());
    // Closed by the window manager's close button: stopped first, then unloaded.
    StubActivity *opened = lastOpened;
    opened->close();
    EXPECT_EQ(opened->stops, 1);
    EXPECT_TRUE(menu.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(lastOpened);
    EXPECT_TRUE(written().isEmpty());
}

TEST_F(MenuTest, AnActivityNotBuiltYetDoesNothing) {
    menu.show();
    menu.cmdChoice().at(2)->click();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.activeActivity(), nullptr);
}

TEST_F(MenuTest, HelpOpensTheContents) {
    menu.cmdHelp()->click();
    EXPECT_EQ(fake.help.opened, std::vector<int>{0});
}

TEST_F(MenuTest, ExitWritesTheSettings) {
    menu.show();
    fake.settings.AddDigits = 4;
    fake.settings.LastScore = 55;
    menu.cmdExit()->click();
    EXPECT_FALSE(menu.isVisible());
    Settings back;
    ASSERT_EQ(parseSettings(written(), back), SettingsReadResult::Read);
    EXPECT_EQ(back.AddDigits, 4);
    EXPECT_EQ(written(), formatSettings(fake.settings));
}

TEST_F(MenuTest, ClosingTheMenuWindowWritesTheSettings) {
    menu.show();
    fake.settings.FlashLevel = 3;
    menu.close();
    Settings back;
    ASSERT_EQ(parseSettings(written(), back), SettingsReadResult::Read);
    EXPECT_EQ(back.FlashLevel, 3);
}

TEST_F(MenuTest, LeavingWithAnActivityOpenStopsItBeforeWritingTheSettings) {
    menu.show();
    menu.cmdChoice().at(8)->click();
    ASSERT_TRUE(lastOpened);
    lastOpened->levelWhenStopped = 4;
    menu.close();
    EXPECT_EQ(lastOpened ? lastOpened->stops : 1, 1);
    Settings back;
    ASSERT_EQ(parseSettings(written(), back), SettingsReadResult::Read);
    EXPECT_EQ(back.LanderLevel, 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(lastOpened);
}

// The registry is the one source of an activity's identity: opened from the menu, each window
// built so far has its caption as its title and opens its own help topic.
TEST(MenuRegistry, GivesEachWindowItsTitleAndHelpTopic) {
    QTemporaryDir dir;
    FakeContext fake;
    MenuWindow menu{fake.context, activities(), dir.filePath(QStringLiteral("quorvil.ini"))};
    menu.show();
    int built = 0;
    for (std::size_t i = 0; i < activities().size(); ++i) {
        const Activity &a = activities()[i];
        if (!a.create) continue;
        ++built;
        menu.cmdChoice().at(static_cast<int>(i) + 1)->click();
        QPointer<ActivityWindow> window = menu.activeActivity();
        ASSERT_TRUE(window) << a.caption;
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(a.caption));
        fake.help.opened.clear();
        window->showHelp();
        EXPECT_EQ(fake.help.opened, std::vector<int>{a.helpTopic}) << a.caption;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window);
    }
    EXPECT_GE(built, 5);
    // The buttons stand in the registry's order.
    for (std::size_t i = 0; i < activities().size(); ++i)
        EXPECT_EQ(menu.cmdChoice().at(static_cast<int>(i) + 1)->text(),
                  QString::fromLatin1(activities()[i].caption));
}

// The built-in help has a topic for every activity of the registry.
TEST(MenuRegistry, EveryActivityHasItsTopicInTheHelp) {
    QTemporaryDir dir;
    setAppDir(dir.path());
    const QString html = helpDocument(QStringLiteral("quorvil.hlp"));
    for (const Activity &a : activities())
        EXPECT_EQ(helpAnchor(a.helpTopic, html), QStringLiteral("topic%1").arg(a.helpTopic))
            << a.caption;
}

// Two rows more in the registry: twelve buttons in two columns of six, each the size, place and
// style of the ten-row menu's buttons a row step lower per row; the window, its picture and the
// Exit and Help buttons a row step (48 pixels) taller or lower. Each button opens its window,
// whose Help opens its topic.
TEST(MenuRegistry, TwelveRowsAreLaidOutInTheSameStyle) {
    QTemporaryDir dir;
    FakeContext fake;
    MenuWindow ten{fake.context, activities(), dir.filePath(QStringLiteral("ten.ini"))};
    const std::span<const Activity> twelve = registryWithTwoExtraRows();
    ASSERT_EQ(twelve.size(), 12u);
    MenuWindow menu{fake.context, twelve, dir.filePath(QStringLiteral("quorvil.ini"))};
    constexpr int rowStep = 48;
    EXPECT_EQ(menu.size(), ten.size() + QSize(0, rowStep));
    for (int k = 1; k <= 12; ++k) {
        QAbstractButton *button = menu.cmdChoice().at(k);
        ASSERT_NE(button, nullptr) << k;
        const bool left = k <= 6;
        const QRect firstOfColumn = ten.cmdChoice().at(left ? 1 : 6)->geometry();
        EXPECT_EQ(button->geometry(), firstOfColumn.translated(0, (k - 1) % 6 * rowStep)) << k;
        EXPECT_EQ(button->font(), ten.cmdChoice().at(1)->font()) << k;
        EXPECT_STREQ(button->metaObject()->className(),
                     ten.cmdChoice().at(1)->metaObject()->className());
        EXPECT_EQ(button->text(),
                  QString::fromLatin1(twelve[static_cast<std::size_t>(k - 1)].caption));
    }
    EXPECT_EQ(menu.cmdChoice().at(13), nullptr);
    EXPECT_EQ(menu.cmdExit()->geometry(), ten.cmdExit()->geometry().translated(0, rowStep));
    EXPECT_EQ(menu.cmdHelp()->geometry(), ten.cmdHelp()->geometry().translated(0, rowStep));
    const auto *picture = menu.findChild<QLabel *>(QStringLiteral("Image1"));
    const auto *tenPicture = ten.findChild<QLabel *>(QStringLiteral("Image1"));
    ASSERT_TRUE(picture && tenPicture);
    EXPECT_EQ(picture->geometry(), tenPicture->geometry().adjusted(0, 0, 0, rowStep));
    // The buttons stay inside the window, above Exit and Help.
    EXPECT_LT(menu.cmdChoice().at(6)->geometry().bottom(),
              menu.cmdExit()->geometry().top() + rowStep);
    EXPECT_LE(menu.cmdChoice().at(12)->geometry().bottom(), menu.height());

    menu.show();
    // The arrows go up and down a column of six and across to the button beside.
    const auto arrowFrom = [&menu](int from, Qt::Key key) {
        QAbstractButton *button = menu.cmdChoice().at(from);
        button->setFocus();
        QTest::keyClick(button, key);
        for (const auto &[index, b] : menu.cmdChoice().buttons())
            if (b == menu.focusWidget()) return index;
        return 0;
    };
    EXPECT_EQ(arrowFrom(5, Qt::Key_Down), 6);
    EXPECT_EQ(arrowFrom(6, Qt::Key_Down), 1);
    EXPECT_EQ(arrowFrom(1, Qt::Key_Up), 6);
    EXPECT_EQ(arrowFrom(1, Qt::Key_Right), 7);
    EXPECT_EQ(arrowFrom(12, Qt::Key_Left), 6);
    EXPECT_EQ(arrowFrom(12, Qt::Key_Down), 7);
    for (int k = 1; k <= 12; ++k) {
        const Activity &a = twelve[static_cast<std::size_t>(k - 1)];
        menu.cmdChoice().at(k)->click();
        QPointer<ActivityWindow> window = menu.activeActivity();
        ASSERT_TRUE(window) << a.caption;
        EXPECT_FALSE(menu.isVisible());
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(a.caption));
        fake.help.opened.clear();
        window->showHelp();
        EXPECT_EQ(fake.help.opened, std::vector<int>{a.helpTopic}) << a.caption;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window) << a.caption;
        EXPECT_TRUE(menu.isVisible());
    }
}

namespace {

class MenuPictures : public testing::TestWithParam<double> {
protected:
    void TearDown() override {
        zoom::setFactor(1.0);
        QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    }
};

int coloursIn(const QImage &image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width() && colours.size() < 3; x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

// "Flash Card Math" as "flash_card_math".
QString shotName(const char *caption) {
    return QString::fromLatin1(caption).toLower().replace(u' ', u'_');
}

} // namespace

// The menu of ten and of twelve rows, and every window of the registry as the menu opens it:
// each drawn, not blank.
TEST_P(MenuPictures, TheMenuAndEveryWindowOfTheRegistryAsItOpens) {
    zoom::setFactor(GetParam());
    QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    QTemporaryDir dir;
    FakeContext fake;
    for (const auto &[registry, name] : {std::pair{activities(), "menu_registry"},
                                         std::pair{registryWithTwoExtraRows(), "menu_twelve"}}) {
        MenuWindow menu{fake.context, registry, dir.filePath(QStringLiteral("quorvil.ini"))};
        QSignalSpy frames(&menu, &MenuWindow::firstFrameShown);
        menu.show();
        ASSERT_TRUE(frames.wait(2000));
        const auto *picture = menu.findChild<QLabel *>(QStringLiteral("Image1"));
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull());
        saveShot(menu, QString::fromLatin1(name));
        if (registry.size() != activities().size()) continue;
        for (std::size_t i = 0; i < registry.size(); ++i) {
            menu.choose(static_cast<int>(i) + 1);
            QPointer<ActivityWindow> window = menu.activeActivity();
            ASSERT_TRUE(window) << registry[i].caption;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            const QImage shot = window->grab().toImage();
            EXPECT_GE(coloursIn(shot), 3) << registry[i].caption << " looks blank";
            saveShot(shot, QStringLiteral("opens_") + shotName(registry[i].caption));
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(window);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, MenuPictures, testing::Values(1.0, 2.0));
