#pragma once
#include <QByteArray>
#include <QString>
// Returns a complete RIFF/WAVE file image (16-bit signed PCM, mono, 22050 Hz) of the program's
// built-in sound of that file name, matched case-insensitively; an empty array for any other name.
QByteArray builtinWave(const QString &fileName);
