// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Your Evaluation", the window that closes a flash-card drill: the score shown, a
// comment on it, the suggested next drill, and the move of the drill's type and level up or
// down for next time.
#pragma once

#include "frame/settings.h"

#include <QString>

// Score bands.
inline constexpr int excellentScore = 94;
inline constexpr int goodScore = 75;
inline constexpr int fairScore = 60;

struct Evaluation {
    bool judged = false;    // the drill was long enough (LastScore was above zero)
    int score = 0;          // 0 to 100
    QString scoreText;      // "##0"
    QString comment;        // empty below a fair score and when not judged
    QString suggestion;     // empty when not judged
    bool excellent = false; // the saints go marching in
};

// "Addition", "Subtraction", "Multiplication" or "Division" for FlashType 1 to 4.
QString drillName(int type);

// Runs the evaluation on the settings: LastScore becomes its magnitude and, for a judged drill,
// FlashLevel and FlashType move by the score. The settings always name a drill afterwards.
Evaluation evaluate(Settings &settings);
