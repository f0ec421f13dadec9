// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of windows, for looking at what the tests drive: when QUORVIL_SHOTS names a
// directory, saveShot writes <directory>/<name>_z<zoom>.png there; otherwise it does nothing.
// scripts/shots.sh runs the suite that way.
#pragma once

#include <QImage>
#include <QString>

class QAbstractButton;
class QWidget;

bool shotsWanted();
void saveShot(QWidget &window, const QString &name);
void saveShot(const QImage &picture, const QString &name);

// Clicks a button as a child would: it must be visible and enabled.
void clickButton(QAbstractButton *button);
