// SPDX-License-Identifier: GPL-3.0-or-later
// "Learn About Levers": seven screens, each a list of drawing steps carried out in order over
// the lever scene. The screens that show a lever name its demonstration set-up; the scene is
// then drawn afresh with it (and, on the class screens, with its distances). Text stands on the
// 8 x 8 cells of the canvas, one line per row from row 14; the lines keep their trailing blanks.
#pragma once

#include "sims/levers/lever_model.h"

#include <optional>
#include <string>
#include <vector>

struct LessonStep {
    enum class Kind {
        Erase,          // a filled box in the background colour: x, y, width, height
        Text,           // text at cell (column, row), raised by `raise` canvas units
        Line,           // a line from (x, y) to (x2, y2)
        ArrowheadRight, // an arrowhead pointing right, its tip at (x, y)
        ArrowheadLeft,  // an arrowhead pointing left, its tip at (x, y)
    };
    Kind kind;
    int x = 0;  // Text: the column
    int y = 0;  // Text: the row
    int x2 = 0; // Erase: the width
    int y2 = 0; // Erase: the height
    int raise = 0;
    int color = 0;
    std::string text; // Text: the line (UTF-8)
};

struct LessonScreen {
    // The lever shown: when set, the scene is drawn afresh with it, level, and the strip under
    // the ground is cleared down to the red line at y = 98.
    std::optional<LeverSetup> demonstration;
    // The lever's distances are drawn over the demonstration (the class screens).
    bool dimensions = false;
    std::vector<LessonStep> steps;
};

inline constexpr int lessonCount = 7;
// The load every lesson lever carries.
inline constexpr float lessonLoad = 10.0f;
// What each screen leaves on the lower canvas is wiped before the next: (0, 100)-(319, 196).
inline constexpr int lessonTextTop = 100;
inline constexpr int lessonTextBottom = 196;

// Screen 1 to 7.
const LessonScreen &lessonScreen(int screen);
