// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/pendulum/pendulum_settings.h"

// Carries the parameters between the settings record and the pendulum. The setup is filled by
// position (angle, mass, length, friction), but the angle lies in PendValue4 after the other
// three, so reading and storing must keep the same pairing.
PendulumSetup pendulumSetup(const Settings &settings) {
    return {settings.PendValue4, settings.PendValue1, settings.PendValue2, settings.PendValue3};
}

PendulumParameters pendulumParametersOf(const Settings &settings) {
    return PendulumParameters(settings.PendUnits, pendulumSetup(settings));
}

void storePendulumParameters(const PendulumParameters &parameters, Settings &settings) {
    const PendulumSetup &stored = parameters.setup();
    settings.PendUnits = static_cast<std::int16_t>(parameters.storedUnits());
    settings.PendValue1 = stored.mass;
    settings.PendValue2 = stored.length;
    settings.PendValue3 = stored.friction;
    settings.PendValue4 = stored.angle;
}
