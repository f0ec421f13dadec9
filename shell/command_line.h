// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, read before any window system object exists: `--help` and `--version` answer
// without a display (over ssh, in a package's build), anything else unknown is refused. Needs
// only the standard library.
//
// Qt's own options (-platform, -display, -style, ...) are let through for QApplication, which
// takes them out of the arguments itself.
#pragma once

#include <span>
#include <string>

struct CommandLine {
    enum class Outcome {
        Start,  // no answer on the command line: the program starts
        Answer, // `text` goes to standard output, exit code 0
        Refuse, // `text` (one line) goes to standard error, exit code 2
    };
    Outcome outcome = Outcome::Start;
    std::string text;

    int exitCode() const { return outcome == Outcome::Refuse ? 2 : 0; }
};

// The arguments after the program's name.
CommandLine readCommandLine(std::span<const char *const> arguments);
