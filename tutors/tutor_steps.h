// SPDX-License-Identifier: GPL-3.0-or-later
// What a tutor's walk through its work and the tutors' frame say to each other, without any
// widget or drawing: what the key judge expects at a step (one Expectation), the step letters
// with their reminders, and rectangles of the 320 x 200 canvas.
#pragma once

#include <QString>

// A rectangle on the canvas given by two corners, both covered (canvas units).
struct CanvasRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A step letter (C for a carry, B for a borrow...) and the reminder word printed when another
// key comes while it is awaited.
struct StepLetter {
    char letter = 'C'; // capital; the judge takes either case
    QString reminder = QStringLiteral("Carry");
    int column = 25, row = 13; // cell of the reminder, moved up by lift units
    int lift = 4;
    int color = 14;
    // Erased when the letter is typed with Solution Help off.
    CanvasRect strip{192, 92, 319, 108};
};

// What the key judge expects now.
enum class StepKind {
    None,     // nothing: keys are discarded
    Digit,    // a digit of the answer
    Letter,   // a step letter (C for a carry, B for a borrow...)
    StepDigit // after a letter: the carried or borrowed digit
};

// The one answer to "what is expected now".
struct Expectation {
    StepKind kind = StepKind::None;
    int digit = -1;  // Digit, StepDigit: the digit to type
    char letter = 0; // Letter: the capital letter to type

    static Expectation nothing() { return {}; }
    static Expectation answerDigit(int d) { return {StepKind::Digit, d, 0}; }
    static Expectation stepDigit(int d) { return {StepKind::StepDigit, d, 0}; }
    static Expectation stepLetter(char l) { return {StepKind::Letter, -1, l}; }
    bool operator==(const Expectation &) const = default;
};
