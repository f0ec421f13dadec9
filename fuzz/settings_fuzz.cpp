// SPDX-License-Identifier: GPL-3.0-or-later
// Anything at all as quorvil.ini: it reads to a record whose every value is in its range (the
// defaults where nothing could be read), and what is written from it reads back to the same
// file.
#include "frame/settings_fields.h"
#include "frame/settings_file.h"

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

void check(bool ok, const char *what, const char *field = "") {
    if (!ok) {
        std::fprintf(stderr, "settings_fuzz: %s %s\n", what, field);
        std::abort();
    }
}

void checkInRange(const Settings &s) {
    forEachField(s, [](const char *name, const auto &field, double low, double high) {
        const double v = static_cast<double>(field);
        check(std::isfinite(v), "a value that is not a number:", name);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, float>) {
            // A limit such as 200 oz in grams is no single-precision number: the nearest one
            // outside it is as good.
            low = std::nextafter(static_cast<float>(low), -HUGE_VALF);
            high = std::nextafter(static_cast<float>(high), HUGE_VALF);
        }
        check(v >= low && v <= high, "a value out of its range:", name);
    });
    for (std::int16_t c : s.CircuitSetting)
        check(c >= -3 && c <= 5, "a circuit code out of range");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    Settings read;
    parseSettings(content, read);
    checkInRange(read);

    const QByteArray written = formatSettings(read);
    Settings again;
    check(parseSettings(written, again) == SettingsReadResult::Read,
          "a written file does not read back whole");
    checkInRange(again);
    check(formatSettings(again) == written, "write, read and write again differ");
    return 0;
}
