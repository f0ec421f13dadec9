// The main menu: an activity hides it, closing the activity brings it back, and leaving the
// menu by Exit or by closing its window writes the settings file.
#include "frame/activity_window.h"
#include "frame/settings_file.h"
#include "platform/controls.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/menu_window.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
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
