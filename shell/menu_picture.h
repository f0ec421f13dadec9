// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPixmap>
#include <QSize>
// The decorative picture at the left of the main menu, drawn at exactly this pixel size.
QPixmap drawMenuPicture(QSize size);
