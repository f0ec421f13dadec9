// SPDX-License-Identifier: GPL-3.0-or-later
// The pendulum's fields of the settings record: the units (PendUnits) and the four values
// (PendValue1 to PendValue4), always metric, read into the pendulum's parameters and written
// back from them.
#pragma once

#include "frame/settings.h"
#include "sims/pendulum/pendulum_parameters.h"

PendulumSetup pendulumSetup(const Settings &settings);
PendulumParameters pendulumParametersOf(const Settings &settings);
void storePendulumParameters(const PendulumParameters &parameters, Settings &settings);
