// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app_dir.h"

#include <QDir>

namespace {
// Empty until the first call of either function below. After that it is never empty and ends in a
// slash.
QString appDirectory;
}

const QString &appDir() {
    if (appDirectory.isEmpty()) setAppDir(QDir::currentPath());
    return appDirectory;
}

void setAppDir(const QString &directory) {
    // cleanPath() drops a trailing slash except on the root, so the check that follows keeps "/"
    // from becoming "//".
    appDirectory = QDir::cleanPath(directory);
    if (!appDirectory.endsWith(QLatin1Char('/'))) appDirectory += QLatin1Char('/');
}

QString findFileIgnoringCase(const QString &directory, const QString &fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName.contains(QLatin1Char('\\')) || fileName == QLatin1String("..") ||
        fileName == QLatin1String("."))
        return {};
    const QDir dir(directory);
    // The exact spelling wins; the directory is scanned only when that is absent.
    if (dir.exists(fileName)) return dir.filePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Readable);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}
