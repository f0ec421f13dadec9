// The ten activities of the main menu, in the order of their buttons (1 to 10): the registry of
// their identities and windows.
#pragma once

#include "frame/activity.h"
#include "frame/activity_context.h"

#include <span>
#include <string_view>

std::span<const Activity> activities();

// The registry's entry with this caption, or null.
const Activity *findActivity(std::string_view caption);
