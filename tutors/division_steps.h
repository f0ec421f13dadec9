// SPDX-License-Identifier: GPL-3.0-or-later
// The work of a written long division, without any widget: the stages every quotient digit goes
// through (divide, multiply with carries, subtract with borrows, bring the next digit down), the
// remainder at the end, what the child must type or press at each moment, and what the work puts
// on the canvas, drawn as it goes through the tutors' frame's drawing calls (TutorDrawing), and
// where the bring-down arrow stands.
//
// Geometry (canvas 320 x 200, text cells of 8 x 8, column c is the band from x = 8(c - 1)):
// the dividend's units digit stands in column 14 at y = 24, its other digits to the left; the
// quotient above it at y = 1, right-aligned with it; the divisor left of the bracket; the rows of
// the work below the dividend, 1.5 text rows apart (product, rule, difference with the digits
// brought down beside it). The hint panel on the right shows the step's title, its arithmetic and
// the key to press while Solution Help is on, and a reminder when another key comes in place of
// the awaited letter.
#pragma once

#include "glyphs/palette_index.h"
#include "tutors/division_problem.h"
#include "tutors/tutor_drawing.h"
#include "tutors/tutor_steps.h"

#include <QRectF>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace division {

// The step letters and the tools that send them.
inline constexpr char carryLetter = 'C';
inline constexpr char borrowLetter = 'B';
inline constexpr char downLetter = 'D';
inline constexpr char remainderLetter = 'R';

// The step letters, each with the reminder printed at its cell (not moved up) when another key
// comes in its place and the strip of the hint panel cleared when the letter comes with Solution
// Help off.
const std::vector<StepLetter> &stepLetters();
const StepLetter &stepLetterOf(char letter);

// The cells of the canvas the work uses.
inline constexpr double rightPanelLeft = 166;
inline constexpr double unitsRight = 112; // right end of the bracket and of every rule
inline constexpr double dividendTop = 24;
inline constexpr double quotientTop = 1;

enum class Stage {
    Start,         // the problem is drawn; the window waits for the starting-column click
    Divide,        // the quotient digit of the partial dividend is expected
    Multiply,      // a digit of quotient digit x divisor is expected (units first)
    MultiplyCarry, // the product has a carry: C first, or the last carry typed as leading digit
    Subtract,      // a digit of the difference is expected (units first)
    Borrow,        // the place needs a borrow: B first
    BringDown,     // D brings the next dividend digit down beside the difference
    Remainder,     // R, then the remainder's digits beside the quotient
    Finished,      // the last entry has been taken
};

// The answer to a key (a character code) or a click.
enum class Response {
    Ignored,  // not judged at all
    Right,    // the digit, letter or place was right: ding
    Wrong,    // a wrong digit or place: uh-oh
    Reminder, // another key in place of the awaited letter: the reminder is shown, no sound
};

// Text cell (col, row) as a canvas position.
constexpr double cellX(int col) {
    return 8.0 * (col - 1);
}
constexpr double cellY(int row) {
    return 8.0 * (row - 1);
}

class Steps {
public:
    // The work of one problem; remainders says whether the remainder is asked for at the end,
    // digitColor is the palette index of this problem's medium digits; the work is drawn with
    // drawing (nothing is drawn by default).
    Steps(const Problem &problem, bool remainders, int digitColor,
          TutorDrawing &drawing = noDrawing());

    // Draws the problem (bracket, quotient places, dividend, divisor, the prompt to click the
    // starting column)...
    void drawProblem();
    // ...and runs the start step: the work waits for the click (or for Solution Help, which
    // starts it without the click).
    void startStep();
    // Both.
    void start() {
        drawProblem();
        startStep();
    }

    // The starting-column click at canvas point (x, y): ignored outside the quotient places and
    // once the work has started; Right starts the work, Wrong leaves it waiting. Both are
    // answered with a short ding; Wrong then also with the uh-oh, waited for.
    Response click(double x, double y);

    // The key judge: a typed character code (keypad digits and the step tools send the same).
    // Backspace and letters are not judged while a digit is awaited, and any key but the
    // awaited letter gets the letter's reminder.
    Response press(int key);
    // What the judge waits for now: an answer digit, a step letter (C, B, D or R) or nothing.
    Expectation awaited() const;
    // The parts of press(). The awaited digit came: it takes the place of the "?"...
    void acceptDigit();
    // ...and the work moves on to its next step.
    void advance();
    // The awaited letter came: the work remembers it, and showStep() then carries, borrows,
    // brings the digit down or asks for the remainder's digits.
    void acceptLetter();
    // Another key came in place of the awaited letter: its reminder.
    void remind();

    // Runs the step of the current stage, with Solution Help on or off: in Start with help this
    // starts the work, in Borrow before B it shows nothing. Running it again shows the same.
    void showStep(bool help);

    // Where the bring-down arrow stands (canvas units: left, top, width, height); empty while it
    // is hidden.
    QRectF arrow() const { return arrowShown_ ? arrow_ : QRectF(); }

    const Problem &problem() const { return problem_; }
    bool remainders() const { return remainders_; }
    Stage stage() const { return stage_; }
    bool awaitingStart() const { return stage_ == Stage::Start; }
    bool active() const { return stage_ != Stage::Start && stage_ != Stage::Finished; }
    int qColumn() const { return qColumn_; }
    // Where the work stands, for the child's record: the quotient digit being worked (1 = the
    // leftmost) of how many, the digit of the product, difference or remainder being typed
    // (1 = the first typed: the units of a product or difference, the remainder's first digit),
    // and the remainder's digits.
    int quotientIndex() const { return qIndex_; }
    int quotientDigits() const { return quotientDigits_; }
    int workIndex() const {
        return stage_ == Stage::Subtract || stage_ == Stage::Borrow ? subIndex_
               : stage_ == Stage::Remainder                         ? remIndex_
                                                                    : mulIndex_;
    }
    int remainderDigits() const { return remDigits_; }

    // Geometry of this problem.
    double dividendLeftX() const { return 112.0 - 8.0 * dividendDigits_; }
    double divisorUnitsX() const { return 96.0 - 8.0 * dividendDigits_; }

private:
    // The steps of the work.
    void startWork();
    void divideStep();
    void afterQuotientDigit();
    void multiplyStep();
    void afterProductDigit();
    void carryStep();
    void subtractAdvance();
    void subtractStep();
    void borrowStep();
    void bringDownAdvance();
    void bringDownStep();
    void bringDigitDown();
    void remainderStep();
    void afterRemainderDigit();
    void finish();

    // Drawing.
    void clear(double x1, double y1, double x2, double y2);
    void clearRightPanel() { clear(rightPanelLeft, 0, 319, 199); }
    void text(double x, double y, int color, const std::string &s);
    void textAt(int col, int row, int color, std::string s) {
        text(cellX(col), cellY(row), color, s);
    }
    // A title in light cyan and its word in bright white after it, on one line.
    void titleAt(int col, int row, const std::string &title, const std::string &word);
    // The "?" where the next digit goes; it is taken away when the digit comes.
    void question(double x, double y);
    void medium(double x, double y, int digit, int color);
    // A number's digits as medium digits, its units digit at unitsX, the others to the left.
    void mediumNumber(std::int32_t value, double unitsX, double y, int color);
    void drawDivisor(int color) {
        mediumNumber(problem_.divisor, divisorUnitsX(), dividendTop, color);
    }
    void drawPartial(int color);
    void tiny(double row, int column, int value);
    void strike(double row, int column);
    void outline(int place, bool shown);
    void removeOutline();
    void hideArrow();

    TutorDrawing *drawing_;
    Problem problem_;
    bool remainders_;
    int digitColor_;
    int dividendDigits_;
    int divisorDigits_;
    int quotientDigits_;

    Stage stage_ = Stage::Start;
    bool help_ = false;
    int qIndex_ = 1;
    int qColumn_ = 0;
    double workRow_ = 4.5;
    int ruleSpan_ = 0;
    double tinyRow_ = 0;
    int workColumn_ = 0;
    bool firstPartial_ = true;
    std::int32_t partial_ = 0;
    std::int32_t product_ = 0;
    std::int32_t difference_ = 0;
    int qDigit_ = 0;
    int mulIndex_ = 1;
    std::array<int, MaxDivisorDigits + 2> mulCarry_{}; // entry i: carry into divisor digit i
    bool carryAsked_ = false;
    bool lastCarry_ = false;
    bool highlighted_ = false; // the multiply step shows its divisor digit and quotient digit
    int subIndex_ = 1;
    int subDigits_ = 0;
    bool firstSubtract_ = false;
    bool borrowed_ = false;
    bool borrowAsked_ = false;
    bool boxShown_ = false;
    double boxX_ = 0, boxY_ = 0;
    bool downAsked_ = false;
    bool arrowShown_ = false;
    QRectF arrow_;
    int remIndex_ = 1;
    int remDigits_ = 1;
    bool remAsked_ = false;
    int expected_ = 0;
    double cursorX_ = 0, cursorY_ = 0;
    bool questionShown_ = false;
    double questionX_ = 0, questionY_ = 0;
};

// Hint lines of the work (a number in spaced form has a leading blank).
std::string divideLine(std::int32_t partial, std::int32_t divisor, int digit); // " 17/5=3"
std::string multiplyLine(int qDigit, int divisorDigit, int carry, int value);  // " 3x5+1=16"
std::string subtractLine(int minuend, int subtrahend, int value);              // " 13-7=6"
std::string pressLine(int digit);                                              // "Press 6"

} // namespace division
