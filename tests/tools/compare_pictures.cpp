// SPDX-License-Identifier: GPL-3.0-or-later
// Compares two directories of window pictures pixel by pixel: every PNG of the first must be in
// the second with the same size and the same pixels. Prints one line per picture and a summary;
// exits with 1 when any picture is missing or differs.
//   compare_pictures <before-directory> <after-directory>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare_pictures <before-directory> <after-directory>\n");
        return 2;
    }
    const QDir before(QString::fromLocal8Bit(argv[1]));
    const QDir after(QString::fromLocal8Bit(argv[2]));
    const QStringList names = before.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    int same = 0, different = 0;
    for (const QString &name : names) {
        const QImage a = QImage(before.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(after.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        QString verdict;
        if (b.isNull()) {
            verdict = QStringLiteral("missing");
        } else if (a.size() != b.size()) {
            verdict = QStringLiteral("size %1x%2 -> %3x%4")
                          .arg(a.width())
                          .arg(a.height())
                          .arg(b.width())
                          .arg(b.height());
        } else {
            long long pixels = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y)) ++pixels;
            if (pixels != 0) verdict = QStringLiteral("%1 pixels differ").arg(pixels);
        }
        if (verdict.isEmpty()) {
            ++same;
            std::printf("same       %s\n", qPrintable(name));
        } else {
            ++different;
            std::printf("DIFFERENT  %s: %s\n", qPrintable(name), qPrintable(verdict));
        }
    }
    std::printf("%d pictures: %d the same, %d different\n", same + different, same, different);
    return different == 0 && !names.isEmpty() ? 0 : 1;
}
