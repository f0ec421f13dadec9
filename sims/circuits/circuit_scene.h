// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the circuit board: rails, posts, the nine places with their elements and selection
// frames, and what a solution shows (the paths that carry current in light red, lamps glowing).
// Everything is drawn through a Canvas in the board's units (0..319 across, 0..120 down, on
// black) with a pen two pixels wide; erasing is drawing in the background colour.
#pragma once

#include "sims/circuits/circuit_board.h"
#include "sims/circuits/circuit_solver.h"

#include <QPointF>
#include <QRgb>
#include <initializer_list>

class Canvas;

namespace circuits {

inline constexpr double boardWidth = 319;
inline constexpr double boardHeight = 120;
inline constexpr int boardPenWidth = 2;

class CircuitScene {
public:
    explicit CircuitScene(Canvas &canvas) : canvas_(canvas) {}

    // The whole board in yellow: rails, posts and every element; while building, every place
    // also gets its selection frame.
    void drawBoard(const Board &board, bool building);
    // One element in the colour, with its body, or only its leads and moving part.
    void drawElement(int place, std::int16_t code, QRgb color, bool withBody = true);
    // Empties a place: its cell in the background colour, and for a vertical lamp its detour
    // leads too, with the post pieces put back.
    void erasePlace(int place, std::int16_t code);
    // The light cyan frame round a place (drawn while building), or its erasure.
    void drawSelectionFrame(int place, bool shown);
    // A lamp's filament intact or broken, in the colour.
    void drawFilament(int place, bool burnt, QRgb color);
    // A lamp's bulb, unlit (filled with the background) or lit with a grey level.
    void drawBulb(int place, int brightness);
    // What a solution shows: leads back to yellow, then every path that carries current in
    // light red and the lamps lit.
    void showSolution(const Board &board, const BoardDisplay &display);

private:
    void drawRails(QRgb color);
    void line(double x1, double y1, double x2, double y2, QRgb color);
    void path(std::initializer_list<QPointF> points, QRgb color);
    void dot(double x, double y, double radius, QRgb color);

    Canvas &canvas_;
};

} // namespace circuits
