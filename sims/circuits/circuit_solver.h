// SPDX-License-Identifier: GPL-3.0-or-later
// Solving the board with Kirchhoff's laws: from the nine element codes to every element's voltage
// and current. A plain function of the board, with no state of its own.
#pragma once

#include "sims/circuits/circuit_board.h"

#include <QString>
#include <array>

namespace circuits {

// Currents smaller than this count as none (amperes).
inline constexpr double flowThreshold = 0.05;
// Any current above this is a short circuit (amperes).
inline constexpr double shortCircuitLimit = 10.0;

struct Solution {
    // Places 1 to 9 (index 0 unused): volts and amperes in each element's positive direction.
    std::array<float, placeCount + 1> voltage{};
    std::array<float, placeCount + 1> current{};
    // The currents as solved, before small ones were taken as none.
    std::array<float, placeCount + 1> solvedCurrent{};
    bool shortCircuit = false;
    // The equations had no single solution: every resistive element's voltage is 0.
    bool singular = false;
};

Solution solve(const Board &board);

// What the board shows of a solution: which pieces carry current (drawn red), how bright each
// lit lamp is, and the five post labels. Currents the board cannot show (an unlit lamp, a wire
// during a short circuit that is not itself overloaded) count as none from here on.
struct BoardDisplay {
    std::array<bool, placeCount + 1> flowing{};   // the element's path is drawn red
    std::array<bool, placeCount + 1> lit{};       // a lamp glows
    std::array<int, placeCount + 1> brightness{}; // its grey level, 190 to 255
    std::array<float, placeCount + 1> current{};  // currents after these rules
    // Bottom rail segments between posts 1-2, 2-3, 3-4 and 4-5 that are drawn red.
    std::array<bool, 4> railFlowing{};
    // The voltage shown over posts 1 to 5 (index 0 unused).
    std::array<float, 6> postVoltage{};
};

BoardDisplay display(const Board &board, const Solution &solution);

// A lamp's grey level for its current (amperes): 190 up to 255 at 3 amperes and more.
int lampBrightness(double amperes);

// A post label: two decimals and " V" ("1.50 V", "-1.50 V", "0.00 V").
QString formatVolts(float volts);

} // namespace circuits
