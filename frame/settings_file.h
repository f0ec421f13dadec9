// SPDX-License-Identifier: GPL-3.0-or-later
// quorvil.ini: the settings record as 13 lines of comma-separated values, read at start-up and
// rewritten at exit; after them one line for each own line the record holds (settings.h), in its
// order. A record without own lines is the 13 lines alone.
#pragma once

#include "frame/settings.h"

#include <QByteArray>
#include <QString>
#include <string_view>

enum class SettingsReadResult {
    Read,    // all 44 values were read
    Missing, // no file, or it could not be read
    Short,   // fewer than 44 values: the fields without one keep their defaults
    Corrupt, // a value that cannot be read (text, an empty field, an overflow): its field keeps
             // its default
};

// Parses file content into the record's fields and its own lines. Values are taken in order
// whatever separates them (commas, blanks, line breaks); a file of 13 lines, or of more up to one
// a line for each own line, is matched to the fields line by line. Own values the file lacks take
// their defaults without making it Short (a file written before their line was joined). A value
// that cannot be read costs only its own field, which takes its default; values out of their
// fields' ranges are brought into range. A UTF-8 byte-order mark at the start is skipped.
SettingsReadResult parseSettings(const QByteArray &content, Settings &settings);
SettingsReadResult readSettingsFile(const QString &path, Settings &settings);

// The file content: single commas, CRLF line ends, integers in plain decimal, floats with at
// most 7 significant digits and no 0 before the point (.5, -.25).
QByteArray formatSettings(const Settings &settings);

// Replaces the file atomically: on any failure the old file stays as it was, and the reason is
// put in errorMessage. Only a regular file, or one a link leads to, is replaced: a pipe, a
// device or a folder of that name is a failure.
bool writeSettingsFile(const QString &path, const Settings &settings, QString *errorMessage);

// One value as the reader takes it: a decimal number, with or without a 0 before the point, a
// sign or an exponent.
bool parseSettingsNumber(std::string_view text, double &value);

// One single-precision value as the file writes it.
QByteArray formatSingle(float value);

// The settings file's name in appDir().
inline constexpr const char *settingsFileName = "quorvil.ini";
