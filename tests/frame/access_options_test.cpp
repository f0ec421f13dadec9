// SPDX-License-Identifier: GPL-3.0-or-later
// The access options' own small file (colours, larger text, reduced motion): read, written,
// damaged, missing, chosen in the menu, and what applying them changes. The settings file is
// not touched by any of it.
#include "frame/access_options.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "shell/menu_window.h"
#include "tests/support/fakes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the access options at three levels: text given to parseAccessOptions, files passed
// through writeAccessFile and readAccessFile, and applyAccessOptions acting on the running
// application. The last test joins them through MenuWindow, where triggering an action both writes
// the file and applies the choice. Scheme, application font, cursor flash time and zoom factor are
// process-wide, so a test that applies options has to end by applying the defaults, or later tests
// start from changed values. readAll and writeAll go around the code under test, so exact bytes
// can be compared or planted.
QString readAll(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Replaces whatever the file held. The assertion needs a void function and leaves only this helper
// when it fails; the calling test goes on.
void writeAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One text and the options it must give. The name becomes part of the test's name, so it must be
// unique and free of spaces and punctuation.
struct ParseCase {
    const char *name;
    const char *text;
    AccessOptions expected;
};

class AccessParse : public testing::TestWithParam<ParseCase> {};

TEST_P(AccessParse, ReadsWhatItCanAndLeavesTheRestAsDesigned) {
    EXPECT_EQ(parseAccessOptions(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Spaces round a key or value and a trailing CR are dropped, and a comma separates entries as a
// newline does. An unknown value leaves its option at the default: "purple" gives Standard and
// "maybe" gives false, while the valid reduced-motion line after them still counts.
INSTANTIATE_TEST_SUITE_P(
    Texts, AccessParse,
    testing::Values(ParseCase{"Empty", "", {}},
                    ParseCase{"All",
                              "colours=high-contrast\nlarger-text=yes\nreduced-motion=yes\n",
                              {ColourScheme::HighContrast, true, true}},
                    ParseCase{"CrLfAndBlanks",
                              " colours = colour-blind-safe \r\nlarger-text=no\r\n",
                              {ColourScheme::ColourBlindSafe, false, false}},
                    ParseCase{"DamagedLinesCostOnlyThemselves",
                              "colours=purple\nlarger-text=maybe\nreduced-motion=yes\n=\ngarbage",
                              {ColourScheme::Standard, false, true}},
                    ParseCase{"Commas",
                              "colours=colour-blind-safe,reduced-motion=yes",
                              {ColourScheme::ColourBlindSafe, false, true}}),
    [](const auto &info) { return std::string(info.param.name); });

// Goes through all twelve combinations on one path, so each write must also fully replace the one
// before.
TEST(AccessFile, WrittenAndReadBackForEveryChoice) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(accessFileName));
    EXPECT_EQ(readAccessFile(path), AccessOptions{}); // missing: as designed
    for (const ColourScheme scheme :
         {ColourScheme::Standard, ColourScheme::ColourBlindSafe, ColourScheme::HighContrast})
        for (const bool larger : {false, true})
            for (const bool reduced : {false, true}) {
                const AccessOptions o{scheme, larger, reduced};
                ASSERT_TRUE(writeAccessFile(path, o));
                EXPECT_EQ(readAccessFile(path), o);
            }
    // The loops end on high contrast with both switches on, so this is the text of the last write.
    EXPECT_EQ(readAll(path), QStringLiteral("colours=high-contrast\nlarger-text=yes\n"
                                            "reduced-motion=yes\n"));
}

TEST(AccessFile, AFolderInItsPlaceIsNeitherReadNorReplaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(accessFileName));
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(readAccessFile(path), AccessOptions{});
    EXPECT_FALSE(writeAccessFile(path, {ColourScheme::HighContrast, true, true}));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// A damaged line costs only itself, so a full read would reach the valid colours line after the
// 100000 bytes of filler and give HighContrast. Standard shows that the read stopped before it.
TEST(AccessFile, OnlyItsFirstKilobytesAreRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(accessFileName));
    writeAll(path, QByteArray(100000, 'x') + "\ncolours=high-contrast\n");
    EXPECT_EQ(readAccessFile(path).colours, ColourScheme::Standard);
}

TEST(AccessOptions, ApplyingThemChangesTheSchemeTheTextAndTheCursorAndBackAgain) {
    // Both values are taken before anything is applied, as the test must find them again at the
    // end.
    const int flash = QApplication::cursorFlashTime();
    const QFont designed = zoom::font(QStringLiteral("Arial"), 10);
    applyAccessOptions({ColourScheme::ColourBlindSafe, true, true});
    EXPECT_EQ(colourScheme(), ColourScheme::ColourBlindSafe);
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    // Pixel sizes are whole numbers, so the enlarged size can differ from an exact 1.25 times by
    // the rounding; hence the tolerance of one pixel.
    EXPECT_NEAR(zoom::font(QStringLiteral("Arial"), 10).pixelSize(), designed.pixelSize() * 1.25,
                1.0);
    applyAccessOptions({ColourScheme::HighContrast, false, false});
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(Qt::white));
    applyAccessOptions({});
    EXPECT_EQ(colourScheme(), ColourScheme::Standard);
    EXPECT_EQ(QApplication::cursorFlashTime(), flash);
    EXPECT_EQ(zoom::font(QStringLiteral("Arial"), 10).pixelSize(), designed.pixelSize());
}

TEST(AccessOptions, LargerTextMakesEveryPlaceAndTheProgramsFontAQuarterLarger) {
    zoom::setFactor(2.0);
    // A program that never turns it on keeps its font and its sizes as they were.
    const QFont before = QApplication::font();
    // The other two options are on here, to show that they leave font and sizes alone. 1500 twips
    // are 100 pixels at 15 twips each, so factor 2.0 gives 200.
    applyAccessOptions({ColourScheme::ColourBlindSafe, false, true});
    EXPECT_EQ(QApplication::font(), before);
    EXPECT_EQ(zoom::px(1500), 200);
    applyAccessOptions({ColourScheme::Standard, true, false});
    // Larger text multiplies the factor already set: 2.0 x 1.25 = 2.5. Positions and sizes both
    // follow it, so 120 twips become 8 x 2.5 = 20 pixels and 2700 become 180 x 2.5 = 450.
    EXPECT_DOUBLE_EQ(zoom::factor(), 2.5);
    EXPECT_EQ(zoom::px(1500), 250);
    EXPECT_EQ(zoom::rect(120, 120, 2700, 3000), QRect(20, 20, 450, 500));
    // The message boxes' and dialogs' font: 8.25 points at 2.5, rounded down.
    EXPECT_EQ(QApplication::font().pixelSize(), 27);
    // 9.75 points are 13 pixels at 96 dpi; 13 x 2.5 = 32.5, cut to 32.
    EXPECT_EQ(zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75).pixelSize(), 32);
    applyAccessOptions({});
    EXPECT_DOUBLE_EQ(zoom::factor(), 2.0);
    EXPECT_EQ(QApplication::font().pixelSize(), 22);
    EXPECT_EQ(zoom::font(QString::fromLatin1(zoom::sansFamily), 9.75).pixelSize(), 26);
    // Applying the defaults takes back only the enlargement, so the factor set by this test is put
    // back separately.
    zoom::setFactor(1.0);
}

TEST(AccessOptions, ChosenInTheMenuAndKeptInTheirOwnFileOnly) {
    QTemporaryDir dir;
    FakeContext fake;
    const QString settings = dir.filePath(QStringLiteral("quorvil.ini"));
    const QString access = dir.filePath(QLatin1String(accessFileName));
    writeAll(access, "colours=colour-blind-safe\n");
    MenuWindow menu(fake.context, activities(), settings);
    // The file is read and applied within this call, as the scheme and the checked action show
    // straight after.
    menu.setAccessFile(access);
    EXPECT_EQ(colourScheme(), ColourScheme::ColourBlindSafe);
    // An assertion, because the actions are indexed below: 0 to 2 choose the scheme and 4 switches
    // reduced motion.
    ASSERT_EQ(menu.accessActions().size(), 5);
    EXPECT_TRUE(menu.accessActions()[1]->isChecked());
    EXPECT_EQ(menu.contextMenuPolicy(), Qt::ActionsContextMenu);
    menu.accessActions()[2]->trigger(); // High Contrast
    menu.accessActions()[4]->trigger(); // Reduced Motion
    EXPECT_EQ(readAll(access), QStringLiteral("colours=high-contrast\nlarger-text=no\n"
                                              "reduced-motion=yes\n"));
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ(accessOptions(), (AccessOptions{ColourScheme::HighContrast, false, true}));
    EXPECT_FALSE(QFileInfo::exists(settings));
    // Action 4 is a toggle, so triggering it a second time turns reduced motion off. With the
    // standard scheme chosen as well, the process is back at the defaults.
    menu.accessActions()[0]->trigger();
    menu.accessActions()[4]->trigger();
    EXPECT_EQ(accessOptions(), AccessOptions{});
}

} // namespace
