// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/circuits/circuit_board.h"

namespace circuits {

// Answers questions about one element code, a point or a whole board, and keeps no state. kindOf()
// takes the states of an element together, so countElements() counts a lamp whether whole or burnt
// out and a switch whether open or closed. resistanceOf() looks at the exact code, since there the
// state decides the value.
ElementKind kindOf(std::int16_t c) {
    switch (c) {
    case code::battery:
    case -code::battery:
        return ElementKind::Battery;
    case code::lamp:
    case code::burntLamp:
        return ElementKind::Lamp;
    case code::closedSwitch:
    case code::openSwitch:
        return ElementKind::Switch;
    case code::wire:
        return ElementKind::Wire;
    default:
        return ElementKind::Empty;
    }
}

// Wires and open places have finite resistances rather than 0 or infinity; the 0 of a battery is
// not one to divide by.
double resistanceOf(std::int16_t c) {
    switch (c) {
    case code::lamp:
        return lampResistance;
    case code::closedSwitch:
    case code::wire:
        return closedResistance;
    case code::battery:
    case -code::battery:
        return 0.0;
    default: // burnt-out lamps, open switches, empty places
        return openResistance;
    }
}

double batteryVoltage(int k, std::int16_t c) {
    // A hair less for the second battery, so that two batteries joined by wires alone still
    // have a definite current between them.
    const double volts = 1.5 - (k - 1) * 0.00001;
    return c < 0 ? -volts : volts;
}

int placeAt(double x, double y) {
    for (int place = 1; place <= placeCount; ++place) {
        const Corner c = placeCorners[static_cast<std::size_t>(place)];
        // Edges belong to no place: (31, 70) lies in place 1, while (7, 70), on its left edge,
        // gives 0.
        if (c.x < x && x < c.x + placeWidth && c.y < y && y < c.y + placeHeight) return place;
    }
    return 0;
}

Counts countElements(const Board &board) {
    Counts counts;
    for (int place = 1; place <= placeCount; ++place) {
        switch (kindOf(board[static_cast<std::size_t>(place)])) {
        case ElementKind::Battery:
            ++counts.batteries;
            break;
        case ElementKind::Lamp:
            ++counts.lamps;
            break;
        case ElementKind::Switch:
            ++counts.switches;
            break;
        default:
            break;
        }
    }
    return counts;
}

} // namespace circuits
