// SPDX-License-Identifier: GPL-3.0-or-later
// The turtle-string interpreter, checked on the segments it hands to the surface.
#include "glyphs/glyph_string.h"
#include "glyphs/glyph_tables.h"
#include "glyphs/palette.h"
#include "tests/support/recording_surface.h"

#include <gtest/gtest.h>

namespace {

// Runs turtle strings through drawGlyphString on a recording surface and compares the strokes it
// logs with hand-written ones. The parameterised cases go through segments(), which draws one
// string from a known start and turns each logged stroke into a Segment. The defaulted operator==
// then compares positions and colours exactly, with no tolerance, which suits the whole-number
// coordinates used here. The remaining tests check the pen position, pixels and palette colours
// directly.
struct Segment {
    double x1, y1, x2, y2;
    QRgb color;
    bool operator==(const Segment &) const = default;
};

std::vector<Segment> segments(std::string_view glyph, double x = 100, double y = 100) {
    RecordingSurface s({320, 200});
    s.setScale(0, 0, 320, 200);
    // Gives strings without a c command a known colour to be compared with.
    s.setForeColor(palette::color(palette::White));
    s.setCurrent(x, y);
    drawGlyphString(s, glyph);
    std::vector<Segment> out;
    for (const RecordingCanvas::Op &op : s.log.of(RecordingCanvas::Kind::Segment))
        out.push_back(
            {op.points[0].x(), op.points[0].y(), op.points[1].x(), op.points[1].y(), op.color});
    return out;
}

constexpr QRgb white = palette::color(palette::White);
constexpr QRgb black = palette::color(palette::Black);

struct Case {
    const char *name;
    const char *glyph;
    std::vector<Segment> expected;
};

class GlyphStringTest : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(GlyphStringTest, DrawsTheExpectedSegments) {
    EXPECT_EQ(segments(GetParam().glyph), GetParam().expected);
}

// Each stroke starts where the last one ended: e2 goes from (100, 100) to (102, 98), then f3 to
// (105, 101). In "x5r2" the 5 is dropped along with the x, so r2 still starts at 100. The names
// become test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphStringTest,
    testing::Values(Case{"LoneLetterMovesOne", "R", {{100, 100, 101, 100, white}}},
                    Case{"CountZeroIsAZeroLengthSegment", "r0", {{100, 100, 100, 100, white}}},
                    Case{"EmptyStringDrawsNothing", "", {}},
                    Case{"MultiDigitCount", "u10", {{100, 100, 100, 90, white}}},
                    Case{"Diagonals",
                         "e2f3g4h5",
                         {{100, 100, 102, 98, white},
                          {102, 98, 105, 101, white},
                          {105, 101, 101, 105, white},
                          {101, 105, 96, 100, white}}},
                    Case{
                        "UnknownLetterSkippedWithItsDigits", "x5r2", {{100, 100, 102, 100, white}}},
                    Case{"ColourChangeMidString",
                         "r2c0d3c12l1",
                         {{100, 100, 102, 100, white},
                          {102, 100, 102, 103, black},
                          {102, 103, 101, 103, palette::color(palette::LightRed)}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GlyphString, UpperAndLowerCaseDrawTheSame) {
    EXPECT_EQ(segments("L4D3R3FDGL2H"), segments("l4d3r3fdgl2h"));
    // Equality alone would also hold if both strings drew nothing; L4 D3 R3 F D G L2 H makes eight
    // strokes.
    EXPECT_EQ(segments("L4D3R3FDGL2H").size(), 8u);
}

TEST(GlyphString, RectangleReturnsToItsStart) {
    RecordingSurface s({320, 200});
    s.setCurrent(20, 30);
    // No colour is set beforehand, so the white strokes must come from the leading c15, which
    // itself logs no operation.
    drawGlyphString(s, boxGlyph(15, 26, 40));
    EXPECT_EQ(boxGlyph(15, 26, 40), "c15r26d40l26u40");
    EXPECT_EQ(s.currentX(), 20);
    EXPECT_EQ(s.currentY(), 30);
    ASSERT_EQ(s.log.ops.size(), 4u);
    for (const RecordingCanvas::Op &op : s.log.ops)
        EXPECT_EQ(op.color, white);
    // Drawn on the pixels: the corners and the middle of each side are white, inside is not.
    EXPECT_EQ(s.pixel(20, 30), white);
    EXPECT_EQ(s.pixel(46, 70), white);
    EXPECT_EQ(s.pixel(33, 30), white);
    EXPECT_EQ(s.pixel(33, 50), black);
}

TEST(GlyphString, SetColorUsesThePalette) {
    Surface s;
    // The expected values are plain RGB numbers, so this also pins the palette entries themselves.
    setColor(s, 14);
    EXPECT_EQ(s.foreColor(), qRgb(255, 255, 0));
    setColor(s, 1);
    EXPECT_EQ(s.foreColor(), qRgb(0, 0, 128));
}
