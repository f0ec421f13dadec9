// SPDX-License-Identifier: GPL-3.0-or-later
// Circuit boards kept in files: written and read back alike, every fault of a damaged file told
// in words and no board from it, and the ready boards doing what their names say.
#include "sims/circuits/board_file.h"
#include "sims/circuits/circuit_solver.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace circuits;

namespace {

// Takes boards to text and back through boardText and readBoard, gives readBoard damaged texts,
// and solves the ready boards to see which lamps light. Boards are spelled out for boardOf with
// these codes, nine in a row; a reversed battery is the battery's code negated. Most damaged texts
// come from one good board with a line or two changed, cut or added, so that each shows a single
// fault.
constexpr std::int16_t B = code::battery, R = -code::battery, L = code::lamp, X = code::burntLamp,
                       S = code::closedSwitch, O = code::openSwitch, W = code::wire,
                       E = code::empty;

// A board is indexed by place, 1 to 9, so codes[0] goes to b[1] and element 0 stays zero.
Board boardOf(std::array<std::int16_t, 9> codes) {
    Board b{};
    for (std::size_t i = 0; i < 9; ++i)
        b[i + 1] = codes[i];
    return b;
}

TEST(BoardFile, AWrittenBoardReadsBackAsBuilt) {
    const Board built = boardOf({B, W, L, O, L, W, R, E, W});
    const QByteArray text = boardText(built);
    // A reversed battery has a word of its own, but an open switch is written as plain "switch":
    // the file does not say whether it is open or closed.
    EXPECT_EQ(text, "Quorvil circuit board\n1 battery\n2 wire\n3 lamp\n4 switch\n5 lamp\n6 wire\n"
                    "7 battery-reversed\n8 empty\n9 wire\n");
    const BoardRead read = readBoard(text);
    ASSERT_TRUE(read.board) << read.error.toStdString();
    EXPECT_EQ(*read.board, built);
    EXPECT_TRUE(read.error.isEmpty());
    // While simulating: burnt lamps and closed switches are kept as built.
    EXPECT_EQ(boardText(boardOf({B, W, X, S, L, E, E, E, E})),
              boardText(boardOf({B, W, L, O, L, E, E, E, E})));
}

TEST(BoardFile, CommentsBlankLinesSpacesAndWindowsLineEndsAreTaken) {
    // The header is found after a comment and a blank line, and place 9 counts though no line end
    // follows it.
    const BoardRead read =
        readBoard("# our lesson\r\n\r\n  Quorvil circuit board \r\n1  battery\r\n"
                  "2 wire\r\n3 lamp\r\n# the rest\r\n4 empty\r\n5 empty\r\n"
                  "6 empty\r\n7 empty\r\n8 empty\r\n9 empty");
    ASSERT_TRUE(read.board) << read.error.toStdString();
    EXPECT_EQ(*read.board, boardOf({B, W, L, E, E, E, E, E, E}));
}

struct Fault {
    const char *name;
    // Bytes with a length rather than a C string, since the garbage case holds zero bytes and
    // would be cut short at the first; it states its 16 bytes for that reason.
    QByteArray text;
    const char *message;
};

class BoardFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(BoardFaults, AreToldAndGiveNoBoard) {
    const Fault &f = GetParam();
    const BoardRead read = readBoard(f.text);
    EXPECT_FALSE(read.board);
    EXPECT_EQ(read.error.toStdString(), f.message);
}

const QByteArray good = boardText(boardOf({B, W, L, E, E, E, E, E, E}));

INSTANTIATE_TEST_SUITE_P(
    Files, BoardFaults,
    ::testing::Values(
        Fault{"Garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
              "This file is not a Quorvil circuit board: it does not begin with \"Quorvil "
              "circuit board\"."},
        Fault{"Empty", "", "This file is not a Quorvil circuit board: it is empty."},
        Fault{"Truncated", good.left(good.indexOf("5 empty")),
              "The board is cut short: place 5 is missing."},
        Fault{"HeaderOnly", "Quorvil circuit board\n",
              "The board is cut short: place 1 is missing."},
        Fault{"UnknownElement", QByteArray(good).replace("3 lamp", "3 resistor"),
              "Line 4: \"resistor\" is not an element of the board (battery, battery-reversed, "
              "lamp, switch, wire or empty)."},
        Fault{"UnknownCode", QByteArray(good).replace("3 lamp", "3 2"),
              "Line 4: \"2\" is not an element of the board (battery, battery-reversed, lamp, "
              "switch, wire or empty)."},
        Fault{"PlaceOutOfOrder", QByteArray(good).replace("3 lamp", "4 lamp"),
              "Line 4 should give place 3 and what stands there, as in \"3 lamp\"; it reads \"4 "
              "lamp\"."},
        Fault{"ThirdBattery",
              QByteArray(good).replace("5 empty", "5 battery").replace("9 empty", "9 battery"),
              "The board has 3 batteries; it takes at most 2."},
        Fault{"SixLamps",
              boardText(boardOf({L, L, L, L, L, E, E, E, E})).replace("6 empty", "6 lamp"),
              "The board has 6 lamps; it takes at most 5."},
        Fault{"TenthPlace", good + "10 wire\n", "Line 11: the board has only nine places."},
        Fault{"TooLarge", good + QByteArray(maxBoardFileBytes, '#'),
              "This file is too large to be a circuit board."}),
    [](const auto &info) { return std::string(info.param.name); });

// The ready boards: every one a whole board the file format keeps, and each doing what it says.
TEST(ReadyBoards, DoWhatTheirNamesSay) {
    const std::vector<ReadyBoard> &boards = readyBoards();
    ASSERT_EQ(boards.size(), 5u);
    for (const ReadyBoard &r : boards) {
        SCOPED_TRACE(r.name.toStdString());
        // A closed switch or burnt lamp would be written as a plain switch or lamp and come back
        // different, so the ready boards must hold neither.
        const BoardRead read = readBoard(boardText(r.board));
        ASSERT_TRUE(read.board);
        EXPECT_EQ(*read.board, r.board);
    }
    // Gathers the lit places in rising order, the order the expected lists must have too.
    const auto lit = [](const Board &b) {
        const BoardDisplay d = display(b, solve(b));
        std::vector<int> places;
        for (int p = 1; p <= placeCount; ++p)
            if (d.lit[static_cast<std::size_t>(p)]) places.push_back(p);
        return places;
    };
    EXPECT_EQ(lit(boards[0].board), std::vector<int>({3}));
    // In series each lamp takes half the battery's voltage; in parallel each takes all of it.
    const Solution series = solve(boards[1].board);
    EXPECT_EQ(lit(boards[1].board), std::vector<int>({2, 3}));
    // Only the size of the current is compared, not its direction. Half the voltage on a lamp
    // gives half the current: 0.75 here against 1.5 in parallel.
    EXPECT_NEAR(std::fabs(series.current[2]), 0.75, 0.01);
    const Solution parallel = solve(boards[2].board);
    EXPECT_EQ(lit(boards[2].board), std::vector<int>({3, 5}));
    EXPECT_NEAR(std::fabs(parallel.current[3]), 1.5, 0.01);
    EXPECT_NEAR(std::fabs(parallel.current[5]), 1.5, 0.01);
    // The switch open: one lamp lit; closed: both.
    Board withSwitch = boards[3].board;
    EXPECT_EQ(lit(withSwitch), std::vector<int>({3}));
    // Place 4 holds the switch; closing it in the copy leaves the ready board as it was.
    withSwitch[4] = code::closedSwitch;
    EXPECT_EQ(lit(withSwitch), std::vector<int>({3, 5}));
    EXPECT_TRUE(solve(boards[4].board).shortCircuit);
}

} // namespace
