// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save_file.h"

#include <QSaveFile>

// Writes through a QSaveFile and returns the message of the first step that fails: opening,
// writing or committing.
QString saveWhole(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // Taken first, as cancelWriting sets an error of its own.
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return {};
}
