// SPDX-License-Identifier: GPL-3.0-or-later
// Anything at all as quorvil.ini: it reads to a record whose every value is in its range (the
// defaults where nothing could be read), and what is written from it reads back to the same
// file; so too with an activity's own line after the 13.
#include "frame/settings_fields.h"
#include "frame/settings_file.h"

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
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

// An activity's own line: a whole value and a single-precision one.
constexpr SettingsField ownFields[] = {{"OwnWhole", -5, 300, 7},
                                       {"OwnSingle", 0.25, 1e6, 2, false}};
constexpr SettingsLine ownLine{ownFields};

void checkOwnInRange(Settings &s) {
    const std::span<float> values = s.own(ownLine);
    check(values.size() == 2, "an own line of another length");
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SettingsField &f = ownFields[i];
        check(std::isfinite(values[i]), "a value that is not a number:", f.name);
        check(values[i] >= std::nextafter(static_cast<float>(f.low), -HUGE_VALF) &&
                  values[i] <= std::nextafter(static_cast<float>(f.high), HUGE_VALF),
              "a value out of its range:", f.name);
        if (f.whole) check(values[i] == std::nearbyint(values[i]), "a whole value with a fraction");
    }
}

// Reads the content into a record made by make(), and checks it and the file written from it.
template <class Make> void readAndWriteBack(const QByteArray &content, Make make) {
    Settings read = make();
    parseSettings(content, read);
    checkInRange(read);
    if (!read.ownLines.empty()) checkOwnInRange(read);

    const QByteArray written = formatSettings(read);
    Settings again = make();
    check(parseSettings(written, again) == SettingsReadResult::Read,
          "a written file does not read back whole");
    checkInRange(again);
    if (!again.ownLines.empty()) checkOwnInRange(again);
    check(formatSettings(again) == written, "write, read and write again differ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    readAndWriteBack(content, [] { return Settings{}; });
    readAndWriteBack(content, [] {
        Settings s;
        s.own(ownLine);
        return s;
    });
    return 0;
}
