// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all: the bytes go to a temporary file beside it, which takes
// the file's place only once everything was written.
#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to the file at path. Returns what went wrong, empty when all was written.
QString saveWhole(const QString &path, const QByteArray &bytes);
