// SPDX-License-Identifier: GPL-3.0-or-later
// The choices that make the program easier to see and to follow, kept apart from the settings
// file (whose 13 lines stay as they are) in a small file of their own in the program's home,
// quorvil-access.ini, one "name=value" a line:
//   colours=standard | colour-blind-safe | high-contrast
//   larger-text=yes | no
//   reduced-motion=yes | no
// A missing file, or a line that cannot be read, leaves that choice as designed.
#pragma once

#include "glyphs/colour_scheme.h"

#include <QString>

struct AccessOptions {
    ColourScheme colours = ColourScheme::Standard;
    bool largerText = false;    // every window, its controls and texts, a quarter larger
    bool reducedMotion = false; // no blinking text cursor, no animated menus and boxes

    bool operator==(const AccessOptions &) const = default;
};

inline constexpr char accessFileName[] = "quorvil-access.ini";

// The options of a text in the file's form (a comma or semicolon also ends a line).
AccessOptions parseAccessOptions(const QString &text);
QString formatAccessOptions(const AccessOptions &options);
// Reads the file (at most a few kilobytes of it); the designed options when it is missing.
AccessOptions readAccessFile(const QString &path);
// Writes it whole (replacing it in one step). Returns whether it was written.
bool writeAccessFile(const QString &path, const AccessOptions &options);

// How much larger the windows and their texts are with larger text.
inline constexpr double largerTextScale = 1.25;

// Makes the options the program's: the colour scheme the drawings use, the size of the windows
// and texts made from now on (and of the program's font at once), the text cursor's blinking and
// the widgets' animations. A window already shown lays itself out anew to take a new size.
void applyAccessOptions(const AccessOptions &options);
// The options applied last.
const AccessOptions &accessOptions();
