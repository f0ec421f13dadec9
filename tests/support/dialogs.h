// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog a window is showing now. A window's modal boxes are windows of their own that the
// waiting window keeps its input from (not modal in the toolkit's sense), so they are found
// among the shown top-level windows; a box that is modal in that sense is found too.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

inline QDialog *shownDialog() {
    if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) return modal;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The last one shown is on top: a box opened from inside another one comes after it.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        auto *dialog = qobject_cast<QDialog *>(*it);
        if (dialog && dialog->isVisible() && dialog->parentWidget()) return dialog;
    }
    return nullptr;
}

// While it lives, accepts every message box that comes up and keeps the text of the last one:
// for a window that tells something in a box during a wait of its own.
class BoxAnswerer {
public:
    BoxAnswerer() {
        watch_.setInterval(5);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    told_ = box->text();
                    box->accept();
                }
        });
        watch_.start();
    }
    // The text of the last box answered; empty when none came.
    const QString &told() const { return told_; }

private:
    QTimer watch_;
    QString told_;
};
