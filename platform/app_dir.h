// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own directory: the working directory at start-up. The settings file, the help
// file and the sound files are looked up there.
#pragma once

#include <QString>

// The directory with a trailing separator, so that a file name can simply be appended.
const QString &appDir();

// Fixed once at start-up (tests may set it to a folder of their own).
void setAppDir(const QString &directory);

// The file in the directory whose name matches this one whatever its case, or an empty string.
// The name is a plain file name: anything with a path separator in it is never looked up.
QString findFileIgnoringCase(const QString &directory, const QString &fileName);
