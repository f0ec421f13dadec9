// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regular_file.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reads a regular file into memory within a limit, and decides whether a path may be written over.
// readRegularFile checks type and size by name, opens the file, repeats both checks on the
// descriptor and then reads to the end. After a successful open, each outcome passes through the
// one close at the bottom. mayReplaceFile keeps nothing open and only describes the path at the
// moment of the call.
FileRead readRegularFile(const QString &path, qint64 limit, QByteArray &content) {
    content.clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    // ENOTDIR means that a part of the path is not a directory, so no file can be there either.
    if (::stat(name.constData(), &before) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    if (!S_ISREG(before.st_mode)) return FileRead::NotRegular;
    if (before.st_size > limit) return FileRead::TooLarge;
    // Without blocking: what is opened may have been swapped for a pipe since the check.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FileRead::Failed;
    FileRead result = FileRead::Read;
    struct stat opened {};
    // fstat describes the file actually opened, whatever the name leads to by now.
    if (::fstat(fd, &opened) != 0)
        result = FileRead::Failed;
    else if (!S_ISREG(opened.st_mode))
        result = FileRead::NotRegular;
    else if (opened.st_size > limit)
        result = FileRead::TooLarge;
    if (result == FileRead::Read) {
        // One byte more than the limit tells a file that grew since it was measured.
        QByteArray data(static_cast<qsizetype>(opened.st_size) + 1, Qt::Uninitialized);
        qsizetype got = 0;
        while (true) {
            // A full buffer does not yet mean the end of the file. One measured at 100 bytes
            // starts with 101; if those fill up, the buffer grows to 4096, or to limit + 1 if that
            // is less.
            if (got == data.size()) {
                if (got > limit) {
                    result = FileRead::TooLarge;
                    break;
                }
                data.resize(std::min<qsizetype>(static_cast<qsizetype>(limit) + 1,
                                                std::max<qsizetype>(got * 2, 4096)));
            }
            const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
            // A signal interrupted the read before any bytes came, so it is simply tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = FileRead::Failed;
                break;
            }
            if (n == 0) break;
            got += n;
        }
        if (result == FileRead::Read && got > limit) result = FileRead::TooLarge;
        if (result == FileRead::Read) {
            // The buffer has at least one spare byte that was never filled.
            data.truncate(got);
            content = std::move(data);
        }
    }
    ::close(fd);
    return result;
}

bool mayReplaceFile(const QString &path, QString *why) {
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    // lstat looks at the link itself, so a link to nothing counts as present here and is refused
    // below when stat fails.
    if (::lstat(name.constData(), &link) != 0) return true; // nothing there yet
    struct stat target {};
    const bool reached = ::stat(name.constData(), &target) == 0;
    if (reached && S_ISREG(target.st_mode)) return true;
    if (why) {
        if (!reached)
            *why = QCoreApplication::translate("RegularFile",
                                               "%1 is a link to a file that is not there.")
                       .arg(path);
        else if (S_ISDIR(target.st_mode))
            *why =
                QCoreApplication::translate("RegularFile", "%1 is a folder, not a file.").arg(path);
        else
            *why =
                QCoreApplication::translate("RegularFile", "%1 is not an ordinary file.").arg(path);
    }
    return false;
}
