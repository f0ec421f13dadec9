// SPDX-License-Identifier: GPL-3.0-or-later
// Files a child or teacher chooses through the desktop's file dialog: data and pictures saved
// from a simulation, boards saved and opened. The dialog is a wait of the window (runModal): the
// window may close meanwhile, and then nothing is chosen. A failure to write is told in a box.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class ActivityWindow;
class Pacer;
class QDialog;
class QWidget;
class QImage;

namespace fileDialogs {

enum class Mode { Save, Open };

// Asks for a file; the dialog starts in the documents folder with defaultName. Returns the
// path chosen, empty when cancelled or when the window closed meanwhile (ask closing()).
QString choose(ActivityWindow &window, Mode mode, const QString &title, const QString &defaultName,
               const QString &filter);

// Asks for a file and writes the bytes to it whole (or not at all); a failure is told in a box.
// A running simulation's pacer, if given, holds its ticks meanwhile. Returns whether the window
// goes on (false: it is closing). saved, if given, tells whether the file was written.
bool save(ActivityWindow &window, const QString &title, const QString &defaultName,
          const QString &filter, const QByteArray &bytes, Pacer *pacer = nullptr,
          bool *saved = nullptr);

// A picture as the bytes of a PNG file.
QByteArray pngBytes(const QImage &picture);

// "pendulum 2026-05-14 09-30.csv": an activity's name with the day and time, for a default name.
QString datedName(const QString &stem, const QString &suffix);

// What a file dialog is asked.
struct Question {
    Mode mode;
    QString title;
    QString defaultPath; // folder and default name
    QString filter;
};
// Makes the dialog that asks, a child of the window (which runs it modally and deletes it). The
// answer, once accepted, is the first of a QFileDialog's selected files, or else the dialog's
// property "chosenFile".
using DialogMaker = std::function<QDialog *(QWidget &window, const Question &question)>;
// Tests put their own dialog in the desktop's place; an empty maker brings the desktop's back.
void setDialogMaker(DialogMaker maker);

} // namespace fileDialogs
