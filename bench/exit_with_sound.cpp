// SPDX-License-Identifier: GPL-3.0-or-later
// One exit of the program with sounds playing: the program's own objects in the order of its
// start-up, and its end, as in shell/main.cpp; the Water Wheel opened through the menu, its sounds
// played, the wheel closed and, 60 ms later, the menu, while a sound still plays. Ends with 0 when
// the settings were written; bench/exits.sh runs it many times and counts the clean ends.
#include "frame/settings_file.h"
#include "platform/app_dir.h"
#include "platform/app_style.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/sound.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/menu_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace {

int run(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(createAppStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    setAppDir(QDir::currentPath());
    Settings settings;
    const QString settingsPath = appDir() + QLatin1String(settingsFileName);
    QFile::remove(settingsPath);

    AudioOutput sound;
    HelpBrowser help;
    ActivityContext context{settings, sound, systemClock(), help};
    MenuWindow menu(context, activities(), settingsPath);
    menu.show();

    const SoundBuffer ding = loadWave(QStringLiteral("ding.wav"));
    const SoundBuffer tada = loadWave(QStringLiteral("tada.wav"));
    QTimer::singleShot(50, &menu, [&] {
        menu.choose(10); // Water Wheel
        sound.play(ding, PlayMode::Async);
        QTimer::singleShot(40, &menu, [&] {
            sound.play(tada, PlayMode::Async);
            if (ActivityWindow *wheel = menu.activeActivity()) wheel->close();
            QTimer::singleShot(60, &menu, [&] { menu.close(); });
        });
    });
    const int result = QApplication::exec();
    return result == 0 && QFile::exists(settingsPath) ? 0 : 3;
}

} // namespace

// Ends as the program does (shell/main.cpp).
int main(int argc, char *argv[]) {
    endProcess(run(argc, argv));
}
