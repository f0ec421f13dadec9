// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: its exact format, a tolerant reader, repairs of what a hand or a broken
// disk did to it, and safe replacement.
#include "frame/settings_fields.h"
#include "frame/settings_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <string_view>
#include <sys/resource.h>
#include <type_traits>
#include <unistd.h>

namespace {

// A complete file with every value distinct.
const QByteArray sample = "1,3,2\r\n"
                          "1,4,1\r\n"
                          "1,5\r\n"
                          "1,3,1\r\n"
                          "3,4,1\r\n"
                          "1,-1,2,-3,4,5,2,4,5\r\n"
                          "5,-5,.5,10\r\n"
                          "1,3\r\n"
                          "1\r\n"
                          "250,75.5,.25,12\r\n"
                          "1,6\r\n"
                          "120,300,12.5,20,80\r\n"
                          "12,3.5,.05\r\n";

// Parses the text into a fresh record and returns it, checking the parser's verdict on the way.
// The check is an EXPECT because the fatal ASSERT form may only be used in functions returning
// void. After a wrong verdict the caller still gets the record, and its own checks then show which
// fields went wrong.
Settings read(const QByteArray &content, SettingsReadResult expected = SettingsReadResult::Read) {
    Settings s;
    EXPECT_EQ(parseSettings(content, s), expected);
    return s;
}

} // namespace

// The lines stand for groups of fields. The third line, 1,5, gives MulDigits its 5 as the second
// value, and the fifth, 3,4,1, gives FlashType, FlashLevel and FlashTimer. A reader that skipped
// or doubled a value would hand later fields their neighbours' numbers.
TEST(SettingsFile, ReadsEveryFieldInOrder) {
    const Settings s = read(sample);
    EXPECT_EQ(s.AddMode, 1);
    EXPECT_EQ(s.AddCount, 3);
    EXPECT_EQ(s.AddDigits, 2);
    EXPECT_EQ(s.SubDigits, 4);
    EXPECT_EQ(s.MulDigits, 5);
    EXPECT_EQ(s.DivDigits, 3);
    EXPECT_EQ(s.FlashType, 3);
    EXPECT_EQ(s.FlashLevel, 4);
    EXPECT_EQ(s.FlashTimer, 1);
    // The circuit line holds nine values, stored at indices 1 to 9. The leading 5 only fills index
    // 0, so that both arrays share their indices; it is not compared.
    const std::array<std::int16_t, 10> circuit = {5, 1, -1, 2, -3, 4, 5, 2, 4, 5};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(s.CircuitSetting[i], circuit[i]) << i;
    EXPECT_FLOAT_EQ(s.LeverValue1, 5);
    EXPECT_FLOAT_EQ(s.LeverValue2, -5);
    EXPECT_FLOAT_EQ(s.LeverValue3, .5);
    EXPECT_FLOAT_EQ(s.LeverValue4, 10);
    EXPECT_EQ(s.LanderUnits, 1);
    EXPECT_EQ(s.LanderLevel, 3);
    EXPECT_EQ(s.PendUnits, 1);
    EXPECT_FLOAT_EQ(s.PendValue1, 250);
    EXPECT_FLOAT_EQ(s.PendValue2, 75.5);
    EXPECT_FLOAT_EQ(s.PendValue3, .25);
    EXPECT_FLOAT_EQ(s.PendValue4, 12);
    EXPECT_EQ(s.WheelUnits, 1);
    EXPECT_EQ(s.WheelSetting, 6);
    EXPECT_FLOAT_EQ(s.WheelValue1, 120);
    EXPECT_FLOAT_EQ(s.WheelValue5, 80);
    EXPECT_FLOAT_EQ(s.WheelValue6, 12);
    EXPECT_FLOAT_EQ(s.WheelValue7, 3.5);
    EXPECT_FLOAT_EQ(s.WheelValue8, .05f);
}

// Reading the sample and writing it back must give the same bytes, which fixes number forms,
// commas and line ends at once.
TEST(SettingsFile, WritesTheExactFormat) {
    EXPECT_EQ(formatSettings(read(sample)), sample);
    // The first line as the example gives it.
    Settings s;
    s.AddMode = 1;
    s.AddCount = 3;
    s.AddDigits = 2;
    EXPECT_TRUE(formatSettings(s).startsWith("1,3,2\r\n"));
    // Thirteen lines, the last one ended too. Equal counts of the pair and of the bare line feed
    // mean that no line feed stands without its carriage return.
    EXPECT_EQ(formatSettings(s).count("\r\n"), 13);
    EXPECT_EQ(formatSettings(s).count('\n'), 13);
}

// A number and the exact text the writer must give for it.
struct SingleCase {
    float value;
    const char *text;
};

class FormatSingle : public testing::TestWithParam<SingleCase> {};

// Seven digits do not always give back the same float: 12345678 is written 1.234568E+07, which
// reads as 12345680. Hence the relative tolerance, which shrinks to nothing for zero, so zero must
// come back exactly.
TEST_P(FormatSingle, WritesAndReadsBack) {
    const auto [value, text] = GetParam();
    EXPECT_EQ(formatSingle(value), QByteArray(text));
    double back = 0;
    ASSERT_TRUE(parseSettingsNumber(text, back));
    EXPECT_NEAR(back, value, std::abs(value) * 1e-6);
}

// The cases stand on the borders of the format. Seven digits are written plainly and eight need an
// exponent; .0001 is still plain while 1e-5 is not. There is no zero before the point, and
// negative zero loses its sign. The cases are named by index because test names cannot hold points
// or minus signs.
INSTANTIATE_TEST_SUITE_P(Values, FormatSingle,
                         testing::Values(SingleCase{10, "10"}, SingleCase{2.5f, "2.5"},
                                         SingleCase{-5, "-5"}, SingleCase{.5f, ".5"},
                                         SingleCase{-.25f, "-.25"}, SingleCase{0, "0"},
                                         SingleCase{-0.0f, "0"}, SingleCase{1234567, "1234567"},
                                         SingleCase{12345678, "1.234568E+07"},
                                         SingleCase{.0001f, ".0001"}, SingleCase{1e-5f, "1E-05"},
                                         SingleCase{-3.5e-9f, "-3.5E-09"},
                                         SingleCase{1.0f / 3.0f, ".3333333"}),
                         [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST(SettingsFile, ReaderTakesValuesWhateverSeparatesThem) {
    // Blanks in place of commas, and an empty line after each line of values. Empty lines must not
    // count as lines with missing values.
    QByteArray spread = sample;
    spread.replace(",", " ");
    spread.replace("\r\n", "\n\n");
    EXPECT_EQ(formatSettings(read(spread)), sample);
    // Without line ends the values are taken by their order alone. The comma this leaves after the
    // last value must not count as an empty value.
    QByteArray oneLine = sample;
    oneLine.replace("\r\n", ",");
    EXPECT_EQ(formatSettings(read(oneLine)), sample);
    // Blanks around a comma belong to that one separator, so this must not be read as several
    // separators with nothing between them.
    QByteArray tabs = sample;
    tabs.replace(",", " ,\t");
    EXPECT_EQ(formatSettings(read(tabs)), sample);
}

TEST(SettingsFile, ReaderAcceptsLeadingZerosSignsAndExponents) {
    QByteArray forms = sample;
    // Other spellings of the same numbers: 1E1 is 10, 1.2e+01 is 12 and 5E-02 is .05. Writing them
    // again gives the sample's own spelling.
    forms.replace("5,-5,.5,10", "5.0,-5,0.5,1E1");
    forms.replace("12,3.5,.05", "1.2e+01,+3.5,5E-02");
    EXPECT_EQ(formatSettings(read(forms)), sample);
}

TEST(SettingsFile, IntegersTakeTheNearestValueHalvesToEven) {
    QByteArray c = sample;
    // 0.5 goes to 0, 2.5 to 2 and 3.5 to 4. Rounding halves upwards would give 1, 3 and 4, and
    // cutting off the fraction would give 3 for the last.
    c.replace("1,3,2\r\n", "0.5,2.5,3.5\r\n");
    const Settings s = read(c);
    EXPECT_EQ(s.AddMode, 0);
    EXPECT_EQ(s.AddCount, 2);
    EXPECT_EQ(s.AddDigits, 4);
}

// The stored fields in file order, with their names.
std::vector<std::pair<std::string, double>> fieldsOf(Settings s) {
    // The record is passed by value, so temporaries such as read(sample) can be listed, though the
    // visitor hands out references to the fields. Every number becomes a double, so integer and
    // float fields fit in one list.
    std::vector<std::pair<std::string, double>> out;
    forEachField(s, [&](const char *name, auto &field, double, double) {
        out.emplace_back(name, static_cast<double>(field));
    });
    return out;
}

struct DamageCase {
    const char *name;
    const char *from; // replaced in the sample (empty: the whole sample)
    const char *to;
    std::vector<int> lost; // fields (file order, from 0) that take their defaults
    SettingsReadResult result;
};

class OneBadValue : public testing::TestWithParam<DamageCase> {};

// A value that cannot be read, or that is not there, costs its own field only; every other
// field keeps what the file says.
TEST_P(OneBadValue, CostsOnlyItsOwnField) {
    const DamageCase &k = GetParam();
    QByteArray c = sample;
    // An empty search text has no place in the sample to replace, so such cases put their bytes in
    // front of the whole file instead.
    if (*k.from) {
        ASSERT_TRUE(c.contains(k.from));
        c.replace(k.from, k.to);
    } else {
        c = QByteArray(k.to) + sample;
    }
    Settings s;
    s.AddCount = 5; // what was there before reading does not count
    EXPECT_EQ(parseSettings(c, s), k.result);
    const auto got = fieldsOf(s);
    const auto whole = fieldsOf(read(sample));
    const auto defaults = fieldsOf(Settings{});
    for (std::size_t f = 0; f < got.size(); ++f) {
        // A field named as lost must equal the default, and any other must equal the undamaged
        // reading. This also catches values that slid into a neighbour's field after a gap.
        const bool lost =
            std::find(k.lost.begin(), k.lost.end(), static_cast<int>(f)) != k.lost.end();
        EXPECT_DOUBLE_EQ(got[f].second, lost ? defaults[f].second : whole[f].second)
            << got[f].first << " (field " << f << ")";
    }
}

// A value that is present but unreadable, or empty beside a comma, makes the result Corrupt; one
// that is simply not there makes it Short. 1e400 is beyond even a double and so counts as
// unreadable. A line that is one value short costs field 28 and leaves the next line's fields in
// place, and a surplus value is dropped without a complaint. A byte order mark is skipped, while
// other stray bytes spoil the first value.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneBadValue,
    testing::Values(
        DamageCase{"Text", "250,75.5", "abc,75.5", {30}, SettingsReadResult::Corrupt},
        DamageCase{"Overflow", "250,75.5", "1e400,75.5", {30}, SettingsReadResult::Corrupt},
        DamageCase{"TrailingLetter", "1,5\r\n", "1,5x\r\n", {7}, SettingsReadResult::Corrupt},
        DamageCase{"EmptyBetweenCommas", "1,-1,2,", "1,,2,", {15}, SettingsReadResult::Corrupt},
        DamageCase{"EmptyAtLineEnd", "1,5\r\n", "1,\r\n", {7}, SettingsReadResult::Corrupt},
        DamageCase{"ZeroBytesInFront", "", "\x01\x02", {0}, SettingsReadResult::Corrupt},
        DamageCase{"ByteOrderMark", "", "\xEF\xBB\xBF", {}, SettingsReadResult::Read},
        DamageCase{
            "ValueTooFewOnALine", "1,3\r\n1\r\n", "1\r\n1\r\n", {28}, SettingsReadResult::Short},
        DamageCase{
            "ValueTooManyOnALine", "1,3\r\n1\r\n", "1,3,4\r\n1\r\n", {}, SettingsReadResult::Read},
        DamageCase{"LastLineMissing",
                   "1,6\r\n120,300,12.5,20,80\r\n12,3.5,.05\r\n",
                   "1,6\r\n120,300,12.5,20,80\r\n",
                   {41, 42, 43},
                   SettingsReadResult::Short}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsFile, AnEmptyValueInAFileOfOneLineCostsOnlyItsField) {
    QByteArray oneLine = sample;
    oneLine.replace("\r\n", ",");
    oneLine.replace("1,-1,2,", "1,,2,");
    Settings s;
    EXPECT_EQ(parseSettings(oneLine, s), SettingsReadResult::Corrupt);
    Settings expected = read(sample);
    // With all values on one line, no line end can bring the reader back into step. The empty
    // place itself must count as one value, here the second of the circuit values, or everything
    // after it would move up by one.
    expected.CircuitSetting[2] = Settings{}.CircuitSetting[2];
    EXPECT_EQ(formatSettings(s), formatSettings(expected));
}

TEST(SettingsFile, MissingOrEmptyFilesLeaveTheDefaults) {
    const QByteArray expected = formatSettings(Settings{});
    Settings s;
    // An empty text is Short, not Corrupt: there is nothing in it that could not be read.
    EXPECT_EQ(parseSettings("", s), SettingsReadResult::Short);
    EXPECT_EQ(formatSettings(s), expected);
    QTemporaryDir dir;
    EXPECT_EQ(readSettingsFile(dir.filePath(QStringLiteral("quorvil.ini")), s),
              SettingsReadResult::Missing);
    EXPECT_EQ(formatSettings(s), expected);
}

// A text put in place of another, the field it reaches, and the value that field must end up with.
struct RangeCase {
    const char *from;
    const char *to;
    const char *field;
    double expected;
};

class OutOfRange : public testing::TestWithParam<RangeCase> {};

TEST_P(OutOfRange, IsBroughtIntoRange) {
    const RangeCase &k = GetParam();
    QByteArray c = sample;
    ASSERT_TRUE(c.contains(k.from));
    c.replace(k.from, k.to);
    // The helper expects Read here: a number outside its range is corrected and does not count as
    // damage.
    Settings s = read(c);
    bool found = false;
    forEachField(s, [&](const char *name, auto &field, double low, double high) {
        // The nine circuit fields share one name, so the first match ends the search. For them
        // this is the field the cases change.
        if (found || std::string_view(name) != k.field) return;
        found = true;
        EXPECT_NEAR(static_cast<double>(field), k.expected, 1e-6 * std::abs(k.expected));
        EXPECT_GE(static_cast<double>(field), static_cast<float>(low) * (1 - 1e-6));
        EXPECT_LE(static_cast<double>(field), static_cast<float>(high) * (1 + 1e-6));
    });
    EXPECT_TRUE(found);
}

// Most values go to the nearer limit, so -4 becomes 2 and 99 becomes 6. A circuit value of 0
// becomes 5, as 9 does, so zero is not accepted between the limits. For PendValue1, 1e30 still
// fits a float and is cut to about 5669, but 1e300 does not fit one and, like nan and infinity,
// gives 500 instead.
INSTANTIATE_TEST_SUITE_P(
    Values, OutOfRange,
    testing::Values(RangeCase{"1,3,2\r\n", "1,3,99\r\n", "AddDigits", 6},
                    RangeCase{"1,3,2\r\n", "1,-4,2\r\n", "AddCount", 2},
                    RangeCase{"3,4,1\r\n", "7,4,1\r\n", "FlashType", 4},
                    RangeCase{"3,4,1\r\n", "3,0,1\r\n", "FlashLevel", 1},
                    RangeCase{"3,4,1\r\n", "3,4,40000\r\n", "FlashTimer", 1},
                    RangeCase{"1,-1,2", "0,-1,2", "CircuitSetting", 5},
                    RangeCase{"1,-1,2", "9,-1,2", "CircuitSetting", 5},
                    RangeCase{"250,75.5", "nan,75.5", "PendValue1", 500},
                    // 200 oz, the highest mass in US units
                    RangeCase{"250,75.5", "1e30,75.5", "PendValue1", 200 * 1000.0 / 35.28},
                    RangeCase{"250,75.5", "1e300,75.5", "PendValue1", 500},
                    RangeCase{"250,75.5", "-inf,75.5", "PendValue1", 500},
                    RangeCase{"12,3.5,.05", "12,3.5,-1E-09", "WheelValue8", 0},
                    RangeCase{"1,6\r\n", "1,1\r\n", "WheelSetting", 2},
                    RangeCase{"1,3\r\n1\r\n", "1,-7\r\n1\r\n", "LanderLevel", 0}));

TEST(SettingsFile, LeverPositionsStayOnTheLever) {
    QByteArray c = sample;
    // These limits depend on another field. With LeverValue1 at 8, LeverValue2 may go down to -8
    // and LeverValue3 up to 10 - 8 = 2, so -9 and 7 are pulled back to those.
    c.replace("5,-5,.5,10", "8,-9,7,10");
    const Settings s = read(c);
    EXPECT_FLOAT_EQ(s.LeverValue1, 8);
    EXPECT_FLOAT_EQ(s.LeverValue2, -8);
    EXPECT_FLOAT_EQ(s.LeverValue3, 2);
}

TEST(SettingsFile, LastScoreIsNeverWritten) {
    Settings s = read(sample);
    s.LastScore = 87;
    EXPECT_EQ(formatSettings(s), sample);
    Settings t;
    // Parsing starts from a clean record, so a score that was there before does not survive it.
    t.LastScore = 12;
    parseSettings(sample, t);
    EXPECT_EQ(t.LastScore, 0);
}

TEST(SettingsFile, RoundTripOfEveryField) {
    Settings s;
    int n = 0;
    // A distinct in-range value in every field.
    forEachField(s, [&](const char *name, auto &field, double low, double high) {
        ++n;
        using T = std::remove_reference_t<decltype(field)>;
        // Circuit fields alternate between -3 and 4. Floats take a point between one ninth and
        // seven ninths of their range, clear of both limits, and other integers take their upper
        // limit.
        if (std::string_view(name) == "CircuitSetting")
            field = static_cast<T>(n % 2 ? -3 : 4);
        else if constexpr (std::is_same_v<T, float>)
            field = static_cast<float>(low + (high - low) * (n % 7 + 1) / 9.0);
        else
            field = static_cast<T>(high);
    });
    // The sample's thirteen lines hold 44 values; a field left out of the visitor or counted
    // wrongly shows here.
    EXPECT_EQ(n, settingsFieldCount);
    // The lever fields limit each other, so values picked one by one might be moved on reading.
    // For a range of 0 to 10, LeverValue1 is about 4.4 here, and these two lie within what it
    // allows.
    s.LeverValue2 = -2.5f;
    s.LeverValue3 = 1.25f;
    const QByteArray once = formatSettings(s);
    Settings back;
    ASSERT_EQ(parseSettings(once, back), SettingsReadResult::Read);
    // Equal text alone would also pass if the writer left a field out, so the numbers themselves
    // are compared below.
    EXPECT_EQ(formatSettings(back), once);
    const auto values = [](Settings &record) {
        std::vector<double> out;
        forEachField(record, [&](const char *, auto &field, double, double) {
            out.push_back(static_cast<double>(field));
        });
        return out;
    };
    const std::vector<double> expected = values(s);
    const std::vector<double> got = values(back);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], std::abs(expected[i]) * 1e-6) << i;
}

namespace {

// Puts the sample in place as the file that a failed write must leave untouched. It is closed when
// this returns, before the test tries to replace it.
QString writeOldFile(const QTemporaryDir &dir) {
    const QString path = dir.filePath(QStringLiteral("quorvil.ini"));
    QFile old(path);
    EXPECT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(sample);
    return path;
}

QByteArray contentOf(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

TEST(SettingsFile, InterruptedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = writeOldFile(dir);
    // No file may grow past 16 bytes now, so the new file breaks off in the middle.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the code under test can report. It must be ignored before the
    // limit is set.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    Settings changed;
    // A value other than the sample's, so that a replaced file would differ from the old one.
    changed.AddDigits = 5;
    QString error;
    const bool written = writeSettingsFile(path, changed, &error);
    // The limit holds for the whole process, so it is lifted before any check that could end the
    // test or write output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contentOf(path), sample);
    // The half-written new file must be gone as well; the old name stands alone in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("quorvil.ini")});
}

TEST(SettingsFile, UnwritableDirectoryKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write into any directory";
    QTemporaryDir dir;
    const QString path = writeOldFile(dir);
    // The old file itself stays writable; its directory no longer takes new names. The write must
    // therefore fail rather than fall back to overwriting the old file in place.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString error;
    const bool written = writeSettingsFile(path, Settings(), &error);
    // Given back before the checks, because the temporary directory could not delete its contents
    // otherwise.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contentOf(path), sample);
}

// The writer does not create the directory; it fails and says why.
TEST(SettingsFile, WriteIntoAMissingDirectoryFails) {
    QString error;
    EXPECT_FALSE(
        writeSettingsFile(QStringLiteral("/nonexistent-dir/quorvil.ini"), Settings(), &error));
    EXPECT_FALSE(error.isEmpty());
}

// The limits of one field in both unit systems, with the factor that turns the US figure into the
// stored one.
struct UnitLimitCase {
    const char *field;
    double metricLow, metricHigh; // the limits in metric units
    double usLow, usHigh;         // in US units
    double metricPerUs;           // stored (metric) value of one US unit
};

class BothUnitSystems : public testing::TestWithParam<UnitLimitCase> {};

// Every limit of both unit systems, stored in metric as the windows store it, is kept exactly
// by the next start.
TEST_P(BothUnitSystems, KeepEveryLimitOfBoth) {
    const UnitLimitCase &k = GetParam();
    for (const double stored :
         {k.metricLow, k.metricHigh, k.usLow * k.metricPerUs, k.usHigh * k.metricPerUs}) {
        // Each limit is tried twice, converted in double and in single precision. The two may
        // differ in the last bit, and a value a hair beyond its limit must not be treated as out
        // of range.
        for (const float value : {static_cast<float>(stored),
                                  // as a window computing in single precision may have it
                                  static_cast<float>(static_cast<float>(stored / k.metricPerUs) *
                                                     static_cast<float>(k.metricPerUs))}) {
            Settings s;
            forEachField(s, [&](const char *name, auto &field, double, double) {
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, float>)
                    if (std::string_view(name) == k.field) field = value;
            });
            Settings back;
            ASSERT_EQ(parseSettings(formatSettings(s), back), SettingsReadResult::Read);
            bool found = false;
            forEachField(back, [&](const char *name, auto &field, double, double) {
                if (std::string_view(name) != k.field) return;
                found = true;
                // Only the named field is compared. Setting LeverValue1 to 0, for instance, may
                // rightly move the other lever fields.
                EXPECT_NEAR(static_cast<double>(field), static_cast<double>(value),
                            1e-6 * std::abs(static_cast<double>(value)))
                    << k.field << " " << stored;
            });
            EXPECT_TRUE(found);
        }
    }
}

// About 28.34 grams, from 16 ounces to the pound and 2.205 pounds to the kilogram. It is the
// factor behind the 35.28 used in the range cases above.
constexpr double gramsPerOz = 1000.0 / (16 * 2.205);

// The accepted range must cover both systems. PendValue1 reaches 5000 in metric but 200 oz, about
// 5669, in US units; WheelValue2 starts at 30 in metric but at 1 oz, about 28.3. The field name
// serves as the test name, so each field can appear once.
INSTANTIATE_TEST_SUITE_P(Limits, BothUnitSystems,
                         testing::Values(UnitLimitCase{"PendValue1", 10, 5000, 1, 200, gramsPerOz},
                                         UnitLimitCase{"PendValue2", 50, 200, 10, 80, 2.54},
                                         UnitLimitCase{"WheelValue1", 10, 300, 4, 120, 2.54},
                                         UnitLimitCase{"WheelValue2", 30, 2300, 1, 80, gramsPerOz},
                                         UnitLimitCase{"WheelValue3", 1, 100, 0.5, 40, 2.54},
                                         UnitLimitCase{"WheelValue4", 1, 100, 0.5, 40, 2.54},
                                         UnitLimitCase{"WheelValue5", 30, 2300, 1, 80, gramsPerOz},
                                         UnitLimitCase{"WheelValue6", 0.1, 1000, 0.1, 1000, 1},
                                         UnitLimitCase{"WheelValue7", 0.1, 1000, 0.1, 1000, 1},
                                         UnitLimitCase{"WheelValue8", 0, 1, 0, 1, 1},
                                         UnitLimitCase{"PendValue3", 0, 1, 0, 1, 1},
                                         UnitLimitCase{"PendValue4", 1, 45, 1, 45, 1},
                                         UnitLimitCase{"LeverValue1", 0, 10, 0, 10, 1},
                                         UnitLimitCase{"LeverValue4", 0, 200, 0, 200, 1}),
                         [](const auto &info) { return std::string(info.param.field); });
