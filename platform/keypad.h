// SPDX-License-Identifier: GPL-3.0-or-later
// A window's keypad: the ten digit keys "0" to "9" as 3-D buttons named cmdKey0 to cmdKey9 that
// never take the focus, in a frame of the owner's, addressed by their digit (clicked carries
// the digit). The keys are laid out in one row, or in the calculator's block of three rows with
// a wide 0 below.
#pragma once

#include "platform/controls.h"

class QFont;
class QWidget;

class Keypad final : public ControlArray {
    Q_OBJECT
public:
    // The keys are made as children of frame.
    Keypad(QWidget *frame, const QFont &font, QObject *parent = nullptr);

    // "1" to "9", then "0", left to right: the first key at (left, top), each one step to the
    // right of the one before; sizes in twips, in the frame.
    void placeInRow(double leftTwips, double topTwips, double keyWidthTwips, double keyHeightTwips,
                    double stepTwips);
    // 7 8 9 / 4 5 6 / 1 2 3 / a wide 0, filling the frame with gaps of this many pixels.
    void placeAsCalculator(int gapPixels);

private:
    QWidget *frame_;
};
