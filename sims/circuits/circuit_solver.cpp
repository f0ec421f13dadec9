// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/circuits/circuit_solver.h"

#include "platform/numbers.h"
#include "sims/nearest.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace circuits {

namespace {

using Row = std::array<double, placeCount + 1>; // coefficients of the currents 1 to 9

// Nothing gathers at the top of a post: what flows out of it adds up to 0, one equation per
// node in the element currents.
std::vector<Row> nodeEquations() {
    std::vector<Row> rows(5, Row{});
    for (int place = 1; place <= placeCount; ++place) {
        const auto p = static_cast<std::size_t>(place);
        rows[static_cast<std::size_t>(startNode(place) - 1)][p] += 1.0;
        if (const int end = endNode(place); end != 0)
            rows[static_cast<std::size_t>(end - 1)][p] -= 1.0;
    }
    return rows;
}

// Around each of the four windows of the board: the post's element, the rail's and the next
// post's (-V1 + V2 + V3 = 0 and so on).
std::array<Row, 4> loopEquations() {
    std::array<Row, 4> rows{};
    for (int w = 0; w < 4; ++w) {
        const auto first = static_cast<std::size_t>(2 * w + 1);
        rows[static_cast<std::size_t>(w)][first] = -1.0;
        rows[static_cast<std::size_t>(w)][first + 1] = 1.0;
        rows[static_cast<std::size_t>(w)][first + 2] = 1.0;
    }
    return rows;
}

// Inverts a square matrix by Gauss-Jordan elimination. The equations mix resistances from a
// ten-thousandth of an ohm to ten thousand ohms, so each column's pivot is the entry largest
// against the rest of its row, from the rows not used yet; without a nonzero one the matrix is
// singular (false).
bool invert(std::vector<std::vector<double>> a, std::vector<std::vector<double>> &inverse) {
    const std::size_t n = a.size();
    inverse.assign(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        inverse[i][i] = 1.0;
    std::vector<double> scale(n, 0.0);
    for (std::size_t r = 0; r < n; ++r)
        for (double v : a[r])
            scale[r] = std::max(scale[r], std::fabs(v));
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t best = i;
        double bestShare = 0.0;
        for (std::size_t r = i; r < n; ++r) {
            const double share = scale[r] > 0.0 ? std::fabs(a[r][i]) / scale[r] : 0.0;
            if (share > bestShare) {
                best = r;
                bestShare = share;
            }
        }
        if (bestShare == 0.0) return false;
        std::swap(a[i], a[best]);
        std::swap(inverse[i], inverse[best]);
        std::swap(scale[i], scale[best]);
        const double pivot = a[i][i];
        for (std::size_t j = 0; j < n; ++j) {
            a[i][j] /= pivot;
            inverse[i][j] /= pivot;
        }
        for (std::size_t r = 0; r < n; ++r) {
            if (r == i || a[r][i] == 0.0) continue;
            const double f = a[r][i];
            for (std::size_t j = 0; j < n; ++j) {
                a[r][j] -= f * a[i][j];
                inverse[r][j] -= f * inverse[i][j];
            }
        }
    }
    return true;
}

struct KeptEquation {
    int battery; // its place
    Row row;
};

// A battery's current from the node equation kept for it, with every other current known.
double recoverCurrent(const KeptEquation &kept, const std::array<double, placeCount + 1> &i) {
    double rest = 0.0;
    for (int place = 1; place <= placeCount; ++place)
        if (place != kept.battery)
            rest += kept.row[static_cast<std::size_t>(place)] * i[static_cast<std::size_t>(place)];
    return -rest / kept.row[static_cast<std::size_t>(kept.battery)];
}

} // namespace

Solution solve(const Board &board) {
    Solution s;
    std::vector<Row> nodes = nodeEquations();
    std::array<Row, 4> loops = loopEquations();
    std::array<double, 4> loopRight{};
    std::array<bool, placeCount + 1> known{};
    std::array<double, placeCount + 1> volts{};
    std::vector<KeptEquation> kept;

    // The batteries, in place order: their voltages are known; each takes one node equation
    // with it, kept aside to find its current at the end.
    int k = 0;
    for (int place = 1; place <= placeCount; ++place) {
        const auto p = static_cast<std::size_t>(place);
        if (kindOf(board[p]) != ElementKind::Battery) continue;
        ++k;
        known[p] = true;
        volts[p] = batteryVoltage(k, board[p]);
        for (std::size_t w = 0; w < loops.size(); ++w) {
            loopRight[w] -= loops[w][p] * volts[p];
            loops[w][p] = 0.0;
        }
        auto it = nodes.begin();
        while (it != nodes.end() && (*it)[p] == 0.0)
            ++it;
        if (it == nodes.end())
            continue; // its current is already fixed by the other batteries' equations
        const Row pivot = *it;
        nodes.erase(it);
        for (Row &row : nodes) {
            const double f = row[p] / pivot[p];
            if (f == 0.0) continue;
            for (std::size_t j = 0; j <= placeCount; ++j)
                row[j] -= f * pivot[j];
            row[p] = 0.0;
        }
        kept.push_back({place, pivot});
    }

    // The square system in the voltages of the resistive elements: the loop equations, then the
    // remaining node equations with every current written as V / R.
    std::vector<int> unknown;
    for (int place = 1; place <= placeCount; ++place)
        if (!known[static_cast<std::size_t>(place)]) unknown.push_back(place);
    std::vector<std::vector<double>> a;
    std::vector<double> right;
    for (std::size_t w = 0; w < loops.size(); ++w) {
        std::vector<double> row;
        for (int place : unknown)
            row.push_back(loops[w][static_cast<std::size_t>(place)]);
        a.push_back(row);
        right.push_back(loopRight[w]);
    }
    for (const Row &node : nodes) {
        std::vector<double> row;
        for (int place : unknown) {
            const auto p = static_cast<std::size_t>(place);
            row.push_back(node[p] / resistanceOf(board[p]));
        }
        a.push_back(row);
        right.push_back(0.0);
    }

    std::array<double, placeCount + 1> amps{};
    std::vector<std::vector<double>> inverse;
    if (a.size() == unknown.size() && invert(a, inverse)) {
        for (std::size_t r = 0; r < unknown.size(); ++r) {
            double v = 0.0;
            for (std::size_t c = 0; c < right.size(); ++c)
                v += inverse[r][c] * right[c];
            volts[static_cast<std::size_t>(unknown[r])] = v;
        }
    } else {
        s.singular = true;
        for (int place : unknown)
            volts[static_cast<std::size_t>(place)] = 0.0;
    }
    for (int place : unknown) {
        const auto p = static_cast<std::size_t>(place);
        amps[p] = volts[p] / resistanceOf(board[p]);
        if (std::fabs(amps[p]) > shortCircuitLimit) s.shortCircuit = true;
    }

    // The batteries' currents, last battery first: the first battery's equation may hold the
    // second's current.
    std::array<double, placeCount + 1> solved = amps;
    for (int place : unknown) {
        auto &a = amps[static_cast<std::size_t>(place)];
        if (std::fabs(a) < flowThreshold) a = 0.0;
    }
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        const auto p = static_cast<std::size_t>(it->battery);
        solved[p] = recoverCurrent(*it, solved);
        amps[p] = recoverCurrent(*it, amps);
    }

    for (std::size_t p = 1; p <= placeCount; ++p) {
        s.voltage[p] = static_cast<float>(volts[p]);
        s.current[p] = static_cast<float>(amps[p]);
        s.solvedCurrent[p] = static_cast<float>(solved[p]);
    }
    return s;
}

int lampBrightness(double amperes) {
    const double v = 190.0 + (std::fabs(amperes) - flowThreshold) * 65.0 / (3.0 - flowThreshold);
    const int level = nearest(v);
    return level > 255 ? 255 : level;
}

BoardDisplay display(const Board &board, const Solution &s) {
    BoardDisplay d;
    d.current = s.current;
    for (int place = 1; place <= placeCount; ++place) {
        const auto p = static_cast<std::size_t>(place);
        const double i = std::fabs(d.current[p]);
        const std::int16_t c = board[p];
        if (kindOf(c) == ElementKind::Battery) {
            d.flowing[p] = i > flowThreshold;
        } else if (c == code::lamp) {
            if (i > flowThreshold && !s.shortCircuit) {
                d.lit[p] = true;
                d.flowing[p] = true;
                d.brightness[p] = lampBrightness(i);
            } else {
                d.current[p] = 0.0f;
            }
        } else if (c == code::closedSwitch || c == code::wire) {
            if ((i > flowThreshold && !s.shortCircuit) || (i > shortCircuitLimit && s.shortCircuit))
                d.flowing[p] = true;
            else
                d.current[p] = 0.0f;
        }
    }
    // The bottom rail carries what comes down the posts to its right.
    double rail = 0.0;
    for (int segment = 3; segment >= 0; --segment) {
        rail += d.current[static_cast<std::size_t>(2 * segment + 3)];
        const double i = std::fabs(rail);
        d.railFlowing[static_cast<std::size_t>(segment)] =
            s.shortCircuit ? i > shortCircuitLimit : i > flowThreshold;
    }
    // A post shows its element's voltage while anything touching its node carries current.
    for (int node = 1; node <= 5; ++node) {
        bool touched = false;
        for (int place = 1; place <= placeCount; ++place)
            if ((startNode(place) == node || endNode(place) == node) &&
                s.current[static_cast<std::size_t>(place)] != 0.0f)
                touched = true;
        d.postVoltage[static_cast<std::size_t>(node)] =
            touched ? s.voltage[static_cast<std::size_t>(2 * node - 1)] : 0.0f;
    }
    return d;
}

QString formatVolts(float volts) {
    return formatPattern(volts, u"0.#0 V");
}

} // namespace circuits
