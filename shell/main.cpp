// SPDX-License-Identifier: GPL-3.0-or-later
// Quorvil: start-up. The working directory is the program's directory: the settings file, the
// help file and the sounds are looked for there.
#include "frame/access_options.h"
#include "frame/settings_file.h"
#include "platform/app_dir.h"
#include "platform/app_style.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/language.h"
#include "platform/sound.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/command_line.h"
#include "shell/menu_window.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <algorithm>
#include <cstdio>

namespace {

// The program itself, from the application to its end: everything it made is gone when this
// returns.
int run(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvil"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVIL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quorvil"));

    QApplication::setStyle(createAppStyle());
    QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    // An activity's window may be the only one shown; the program ends only from the menu.
    QApplication::setQuitOnLastWindowClosed(false);

    setAppDir(QDir::currentPath());
    // The language chosen on the menu, else the desktop's. English loads nothing; another
    // language's texts are built in and read in place.
    const QString language =
        pickLanguage(readLanguageChoice(appDir() + QLatin1String(languageFileName)),
                     desktopLanguage(), hasLanguage);
    if (language != QLatin1String("en")) setLanguage(language);
    Settings settings;
    readSettingsFile(appDir() + QLatin1String(settingsFileName), settings);

    // Owned here, so that the audio device and the help window go before the QApplication.
    AudioOutput sound;
    HelpBrowser help;
    ActivityContext context{settings, sound, systemClock(), help};
    MenuWindow menu(context, activities(), appDir() + QLatin1String(settingsFileName));
    menu.show();
    // The icon needs the SVG plugin; it is loaded once the menu is on the screen.
    QObject::connect(&menu, &MenuWindow::firstFrameShown, &menu, [&menu] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/quorvil.svg")));
        // Colours, larger text and reduced motion, from their own small file.
        menu.setAccessFile(appDir() + QLatin1String(accessFileName));
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[]) {
    // --help and --version answer on the command line, before anything needs a display; there is
    // nothing else to set there.
    const CommandLine commandLine = readCommandLine(
        {argv + std::min(argc, 1), static_cast<std::size_t>(std::max(argc - 1, 0))});
    if (commandLine.outcome != CommandLine::Outcome::Start) {
        std::FILE *out = commandLine.outcome == CommandLine::Outcome::Answer ? stdout : stderr;
        std::fputs(commandLine.text.c_str(), out);
        // An answer that could not be written (a full disk, a closed pipe) is no success.
        return std::fflush(out) == 0 ? commandLine.exitCode() : 1;
    }

    // The process ends as soon as everything of the program is gone (the settings are written,
    // the audio output and its stream ended, the application destroyed): the audio system's
    // own exit handlers would take its sound server connection down while its thread runs.
    endProcess(run(argc, argv));
}
