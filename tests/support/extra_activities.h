// SPDX-License-Identifier: GPL-3.0-or-later
// A registry of twelve rows: the program's own activities followed by two that only the tests
// know ("Test Activity Eleven" and "Twelve", help topics 11 and 12), whose windows are plain
// frames with a Help and an Exit button. For seeing that the menu, help and the tests grow with
// the registry. Eleven keeps two choices of its own in the settings file (elevenSettings()).
#pragma once

#include "frame/activity.h"

#include <span>

std::span<const Activity> registryWithTwoExtraRows();

// Test Activity Eleven's own line of quorvil.ini, declared beside it as a new activity declares
// its line in its folder: "ElevenLevel", whole, 1 to 9 (3), and "ElevenSpeed", 0.5 to 20 (2.5).
const SettingsLine &elevenSettings();
enum ElevenField { elevenLevel, elevenSpeed };
