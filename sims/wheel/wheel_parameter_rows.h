// SPDX-License-Identifier: GPL-3.0-or-later
// The nine rows of the wheel's parameters dialog without the dialog: what each row shows in US
// or metric units, its limits, how typed text is filtered and read, and how every accepted value
// is stored at once in metric form. The dialog shows the rows and hands in keys and texts.
#pragma once

#include "sims/wheel/wheel_parameters.h"

#include <QString>
#include <QStringView>
#include <array>

class WheelParameterRows {
public:
    static constexpr int rowCount = 9;
    // Row indexes.
    static constexpr int cansRow = 0;
    static constexpr int stickLengthRow = 1;
    static constexpr int stickMassRow = 2;
    static constexpr int canDiameterRow = 3;
    static constexpr int canHeightRow = 4;
    static constexpr int canMassRow = 5;
    static constexpr int emptyTimeRow = 6;
    static constexpr int fillTimeRow = 7;
    static constexpr int frictionRow = 8;
    // Units, as stored in WheelUnits.
    static constexpr int us = 0;
    static constexpr int metric = 1;

    // The rows of these stored parameters, loaded in these units.
    WheelParameterRows(const WheelParameters &stored, int units);

    // What the dialog does with a key typed into a box.
    enum class KeyAction {
        Accept,  // a digit, "." or Backspace goes into the box
        NextRow, // Enter or Tab: the focus moves to the next row (row 0 after the last)
        Discard, // anything else never reaches the box
    };
    static KeyAction keyAction(int characterCode);
    // Pasted text with everything taken out that could not have been typed.
    static QString filtered(QStringView text);
    // The number the text begins with ("12.5.3" gives 12.5); 0 when there is none.
    static double leadingNumber(QStringView text);
    static int nextRow(int row) { return (row + 1) % rowCount; }

    // Switches the units and loads the rows again from the stored values.
    void setUnits(int units);
    int units() const { return units_; }

    // Rebuilds every row from the stored values: rows 1 to 5 converted to the units and clamped
    // to their limits, and every row stored back.
    void loadRows();
    // A box losing focus with this text: its number, clamped to the row's limits, is shown and
    // stored. A text that is still the row's own valueText() leaves the row as it is.
    void enterText(int row, QStringView text);

    // The parameters as stored, always metric.
    const WheelParameters &stored() const { return stored_; }

    float value(int row) const { return rows_[index(row)].value; } // in the units shown
    float minimum(int row) const;
    float maximum(int row) const;
    // "L Stick (in)", "M Can (g)", ...
    QString caption(int row) const;
    // "(2-6)", "(.5-40)", "(.1-1000)": the limits in their shortest form.
    QString limitsText(int row) const;
    // The value as its box shows it: "6", "39.4", "0.020".
    QString valueText(int row) const;

private:
    struct Row {
        float value = 0; // in the units shown
        // The stored value the row was loaded from and what it showed then: a row that still
        // shows that keeps its stored value exactly, whatever converting back would give.
        float loadedValue = 0;
        float loadedStored = 0;
    };
    static unsigned index(int row) { return static_cast<unsigned>(row); }
    bool converted(int row) const;
    float storedValue(int row) const;
    void setStored(int row, float metricValue);
    float toShown(int row, float metricValue) const;
    float toMetric(int row, float shownValue) const;
    void storeRow(int row);

    WheelParameters stored_;
    int units_ = us;
    std::array<Row, rowCount> rows_{};
};
