// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/settings.h"

#include "frame/settings_fields.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace {

// Circuit places hold one of the element codes; anything else is an empty place.
bool isCircuitCode(std::int16_t code) {
    return code != 0 && code >= -3 && code <= 5;
}

// A range limit as a float. A limit that a float cannot hold exactly (200 oz in grams) is taken
// one step wider, so that a value a window computed in single precision at the limit is never
// moved by a rounding step.
float outward(double limit, int direction) {
    const auto f = static_cast<float>(limit);
    if (static_cast<double>(f) == limit) return f;
    return std::nextafter(f, direction < 0 ? -HUGE_VALF : HUGE_VALF);
}

std::vector<const SettingsLine *> &joined() {
    static std::vector<const SettingsLine *> lines;
    return lines;
}

std::vector<float> defaultsOf(const SettingsLine &line) {
    std::vector<float> values;
    for (const SettingsField &f : line.fields)
        values.push_back(static_cast<float>(f.fallback));
    return values;
}

} // namespace

void joinSettingsLines(std::vector<const SettingsLine *> lines) {
    joined() = std::move(lines);
}

const std::vector<const SettingsLine *> &joinedSettingsLines() {
    return joined();
}

std::vector<Settings::OwnValues> Settings::joinedOwnValues() {
    std::vector<OwnValues> own;
    for (const SettingsLine *line : joined())
        own.push_back({line, defaultsOf(*line)});
    return own;
}

std::span<float> Settings::own(const SettingsLine &line) {
    for (OwnValues &o : ownLines)
        if (o.line == &line) return o.values;
    ownLines.push_back({&line, defaultsOf(line)});
    return ownLines.back().values;
}

void sanitizeOwn(Settings::OwnValues &own) {
    const auto &fields = own.line->fields;
    own.values.resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const SettingsField &f = fields[i];
        float &v = own.values[i];
        if (!std::isfinite(v))
            v = static_cast<float>(f.fallback);
        else if (f.whole)
            v = static_cast<float>(std::clamp(std::nearbyint(static_cast<double>(v)),
                                              std::ceil(f.low), std::floor(f.high)));
        else
            v = std::clamp(v, outward(f.low, -1), outward(f.high, 1));
    }
}

void sanitize(Settings &settings) {
    const Settings defaults;
    std::array<const void *, settingsFieldCount> defaultFields{};
    std::size_t n = 0;
    forEachField(defaults, [&](const char *, const auto &field, double, double) {
        defaultFields[n++] = &field;
    });
    n = 0;
    forEachField(settings, [&](const char *name, auto &field, double low, double high) {
        using T = std::remove_reference_t<decltype(field)>;
        const T fallback = *static_cast<const T *>(defaultFields[n++]);
        if constexpr (std::is_same_v<T, float>) {
            if (!std::isfinite(field))
                field = fallback;
            else
                field = std::clamp(field, outward(low, -1), outward(high, 1));
        } else if (std::string_view(name) == "CircuitSetting") {
            if (!isCircuitCode(field)) field = 5;
        } else {
            field = std::clamp(field, static_cast<T>(low), static_cast<T>(high));
        }
    });
    // The effort and the load sit on the lever, whose ends are 0 and 10 from its left end.
    settings.LeverValue2 =
        std::clamp(settings.LeverValue2, -settings.LeverValue1, 10.0f - settings.LeverValue1);
    settings.LeverValue3 =
        std::clamp(settings.LeverValue3, -settings.LeverValue1, 10.0f - settings.LeverValue1);
    for (Settings::OwnValues &own : settings.ownLines)
        sanitizeOwn(own);
}
