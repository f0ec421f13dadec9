// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#ifndef QUORVIL_VERSION
#error "QUORVIL_VERSION is set by the build"
#endif

namespace {

using namespace std::string_view_literals;

// Decides from the arguments alone whether the program starts, answers or refuses, and returns
// that with the text to print; nothing is printed here. readCommandLine walks from left to right
// and the first argument that settles the matter ends the walk, so --help --foo gives the help
// while --foo --help is refused. Options meant for QApplication are only recognised and stepped
// over.
constexpr std::string_view usage = "Usage: quorvil [options]\n"
                                   "Quorvil: column arithmetic tutors, flash cards and science "
                                   "simulations for children.\n"
                                   "The settings, help and sound files are kept in the working "
                                   "directory.\n"
                                   "\n"
                                   "Options:\n"
                                   "  -h, --help     Displays help on commandline options.\n"
                                   "  -v, --version  Displays version information.\n";

// QApplication's own options, written with one dash or two; the first group takes a value.
constexpr std::array qtOptionsWithValue{
    "platform"sv,        "platformpluginpath"sv,
    "platformtheme"sv,   "plugin"sv,
    "qwindowgeometry"sv, "qwindowicon"sv,
    "qwindowtitle"sv,    "display"sv,
    "geometry"sv,        "style"sv,
    "stylesheet"sv,      "session"sv,
    "qmljsdebugger"sv,
};
constexpr std::array qtFlags{"reverse"sv, "widgetcount"sv, "nograb"sv, "dograb"sv, "sync"sv};

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

CommandLine refuse(std::string_view what, std::string_view argument) {
    std::string line = "quorvil: ";
    line += what;
    line += " '";
    line += argument;
    line += "' (quorvil --help lists the options)\n";
    return {CommandLine::Outcome::Refuse, line};
}

} // namespace

CommandLine readCommandLine(std::span<const char *const> arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // A string_view made from a null pointer is undefined behaviour, so a null entry counts as
        // empty and is refused below.
        const std::string_view argument = arguments[i] ? arguments[i] : "";
        if (argument == "-h" || argument == "--help")
            return {CommandLine::Outcome::Answer, std::string(usage)};
        if (argument == "-v" || argument == "--version")
            return {CommandLine::Outcome::Answer, "Quorvil " QUORVIL_VERSION "\n"};
        if (argument.size() < 2 || argument[0] != '-')
            return refuse("unexpected argument", argument);
        std::string_view name = argument.substr(1);
        // At most two dashes go, so -style and --style match alike; -- alone leaves an empty name
        // and ends as an unknown option.
        if (name.starts_with('-')) name.remove_prefix(1);
        if (isOneOf(name, qtFlags)) continue;
        if (isOneOf(name, qtOptionsWithValue)) {
            // The value is skipped unread, even when it looks like an option: in -style -h the -h
            // is the style's value and brings up no help.
            if (++i == arguments.size()) return refuse("a value is missing after", argument);
            continue;
        }
        return refuse("unknown option", argument);
    }
    return {};
}
