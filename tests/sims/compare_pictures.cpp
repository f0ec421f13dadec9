// Compares pictures pixel for pixel: every PNG file in the earlier directory with the file of the
// same name in the later one. Prints one line per picture and a summary; exits with 1 when any
// picture differs or is missing.
//   compare_pictures <earlier directory> <later directory>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

// How many pixels differ (the whole picture when the sizes differ).
long long differingPixels(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return static_cast<long long>(std::max(a.width(), b.width())) *
               std::max(a.height(), b.height());
    long long count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (p[x] != q[x]) ++count;
    }
    return count;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: compare_pictures <earlier directory> <later directory>\n");
        return 2;
    }
    const QDir earlier(QString::fromLocal8Bit(argv[1]));
    const QDir later(QString::fromLocal8Bit(argv[2]));
    int same = 0, different = 0, missing = 0;
    for (const QString &name : earlier.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const QImage before = QImage(earlier.filePath(name)).convertToFormat(QImage::Format_ARGB32);
        const QImage after(later.filePath(name));
        if (after.isNull()) {
            std::printf("missing   %s\n", qPrintable(name));
            ++missing;
            continue;
        }
        const long long pixels =
            differingPixels(before, after.convertToFormat(QImage::Format_ARGB32));
        if (pixels == 0) {
            std::printf("same      %s (%dx%d)\n", qPrintable(name), before.width(),
                        before.height());
            ++same;
        } else {
            std::printf("DIFFERENT %s: %lld pixels\n", qPrintable(name), pixels);
            ++different;
        }
    }
    std::printf("%d pictures the same, %d different, %d missing\n", same, different, missing);
    return different == 0 && missing == 0 && same > 0 ? 0 : 1;
}
