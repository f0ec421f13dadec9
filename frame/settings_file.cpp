// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/settings_file.h"

#include "frame/settings_fields.h"
#include "platform/regular_file.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

constexpr qint64 largestSettingsFile = 64 * 1024;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The values of one line: a value ends at a comma, a blank or the line end; nothing between two
// commas is an empty value (one that cannot be read).
void lineValues(std::string_view line, std::vector<std::string_view> &out) {
    if (std::all_of(line.begin(), line.end(), isBlank)) return;
    std::size_t pieceStart = 0;
    while (true) {
        const std::size_t comma = line.find(',', pieceStart);
        const std::string_view piece = line.substr(
            pieceStart, comma == std::string_view::npos ? line.npos : comma - pieceStart);
        const std::size_t before = out.size();
        std::size_t p = 0;
        while (p < piece.size()) {
            while (p < piece.size() && isBlank(piece[p]))
                ++p;
            const std::size_t wordStart = p;
            while (p < piece.size() && !isBlank(piece[p]))
                ++p;
            if (p > wordStart) out.push_back(piece.substr(wordStart, p - wordStart));
        }
        if (out.size() == before) out.push_back({});
        if (comma == std::string_view::npos) break;
        pieceStart = comma + 1;
    }
}

// The file's values, one list per line that holds any.
std::vector<std::vector<std::string_view>> valuesByLine(std::string_view content) {
    std::vector<std::vector<std::string_view>> lines;
    std::size_t start = 0;
    while (start <= content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::vector<std::string_view> values;
        lineValues(content.substr(start, end - start), values);
        if (!values.empty()) lines.push_back(std::move(values));
        start = end + 1;
    }
    return lines;
}

// Which value goes to which field: the designed fields first, then each own line's (their
// lengths in lengths after the 13 lines'). A file of 13 lines or more, up to one for each own
// line, as the program writes it, is matched line by line, so that a line with a value too few or
// too many costs only that line's values; any other arrangement is taken value by value in order.
std::vector<std::optional<std::string_view>> matchToFields(std::string_view content,
                                                           const std::vector<int> &lengths) {
    const auto lines = valuesByLine(content);
    std::size_t total = 0;
    for (const int count : lengths)
        total += static_cast<std::size_t>(count);
    std::vector<std::optional<std::string_view>> fields(total);
    if (lines.size() >= settingsLineLengths.size() && lines.size() <= lengths.size()) {
        std::size_t first = 0;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const auto count = static_cast<std::size_t>(lengths[l]);
            for (std::size_t i = 0; i < count && i < lines[l].size(); ++i)
                fields[first + i] = lines[l][i];
            first += count;
        }
    } else {
        std::size_t next = 0;
        for (const auto &line : lines)
            for (const std::string_view value : line)
                if (next < fields.size()) fields[next++] = value;
    }
    return fields;
}

// The lengths of the file's lines: the 13 designed ones, then one for each own line.
std::vector<int> lineLengths(const Settings &settings) {
    std::vector<int> lengths(settingsLineLengths.begin(), settingsLineLengths.end());
    for (const Settings::OwnValues &own : settings.ownLines)
        lengths.push_back(static_cast<int>(own.line->fields.size()));
    return lengths;
}

} // namespace

bool parseSettingsNumber(std::string_view text, double &value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

namespace {

// A number stored into a 16-bit integer goes to the nearest whole value, halves to even; what
// does not fit is held at the nearest end, and anything that is not a number at the lowest, for
// the range check to bring in.
std::int16_t toInt16(double value) {
    if (!std::isfinite(value)) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
}

} // namespace

SettingsReadResult parseSettings(const QByteArray &content, Settings &settings) {
    std::string_view text(content.constData(), static_cast<std::size_t>(content.size()));
    // A byte-order mark, as some editors put at the start of a UTF-8 file.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    Settings read = settings;
    const auto matched = matchToFields(text, lineLengths(read));

    // Each field takes its value when it has one that can be read, else its default.
    const Settings defaults;
    std::array<const void *, settingsFieldCount> defaultFields{};
    std::size_t n = 0;
    forEachField(defaults, [&](const char *, const auto &field, double, double) {
        defaultFields[n++] = &field;
    });
    bool missing = false, unreadable = false;
    n = 0;
    forEachField(read, [&](const char *, auto &field, double, double) {
        using T = std::remove_reference_t<decltype(field)>;
        const std::size_t i = n++;
        double v = 0;
        if (!matched[i]) {
            missing = true;
            field = *static_cast<const T *>(defaultFields[i]);
        } else if (!parseSettingsNumber(*matched[i], v)) {
            unreadable = true;
            field = *static_cast<const T *>(defaultFields[i]);
        } else if constexpr (std::is_same_v<T, float>) {
            const bool fits = std::abs(v) <= std::numeric_limits<float>::max();
            field = fits ? static_cast<float>(v) : std::numeric_limits<float>::quiet_NaN();
        } else {
            field = toInt16(v);
        }
    });
    // The own lines' values. A file written before a line was joined has none: the line's
    // values take their defaults, and the file is not short for that.
    for (Settings::OwnValues &own : read.ownLines) {
        const auto &fields = own.line->fields;
        own.values.resize(fields.size());
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const std::size_t i = n++;
            double v = 0;
            if (!matched[i]) {
                own.values[f] = static_cast<float>(fields[f].fallback);
            } else if (!parseSettingsNumber(*matched[i], v)) {
                unreadable = true;
                own.values[f] = static_cast<float>(fields[f].fallback);
            } else if (fields[f].whole) {
                own.values[f] = toInt16(v);
            } else {
                const bool fits = std::abs(v) <= std::numeric_limits<float>::max();
                own.values[f] =
                    fits ? static_cast<float>(v) : std::numeric_limits<float>::quiet_NaN();
            }
        }
    }
    sanitize(read);
    read.LastScore = 0;
    settings = read;
    if (unreadable) return SettingsReadResult::Corrupt;
    if (missing) return SettingsReadResult::Short;
    return SettingsReadResult::Read;
}

SettingsReadResult readSettingsFile(const QString &path, Settings &settings) {
    // Anything but a regular file of a sensible size (a pipe, a device, a huge file) is taken
    // as no file at all.
    QByteArray content;
    if (readRegularFile(path, largestSettingsFile, content) != FileRead::Read)
        return SettingsReadResult::Missing;
    return parseSettings(content, settings);
}

QByteArray formatSingle(float value) {
    if (!std::isfinite(value) || value == 0.0f) return "0";
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    QByteArray text(buffer, static_cast<qsizetype>(result.ptr - buffer));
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
    for (const Settings::OwnValues &own : clean.ownLines)
        for (std::size_t f = 0; f < own.values.size(); ++f)
            values.push_back(own.line->fields[f].whole
                                 ? QByteArray::number(static_cast<int>(own.values[f]))
                                 : formatSingle(own.values[f]));
    QByteArray out;
    std::size_t next = 0;
    for (const int count : lineLengths(clean)) {
        for (int i = 0; i < count; ++i) {
            if (i > 0) out += ',';
            out += values[next++];
        }
        out += "\r\n";
    }
    return out;
}

bool writeSettingsFile(const QString &path, const Settings &settings, QString *errorMessage) {
    // Only a regular file (or one that a link leads to) is replaced, never a device or a pipe.
    if (!mayReplaceFile(path, errorMessage)) return false;
    QSaveFile file(path);
    const QByteArray content = formatSettings(settings);
    // Unbuffered, so that a write that breaks off (a full disk) is seen here and not lost in a
    // buffer flushed at commit.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
              file.write(content) == content.size();
    if (ok) ok = file.commit();
    if (!ok) {
        if (errorMessage) *errorMessage = file.errorString();
        file.cancelWriting();
    }
    return ok;
}
