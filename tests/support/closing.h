// SPDX-License-Identifier: GPL-3.0-or-later
// Closing a window during one of its waits. ClosingWindow holds the fakes and the window a test
// opened on them, counts its exits and closes it from inside a wait; expectClosedAfterwards then
// checks that when the wait has returned the window is still there, hidden at once and not yet
// exited, and that once the event loop has run it is gone, having exited once.
#pragma once

#include "frame/activity_window.h"
#include "tests/support/fakes.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

// Once the event loop has run the window is gone, having exited once.
template <class Window>
void expectGoneOnceEventsRan(const QPointer<Window> &window, const int &exits) {
    for (int i = 0; i < 5 && window; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(window);
    EXPECT_EQ(exits, 1);
}

template <class Window>
void expectClosedAfterwards(const QPointer<Window> &window, const int &exits, bool hiddenAtOnce) {
    ASSERT_TRUE(window) << "deleted while its wait ran";
    EXPECT_TRUE(hiddenAtOnce);
    EXPECT_EQ(exits, 0);
    expectGoneOnceEventsRan(window, exits);
}

template <class Window> class ClosingWindow {
public:
    ClosingWindow() = default;
    // The fakes carry this activity's registry entry, as the menu hands it in.
    explicit ClosingWindow(const char *activityCaption) : fake(activityCaption) {}
    ClosingWindow(const ClosingWindow &) = delete;
    ClosingWindow &operator=(const ClosingWindow &) = delete;
    ~ClosingWindow() {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Takes the new window (made on fake.context), counts its exits and shows it.
    Window *open(Window *created) {
        window = created;
        QObject::connect(created, &ActivityWindow::exited, [this] { ++exits; });
        created->show();
        return created;
    }
    // Closes the window (as the child or the window manager would) and notes whether it hid
    // at once.
    void closeNow() {
        if (!window) return;
        window->close();
        hiddenAtOnce = !window->isVisible();
    }
    void expectClosedAfterwards() const { ::expectClosedAfterwards(window, exits, hiddenAtOnce); }
    void expectGoneOnceEventsRan() const { ::expectGoneOnceEventsRan(window, exits); }

    FakeContext fake; // before the window, which it outlives
    QPointer<Window> window;
    int exits = 0;
    bool hiddenAtOnce = false;
};
