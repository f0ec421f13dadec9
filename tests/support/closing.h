// The check after a window was closed during one of its waits: when the wait has returned the
// window is still there, hidden at once and not yet exited; once the event loop has run it is
// gone, and it has exited once.
#pragma once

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
