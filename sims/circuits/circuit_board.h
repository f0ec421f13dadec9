// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit board: nine places on two rails and five posts, each holding one element, and the
// electrical network they make. Six nodes: the tops of the five posts (1 to 5, left to right) and
// the bottom rail (ground). A vertical place at post p joins node p to ground; a horizontal place
// between posts p and p + 1 joins node p to node p + 1. Every element has a positive direction,
// downwards for vertical places and left to right for horizontal ones; its voltage is the
// potential at its start minus the potential at its end, and its current flows that way.
#pragma once

#include <array>
#include <cstdint>

namespace circuits {

inline constexpr int placeCount = 9;

// Element codes as the settings record stores them.
namespace code {
inline constexpr std::int16_t battery = 1; // -1 the other way round
inline constexpr std::int16_t lamp = 2;
inline constexpr std::int16_t burntLamp = -2;   // only while simulating
inline constexpr std::int16_t closedSwitch = 3; // only while simulating
inline constexpr std::int16_t openSwitch = -3;
inline constexpr std::int16_t wire = 4;
inline constexpr std::int16_t empty = 5;
} // namespace code

enum class ElementKind { Empty, Battery, Lamp, Switch, Wire };

// What a code names; codes that name no element are empty places.
ElementKind kindOf(std::int16_t code);

// Resistances in ohms.
inline constexpr double openResistance = 10000.0;
inline constexpr double closedResistance = 1.0 / 10000.0;
inline constexpr double lampResistance = 1.0;
// The resistance of a resistive element's code (batteries have none: 0).
double resistanceOf(std::int16_t code);

// The most of each kind the board takes.
inline constexpr int maxBatteries = 2;
inline constexpr int maxLamps = 5;
inline constexpr int maxSwitches = 5;

// The voltage of the k-th battery (k = 1, 2) counted in place order, its sign from the code.
double batteryVoltage(int k, std::int16_t code);

// Board geometry in the board's drawing units (0..319 across, 0..120 down). Places are cells
// 49 x 41 whose top-left corners are given here, for places 1 to 9 (index 0 unused).
inline constexpr int placeWidth = 49;
inline constexpr int placeHeight = 41;
struct Corner {
    int x, y;
};
inline constexpr std::array<Corner, placeCount + 1> placeCorners = {{{0, 0},
                                                                     {7, 51},
                                                                     {39, 3},
                                                                     {71, 51},
                                                                     {103, 3},
                                                                     {135, 51},
                                                                     {167, 3},
                                                                     {199, 51},
                                                                     {231, 3},
                                                                     {263, 51}}};
inline constexpr double topRailY = 23;
inline constexpr double bottomRailY = 112;
// Posts 1 to 5 (index 0 unused).
inline constexpr std::array<double, 6> postX = {0, 31, 95, 159, 223, 287};

// Odd places stand on a post; even places lie on the top rail.
constexpr bool isVertical(int place) {
    return place % 2 == 1;
}
// The nodes an element joins: start and end (0 is ground).
constexpr int startNode(int place) {
    return (place + 1) / 2;
}
constexpr int endNode(int place) {
    return isVertical(place) ? 0 : place / 2 + 1;
}

// The place holding the point (x, y), strictly inside its cell; 0 for none.
int placeAt(double x, double y);

// The codes of places 1 to 9 (index 0 unused), as in the settings record.
using Board = std::array<std::int16_t, placeCount + 1>;

struct Counts {
    int batteries = 0, lamps = 0, switches = 0;
};
Counts countElements(const Board &board);

} // namespace circuits
