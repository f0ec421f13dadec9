/*
 * Holds one constant table that both functions read: one hands out the whole of it as a span, the
 * other searches it by caption. The table has static storage, so the spans and pointers handed out
 * stay valid for the whole run and must not be freed.
 */
#include "activities.h"

#include "addition_window.h"
#include "circuit_window.h"
#include "division_window.h"
#include "flash_window.h"
#include "lander_window.h"
#include "lever_window.h"
#include "multiplication_window.h"
#include "pendulum_window.h"
#include "subtraction_window.h"
#include "wheel_window.h"

#include <array>

namespace {

constexpr std::array<Activity, 10> table = {{
    {"Addition Tutor", 1, createAddWindow, "addition"},
    {"Subtraction Tutor", 2, createSubWindow, "subtraction"},
    {"Multiplication Tutor", 3, createMulWindow, "multiplication"},
    {"Division Tutor", 4, createDivWindow, "division"},
    {"Flash Card Math", 5, createFlashWindow, "flash"},
    {"Circuits", 6, createCircuitWindow, "circuits"},
    {"Levers", 7, createLeverWindow, "levers"},
    {"Moon Lander", 8, createLanderWindow, "lander"},
    {"Pendulum", 9, createPendulumWindow, "pendulum"},
    {"Water Wheel", 10, createWheelWindow, "wheel"},
}};

} // namespace

std::span<const Activity> activities() {
    return table;
}

// Compares whole captions, case included, so "Levers" is found but "levers" gives null; test the
// result before using it.
const Activity *findActivity(std::string_view caption) {
    for (const Activity &a : table)
        if (caption == a.caption) return &a;
    return nullptr;
}
