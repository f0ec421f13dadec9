// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window for the screen-reader test: opens the activity named on the command line
// (as the menu does, with silent sounds), the menu itself with "Quorvil", or a child's "My Stars"
// (a week of a few sums) with "My Stars", and does what it is
// told on its standard input, one command a line:
//   solve  presses Solve Problem (the tutors; the computer sets the problem)
//   type   types the key a tutor expects now, as a child would, and answers with the key
//   quit   closes the window and ends
// It answers "ready" once its window is on the screen. The test reads its accessible tree from
// outside, through AT-SPI. It speaks the desktop's language (LANGUAGE=de: German), as the program
// does.
#include "frame/activity_window.h"
#include "platform/app_style.h"
#include "platform/language.h"
#include "shell/activities.h"
#include "shell/menu_window.h"
#include "shell/progress_picture.h"
#include "tests/support/fakes.h"
#include "tutors/division_tutor.h"
#include "tutors/tutor_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void answer(const std::string &line) {
    std::cout << line << std::endl;
}

void sendKey(QWidget &window, int key, const QString &text) {
    QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// The key the tutor waits for: its digit or letter, or the arrow and Enter of the division's
// starting place.
void typeExpected(TutorWindow &window) {
    TutorLogic &logic = window.logic();
    if (auto *division = dynamic_cast<DivisionTutor *>(&logic);
        division && division->steps() && division->steps()->awaitingStart()) {
        sendKey(window, Qt::Key_Right, {});
        sendKey(window, Qt::Key_Return, QStringLiteral("\r"));
        answer("typed place");
        return;
    }
    const Expectation now = logic.expected();
    const QChar c = now.kind == StepKind::Letter ? QChar::fromLatin1(now.letter)
                                                 : QChar(u'0' + std::max(0, now.digit));
    sendKey(window, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.unicode() - 'A'),
            QString(c));
    answer(std::string("typed ") + c.toLatin1());
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvil"));
    QApplication::setStyle(createAppStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    setLanguage(pickLanguage(QString(), desktopLanguage(), availableLanguages()));
    if (argc < 2) {
        std::cerr << "usage: atspi_probe <activity caption>|Quorvil\n";
        return 2;
    }
    const std::string caption = argv[1];
    auto fake = std::make_unique<FakeContext>();
    fake->settings.AddMode = fake->settings.SubMode = fake->settings.MulMode =
        fake->settings.DivMode = 1;
    QTemporaryDir home;
    std::unique_ptr<MenuWindow> menu;
    QWidget *window = nullptr;
    std::unique_ptr<QWidget> owner;
    if (caption == "My Stars") {
        ProgressView view;
        view.name = QStringLiteral("Mia");
        view.figures.weekDone = 7;
        view.figures.stars = 1;
        view.figures.jars = {{QStringLiteral("addition"), 7, 5}};
        view.jarNames = {QStringLiteral("Addition Tutor")};
        owner = std::make_unique<QWidget>();
        window = new ProgressPicture(view, owner.get());
    } else if (caption == "Quorvil") {
        menu = std::make_unique<MenuWindow>(fake->context, activities(),
                                            home.filePath(QStringLiteral("quorvil.ini")));
        window = menu.get();
    } else {
        const Activity *activity = findActivity(caption);
        if (!activity) {
            std::cerr << "no activity " << caption << "\n";
            return 2;
        }
        fake->context.activity = activity;
        window = activity->create(fake->context);
    }
    window->show();
    window->activateWindow();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit") {
            input.setEnabled(false);
            window->close();
            QCoreApplication::quit();
            return;
        }
        auto *tutor = qobject_cast<TutorWindow *>(window);
        if (line == "solve" && tutor) {
            if (auto *solve = tutor->findChild<QPushButton *>(QStringLiteral("cmdSolve")))
                solve->click();
            answer("solved");
        } else if (line == "type" && tutor) {
            typeExpected(*tutor);
        } else {
            answer("unknown " + line);
        }
    });
    QTimer::singleShot(300, [] { answer("ready"); });
    const int result = QApplication::exec();
    if (!menu) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
