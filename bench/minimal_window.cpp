// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up benchmark: the smallest Qt Widgets window, built the same way
// as the program.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Minimal window"));
    label.setWindowTitle(QStringLiteral("Minimal window"));
    label.resize(568, 256);
    label.show();
    return QApplication::exec();
}
