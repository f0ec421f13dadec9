// SPDX-License-Identifier: GPL-3.0-or-later
// The pendulum's four parameters as the child sets them with the spin buttons: release angle,
// bob mass, length and friction, shown in US or metric units. They are stored, with the units,
// always in metric form (grams, centimetres, degrees) and changed on every change; the window
// keeps them in the settings record (pendulum_settings.h).
// Values, ranges and steps are single precision, so steps of 0.01 gather the rounding of each
// addition (from 0.20 twenty steps down leave about -1.5e-8, not 0).
#pragma once

#include "sims/pendulum/pendulum_model.h"

#include <QString>
#include <array>

// The parameter rows, numbered as the spin buttons spnValue(1) to spnValue(4).
enum class PendulumParameter { Angle = 1, Mass = 2, Length = 3, Friction = 4 };

inline constexpr std::array<PendulumParameter, 4> pendulumParameters = {
    PendulumParameter::Angle, PendulumParameter::Mass, PendulumParameter::Length,
    PendulumParameter::Friction};

// PendUnits.
inline constexpr int usUnits = 0;
inline constexpr int metricUnits = 1;

class PendulumParameters {
public:
    // The stored units (usUnits or metricUnits) and values.
    explicit PendulumParameters(int units = usUnits, const PendulumSetup &stored = {});

    // Builds the table for the stored units from the stored values (mass and length converted
    // and brought into range, angle and friction as stored), then shows and stores each one.
    void load();
    // A unit option: the stored units become units and the table is built again.
    void setUnits(int units);
    // The units shown (from the stored units when the table was last built).
    int units() const { return units_; }
    // The units as stored.
    int storedUnits() const { return storedUnits_; }

    // The spin arrows. A value already at (or beyond) its end is set to that end and nothing
    // else happens (false); otherwise it moves one step, is shown and stored (true). The stepped
    // value is not brought into range again.
    bool stepUp(PendulumParameter p);
    bool stepDown(PendulumParameter p);

    float value(PendulumParameter p) const { return row(p).value; }
    float minimum(PendulumParameter p) const { return row(p).min; }
    float maximum(PendulumParameter p) const { return row(p).max; }
    float increment(PendulumParameter p) const { return row(p).step; }

    // lblValue(i): the value as last shown ("#0", "##0" or "###0", "#0.0" or "##0", "0.#0").
    const QString &valueText(PendulumParameter p) const { return row(p).text; }
    // "Angle (deg)", "Mass (oz)" or "Mass (g)", "Length (in)" or "Length (cm)", "Friction".
    QString caption(PendulumParameter p) const;

    // The stored parameters, as a run starts from them.
    const PendulumSetup &setup() const { return stored_; }

private:
    struct Row {
        float value = 0.0f;
        float min = 0.0f;
        float max = 0.0f;
        float step = 0.0f;
        QString text;
    };
    Row &row(PendulumParameter p) { return rows_[static_cast<std::size_t>(p) - 1]; }
    const Row &row(PendulumParameter p) const { return rows_[static_cast<std::size_t>(p) - 1]; }
    // Shows the value and stores it (ShowParameter).
    void show(PendulumParameter p);

    int storedUnits_ = usUnits;
    PendulumSetup stored_;
    int units_ = usUnits;
    std::array<Row, 4> rows_;
};
