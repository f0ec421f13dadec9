#include "activities.h"

#include "addition_window.h"

#include "subtraction_window.h"

#include "multiplication_window.h"

#include "division_window.h"

#include "flash_window.h"

#include "circuit_window.h"

#include "lander_window.h"

#include "pendulum_window.h"

#include "wheel_window.h"

#include "lever_window.h"

namespace {

constexpr std::array<Activity, 10> table = {{
    {1, "Addition Tutor", 1, createAddWindow},
    {2, "Subtraction Tutor", 2, createSubWindow},
    {3, "Multiplication Tutor", 3, createMulWindow},
    {4, "Division Tutor", 4, createDivWindow},
    {5, "Flash Card Math", 5, createFlashWindow},
    {6, "Circuits", 6, createCircuitWindow},
    {7, "Levers", 7, createLeverWindow},
    {8, "Moon Lander", 8, createLanderWindow},
    {9, "Pendulum", 9, createPendulumWindow},
    {10, "Water Wheel", 10, createWheelWindow},
}};

} // namespace

std::span<const Activity> activities() {
    return table;
}
