// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/circuits/board_file.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <array>

namespace circuits {

namespace {

// Turns a board into text and back, and gives the ready boards. boardText() and readBoard() share
// the table of names, so what one writes the other understands. readBoard() goes through the lines
// in order and returns at the first thing wrong, with a translated message and no board; only a
// board with all nine places and within the limits is handed over. Boards use indexes 1 to 9, with
// index 0 set to 0 where one is built here.
constexpr char header[] = "Quorvil circuit board";

struct Name {
    const char *word;
    std::int16_t code;
};
// Only codes of elements as built stand here; builtCode() brings the others to one of these before
// a search. The message for an unknown word in readBoard() lists the same words by hand, so a new
// entry has to be added there too.
constexpr std::array<Name, 6> names = {{{"battery", code::battery},
                                        {"battery-reversed", -code::battery},
                                        {"lamp", code::lamp},
                                        {"switch", code::openSwitch},
                                        {"wire", code::wire},
                                        {"empty", code::empty}}};

// What a place is kept as: the element it was built with.
std::int16_t builtCode(std::int16_t c) {
    if (c == code::burntLamp) return code::lamp;
    if (c == code::closedSwitch) return code::openSwitch;
    // A code that names no element, 9 for instance, becomes the empty code, so it is written as
    // "empty".
    return kindOf(c) == ElementKind::Empty ? code::empty : c;
}

const char *wordOf(std::int16_t c) {
    for (const Name &n : names)
        if (n.code == builtCode(c)) return n.word;
    return "empty";
}

// Fills places from 1 on and leaves the rest empty: three codes set places 1 to 3. The list may
// hold nine codes at most, as each goes to the next index.
Board board(std::initializer_list<std::int16_t> codes) {
    Board b{};
    b.fill(code::empty);
    b[0] = 0;
    std::size_t place = 1;
    for (std::int16_t c : codes)
        b[place++] = c;
    return b;
}

} // namespace

QByteArray boardText(const Board &board) {
    QByteArray text = QByteArray(header) + '\n';
    for (int place = 1; place <= placeCount; ++place)
        text +=
            QByteArray::number(place) + ' ' + wordOf(board[static_cast<std::size_t>(place)]) + '\n';
    return text;
}

BoardRead readBoard(const QByteArray &bytes) {
    // Tested before the bytes are split; a file of exactly 4096 bytes is still read.
    if (bytes.size() > maxBoardFileBytes)
        return {std::nullopt, QCoreApplication::translate(
                                  "BoardFile", "This file is too large to be a circuit board.")};
    const QList<QByteArray> lines = bytes.split('\n');
    Board read{};
    read.fill(code::empty);
    read[0] = 0;
    bool headerSeen = false;
    int place = 0; // the last place read
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also takes off a carriage return, so files with either kind of line ending are
        // read.
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        // Counts blank lines and comments too, so the number matches what a text editor shows.
        const QString lineName = QCoreApplication::translate("BoardFile", "Line %1").arg(i + 1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (!headerSeen) {
            // The file's own words (its first line, the elements' names) are the same in every
            // language; only what is said of them is translated.
            if (line != QLatin1String(header))
                return {std::nullopt,
                        QCoreApplication::translate("BoardFile",
                                                    "This file is not a Quorvil circuit board: it "
                                                    "does not begin with \"%1\".")
                            .arg(QLatin1String(header))};
            headerSeen = true;
            continue;
        }
        // Has to come before the next checks: they would ask for a place 10, and storing it would
        // go past the end of the board.
        if (place == placeCount)
            return {std::nullopt,
                    QCoreApplication::translate("BoardFile", "%1: the board has only nine places.")
                        .arg(lineName)};
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool isNumber = false;
        const int number = words.value(0).toInt(&isNumber);
        // Asking for exactly the next number refuses gaps, repeats and a wrong order alike: after
        // place 3, both "5 lamp" and "3 lamp" are answered with a request for place 4.
        if (words.size() != 2 || !isNumber || number != place + 1)
            return {std::nullopt, QCoreApplication::translate(
                                      "BoardFile", "%1 should give place %2 and what stands "
                                                   "there, as in \"%2 lamp\"; it reads \"%3\".")
                                      .arg(lineName)
                                      .arg(place + 1)
                                      .arg(line.left(40))};
        const Name *found = nullptr;
        for (const Name &n : names)
            if (words[1] == QLatin1String(n.word)) found = &n;
        if (!found)
            return {std::nullopt,
                    QCoreApplication::translate(
                        "BoardFile", "%1: \"%2\" is not an element of the board (battery, "
                                     "battery-reversed, lamp, switch, wire or empty).")
                        .arg(lineName, words[1].left(40))};
        read[static_cast<std::size_t>(++place)] = found->code;
    }
    if (!headerSeen)
        return {std::nullopt,
                QCoreApplication::translate(
                    "BoardFile", "This file is not a Quorvil circuit board: it is empty.")};
    // Places come strictly in order, so the first one missing is the one after the last read.
    if (place < placeCount)
        return {std::nullopt, QCoreApplication::translate(
                                  "BoardFile", "The board is cut short: place %1 is missing.")
                                  .arg(place + 1)};
    const Counts counts = countElements(read);
    if (counts.batteries > maxBatteries)
        return {std::nullopt, QCoreApplication::translate(
                                  "BoardFile", "The board has %n batteries; it takes at most %1.",
                                  nullptr, counts.batteries)
                                  .arg(maxBatteries)};
    if (counts.lamps > maxLamps)
        return {std::nullopt, QCoreApplication::translate(
                                  "BoardFile", "The board has %n lamps; it takes at most %1.",
                                  nullptr, counts.lamps)
                                  .arg(maxLamps)};
    if (counts.switches > maxSwitches)
        return {std::nullopt, QCoreApplication::translate(
                                  "BoardFile", "The board has %n switches; it takes at most %1.",
                                  nullptr, counts.switches)
                                  .arg(maxSwitches)};
    return {read, {}};
}

std::vector<ReadyBoard> readyBoards() {
    using namespace code;
    // Place 1 is the battery on post 1; odd places stand on the posts, even ones join them.
    struct Kept {
        const char *name;
        Board board;
    };
    // Built once, at the first call, so the names are kept untranslated here and translated anew
    // in each call. In the last board the wire at place 5 joins the top of post 3 to the bottom
    // rail, alongside the lamp on post 2.
    static const Kept boards[] = {
        {QT_TRANSLATE_NOOP("BoardFile", "One lamp"), board({battery, wire, lamp})},
        {QT_TRANSLATE_NOOP("BoardFile", "Two lamps in series"), board({battery, lamp, lamp})},
        {QT_TRANSLATE_NOOP("BoardFile", "Two lamps in parallel"),
         board({battery, wire, lamp, wire, lamp})},
        {QT_TRANSLATE_NOOP("BoardFile", "A switch for one of two lamps"),
         board({battery, wire, lamp, openSwitch, lamp})},
        {QT_TRANSLATE_NOOP("BoardFile", "A short circuit"),
         board({battery, wire, lamp, wire, wire})},
    };
    // Named in the language spoken now.
    std::vector<ReadyBoard> ready;
    for (const Kept &k : boards)
        ready.push_back({QCoreApplication::translate("BoardFile", k.name), k.board});
    return ready;
}

} // namespace circuits
