// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(Controls, ControlArrayReportsTheIndex) {
    QWidget parent;
    ControlArray array;
    for (int i = 0; i < 3; ++i)
        array.add(i, new ThreeDButton(QString::number(i), &parent));
    QSignalSpy spy(&array, &ControlArray::clicked);
    // Clicked out of order, so the reported 2 then 0 must be the buttons' own indexes, not a count
    // of clicks.
    array.at(2)->click();
    array.at(0)->click();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
    // An index never added gives null, and highest() is the largest index, 2, not the count of 3.
    EXPECT_EQ(array.at(7), nullptr);
    EXPECT_EQ(array.highest(), 2);
}

TEST(Controls, PanelFloodsLikeAGauge) {
    ThreeDPanel panel;
    panel.resize(200, 30);
    panel.setFloodColor(Qt::blue);
    // Values outside 0 to 100 are clamped: 140 becomes 100 and -3 becomes 0.
    panel.setFloodPercent(140);
    EXPECT_EQ(panel.floodPercent(), 100);
    panel.setFloodPercent(-3);
    EXPECT_EQ(panel.floodPercent(), 0);
    // Without the percent text, no lettering can colour the pixels sampled below.
    panel.setShowPercent(false);
    panel.setFloodPercent(50);
    const QImage img = panel.grab().toImage();
    // Half of 200 pixels floods up to about x = 100, so 40 and 160 lie well inside each part.
    const QColor left = img.pixelColor(40, 15);
    const QColor right = img.pixelColor(160, 15);
    EXPECT_GT(left.blue(), 150);
    EXPECT_LT(left.red(), 100);
    EXPECT_EQ(right, QColor(Qt::white));
}

TEST(Controls, SpinButtonHalvesRaiseTheirOwnEvents) {
    SpinButton spin;
    spin.resize(20, 40);
    QSignalSpy up(&spin, &SpinButton::spinUp);
    QSignalSpy down(&spin, &SpinButton::spinDown);
    // The halves meet at y = 20; one click above and two below give unequal counts, so swapped
    // signals would fail.
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(10, 35));
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(10, 36));
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 2);
}

// A box with the digit validator: typed, pasted or set text keeps only its digits, at most the
// box's length, and the cursor stays after the digits that were before it.
TEST(Controls, DigitsValidatorTakesOutEverythingButDigits) {
    QLineEdit box;
    box.setValidator(new DigitsValidator(6, &box));
    QTest::keyClicks(&box, QStringLiteral("4a2-"));
    EXPECT_EQ(box.text(), QStringLiteral("42"));
    // After "42" there is room for four more digits, so the 5 is dropped.
    QTest::keyClicks(&box, QStringLiteral("12345"));
    EXPECT_EQ(box.text(), QStringLiteral("421234"));

    DigitsValidator validator(4, nullptr);
    QString input = QStringLiteral("1x2y3z45");
    int pos = 4; // after "1x2y"
    EXPECT_EQ(validator.validate(input, pos), QValidator::Acceptable);
    EXPECT_EQ(input, QStringLiteral("1234"));
    EXPECT_EQ(pos, 2);
    // Five digits precede this cursor but only four are kept, so it stops at 4.
    pos = 8;
    input = QStringLiteral("1x2y3z45");
    validator.validate(input, pos);
    EXPECT_EQ(pos, 4);
    QString pasted = QStringLiteral(" 7 8 ");
    validator.fixup(pasted);
    EXPECT_EQ(pasted, QStringLiteral("78"));
}
