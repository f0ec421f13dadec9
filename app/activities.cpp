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
    {"Addition Tutor", 1, createAddWindow},
    {"Subtraction Tutor", 2, createSubWindow},
    {"Multiplication Tutor", 3, createMulWindow},
    {"Division Tutor", 4, createDivWindow},
    {"Flash Card Math", 5, createFlashWindow},
    {"Circuits", 6, createCircuitWindow},
    {"Levers", 7, createLeverWindow},
    {"Moon Lander", 8, createLanderWindow},
    {"Pendulum", 9, createPendulumWindow},
    {"Water Wheel", 10, createWheelWindow},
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
