// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record: the one block of state the activities share. Each activity reads its own
// fields when its window opens and changes them in place as soon as an option is clicked; the
// menu writes the whole record to quorvil.ini at exit.
//
// The ten activities of the menu have their fields here, in the 13 lines of the file. Any other
// activity declares its own line in its own folder (a SettingsLine of SettingsFields), names it
// in its registry row, and reads and changes its values through own(); the shell joins the
// registry's lines to the record at start-up, and the file holds each joined line after the
// 13 (see settings_file.h). Without joined lines the record and the file are the 13 lines alone.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// A value of an activity's own line: its name, its range and default, and whether the file holds
// it as a whole number (a 16-bit integer, brought to the nearest) or as a single-precision value.
struct SettingsField {
    const char *name;
    double low;
    double high;
    double fallback;
    bool whole = true;
};

// An activity's own line of the settings file, declared in the activity's folder (a constant
// that lives as long as the program) and named in its registry row.
struct SettingsLine {
    std::span<const SettingsField> fields;
};

// The own lines that every settings record made from now on holds, in file order; the shell
// joins its registry's lines once at start-up (joinSettingsOf() in frame/activity.h).
void joinSettingsLines(std::vector<const SettingsLine *> lines);
const std::vector<const SettingsLine *> &joinedSettingsLines();

struct Settings {
    // Line 1: addition tutor. Mode 0 "You Input Problem", 1 "Computer Selects Problem".
    std::int16_t AddMode = 0;
    std::int16_t AddCount = 2;  // numbers added, 2 to 6
    std::int16_t AddDigits = 1; // 1 to 6
    // Line 2: subtraction tutor.
    std::int16_t SubMode = 0;
    std::int16_t SubDigits = 1; // 1 to 6
    std::int16_t SubBorrow = 0; // 0 "No", 1 "Yes"
    // Line 3: multiplication tutor.
    std::int16_t MulMode = 0;
    std::int16_t MulDigits = 1; // 1 to 5
    // Line 4: division tutor.
    std::int16_t DivMode = 0;
    std::int16_t DivDigits = 1;     // 1 to 4
    std::int16_t DivRemainders = 0; // 0 "No", 1 "Yes"
    // Line 5: flash cards. Type 1 Addition, 2 Subtraction, 3 Multiplication, 4 Division.
    std::int16_t FlashType = 1;
    std::int16_t FlashLevel = 1; // 1 to 6
    std::int16_t FlashTimer = 0; // 0 "No", 1 "Yes"
    // Line 6: circuit board, element codes of places 1 to 9 (index 0 is not used).
    std::array<std::int16_t, 10> CircuitSetting = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    // Line 7: levers: fulcrum position from the left end (0 to 10), effort and load positions
    // relative to the fulcrum (negative = left of it), load weight (0 to 200).
    float LeverValue1 = 5.0f;
    float LeverValue2 = -4.0f;
    float LeverValue3 = 3.0f;
    float LeverValue4 = 20.0f;
    // Line 8: moon lander. Units 0 "US (English)", 1 "Metric"; level 0 Auto-Pilot to 5 Advanced.
    std::int16_t LanderUnits = 0;
    std::int16_t LanderLevel = 0;
    // Line 9: pendulum units.
    std::int16_t PendUnits = 0;
    // Line 10: pendulum, in metric: bob mass (g), length (cm), friction (0 to 1), release
    // angle (degrees).
    float PendValue1 = 500.0f;
    float PendValue2 = 100.0f;
    float PendValue3 = 0.05f;
    float PendValue4 = 30.0f;
    // Line 11: water wheel units and number of cans (2 to 6).
    std::int16_t WheelUnits = 0;
    std::int16_t WheelSetting = 6;
    // Lines 12 and 13: water wheel, in metric: stick length (cm), stick mass (g), can diameter
    // (cm), can height (cm), empty can mass (g), emptying time (s), filling time (s), friction.
    float WheelValue1 = 100.0f;
    float WheelValue2 = 200.0f;
    float WheelValue3 = 10.0f;
    float WheelValue4 = 15.0f;
    float WheelValue5 = 100.0f;
    float WheelValue6 = 40.0f;
    float WheelValue7 = 5.0f;
    float WheelValue8 = 0.02f;

    // The flash-card score handed to the evaluation window; never written to the file.
    std::int16_t LastScore = 0;

    // The values of the activities' own lines, each line's in its fields' order (whole values
    // as whole floats). Made with the joined lines' defaults.
    struct OwnValues {
        const SettingsLine *line = nullptr;
        std::vector<float> values;
    };
    std::vector<OwnValues> ownLines = joinedOwnValues();

    // The values of this own line, to read and change in place; a line the record does not hold
    // yet is added with its defaults (after the others).
    std::span<float> own(const SettingsLine &line);

    // Every joined line with its defaults.
    static std::vector<OwnValues> joinedOwnValues();
};

// Brings every field into its range: out-of-range numbers are clamped, non-numbers and unknown
// codes replaced by their defaults.
void sanitize(Settings &settings);
// The same for one own line's values (their number made the line's).
void sanitizeOwn(Settings::OwnValues &own);
