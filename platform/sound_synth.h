// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
// Returns a complete RIFF/WAVE file image (16-bit signed PCM, mono, 22050 Hz) of the program's
// built-in sound of that file name, matched case-insensitively; an empty array for any other name.
// Each sound is made once and kept: later calls share the same data.
QByteArray builtinWave(const QString &fileName);
// The same sound made afresh each time, without the kept copy.
QByteArray synthesizeWave(const QString &fileName);
