#include "activities.h"

#include "addition_window.h"
#include "circuit_window.h"
#include "flash_window.h"
#include "lander_window.h"
#include "subtraction_window.h"

#include <array>

namespace {

constexpr std::array<Activity, 10> table = {{
    {"Addition Tutor", 1, createAddWindow},
    {"Subtraction Tutor", 2, createSubWindow},
    {"Multiplication Tutor", 3, nullptr},
    {"Division Tutor", 4, nullptr},
    {"Flash Card Math", 5, createFlashWindow},
    {"Circuits", 6, createCircuitWindow},
    {"Levers", 7, nullptr},
    {"Moon Lander", 8, createLanderWindow},
    {"Pendulum", 9, nullptr},
    {"Water Wheel", 10, nullptr},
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
