// SPDX-License-Identifier: GPL-3.0-or-later
// The 44 stored fields of the settings record, in file order, with their ranges. Lines of the
// file hold 3, 3, 2, 3, 3, 9, 4, 2, 1, 4, 2, 5 and 3 of them.
#pragma once

#include "frame/settings.h"
#include "platform/units.h"

#include <array>
#include <cstdint>

inline constexpr std::array<int, 13> settingsLineLengths = {3, 3, 2, 3, 3, 9, 4, 2, 1, 4, 2, 5, 3};
inline constexpr int settingsFieldCount = 44;

// Lengths and masses are stored in centimetres and grams but may be chosen in inches and ounces;
// their stored ranges take in both unit systems' limits.
constexpr double lowest(double metric, double usInMetric) {
    return metric < usInMetric ? metric : usInMetric;
}
constexpr double highest(double metric, double usInMetric) {
    return metric > usInMetric ? metric : usInMetric;
}

// Calls visit(name, field, low, high) for every stored field in file order; field is an
// std::int16_t& or a float&.
template <class Settings_, class Visitor> void forEachField(Settings_ &s, Visitor &&visit) {
    visit("AddMode", s.AddMode, 0, 1);
    visit("AddCount", s.AddCount, 2, 6);
    visit("AddDigits", s.AddDigits, 1, 6);
    visit("SubMode", s.SubMode, 0, 1);
    visit("SubDigits", s.SubDigits, 1, 6);
    visit("SubBorrow", s.SubBorrow, 0, 1);
    visit("MulMode", s.MulMode, 0, 1);
    visit("MulDigits", s.MulDigits, 1, 5);
    visit("DivMode", s.DivMode, 0, 1);
    visit("DivDigits", s.DivDigits, 1, 4);
    visit("DivRemainders", s.DivRemainders, 0, 1);
    visit("FlashType", s.FlashType, 1, 4);
    visit("FlashLevel", s.FlashLevel, 1, 6);
    visit("FlashTimer", s.FlashTimer, 0, 1);
    for (std::size_t i = 1; i <= 9; ++i)
        visit("CircuitSetting", s.CircuitSetting[i], -3, 5);
    visit("LeverValue1", s.LeverValue1, 0, 10);
    visit("LeverValue2", s.LeverValue2, -10, 10);
    visit("LeverValue3", s.LeverValue3, -10, 10);
    visit("LeverValue4", s.LeverValue4, 0, 200);
    visit("LanderUnits", s.LanderUnits, 0, 1);
    visit("LanderLevel", s.LanderLevel, 0, 5);
    visit("PendUnits", s.PendUnits, 0, 1);
    // Pendulum: mass 10 to 5000 g or 1 to 200 oz, length 50 to 200 cm or 10 to 80 in.
    visit("PendValue1", s.PendValue1, lowest(10, 1 * gramsPerOunce),
          highest(5000, 200 * gramsPerOunce));
    visit("PendValue2", s.PendValue2, lowest(50, 10 * centimetresPerInch),
          highest(200, 80 * centimetresPerInch));
    visit("PendValue3", s.PendValue3, 0, 1);
    visit("PendValue4", s.PendValue4, 1, 45);
    visit("WheelUnits", s.WheelUnits, 0, 1);
    visit("WheelSetting", s.WheelSetting, 2, 6);
    // Water wheel: stick 10 to 300 cm or 4 to 120 in; masses 30 to 2300 g or 1 to 80 oz; can
    // diameter and height 1 to 100 cm or 0.5 to 40 in.
    visit("WheelValue1", s.WheelValue1, lowest(10, 4 * centimetresPerInch),
          highest(300, 120 * centimetresPerInch));
    visit("WheelValue2", s.WheelValue2, lowest(30, 1 * gramsPerOunce),
          highest(2300, 80 * gramsPerOunce));
    visit("WheelValue3", s.WheelValue3, lowest(1, 0.5 * centimetresPerInch),
          highest(100, 40 * centimetresPerInch));
    visit("WheelValue4", s.WheelValue4, lowest(1, 0.5 * centimetresPerInch),
          highest(100, 40 * centimetresPerInch));
    visit("WheelValue5", s.WheelValue5, lowest(30, 1 * gramsPerOunce),
          highest(2300, 80 * gramsPerOunce));
    visit("WheelValue6", s.WheelValue6, 0.1, 1000);
    visit("WheelValue7", s.WheelValue7, 0.1, 1000);
    visit("WheelValue8", s.WheelValue8, 0, 1);
}
