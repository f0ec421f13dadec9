/*
 * Converts the settings record to and from comma-separated text and moves that text to and from
 * disk. Reading goes from bytes to tokens to doubles to a copy of the record, which replaces the
 * caller's record only after every number has parsed and sanitize has run. Writing sanitizes a
 * copy too, so out-of-range values do not reach the file. Both directions walk the fields with
 * forEachField, which keeps their order the same.
 */
#include "settings_file.h"

#include "settings_fields.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

constexpr qint64 largestSettingsFile = 64 * 1024;

bool isSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Splits on runs of separators.
std::vector<std::string_view> tokens(const QByteArray &content) {
    // The views point into content's bytes, so content must outlive them. A run of separators
    // counts as one: "1,,2" gives two tokens, not an empty one between them.
    std::vector<std::string_view> out;
    const char *p = content.constData();
    const char *end = p + content.size();
    while (p < end) {
        while (p < end && isSeparator(*p))
            ++p;
        const char *start = p;
        while (p < end && !isSeparator(*p))
            ++p;
        if (p > start) out.emplace_back(start, static_cast<std::size_t>(p - start));
    }
    return out;
}

} // namespace

bool parseSettingsNumber(std::string_view text, double &value) {
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole token must be used up, so "12x" fails although 12 was read from it.
    return error == std::errc() && end == text.data() + text.size();
}

namespace {

// A number stored into a 16-bit integer goes to the nearest whole value, halves to even; what
// does not fit is held at the nearest end, and anything that is not a number at the lowest, for
// the range check to bring in.
std::int16_t toInt16(double value) {
    if (!std::isfinite(value)) return std::numeric_limits<std::int16_t>::min();
    // Clamping comes before the cast because converting an out-of-range double to an integer is
    // undefined; 40000 becomes 32767.
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
}

} // namespace

SettingsReadResult parseSettings(const QByteArray &content, Settings &settings) {
    const std::vector<std::string_view> values = tokens(content);
    // Tokens after the first 44 are ignored, and line breaks count only as separators.
    if (values.size() < static_cast<std::size_t>(settingsFieldCount))
        return SettingsReadResult::Short;
    std::vector<double> numbers(settingsFieldCount);
    for (int i = 0; i < settingsFieldCount; ++i) {
        if (!parseSettingsNumber(values[static_cast<std::size_t>(i)],
                                 numbers[static_cast<std::size_t>(i)]))
            return SettingsReadResult::Corrupt;
    }
    // Starting from the caller's record keeps the fields that the file does not hold.
    Settings read = settings;
    std::size_t n = 0;
    forEachField(read, [&](const char *, auto &field, double, double) {
        using T = std::remove_reference_t<decltype(field)>;
        const double v = numbers[n++];
        if constexpr (std::is_same_v<T, float>) {
            // 1e39 fits a double but not a float. As NaN it makes sanitize restore the field's
            // default, whereas a merely large number is clamped to the upper limit.
            const bool fits = std::abs(v) <= std::numeric_limits<float>::max();
            field = fits ? static_cast<float>(v) : std::numeric_limits<float>::quiet_NaN();
        } else {
            field = toInt16(v);
        }
    });
    sanitize(read);
    // Not a stored field, so the copy still carries the caller's score until it is cleared here.
    read.LastScore = 0;
    settings = read;
    return SettingsReadResult::Read;
}

SettingsReadResult readSettingsFile(const QString &path, Settings &settings) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return SettingsReadResult::Missing;
    // Reads at most the limit, so a huge file cannot fill memory; anything beyond it is dropped.
    const QByteArray content = file.read(largestSettingsFile);
    if (file.error() != QFileDevice::NoError) return SettingsReadResult::Missing;
    return parseSettings(content, settings);
}

QByteArray formatSingle(float value) {
    // Negative zero equals 0.0f and is caught here too, so "-0" is not written.
    if (!std::isfinite(value) || value == 0.0f) return "0";
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    // to_chars adds no terminating null, so the length comes from the returned pointer.
    QByteArray text(buffer, static_cast<qsizetype>(result.ptr - buffer));
    // Drops the zero before the point: 0.5 becomes ".5" and -0.25 becomes "-.25".
    if (text.startsWith("0."))
        text.remove(0, 1);
    else if (text.startsWith("-0."))
        text.remove(1, 1);
    // Exponents as 1E-05 / 1E+08.
    return text.toUpper();
}

QByteArray formatSettings(const Settings &settings) {
    Settings clean = settings;
    sanitize(clean);
    std::vector<QByteArray> values;
    forEachField(clean, [&](const char *, const auto &field, double, double) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, float>)
            values.push_back(formatSingle(field));
        else
            values.push_back(QByteArray::number(field));
    });
    QByteArray out;
    std::size_t next = 0;
    // next runs on across the lines: the first takes values 0 to 2, the second 3 to 5.
    for (const int count : settingsLineLengths) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) out += ',';
            out += values[next++];
        }
        out += "\r\n";
    }
    return out;
}

bool writeSettingsFile(const QString &path, const Settings &settings, QString *errorMessage) {
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed save
    // leaves the previous settings in place.
    QSaveFile file(path);
    const QByteArray content = formatSettings(settings);
    // Unbuffered, so that a write that breaks off (a full disk) is seen here and not lost in a
    // buffer flushed at commit.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
              file.write(content) == content.size();
    if (ok) ok = file.commit();
    if (!ok) {
        // Fetched before cancelWriting, which can set an error of its own.
        if (errorMessage) *errorMessage = file.errorString();
        file.cancelWriting();
    }
    return ok;
}
