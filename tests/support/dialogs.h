// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog a window is showing now. A window's modal boxes are windows of their own that the
// waiting window keeps its input from (not modal in the toolkit's sense), so they are found
// among the shown top-level windows; a box that is modal in that sense is found too.
#pragma once

#include <QApplication>
#include <QDialog>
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
