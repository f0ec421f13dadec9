// Quorvil: start-up. The working directory is the program's directory: the settings file, the
// help file and the sounds are looked for there.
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
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvil"));
    QApplication::setApplicationVersion(QStringLiteral("3.1"));
    QApplication::setDesktopFileName(QStringLiteral("quorvil"));

    // --help and --version answer on the command line; there is nothing else to set there.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Quorvil: column arithmetic tutors, flash cards and science simulations for children.\n"
        "The settings, help and sound files are kept in the working directory."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    QApplication::setStyle(createAppStyle());
    QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    // An activity's window may be the only one shown; the program ends only from the menu.
    QApplication::setQuitOnLastWindowClosed(false);

    setAppDir(QDir::currentPath());
    Settings settings;
    readSettingsFile(appDir() + QLatin1String(settingsFileName), settings);

    // Owned here, so that the audio device and the help window go before the QApplication.
    AudioOutput sound;
    HelpBrowser help;
    ActivityContext context{settings, sound, systemClock(), help};
    MenuWindow menu(context, activities(), appDir() + QLatin1String(settingsFileName));
    menu.show();
    // The icon needs the SVG plugin; it is loaded once the menu is on the screen.
    QObject::connect(&menu, &MenuWindow::firstFrameShown, &menu, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/quorvil.svg")));
    });
    return QApplication::exec();
}
