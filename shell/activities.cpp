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

const Activity *findActivity(std::string_view caption) {
    for (const Activity &a : table)
        if (caption == a.caption) return &a;
    return nullptr;
}
