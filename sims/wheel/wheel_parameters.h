// SPDX-License-Identifier: GPL-3.0-or-later
// The water wheel's nine parameters as they are stored: always in metric units, whatever units
// the child reads them in.
#pragma once

struct WheelParameters {
    int cans = 6;            // number of cans on the wheel, 2 to 6
    float stickLength = 100; // cm: the wheel's diameter, the cans hang at the stick's ends
    float stickMass = 200;   // g
    float canDiameter = 10;  // cm
    float canHeight = 15;    // cm
    float canMass = 100;     // g, an empty can
    float emptyTime = 40;    // s: a full can drains in this time
    float fillTime = 5;      // s: the full flow fills a can in this time
    float friction = 0.02f;  // 0 to 1

    bool operator==(const WheelParameters &) const = default;
};
