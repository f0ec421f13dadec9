// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keypad.h"

#include "platform/zoom.h"

#include <QFont>
#include <QGridLayout>

// Creates ten digit buttons in the owner's frame, registers each under its digit, and lays them
// out as a row or a calculator block. Both placing methods fetch the keys back by digit, so they
// rely on the constructor having added 0 to 9.
Keypad::Keypad(QWidget *frame, const QFont &font, QObject *parent)
    : ControlArray(parent), frame_(frame) {
    for (int digit = 0; digit <= 9; ++digit) {
        auto *key = new ThreeDButton(QString::number(digit), frame);
        key->setObjectName(QStringLiteral("cmdKey%1").arg(digit));
        key->setFont(font);
        key->setFocusPolicy(Qt::NoFocus);
        add(digit, key);
    }
}

void Keypad::placeInRow(double leftTwips, double topTwips, double keyWidthTwips,
                        double keyHeightTwips, double stepTwips) {
    for (int k = 0; k < 10; ++k) {
        // Position 0 holds digit 1, position 8 holds 9, and position 9 wraps to 0.
        const int digit = (k + 1) % 10;
        QAbstractButton *key = at(digit);
        key->setGeometry(
            zoom::rect(leftTwips + k * stepTwips, topTwips, keyWidthTwips, keyHeightTwips));
        // Keys a little wider than their step overlap: each lies over the right edge of the one
        // before it.
        key->raise();
    }
}

void Keypad::placeAsCalculator(int gapPixels) {
    auto *keys = new QGridLayout(frame_);
    keys->setContentsMargins(gapPixels, gapPixels, gapPixels, gapPixels);
    keys->setSpacing(gapPixels);
    for (int digit = 0; digit <= 9; ++digit) {
        QAbstractButton *key = at(digit);
        // Size hints are ignored so that the grid's cells alone determine the key sizes.
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // Digit 7 lands in row 0, column 0, and digit 3 in row 2, column 2; 0 spans row 3.
        if (digit == 0)
            keys->addWidget(key, 3, 0, 1, 3);
        else
            keys->addWidget(key, 2 - (digit - 1) / 3, (digit - 1) % 3);
    }
}
