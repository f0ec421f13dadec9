// SPDX-License-Identifier: GPL-3.0-or-later
// An activity's own line of the settings file: a test-only activity (Test Activity Eleven)
// declares two fields beside itself and names them in its registry row; joined to the record,
// they are written after the 13 lines and read back, in quorvil.ini and in a child's record,
// while the 13 lines stay byte for byte what they are without it.
#include "frame/activity.h"
#include "frame/settings_file.h"
#include "frame/work_store.h"
#include "shell/activities.h"
#include "tests/support/extra_activities.h"

#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Joins the rows' own lines for as long as it lives.
struct Joined {
    // Own lines are joined for the whole program, not for one record, and a Settings takes them up
    // when it is built. A record meant to carry the line must therefore be declared after the
    // Joined.
    explicit Joined(std::span<const Activity> rows) { joinSettingsOf(rows); }
    // Joining an empty list undoes the join, so the next test in the same process starts from the
    // 13 lines again.
    ~Joined() { joinSettingsLines({}); }
    // A copy's destructor would end the join while the first object still lives.
    Joined(const Joined &) = delete;
    Joined &operator=(const Joined &) = delete;
};

// A record whose designed fields are not the defaults.
void changeDesignedFields(Settings &s) {
    s.AddDigits = 4;
    s.CircuitSetting[2] = -1;
    // This fraction and the next are exact in binary, so they come back from text without a
    // rounding difference.
    s.LeverValue4 = 37.5f;
    s.WheelValue8 = 0.125f;
}

QList<QByteArray> linesOf(const QByteArray &text) {
    QList<QByteArray> lines = text.split('\n');
    // Text that ends in a newline splits into one empty piece too many. The carriage return stays
    // on the end of each line.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

QByteArray thirteenLines(const QByteArray &text) {
    return linesOf(text).mid(0, 13).join('\n') + '\n';
}

TEST(OwnSettings, TheProgramsRegistryLeavesTheFileItsThirteenLines) {
    Settings unjoined;
    changeDesignedFields(unjoined);
    // Formatted before the join, so it is the baseline the joined record has to match.
    const QByteArray expected = formatSettings(unjoined);
    ASSERT_EQ(linesOf(expected).size(), 13);
    const Joined joined(activities());
    Settings s;
    EXPECT_TRUE(s.ownLines.empty());
    changeDesignedFields(s);
    EXPECT_EQ(formatSettings(s), expected);
    Settings back;
    EXPECT_EQ(parseSettings(expected, back), SettingsReadResult::Read);
    EXPECT_EQ(formatSettings(back), expected);
}

TEST(OwnSettings, ATestActivitysLineIsWrittenAfterTheThirteenAndReadBack) {
    Settings unjoined;
    changeDesignedFields(unjoined);
    const QByteArray designed = formatSettings(unjoined);
    // Taken before the join as well; a Settings{} built after it would already carry the
    // fourteenth line.
    const QByteArray defaults = formatSettings(Settings{});

    const Joined joined(registryWithTwoExtraRows());
    Settings s;
    ASSERT_EQ(s.ownLines.size(), 1u);
    EXPECT_EQ(s.own(elevenSettings())[elevenLevel], 3.0f);
    EXPECT_EQ(s.own(elevenSettings())[elevenSpeed], 2.5f);
    // Unchanged, the line holds its defaults after the 13 lines of a fresh record.
    EXPECT_EQ(formatSettings(s), defaults + "3,2.5\r\n");
    changeDesignedFields(s);
    s.own(elevenSettings())[elevenLevel] = 7;
    s.own(elevenSettings())[elevenSpeed] = 0.75f;
    const QByteArray text = formatSettings(s);
    const QList<QByteArray> lines = linesOf(text);
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(thirteenLines(text), designed);
    // Index 13 is the fourteenth line. 0.75 is written without its leading zero, and the carriage
    // return is left over from the split.
    EXPECT_EQ(lines[13], "7,.75\r");

    Settings back;
    EXPECT_EQ(parseSettings(text, back), SettingsReadResult::Read);
    EXPECT_EQ(back.own(elevenSettings())[elevenLevel], 7.0f);
    EXPECT_EQ(back.own(elevenSettings())[elevenSpeed], 0.75f);
    EXPECT_EQ(back.AddDigits, 4);
    EXPECT_EQ(formatSettings(back), text);

    // The same record without the line is the 13 lines again.
    Settings without = back;
    // The join is still in force here, so this shows that the writer goes by the lines the record
    // holds, not by what is joined.
    without.ownLines.clear();
    EXPECT_EQ(formatSettings(without), designed);
}

TEST(OwnSettings, AFileFromBeforeTheActivityGivesItsLineTheDefaults) {
    Settings unjoined;
    changeDesignedFields(unjoined);
    const QByteArray designed = formatSettings(unjoined);
    const Joined joined(registryWithTwoExtraRows());
    Settings s;
    // A value other than the default 3, so the check below proves that reading resets a line the
    // text lacks instead of leaving the old value.
    s.own(elevenSettings())[elevenLevel] = 8;
    EXPECT_EQ(parseSettings(designed, s), SettingsReadResult::Read);
    EXPECT_EQ(s.own(elevenSettings())[elevenLevel], 3.0f);
    EXPECT_EQ(s.own(elevenSettings())[elevenSpeed], 2.5f);
    EXPECT_EQ(s.AddDigits, 4);
    EXPECT_EQ(s.CircuitSetting[2], -1);
}

struct OwnLineCase {
    const char *name;
    // Given without its line ending, which the test appends.
    const char *line; // the 14th line
    SettingsReadResult result;
    float level, speed;
};

class OwnLineValues : public ::testing::TestWithParam<OwnLineCase> {};

TEST_P(OwnLineValues, AreBroughtIntoRangeAndCostOnlyThemselves) {
    const OwnLineCase c = GetParam();
    Settings designedRecord;
    changeDesignedFields(designedRecord);
    const QByteArray designed = formatSettings(designedRecord);
    const Joined joined(registryWithTwoExtraRows());
    Settings s;
    // The case's line follows 13 good lines, so whatever result comes back is due to that line
    // alone.
    EXPECT_EQ(parseSettings(designed + c.line + "\r\n", s), c.result);
    EXPECT_EQ(s.own(elevenSettings())[elevenLevel], c.level);
    EXPECT_EQ(s.own(elevenSettings())[elevenSpeed], c.speed);
    // Holds for the Corrupt case too: a bad own line leaves the designed fields as they were read.
    EXPECT_EQ(thirteenLines(formatSettings(s)), designed);
}

// Level is held to 1 to 9 and rounded to a whole number, halves to even, so 4.5 gives 4; speed is
// held to 0.5 to 20 and keeps its fraction. A value that is missing, unreadable or nan falls back
// to its own default, 3 or 2.5, while its neighbour is still read: "x,2" gives 3 and 2. Of these,
// just the unreadable one makes the result Corrupt.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnLineValues,
    ::testing::Values(OwnLineCase{"InRange", "5,12.5", SettingsReadResult::Read, 5, 12.5f},
                      OwnLineCase{"AboveTheRange", "99,400", SettingsReadResult::Read, 9, 20},
                      OwnLineCase{"BelowTheRange", "-4,0", SettingsReadResult::Read, 1, 0.5f},
                      OwnLineCase{"WholeHalvesToEven", "4.5,1", SettingsReadResult::Read, 4, 1},
                      OwnLineCase{"Unreadable", "x,2", SettingsReadResult::Corrupt, 3, 2},
                      OwnLineCase{"OneValueShort", "6", SettingsReadResult::Read, 6, 2.5f},
                      OwnLineCase{"NotANumber", "2,nan", SettingsReadResult::Read, 2, 2.5f}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OwnSettings, AChildsRecordKeepsTheLine) {
    const Joined joined(registryWithTwoExtraRows());
    QTemporaryDir dir;
    WorkStore store(dir.filePath(QStringLiteral("quorvil.db")));
    ASSERT_EQ(store.open(true), WorkStore::OpenResult::Created);
    const auto ana = store.addChild(QStringLiteral("Ana"), 0, 0, Settings{}, nullptr);
    ASSERT_TRUE(ana);
    Settings mine;
    changeDesignedFields(mine);
    // The top of the range, so reading it back does not alter it, and far from the default 3 that
    // a fresh record holds.
    mine.own(elevenSettings())[elevenLevel] = 9;
    ASSERT_TRUE(store.saveSettings(*ana, mine));
    Settings back;
    ASSERT_TRUE(store.loadSettings(*ana, back));
    EXPECT_EQ(back.own(elevenSettings())[elevenLevel], 9.0f);
    // Comparing the whole text also covers the 13 lines and the speed, which was left at its
    // default.
    EXPECT_EQ(formatSettings(back), formatSettings(mine));
}

} // namespace
