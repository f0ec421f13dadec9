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
#include "shell/child_badge.h"
#include "shell/child_session.h"
#include "shell/command_line.h"
#include "shell/grownups_dialog.h"
#include "shell/menu_window.h"
#include "shell/picker_window.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

// The program itself, from the application to its end: everything it made is gone when this
// returns.
int run(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // The children's record, when there is one, is read on a thread of its own while the
    // windows are being made (the working directory is the program's home).
    auto firstLook = ChildSession::readAhead(QDir::currentPath());
    QApplication::setApplicationName(QStringLiteral("Quorvil"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVIL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quorvil"));

    QApplication::setStyle(createAppStyle());
    QApplication::setFont(zoom::applicationFont());
    // An activity's window may be the only one shown; the program ends only from the menu.
    QApplication::setQuitOnLastWindowClosed(false);

    setAppDir(QDir::currentPath());
    // The language chosen on the menu, else the desktop's. English reads nothing now (its plural
    // forms wait for the first text with a count); another language's texts are built in and
    // read in place.
    const QString language =
        pickLanguage(readLanguageChoice(appDir() + QLatin1String(languageFileName)),
                     desktopLanguage(), hasLanguage);
    setLanguage(language);
    // The registry's own settings lines, if any, are read and written after the 13.
    joinSettingsOf(activities());
    Settings settings;
    readSettingsFile(appDir() + QLatin1String(settingsFileName), settings);

    // Owned here, so that the audio device and the help window go before the QApplication.
    AudioOutput sound;
    HelpBrowser help;
    ActivityContext context{settings, sound, systemClock(), help};
    // The children's record is opened only when its file is there: without children the
    // program starts as it always did, on the menu with quorvil.ini.
    ChildSession session(appDir(), context);
    MenuWindow menu(context, activities(), appDir() + QLatin1String(settingsFileName));
    const bool children = session.start(firstLook.get());
    menu.setSession(&session);
    // The picker is made when it is needed.
    std::unique_ptr<PickerWindow> picker;
    std::function<void()> showPicker;
    // Once the first window (the menu or the picker) is on the screen: the icon (it needs the
    // SVG plugin), the computer's colours, larger text and reduced motion from their own small
    // file, and, once, what the grown-up must be told about the record.
    bool firstShown = false;
    auto firstWindowShown = [&] {
        if (std::exchange(firstShown, true)) return;
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/quorvil.svg")));
        menu.setAccessFile(appDir() + QLatin1String(accessFileName));
        // The picker shown first takes a new size a moment later, out of its own signal.
        if (picker && picker->isVisible() && picker->zoomFactor() != zoom::factor())
            QTimer::singleShot(0, &menu, [&] { showPicker(); });
        const QString notice = session.takeNotice();
        if (!notice.isEmpty())
            QMessageBox::information(
                picker && picker->isVisible() ? static_cast<QWidget *>(picker.get())
                                              : static_cast<QWidget *>(&menu),
                QCoreApplication::translate("WorkStore", "The children's record"), notice);
    };
    QObject::connect(&menu, &MenuWindow::firstFrameShown, &menu, firstWindowShown);
    auto toMenu = [&] {
        if (picker) picker->hide();
        menu.show();
        menu.raise();
        menu.activateWindow();
    };
    showPicker = [&] {
        // The picker is everyone's: in the computer's language and options (at start-up they
        // are already in use, and nothing more is read before the first frame).
        if (session.current()) session.useComputerChoices();
        // Made anew each time, in the language and at the size in use now.
        picker.reset();
        {
            picker = std::make_unique<PickerWindow>(session);
            QObject::connect(picker.get(), &PickerWindow::childChosen, &menu, [&](std::int64_t id) {
                session.chooseChild(id);
                toMenu();
            });
            QObject::connect(picker.get(), &PickerWindow::guestChosen, &menu, [&] {
                session.chooseGuest();
                toMenu();
            });
            QObject::connect(picker.get(), &PickerWindow::grownUpsAsked, &menu, [&] {
                WorkStore *store = session.store();
                if (!store || !askGrownUpPin(picker.get(), *store)) return;
                GrownUpsDialog(session, picker.get()).exec();
                picker->refresh();
            });
            QObject::connect(picker.get(), &PickerWindow::closed, &menu, [&] { menu.close(); });
            QObject::connect(picker.get(), &PickerWindow::firstFrameShown, &menu, firstWindowShown);
        }
        menu.hide();
        picker->show();
        picker->raise();
        picker->activateWindow();
    };
    QObject::connect(&menu, &MenuWindow::changeChildAsked, &menu, [&] {
        session.saveCurrent();
        showPicker();
    });
    QObject::connect(&menu, &MenuWindow::grownUpsAsked, &menu, [&] {
        WorkStore *store = session.store();
        if (!store) {
            QMessageBox::warning(&menu,
                                 QCoreApplication::translate("GrownUpsDialog", "For grown-ups"),
                                 QCoreApplication::translate(
                                     "WorkStore", "The children's record cannot be made in this "
                                                  "folder."));
            return;
        }
        if (!askGrownUpPin(&menu, *store)) return;
        GrownUpsDialog(session, &menu).exec();
        session.reloadChildren();
        menu.childBadge()->refresh();
        if (!session.children().empty()) showPicker();
    });
    if (children)
        showPicker();
    else
        menu.show();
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
