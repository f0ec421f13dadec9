// SPDX-License-Identifier: GPL-3.0-or-later
// Enter presses the focused button in every window, as it does in dialogs; the window's own key
// routing (a tutor judges every key) never sees it.
#include "frame/activity_window.h"
#include "platform/controls.h"
#include "shell/activities.h"
#include "shell/menu_window.h"
#include "tests/support/fakes.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window that takes every key for itself, as the tutors' key judge does.
class GreedyWindow : public ActivityWindow {
public:
    explicit GreedyWindow(ActivityContext &context) : ActivityWindow(context) {
        setDesignSize(3000, 2000);
        plain = new QPushButton(QStringLiteral("&Next Problem"), this);
        threeD = new ThreeDButton(QStringLiteral("E&xit"), this);
        threeD->move(0, 40);
        disabled = new QPushButton(QStringLiteral("&Solve"), this);
        disabled->move(0, 80);
        disabled->setEnabled(false);
    }
    QPushButton *plain, *threeD, *disabled;
    int taken = 0;

protected:
    bool takeKey(QKeyEvent &, QWidget &) override {
        ++taken;
        return true;
    }
};

struct KeyCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool presses;
};

class EnterKey : public testing::TestWithParam<KeyCase> {};

TEST_P(EnterKey, PressesTheFocusedButton) {
    const KeyCase &c = GetParam();
    FakeContext fake;
    auto *window = new GreedyWindow(fake.context);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (QPushButton *button : {window->plain, window->threeD}) {
        QSignalSpy clicks(button, &QPushButton::clicked);
        button->setFocus();
        window->taken = 0;
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(clicks.size(), c.presses ? 1 : 0) << button->text().toStdString();
        // The window's own routing sees the key (and its modifier) only when no button took it.
        if (c.presses)
            EXPECT_EQ(window->taken, 0);
        else
            EXPECT_GE(window->taken, 1);
    }
    QSignalSpy none(window->disabled, &QPushButton::clicked);
    QTest::keyClick(window->disabled, c.key, c.modifiers);
    EXPECT_EQ(none.size(), 0);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EnterKey,
    testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, true},
                    KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, true},
                    KeyCase{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, false},
                    KeyCase{"Digit", Qt::Key_5, Qt::NoModifier, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EnterKey, PressesTheMenusFocusedButton) {
    QTemporaryDir dir;
    FakeContext fake;
    MenuWindow menu(fake.context, activities(), dir.filePath(QStringLiteral("quorvil.ini")));
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QPushButton *help = nullptr;
    for (QPushButton *b : menu.findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("&Help")) help = b;
    ASSERT_TRUE(help);
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Return);
    EXPECT_EQ(fake.help.opened, std::vector<int>{0});
}

} // namespace

namespace {

// Every button that shows only a picture (tools, thrusters, element buttons) has a name a screen
// reader can say.
TEST(AccessibleNames, EveryPictureButtonOfEveryWindowHasOne) {
    for (const Activity &a : activities()) {
        FakeContext fake;
        ASSERT_TRUE(a.create) << a.caption;
        ActivityWindow *window = a.create(fake.context);
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (!b->text().isEmpty()) continue;
            EXPECT_FALSE(b->accessibleName().isEmpty())
                << a.caption << ": " << b->objectName().toStdString();
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
