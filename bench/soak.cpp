// SPDX-License-Identifier: GPL-3.0-or-later
// Opens and closes every activity's window over and over in one process, through the menu, with
// the real sound output, clock and help window, and prints the resident memory after every round
// and the peak at the end. Memory is flat when the last rounds are no bigger than the early ones.
//   soak [rounds [activity]]   (default 1000 rounds of all ten; or of the one with this index)
#include "bench/process_memory.h"
#include "frame/settings_file.h"
#include "platform/app_style.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/sound.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/menu_window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    QApplication::setStyle(createAppStyle());
    QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    QApplication::setQuitOnLastWindowClosed(false);

    QTemporaryDir dir;
    Settings settings;
    AudioOutput sound;
    HelpBrowser help;
    ActivityContext context{settings, sound, systemClock(), help};
    MenuWindow menu(context, activities(), dir.filePath(QString::fromLatin1(settingsFileName)));
    menu.show();
    settle();

    long first = 0, tenth = 0;
    int opened = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (int index = 1; index <= static_cast<int>(activities().size()); ++index) {
            const Activity &a = activities()[static_cast<std::size_t>(index - 1)];
            if (only && index != only) continue;
            menu.choose(index);
            ActivityWindow *window = menu.activeActivity();
            if (!window) {
                std::fprintf(stderr, "%s did not open\n", a.caption);
                return 1;
            }
            ++opened;
            settle();
            window->close();
            settle();
            if (menu.activeActivity() || !menu.isVisible()) {
                std::fprintf(stderr, "%s: the menu did not come back\n", a.caption);
                return 1;
            }
        }
        const long rss = statusKb("VmRSS");
        if (round == 1) first = rss;
        if (round == 10) tenth = rss;
        if (round <= 10 || round % (rounds >= 100 ? rounds / 20 : 1) == 0)
            std::printf(
                "round %5d: %6d windows opened, RSS %7ld KB, %lld widgets, %lld objects "
                "under the application, %lld under the menu, %zu KB allocated\n",
                round, opened, rss, static_cast<long long>(QApplication::allWidgets().size()),
                static_cast<long long>(app.children().size()),
                static_cast<long long>(menu.children().size()), mallinfo2().uordblks / 1024);
    }
    const long last = statusKb("VmRSS");
    const long base = rounds >= 10 ? tenth : first;
    const int after = rounds >= 10 ? rounds - 10 : rounds - 1;
    std::printf("RSS after round 1 %ld KB, after round %d %ld KB, at the end %ld KB, peak %ld KB\n",
                first, rounds >= 10 ? 10 : 1, base, last, statusKb("VmHWM"));
    if (after > 0)
        std::printf("growth since then: %.2f KB per window opened (%.1f %%)\n",
                    static_cast<double>(last - base) /
                        (static_cast<double>(opened) * after / rounds),
                    100.0 * static_cast<double>(last - base) / static_cast<double>(base));
    // Flat: the end within 5 % of the early rounds, once the caches have filled.
    const bool flat = last <= base + base / 20;
    std::printf("memory %s\n", flat ? "flat" : "GROWING");
    menu.hide();
    return flat ? 0 : 2;
}
