// SPDX-License-Identifier: GPL-3.0-or-later
// The children's record of their work: one WorkItem for every item a child works (a tutor
// problem, a flash card, a lander flight, a run of a simulation), written when the item ends,
// with a WorkStep for every step of a written sum. The types are plain values (Qt Core only), so
// that the activities fill them in, the record stores them and the grown-ups' report and the
// mistake finder read them back, all alike.
//
// Conventions shared by every reader:
//  - Keys are texts of one character as the child typed them, letters in capitals: "0" to "9",
//    "C", "B", "D", "R"; Backspace is "\b"; a click on the division tutor's starting column is
//    "@" followed by the column's place value ("@2").
//  - Places are counted from the right: column 0 is the ones, 1 the tens...
//  - Options and summaries are key=value pairs separated by single blanks, keys in lower case,
//    values without blanks ("mode=1 count=3 digits=2"); see keyValues() and valueOf().
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace work {

// How an item ended.
enum class Outcome : int {
    Finished = 0, // worked to its end (the last digit typed, the card answered, the flight over)
    Left = 1,     // left before the end (Stop, Exit, a new drill or run, the window closed)
};

// What a step of a tutor (or a flash card's answer) asked for.
enum class StepKind : int {
    Digit = 0,     // a digit of an answer: sum, difference, subproduct row, quotient, a work
                   // line's product or difference, remainder, a flash card's answer
    Carry = 1,     // a carried digit, written small after C
    Borrow = 2,    // a digit of the borrow row, rewritten after B
    BringDown = 3, // D: the next dividend digit brought down (division)
    Letter = 4,    // a step letter announcing what comes: C carry, B borrow, R remainder
    Place = 5,     // the division tutor's click on the starting column of the quotient
};

// One step of a worked problem: what was expected at one place and what the child pressed there.
struct WorkStep {
    // What the step asked for.
    StepKind kind = StepKind::Digit;
    // The tutor's own name of its stage at this step, in lower case: "sum" and "carry"
    // (addition); "difference" and "borrow" (subtraction); "product", "carry", "sum"
    // (multiplication); "start", "divide", "multiply", "subtract", "borrow", "down", "remainder"
    // (division); "answer" (flash cards).
    QString stage;
    // The row the step writes in: 0 is the answer row (the sum, the difference, the product's
    // sum line, the quotient and remainder, the card's answer); in multiplication row r (1 up)
    // is the subproduct of the bottom number's digit r from the right; in division work line
    // 2i - 1 is the product under quotient digit i and line 2i the difference below it (with the
    // digits brought down beside it). Carries and borrows carry the row they are written above.
    int row = 0;
    // Place value from the right of the column the step writes in, 0 = ones, in the problem's
    // own columns (the multiplication rows shifted as written, division's under the dividend).
    int column = 0;
    // The key that was expected.
    QString expected;
    // The first key the child pressed at this step (equal to expected when right at once; empty
    // when the item was left before any key came).
    QString first;
    // Every wrong key pressed at this step, in order (the first among them when first was
    // wrong). Keys the step does not judge (a letter while a digit is awaited) are not listed.
    QStringList wrong;
    // Whether Solution Help was on while the step was answered.
    bool help = false;
    // Milliseconds from the item's start to the step's right key (or to the end when left).
    std::int64_t atMs = 0;
    // Whether the step was answered (false only for the step open when the item was left).
    bool done = true;
};

// One worked item.
struct WorkItem {
    // The activity's key in the menu's registry ("addition", "subtraction", "multiplication",
    // "division", "flash", "circuits", "levers", "lander", "pendulum", "wheel").
    QString activity;
    // When the item started, in UTC (stored as ISO 8601 with milliseconds, "...Z").
    QDateTime start;
    // How long it took, in milliseconds.
    std::int64_t durationMs = 0;
    // The options in force, as key=value text ("mode=1 digits=3 borrow=1", "type=3 level=2
    // timer=0", "units=0 level=2").
    QString options;
    // The problem as the child saw it ("345 + 27", "7 x 8", "1234 / 5"); empty for the sims.
    QString problem;
    // The problem's numbers, in the order written (addends; top, bottom; divisor, dividend;
    // a card's two operands).
    std::vector<std::int64_t> operands;
    // Finished or left.
    Outcome outcome = Outcome::Finished;
    // Flash cards: the child's answer, the first key typed at each of its digits ("56"; a wrong
    // digit stands where it was typed); empty elsewhere.
    QString answer;
    // Flash cards: the points scored (0 to 10); -1 elsewhere.
    int points = -1;
    // Flash cards: seconds from the card shown to its last digit; -1 elsewhere.
    double seconds = -1;
    // The simulations: what was tried, as key=value text ("level=2 landed=1 speed=3.2 fuel=12";
    // "length=100 mass=500 friction=.05 angle=30 seconds=14"); empty elsewhere.
    QString summary;
    // The tutors and flash cards: every step in the order worked.
    std::vector<WorkStep> steps;
};

// An item as a report reads many of them: all of it but its steps and operands, with what its
// steps come to. The record reads these without reading a step (WorkStore::briefs); brief()
// makes one from a whole item, and both agree.
struct ItemBrief {
    std::int64_t id = 0;    // the record's number of the item (0 when it is not from the record)
    std::int64_t child = 0; // the record's number of the child who worked it
    QString activity;
    QDateTime start;
    std::int64_t durationMs = 0;
    QString options;
    QString problem;
    Outcome outcome = Outcome::Finished;
    QString answer;
    int points = -1;
    QString summary;
    int steps = 0;     // how many steps it has
    bool clean = true; // every step answered, with the expected key first and no wrong key
    int wrongKeys = 0; // the wrong keys of all its steps together
};

// Whether a step was right at once: answered, with the expected key first and no wrong key.
bool cleanStep(const WorkStep &step);
// The brief of a whole item.
ItemBrief brief(const WorkItem &item);
// The briefs of whole items, in their order.
std::vector<ItemBrief> briefs(const std::vector<WorkItem> &items);

// Where a finished item goes. The window gets one with its context; the guest's does nothing.
class WorkRecorder {
public:
    virtual ~WorkRecorder() = default;
    // Takes an item that has ended. Never waits for the disk: the item is written a moment later.
    virtual void record(const WorkItem &item) = 0;
};

// The child's earlier work, for the activities that learn from it (the guest has none).
class WorkHistory {
public:
    virtual ~WorkHistory() = default;
    // The working child's items of the activity (its registry key), in the order worked, all
    // that was recorded up to now. It reads the disk: ask when a window opens, never on a key.
    virtual std::vector<WorkItem> items(const QString &activity) = 0;
    // The same items read lightly (WorkStore::itemsWithWrongSteps): what was answered, and only
    // the steps where a wrong key came, for what needs to know only where the child went wrong.
    virtual std::vector<WorkItem> itemsWithWrongSteps(const QString &activity) = 0;
    // Of the child's items of the activity before the `skip` latest ones, the latest `count`, in
    // the order worked, read lightly: only the numbers, times and step keys the mistake finder
    // reads (WorkStore::latestItemKeys). The same rule: when a window opens, never on a key.
    virtual std::vector<WorkItem> latestItemKeys(const QString &activity, std::size_t skip,
                                                 std::size_t count) = 0;
};

// The recorder that keeps nothing (the guest, and windows opened without one).
WorkRecorder &noRecorder();

// key=value text from pairs, in their order; blanks inside a value become underscores.
QString keyValues(const std::vector<std::pair<QString, QString>> &pairs);
// The value of key in key=value text, or an empty text.
QString valueOf(const QString &keyValueText, const QString &key);

// A key's text as the record keeps it (see the top of this file) from a character code.
QString keyText(int keyCode);

} // namespace work
