// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/pendulum/pendulum_parameters.h"

#include "platform/numbers.h"
#include "platform/units.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Holds the pendulum's parameters twice: as metric stored values, and as a table of rows in the
// units shown. load() fills the rows from the stored values, and show() formats a row and writes
// it back to the store, so rounding a value for display rounds the stored one too. The spin arrows
// change a row and pass through show() in the same way. The rows are blank after construction
// until load() or setUnits() has run.
float clampedFloor(double v, double low, double high) {
    return static_cast<float>(std::clamp(std::floor(v), low, high));
}

} // namespace

PendulumParameters::PendulumParameters(int units, const PendulumSetup &stored)
    : storedUnits_(units), stored_(stored) {
    // A stored number other than metricUnits is shown as US, while storedUnits_ keeps the number
    // as it was given.
    units_ = storedUnits_ == metricUnits ? metricUnits : usUnits;
}

void PendulumParameters::setUnits(int units) {
    storedUnits_ = units;
    load();
}

void PendulumParameters::load() {
    units_ = storedUnits_ == metricUnits ? metricUnits : usUnits;
    const bool metric = units_ == metricUnits;
    const float grams = stored_.mass;
    const float cm = stored_.length;

    row(PendulumParameter::Angle) = {stored_.angle, 1.0f, 45.0f, 1.0f, {}};
    row(PendulumParameter::Friction) = {stored_.friction, 0.0f, 1.0f, 0.01f, {}};
    if (metric) {
        // To the nearest 10 g and the nearest centimetre, halves up.
        const float massShown = 10.0f * clampedFloor(0.1 * (grams + 5.0f), 1.0, 500.0);
        // 453 g gives floor(45.8) = 45 and so 450 g. The clamp works on tens of grams, so 1 to 500
        // there means 10 to 5000 g.
        row(PendulumParameter::Mass) = {massShown, 10.0f, 5000.0f, 10.0f, {}};
        row(PendulumParameter::Length) = {
            clampedFloor(cm + 0.5, 50.0, 200.0), 50.0f, 200.0f, 1.0f, {}};
    } else {
        // To whole ounces and half inches, halves up.
        row(PendulumParameter::Mass) = {
            clampedFloor(grams / gramsPerOunce + 0.5, 1.0, 200.0), 1.0f, 200.0f, 1.0f, {}};
        // 100 cm is about 39.37 in; adding 0.25 and doubling gives 79.24, the floor 79, and so
        // 39.5 in.
        const double halfInches = std::floor(2.0 * (cm / centimetresPerInch + 0.25));
        row(PendulumParameter::Length) = {
            static_cast<float>(std::clamp(0.5 * halfInches, 10.0, 80.0)), 10.0f, 80.0f, 0.5f, {}};
    }
    // This rewrites stored_ from the rounded rows, so a change of units and back can shift a
    // value: 500 g becomes 18 oz, stored as about 510.3 g, and returns as 510 g.
    for (PendulumParameter p : pendulumParameters)
        show(p);
}

void PendulumParameters::show(PendulumParameter p) {
    Row &r = row(p);
    const bool metric = units_ == metricUnits;
    switch (p) {
    case PendulumParameter::Angle:
        r.text = formatPattern(r.value, u"#0");
        stored_.angle = r.value;
        break;
    case PendulumParameter::Mass:
        r.text = formatPattern(r.value, metric ? u"###0" : u"##0");
        stored_.mass = metric ? r.value : static_cast<float>(gramsPerOunce * r.value);
        break;
    case PendulumParameter::Length:
        r.text = formatPattern(r.value, metric ? u"##0" : u"#0.0");
        stored_.length =
            metric ? r.value
                   : static_cast<float>(centimetresPerInch * static_cast<double>(r.value));
        break;
    case PendulumParameter::Friction:
        r.text = formatPattern(r.value, u"0.#0");
        stored_.friction = r.value;
        break;
    }
}

bool PendulumParameters::stepUp(PendulumParameter p) {
    Row &r = row(p);
    // The test comes before the step, and at the end the method returns without show(), so the
    // text and the stored value stay as they were.
    if (r.value >= r.max) {
        r.value = r.max;
        return false;
    }
    r.value += r.step;
    show(p);
    return true;
}

bool PendulumParameters::stepDown(PendulumParameter p) {
    Row &r = row(p);
    if (r.value <= r.min) {
        r.value = r.min;
        return false;
    }
    r.value -= r.step;
    show(p);
    return true;
}

QString PendulumParameters::caption(PendulumParameter p) const {
    const bool metric = units_ == metricUnits;
    switch (p) {
    case PendulumParameter::Angle:
        return QCoreApplication::translate("PendulumParameters", "Angle (deg)");
    case PendulumParameter::Mass:
        return metric ? QCoreApplication::translate("PendulumParameters", "Mass (g)")
                      : QCoreApplication::translate("PendulumParameters", "Mass (oz)");
    case PendulumParameter::Length:
        return metric ? QCoreApplication::translate("PendulumParameters", "Length (cm)")
                      : QCoreApplication::translate("PendulumParameters", "Length (in)");
    case PendulumParameter::Friction:
        return QCoreApplication::translate("PendulumParameters", "Friction");
    }
    // Reached only with a value outside the enumeration.
    return {};
}
