// SPDX-License-Identifier: GPL-3.0-or-later
// Storing a floating value into a whole number, as every simulation does: the nearest integer,
// halves going to the even neighbour (nearest(2.5) is 2, nearest(3.5) is 4).
#pragma once

#include <cmath>

inline int nearest(double v) {
    return static_cast<int>(std::nearbyint(v));
}
