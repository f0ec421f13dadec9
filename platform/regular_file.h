// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and replacing the files that anyone may put in the program's home or folder (the
// settings, the sounds, the help and its pictures). A file is read only when it is a regular
// file once links are followed; it is opened without blocking, so that a named pipe put there
// meanwhile cannot hold the program, and read up to a limit for its kind, so that a device or
// a huge file cannot fill the memory.
#pragma once

#include <QByteArray>
#include <QString>

enum class FileRead {
    Read,       // the whole file is in the buffer
    Missing,    // no such file (or a link to nothing)
    NotRegular, // a directory, a pipe, a device, a socket, or a link to one
    TooLarge,   // larger than the limit
    Failed,     // it could not be opened or read
};

// Reads the whole file when it is a regular file of at most limit bytes; content is empty
// unless the result is Read.
FileRead readRegularFile(const QString &path, qint64 limit, QByteArray &content);

// Whether a file may be replaced by a new one of that name: it is missing, or a regular file,
// or a link to one (the link's target is then replaced). False for anything else, with the
// reason put in why.
bool mayReplaceFile(const QString &path, QString *why);
