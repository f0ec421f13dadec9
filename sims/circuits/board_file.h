// SPDX-License-Identifier: GPL-3.0-or-later
// A circuit board kept in a file, and the ready boards a child can start from.
//
// The file is plain text, one line each: first the line "Quorvil circuit board", then the nine
// places in order, each as its number and what stands there:
//
//     Quorvil circuit board
//     1 battery
//     2 wire
//     3 lamp
//     4 empty
//     ...
//     9 empty
//
// The elements are battery, battery-reversed (the other way round), lamp, switch (kept open),
// wire and empty. Blank lines and lines beginning with '#' are passed over. A board takes at
// most two batteries, five lamps and five switches.
#pragma once

#include "sims/circuits/circuit_board.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace circuits {

// The board as a file holds it. Lamps burnt out and switches closed while simulating are kept as
// they were built: whole, and open.
QByteArray boardText(const Board &board);

struct BoardRead {
    std::optional<Board> board; // none when the file holds no whole, valid board
    QString error;              // what is wrong with it, for the child or teacher to read
};
// Reads a board file's bytes.
BoardRead readBoard(const QByteArray &bytes);
// The most a board file can hold.
inline constexpr qsizetype maxBoardFileBytes = 4096;

struct ReadyBoard {
    QString name;
    Board board;
};
// One lamp, two lamps in series, two in parallel, a switch that turns off one of two lamps, and
// a short circuit.
// They are named in the language spoken when it is called.
std::vector<ReadyBoard> readyBoards();

} // namespace circuits
