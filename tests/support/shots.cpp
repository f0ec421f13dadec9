// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/shots.h"

#include "platform/zoom.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString shotsDirectory() {
    return qEnvironmentVariable("QUORVIL_SHOTS");
}

} // namespace

bool shotsWanted() {
    return !shotsDirectory().isEmpty();
}

void saveShot(const QImage &picture, const QString &name) {
    const QString dir = shotsDirectory();
    // An unset variable reads as an empty string, so nothing is created or written.
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    picture.save(QStringLiteral("%1/%2_z%3.png").arg(dir, name).arg(zoom::factor()));
}

void saveShot(QWidget &window, const QString &name) {
    // Asked before grabbing, so that an ordinary run doesn't render the window for nothing.
    if (shotsWanted()) saveShot(window.grab().toImage(), name);
}

void clickButton(QAbstractButton *button) {
    // A failed ASSERT returns from this function only: the click is left out, but the calling test
    // goes on.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}
