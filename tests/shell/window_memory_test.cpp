// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and closing a window over and over from the menu leaves nothing behind: the memory in
// use after many rounds is what it was after the first few.
#include "frame/settings_file.h"
#include "shell/activities.h"
#include "shell/menu_window.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdio>
#include <gtest/gtest.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime (its header is not always installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program has allocated and not yet freed.
std::size_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class WindowMemory : public testing::TestWithParam<int> {};

TEST_P(WindowMemory, StaysFlatOverManyOpenings) {
    FakeContext fake;
    QTemporaryDir dir;
    MenuWindow menu(fake.context, activities(),
                    dir.filePath(QString::fromLatin1(settingsFileName)));
    menu.show();
    const auto round = [&] {
        menu.choose(GetParam());
        ASSERT_NE(menu.activeActivity(), nullptr);
        settle(); // shown and painted
        menu.activeActivity()->close();
        settle();
        ASSERT_EQ(menu.activeActivity(), nullptr);
        fake.sound.clear(); // it lists what it played
    };
    for (int i = 0; i < 5; ++i)
        round();
    const std::size_t before = allocatedBytes();
    constexpr int rounds = 100;
    for (int i = 0; i < rounds; ++i)
        round();
    const double growth =
        (static_cast<double>(allocatedBytes()) - static_cast<double>(before)) / rounds / 1024.0;
    // What the style drew for a closed window once stayed in the pixmap cache: 15 to 30 KB a
    // window. A little is left to the allocator's own bookkeeping.
    EXPECT_LT(growth, 6.0) << "KB per window opened";
    std::printf("%.2f KB per window opened\n", growth);
    menu.hide();
}

// The windows with the most plain buttons and frames.
INSTANTIATE_TEST_SUITE_P(Windows, WindowMemory, testing::Values(1, 5, 6),
                         [](const auto &info) { return "Activity" + std::to_string(info.param); });

} // namespace
