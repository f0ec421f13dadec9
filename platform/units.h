// SPDX-License-Identifier: GPL-3.0-or-later
// The units a child may choose: lengths and masses are kept in centimetres and grams and shown
// in inches and ounces on request (an ounce is a sixteenth of a pound, 2.205 pounds to the
// kilogram).
#pragma once

inline constexpr double centimetresPerInch = 2.54;
inline constexpr double ouncesPerGram = 16 * 2.205 / 1000;
inline constexpr double gramsPerOunce = 1000.0 / (16 * 2.205);
