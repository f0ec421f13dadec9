// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/wheel/wheel_settings.h"

#include <algorithm>

// Maps the numbered fields of the settings record to named wheel parameters and back without
// converting units, so both functions must pair each field with the same parameter.
WheelParameters wheelParameters(const Settings &settings) {
    WheelParameters p;
    p.cans = settings.WheelSetting;
    p.stickLength = settings.WheelValue1;
    p.stickMass = settings.WheelValue2;
    p.canDiameter = settings.WheelValue3;
    p.canHeight = settings.WheelValue4;
    p.canMass = settings.WheelValue5;
    p.emptyTime = settings.WheelValue6;
    p.fillTime = settings.WheelValue7;
    p.friction = settings.WheelValue8;
    return p;
}

void storeWheelParameters(const WheelParameters &p, Settings &settings) {
    // Clamped before it is narrowed to 16 bits: 9 is written as 6 and 0 as 2. The other eight
    // values are written as they come.
    settings.WheelSetting = static_cast<std::int16_t>(std::clamp(p.cans, 2, 6));
    settings.WheelValue1 = p.stickLength;
    settings.WheelValue2 = p.stickMass;
    settings.WheelValue3 = p.canDiameter;
    settings.WheelValue4 = p.canHeight;
    settings.WheelValue5 = p.canMass;
    settings.WheelValue6 = p.emptyTime;
    settings.WheelValue7 = p.fillTime;
    settings.WheelValue8 = p.friction;
}
