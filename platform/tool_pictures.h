// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the tutors' tool buttons, drawn in code at any size: a lit bulb for Solution
// Help, a small 1 moving over a column for a carry (to the left) or a borrow (from the left), a
// blue question mark for Program Help, a stop sign, and a letter for any other step.
#pragma once

#include <QPixmap>
#include <QSize>

enum class ToolPicture { SolutionHelp, Carry, Borrow, ProgramHelp, Stop, Letter };

// A tool button's picture at the given pixel size (letter: the one drawn by ToolPicture::Letter).
QPixmap drawToolPicture(ToolPicture picture, QSize size, char letter = 0);
