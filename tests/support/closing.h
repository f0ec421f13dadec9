// Closing a window during one of its waits. ClosingWindow holds the window a test opened, counts
// its exits and closes it from inside a wait; expectClosedAfterwards then checks that when the
// wait has returned the window is still there, hidden at once and not yet exited, and that once
// the event loop has run it is gone, having exited once.
#pragma once

#include "activity_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

template <class Window>
void expectClosedAfterwards(const QPointer<Window> &window, const int &exits, bool hiddenAtOnce) {
    ASSERT_TRUE(window) << "deleted while its wait ran";
    EXPECT_TRUE(hiddenAtOnce);
    EXPECT_EQ(exits, 0);
    for (int i = 0; i < 5 && window; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(window);
    EXPECT_EQ(exits, 1);
}

// Declare it after the context the window uses, so that the window is closed first.
template <class Window> class ClosingWindow {
public:
    ClosingWindow() = default;
    ClosingWindow(const ClosingWindow &) = delete;
    ClosingWindow &operator=(const ClosingWindow &) = delete;
    ~ClosingWindow() {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Takes the new window, counts its exits and shows it.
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

    QPointer<Window> window;
    int exits = 0;
    bool hiddenAtOnce = false;
};
