// The 44 stored fields of the settings record, in file order, with their ranges. Lines of the
// file hold 3, 3, 2, 3, 3, 9, 4, 2, 1, 4, 2, 5 and 3 of them.
#pragma once

#include "settings.h"

#include <array>
#include <cstdint>

// The counts must add up to settingsFieldCount: formatSettings takes that many values in turn, and
// a larger sum would index past its list.
inline constexpr std::array<int, 13> settingsLineLengths = {3, 3, 2, 3, 3, 9, 4, 2, 1, 4, 2, 5, 3};
// Must equal the number of visits below, since sanitize and parseSettings size their arrays by it
// and index them once per visit.
inline constexpr int settingsFieldCount = 44;

// Calls visit(name, field, low, high) for every stored field in file order; field is an
// std::int16_t& or a float&.
template <class Settings_, class Visitor> void forEachField(Settings_ &s, Visitor &&visit) {
    // The order of the visits is the file format: the parser gives the nth number to the nth
    // visit, so moving a line makes existing files load into the wrong fields.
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
    // Place 0 is not visited, so it is neither stored nor checked. sanitize recognises the shared
    // name and tests for an element code instead of clamping: 0 lies within -3 to 5 but still
    // becomes 5.
    for (std::size_t i = 1; i <= 9; ++i)
        visit("CircuitSetting", s.CircuitSetting[i], -3, 5);
    visit("LeverValue1", s.LeverValue1, 0, 10);
    // Only the outer range; sanitize narrows this and LeverValue3 by LeverValue1. With LeverValue1
    // at 4, both are held to -4 to 6.
    visit("LeverValue2", s.LeverValue2, -10, 10);
    visit("LeverValue3", s.LeverValue3, -10, 10);
    visit("LeverValue4", s.LeverValue4, 0, 200);
    visit("LanderUnits", s.LanderUnits, 0, 1);
    visit("LanderLevel", s.LanderLevel, 0, 5);
    visit("PendUnits", s.PendUnits, 0, 1);
    visit("PendValue1", s.PendValue1, 10, 5000);
    visit("PendValue2", s.PendValue2, 50, 200);
    visit("PendValue3", s.PendValue3, 0, 1);
    visit("PendValue4", s.PendValue4, 1, 45);
    visit("WheelUnits", s.WheelUnits, 0, 1);
    visit("WheelSetting", s.WheelSetting, 2, 6);
    visit("WheelValue1", s.WheelValue1, 10, 300);
    visit("WheelValue2", s.WheelValue2, 30, 2300);
    visit("WheelValue3", s.WheelValue3, 1, 100);
    visit("WheelValue4", s.WheelValue4, 1, 100);
    visit("WheelValue5", s.WheelValue5, 30, 2300);
    visit("WheelValue6", s.WheelValue6, 0.1, 1000);
    visit("WheelValue7", s.WheelValue7, 0.1, 1000);
    visit("WheelValue8", s.WheelValue8, 0, 1);
}
