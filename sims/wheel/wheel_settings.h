// SPDX-License-Identifier: GPL-3.0-or-later
// The water wheel's fields of the settings record: the number of cans and the eight values,
// always metric, read into the wheel's parameters and written back from them.
#pragma once

#include "frame/settings.h"
#include "sims/wheel/wheel_parameters.h"

WheelParameters wheelParameters(const Settings &settings);
void storeWheelParameters(const WheelParameters &parameters, Settings &settings);
