// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/circuits/circuit_solver.h"

#include <gtest/gtest.h>

using namespace circuits;

namespace {

// A board from its nine codes, places 1 to 9.
Board boardOf(std::array<std::int16_t, 9> codes) {
    // Places count from 1, so code i goes to b[i + 1] and b[0] keeps its zero.
    Board b{};
    for (std::size_t i = 0; i < 9; ++i)
        b[i + 1] = codes[i];
    return b;
}

// One letter per element lets a board be read in place order: odd places are the posts, even
// places the rail pieces between them. A minus sign turns a battery round.
constexpr std::int16_t B = code::battery, L = code::lamp, X = code::burntLamp,
                       S = code::closedSwitch, O = code::openSwitch, W = code::wire,
                       E = code::empty;

} // namespace

TEST(CircuitSolver, OneBatteryLightsOneLamp) {
    // Battery on post 1, the rail wired across, the lamp on post 2.
    for (std::int16_t sign : {1, -1}) {
        // The product is an int, which braces refuse to narrow to int16_t without the cast.
        const Board b = boardOf({static_cast<std::int16_t>(sign * B), W, L, E, E, E, E, E, E});
        const Solution s = solve(b);
        EXPECT_FALSE(s.shortCircuit);
        EXPECT_FALSE(s.singular);
        // A positive current runs from a place's start node to its end node. With the battery
        // upright, 1.5 A goes down through the lamp, so the same loop current counts as -1.5 at
        // place 1, where it climbs from the bottom rail.
        EXPECT_NEAR(s.current[3], sign * 1.5, 0.001);
        EXPECT_NEAR(s.current[1], -sign * 1.5, 0.001); // up through the battery
        const BoardDisplay d = display(b, s);
        EXPECT_TRUE(d.lit[3]);
        EXPECT_EQ(d.brightness[3], 222);
        EXPECT_TRUE(d.flowing[1]);
        EXPECT_TRUE(d.flowing[2]);
        EXPECT_EQ(formatVolts(d.postVoltage[1]), sign > 0 ? "1.50 V" : "-1.50 V");
        EXPECT_EQ(formatVolts(d.postVoltage[3]), "0.00 V");
        // Entry 0 is the bottom rail between posts 1 and 2, the way back to the battery; entry 1
        // lies beyond the lamp, outside the loop.
        EXPECT_TRUE(d.railFlowing[0]);
        EXPECT_FALSE(d.railFlowing[1]);
    }
}

TEST(CircuitSolver, BatteryShortedByWiresLightsNothing) {
    // Post 1 battery, wires across and down post 2; a lamp further on, fed through a wire.
    const Board b = boardOf({B, W, W, W, L, E, E, E, E});
    const Solution s = solve(b);
    EXPECT_TRUE(s.shortCircuit);
    EXPECT_GT(std::fabs(s.current[3]), shortCircuitLimit);
    const BoardDisplay d = display(b, s);
    // The lamp is dark by the display's rule and not for want of voltage. The two equal wires
    // share the battery's 1.5 V, leaving about 0.75 V on post 2, which would drive about 0.75 A
    // through the lamp. In a short circuit display() sets such a current to exactly zero.
    EXPECT_FALSE(d.lit[5]);
    EXPECT_EQ(d.current[5], 0.0f);
    EXPECT_TRUE(d.flowing[1]);
    EXPECT_TRUE(d.flowing[2]);
    EXPECT_TRUE(d.flowing[3]);
    EXPECT_FALSE(d.flowing[4]); // carries only the lamp's share
    EXPECT_TRUE(d.railFlowing[0]);
    EXPECT_FALSE(d.railFlowing[1]);
}

TEST(CircuitSolver, OpenSwitchStopsTheOnlyLoopAndClosingItLightsTheLamp) {
    Board b = boardOf({B, O, L, E, E, E, E, E, E});
    Solution s = solve(b);
    BoardDisplay d = display(b, s);
    for (int p = 1; p <= placeCount; ++p)
        EXPECT_EQ(s.current[static_cast<std::size_t>(p)], 0.0f) << "place " << p;
    // Post 1 is included although the battery holds it at 1.5 V: with no current flowing, the
    // display shows every post at zero.
    for (int post = 1; post <= 5; ++post)
        EXPECT_EQ(formatVolts(d.postVoltage[static_cast<std::size_t>(post)]), "0.00 V");
    EXPECT_FALSE(d.lit[3]);

    b[2] = S;
    // Neither the solution nor the display follows the board, so both are made again after the
    // switch changes.
    s = solve(b);
    d = display(b, s);
    EXPECT_TRUE(d.lit[3]);
    EXPECT_TRUE(d.flowing[2]);
}

TEST(CircuitSolver, BurntOutLampPassesNoVisibleCurrent) {
    const Board b = boardOf({B, W, X, E, E, E, E, E, E});
    const Solution s = solve(b);
    const BoardDisplay d = display(b, s);
    // Two currents are kept for a place: current has trickles cleared to exactly zero, while
    // solvedCurrent keeps what the equations gave.
    EXPECT_EQ(s.current[3], 0.0f);
    EXPECT_NE(s.solvedCurrent[3], 0.0f); // a trickle, below what counts
    EXPECT_FALSE(d.lit[3]);
    EXPECT_FALSE(d.flowing[1]);
}

TEST(CircuitSolver, WithoutBatteriesNothingFlows) {
    const Board b = boardOf({L, W, L, S, W, L, W, E, L});
    const Solution s = solve(b);
    // Places without a battery still count as resistances, so every node stays tied to the others
    // and the equations have one answer, all zeros.
    EXPECT_FALSE(s.singular);
    for (int p = 1; p <= placeCount; ++p) {
        EXPECT_EQ(s.current[static_cast<std::size_t>(p)], 0.0f);
        EXPECT_EQ(s.voltage[static_cast<std::size_t>(p)], 0.0f);
    }
}

TEST(CircuitSolver, TwoBatteriesSideBySideDifferByAHair) {
    // Both on posts, joined by a wire: the second battery's hair less voltage drives a tenth of
    // an ampere round the loop, so the pair is still solved.
    const Board b = boardOf({B, W, B, E, E, E, E, E, E});
    const Solution s = solve(b);
    EXPECT_FALSE(s.singular);
    EXPECT_NEAR(s.voltage[2], 0.00001, 1e-9);
    // The wire's resistance follows from these two values: 0.00001 V / 0.1 A = 0.0001 ohm. The
    // current goes up through the first battery, across the wire and down through the second,
    // which gives the signs below.
    EXPECT_NEAR(s.current[2], 0.1, 1e-4);
    EXPECT_NEAR(s.current[1], -0.1, 1e-4);
    EXPECT_NEAR(s.current[3], 0.1, 1e-4);
}

TEST(CircuitSolver, BatteriesInALoopOfTheirOwnAreSingular) {
    // Only a damaged settings file can hold three batteries; round one window they fix every
    // voltage twice over.
    const Board b = boardOf({B, B, B, L, W, E, E, E, E});
    const Solution s = solve(b);
    EXPECT_TRUE(s.singular);
    // The battery on post 2 would light this lamp through the wire on post 3, so the zeros show
    // that a singular board reports no values at all.
    EXPECT_EQ(s.voltage[4], 0.0f);
    EXPECT_EQ(s.current[4], 0.0f);
}

TEST(CircuitSolver, CodesThatNameNoElementAreEmptyPlaces) {
    const Board odd = boardOf({B, W, L, 0, 6, -4, 0, 0, 0});
    const Board plain = boardOf({B, W, L, E, E, E, E, E, E});
    const Solution a = solve(odd), b = solve(plain);
    // Compared exactly, since both boards must lead to the very same equations. Note that -4 is no
    // wire: the sign has a meaning only for some codes.
    for (std::size_t p = 1; p <= placeCount; ++p) {
        EXPECT_EQ(a.voltage[p], b.voltage[p]);
        EXPECT_EQ(a.current[p], b.current[p]);
    }
    EXPECT_EQ(countElements(odd).batteries, 1);
    EXPECT_EQ(countElements(odd).lamps, 1);
}

struct BrightnessCase {
    double amperes;
    int level;
};

// The level starts at 190 for a barely lit lamp and stops at 255, so 7 A looks the same as 3 A.
// The direction of the current makes no difference.
TEST(CircuitSolver, LampBrightnessGrowsWithItsCurrent) {
    for (const BrightnessCase c :
         {BrightnessCase{0.05, 190}, BrightnessCase{1.5, 222}, BrightnessCase{3.0, 255},
          BrightnessCase{7.0, 255}, BrightnessCase{-1.5, 222}})
        EXPECT_EQ(lampBrightness(c.amperes), c.level) << c.amperes;
}

TEST(CircuitBoard, ClicksSelectStrictlyInsideAPlace) {
    struct Click {
        double x, y;
        int place;
    };
    // Place 1 spans x 7 to 56 and y 51 to 92. Its borders belong to no place, so 8 and 55 hit
    // while 7 and 56 give 0.
    for (const Click c : {Click{8, 52, 1}, Click{55, 91, 1}, Click{7, 60, 0}, Click{56, 60, 0},
                          Click{30, 51, 0}, Click{30, 92, 0}, Click{40, 4, 2}, Click{287, 90, 9},
                          Click{60, 47, 0}, Click{312, 91, 0}})
        EXPECT_EQ(placeAt(c.x, c.y), c.place) << c.x << "," << c.y;
}

TEST(CircuitBoard, PlacesJoinTheirNodes) {
    // Node 0 is the bottom rail and nodes 1 to 5 are the post tops. An odd place p runs from node
    // (p + 1) / 2 down to 0; an even one joins p / 2 to the next node, so place 4 joins 2 and 3.
    EXPECT_EQ(startNode(1), 1);
    EXPECT_EQ(endNode(1), 0);
    EXPECT_EQ(startNode(4), 2);
    EXPECT_EQ(endNode(4), 3);
    EXPECT_EQ(startNode(9), 5);
    EXPECT_EQ(endNode(8), 5);
}
