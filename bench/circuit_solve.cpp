// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit solver's cost: the time of one solve of a random board (with what the board shows
// of it), against the 16 ms of one screen frame, the most a click may take to answer.
#include "sims/circuits/circuit_solver.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

int main() {
    using namespace circuits;
    std::mt19937 random(7);
    static constexpr std::array<std::int16_t, 8> codes = {1, -1, 2, -2, 3, -3, 4, 5};
    std::uniform_int_distribution<std::size_t> pick(0, codes.size() - 1);
    std::vector<Board> boards(1000);
    for (Board &b : boards) {
        int batteries = 0;
        for (int p = 1; p <= placeCount; ++p) {
            std::int16_t c = codes[pick(random)];
            if (kindOf(c) == ElementKind::Battery && ++batteries > maxBatteries) c = code::wire;
            b[static_cast<std::size_t>(p)] = c;
        }
    }
    constexpr int rounds = 200;
    volatile float sink = 0; // keeps the solves from being optimised away
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const Board &b : boards) {
            const Solution s = solve(b);
            sink = sink + display(b, s).postVoltage[1];
        }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perSolve = seconds / (rounds * static_cast<double>(boards.size()));
    std::printf("circuit solve: %.2f us per solve (%d boards), %.4f %% of a 16 ms frame%s\n",
                perSolve * 1e6, rounds * static_cast<int>(boards.size()), perSolve / 0.016 * 100.0,
                sink == 12345.0f ? " " : "");
}
