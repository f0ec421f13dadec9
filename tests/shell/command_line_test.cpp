// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version answer, Qt's own options pass through to QApplication,
// anything else is refused in one line.
#include "shell/command_line.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct LineCase {
    std::vector<const char *> arguments;
    CommandLine::Outcome outcome;
    const char *textStart; // what the answer or the refusal begins with (naming what it refuses)
};

class CommandLineCase : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineCase, AnswersStartsOrRefuses) {
    const LineCase &k = GetParam();
    const CommandLine line = readCommandLine(k.arguments);
    EXPECT_EQ(line.outcome, k.outcome);
    EXPECT_TRUE(line.text.starts_with(k.textStart)) << line.text;
    switch (k.outcome) {
    case CommandLine::Outcome::Start:
        EXPECT_EQ(line.exitCode(), 0);
        EXPECT_TRUE(line.text.empty());
        break;
    case CommandLine::Outcome::Answer:
        EXPECT_EQ(line.exitCode(), 0);
        EXPECT_TRUE(line.text.ends_with("\n"));
        break;
    case CommandLine::Outcome::Refuse:
        EXPECT_EQ(line.exitCode(), 2);
        EXPECT_EQ(line.text.find('\n'), line.text.size() - 1) << "not one line: " << line.text;
        break;
    }
}

using O = CommandLine::Outcome;
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineCase,
    testing::Values(
        LineCase{{}, O::Start, ""}, LineCase{{"--help"}, O::Answer, "Usage: quorvil"},
        LineCase{{"-h"}, O::Answer, "Usage: quorvil"},
        LineCase{{"--version"}, O::Answer, "Quorvil " QUORVIL_VERSION "\n"},
        LineCase{{"-v"}, O::Answer, "Quorvil " QUORVIL_VERSION "\n"},
        // Qt's options are QApplication's; an answer still comes after them.
        LineCase{{"-platform", "offscreen"}, O::Start, ""},
        LineCase{{"--style", "fusion", "-reverse"}, O::Start, ""},
        LineCase{{"-platform", "xcb", "--version"}, O::Answer, "Quorvil "},
        LineCase{{"--frobnicate"}, O::Refuse, "quorvil: unknown option '--frobnicate'"},
        LineCase{{"-x"}, O::Refuse, "quorvil: unknown option '-x'"},
        LineCase{{"--help=me"}, O::Refuse, "quorvil: unknown option '--help=me'"},
        LineCase{{"lesson.txt"}, O::Refuse, "quorvil: unexpected argument 'lesson.txt'"},
        LineCase{{"-"}, O::Refuse, "quorvil: unexpected argument '-'"},
        LineCase{{"-platform"}, O::Refuse, "quorvil: a value is missing after '-platform'"},
        // The first word that settles it wins.
        LineCase{{"--bogus", "--help"}, O::Refuse, "quorvil: unknown option '--bogus'"}),
    [](const auto &info) {
        std::string name = "Case" + std::to_string(info.index);
        for (const char *argument : info.param.arguments)
            for (const char *c = argument; *c; ++c)
                name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

} // namespace
