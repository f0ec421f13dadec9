// SPDX-License-Identifier: GPL-3.0-or-later
// A registry of twelve rows: the program's own activities followed by two that only the tests
// know ("Test Activity Eleven" and "Twelve", help topics 11 and 12), whose windows are plain
// frames with a Help and an Exit button. For seeing that the menu, help and the tests grow with
// the registry.
#pragma once

#include "frame/activity.h"

#include <span>

std::span<const Activity> registryWithTwoExtraRows();
