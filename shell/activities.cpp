// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/activities.h"

#include "flash/flash_window.h"
#include "sims/circuits/circuit_window.h"
#include "sims/lander/lander_window.h"
#include "sims/levers/lever_window.h"
#include "sims/pendulum/pendulum_window.h"
#include "sims/wheel/wheel_window.h"
#include "tutors/addition_window.h"
#include "tutors/division_window.h"
#include "tutors/multiplication_window.h"
#include "tutors/subtraction_window.h"

namespace {

// The menu's buttons in this order; each row is an activity's caption, help topic and factory.
constexpr Activity table[] = {
    {QT_TRANSLATE_NOOP("Activity", "Addition Tutor"), 1, createAdditionWindow, "addition"},
    {QT_TRANSLATE_NOOP("Activity", "Subtraction Tutor"), 2, createSubtractionWindow, "subtraction"},
    {QT_TRANSLATE_NOOP("Activity", "Multiplication Tutor"), 3, createMultiplicationWindow, "multiplication"},
    {QT_TRANSLATE_NOOP("Activity", "Division Tutor"), 4, createDivisionWindow, "division"},
    {QT_TRANSLATE_NOOP("Activity", "Flash Card Math"), 5, createFlashWindow, "flash"},
    {QT_TRANSLATE_NOOP("Activity", "Circuits"), 6, createCircuitWindow, "circuits"},
    {QT_TRANSLATE_NOOP("Activity", "Levers"), 7, createLeverWindow, "levers"},
    {QT_TRANSLATE_NOOP("Activity", "Moon Lander"), 8, createLanderWindow, "lander"},
    {QT_TRANSLATE_NOOP("Activity", "Pendulum"), 9, createPendulumWindow, "pendulum"},
    {QT_TRANSLATE_NOOP("Activity", "Water Wheel"), 10, createWheelWindow, "wheel"},
};

} // namespace

// The span views the static table, so it and pointers to its rows stay valid for the whole run.
std::span<const Activity> activities() {
    return table;
}

// Compares the characters exactly, case included, with the untranslated caption, since
// QT_TRANSLATE_NOOP only marks a text for translation. A caption already translated for display
// may therefore find nothing. "Levers" gives the seventh row.
const Activity *findActivity(std::string_view caption) {
    // The loop variable must stay a reference: the address returned is that of the row in the
    // table, and a copy would be gone on return.
    for (const Activity &a : table)
        if (caption == a.caption) return &a;
    // An unknown or empty caption ends here, so callers must check for null before using the
    // result.
    return nullptr;
}
