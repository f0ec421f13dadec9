// SPDX-License-Identifier: GPL-3.0-or-later
// The activities of the main menu, in the order of their buttons (from 1): the registry of their
// identities and windows, the one place where an activity is added. The menu lays out a button
// for each row, and the tests of every window take their cases from it.
#pragma once

#include "frame/activity.h"
#include "frame/activity_context.h"

#include <span>
#include <string_view>

std::span<const Activity> activities();

// The registry's entry with this caption, or null.
const Activity *findActivity(std::string_view caption);
