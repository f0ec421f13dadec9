// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the desktop's file dialog while a test lives: a plain dialog that, once shown
// modally (inside the window's wait), does what the test says: answer with a path, cancel, or
// close the window. It records what it was asked.
#pragma once

#include "frame/file_dialogs.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <vector>

// Outside a FileAnswers every file dialog of a test is cancelled at once: no test ever shows the
// desktop's (the test program's main installs this, and a FileAnswers puts it back).
inline void cancelFileDialogs() {
    fileDialogs::setDialogMaker([](QWidget &window, const fileDialogs::Question &) {
        auto *dialog = new QDialog(&window);
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return dialog;
    });
}

class FileAnswers {
public:
    FileAnswers() {
        fileDialogs::setDialogMaker([this](QWidget &window, const fileDialogs::Question &q) {
            asked.push_back(q);
            auto *dialog = new QDialog(&window);
            dialog->setObjectName(QStringLiteral("fakeFileDialog"));
            QTimer::singleShot(0, dialog, [this, dialog] {
                if (whileShown) whileShown(*dialog);
                if (!dialog->isVisible()) return; // done by whileShown
                if (answer.isEmpty()) {
                    dialog->reject();
                } else {
                    dialog->setProperty("chosenFile", answer);
                    dialog->accept();
                }
            });
            return dialog;
        });
    }
    ~FileAnswers() { cancelFileDialogs(); }
    FileAnswers(const FileAnswers &) = delete;
    FileAnswers &operator=(const FileAnswers &) = delete;

    QString answer;                            // the path chosen; empty: cancelled
    std::function<void(QDialog &)> whileShown; // runs first, from inside the wait
    std::vector<fileDialogs::Question> asked;
};
