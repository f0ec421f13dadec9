// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/file_dialogs.h"

#include "frame/activity_window.h"
#include "platform/pacer.h"
#include "platform/save_file.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTimer>

namespace fileDialogs {

namespace {

// Asks for a file path in a modal dialog and writes bytes to the path chosen. save() holds a
// ticking pacer, gets the path from choose() and hands it to saveWhole(). choose() builds the
// dialog with the installed maker, or as the desktop's own when none is set, and lets the window
// run it. The maker is the one piece of state kept between calls, shared by every window.
DialogMaker &dialogMaker() {
    static DialogMaker maker;
    return maker;
}

// The desktop's file dialog.
QDialog *desktopDialog(QWidget &window, const Question &question) {
    auto *dialog = new QFileDialog(&window, question.title, question.defaultPath, question.filter);
    const bool save = question.mode == Mode::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt adds this suffix to a name typed without one: with a default of "pendulum.csv", typing
    // "run1" gives "run1.csv".
    const QString suffix = QFileInfo(question.defaultPath).suffix();
    if (!suffix.isEmpty()) dialog->setDefaultSuffix(suffix);
    if (save) dialog->selectFile(question.defaultPath);
    return dialog;
}

QString startFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace

void setDialogMaker(DialogMaker maker) {
    dialogMaker() = std::move(maker);
}

QByteArray pngBytes(const QImage &picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QString datedName(const QString &stem, const QString &suffix) {
    // Hour and minute are joined by a hyphen because Windows does not accept a colon in file
    // names.
    return stem + QLatin1Char(' ') +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm")) +
           QLatin1Char('.') + suffix;
}

QString choose(ActivityWindow &window, Mode mode, const QString &title, const QString &defaultName,
               const QString &filter) {
    if (window.closing()) return {};
    const Question question{mode, title, QDir(startFolder()).filePath(defaultName), filter};
    QDialog *dialog =
        dialogMaker() ? dialogMaker()(window, question) : desktopDialog(window, question);
    // The dialog is a child of the window and can be destroyed while runModal() waits. The pointer
    // is null then, and the function returns before touching the dialog again.
    QPointer<QDialog> guard(dialog);
    const int result = window.runModal(dialog);
    if (!guard) return {};
    const auto *files = qobject_cast<QFileDialog *>(dialog);
    const QString chosen =
        files ? files->selectedFiles().value(0) : dialog->property("chosenFile").toString();
    dialog->deleteLater();
    return result == QDialog::Accepted ? chosen : QString();
}

bool save(ActivityWindow &window, const QString &title, const QString &defaultName,
          const QString &filter, const QByteArray &bytes, Pacer *pacer, bool *saved) {
    if (saved) *saved = false;
    // Remembers whether the pacer was ticking, so that one already paused is not started by the
    // resume() below.
    const bool held = pacer && pacer->isTicking();
    if (held) pacer->pause();
    const QString path = choose(window, Mode::Save, title, defaultName, filter);
    // choose() returns an empty path both for a cancel and for a closing window, so closing is
    // asked first. The pacer then stays paused.
    if (window.closing()) return false;
    if (held) pacer->resume();
    if (path.isEmpty()) return true; // cancelled
    const QString error = saveWhole(path, bytes);
    if (error.isEmpty()) {
        if (saved) *saved = true;
        return true;
    }
    return window.inform(
        QMessageBox::Warning, title,
        QStringLiteral("%1 could not be saved:\n%2").arg(QDir::toNativeSeparators(path), error));
}

} // namespace fileDialogs
