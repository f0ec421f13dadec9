// SPDX-License-Identifier: GPL-3.0-or-later
// A run's parameters in one line, for the pendulum's tests.
#pragma once

#include "sims/pendulum/pendulum_model.h"

inline PendulumSetup setupOf(float angle, float length, float friction, float mass = 500.0f) {
    PendulumSetup s;
    s.angle = angle;
    s.length = length;
    s.friction = friction;
    s.mass = mass;
    return s;
}
