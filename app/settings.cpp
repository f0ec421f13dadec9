#include "settings.h"

#include "settings_fields.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace {

// Circuit places hold one of the element codes; anything else is an empty place.
bool isCircuitCode(std::int16_t code) {
    return code != 0 && code >= -3 && code <= 5;
}

} // namespace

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
                field = std::clamp(field, static_cast<float>(low), static_cast<float>(high));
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
}
