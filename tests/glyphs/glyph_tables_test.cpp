// SPDX-License-Identifier: GPL-3.0-or-later
// One digit of each set drawn at a known place: the cell it clears, the start point it plots,
// the pen width and colours it uses.
#include "glyphs/glyph_string.h"
#include "glyphs/glyph_tables.h"
#include "glyphs/palette.h"
#include "tests/support/recording_surface.h"

#include <gtest/gtest.h>

namespace {

using Kind = RecordingCanvas::Kind;

// One digit drawn at (40, 50) and what the log must then hold. Positions are absolute: the set's
// own offsets are already added to 40 and 50.
struct Case {
    DigitSet set;
    int digit;
    // -1 leaves the choice to the surface's foreground colour, as the Set C case does. Sets E and
    // G have a fixed colour, so their cases pass a different one to show that it is ignored.
    int digitColor;
    // expected
    bool clears;
    // Compared only when clears is true; the other cases leave it empty.
    QRectF cleared;
    // The cell's origin plus the glyph's offset: Set B "4" has offset 17, 36, which gives (57,
    // 86).
    QPointF start;
    QRgb startColor;
    QRgb lineColor;
    // The width while the strokes are drawn. It is 1 for the sets that leave the pen unchanged,
    // because the surface starts with that width.
    int width;
    // One for each movement letter, with or without a count: "ed12lr2" gives e, d12, l and r2, so
    // 4.
    std::size_t segments;
};

class DigitSetTest : public testing::TestWithParam<Case> {};

constexpr QRgb c(int i) {
    return palette::color(i);
}

} // namespace

// The log is read strictly in order: a cleared box if the set has one, then a single start point,
// then nothing but strokes. An extra operation or a changed order fails the test.
TEST_P(DigitSetTest, PreparesTheCellAndDrawsTheDigit) {
    const Case &k = GetParam();
    RecordingSurface s({320, 200});
    s.setCurrent(0, 0);
    // Differs from every digitColor in the cases, so a set that wrongly fell back to the
    // foreground would show up in the colours.
    s.setForeColor(c(palette::LightBlue));
    drawDigit(s, k.set, 40, 50, k.digit, k.digitColor);

    std::size_t i = 0;
    const auto &ops = s.log.ops;
    if (k.clears) {
        // ASSERT rather than EXPECT, because the next lines index the log and must not run when it
        // is too short.
        ASSERT_GT(ops.size(), i);
        EXPECT_EQ(ops[i].kind, Kind::FillBox);
        EXPECT_EQ(QRectF(ops[i].points[0], ops[i].points[1]), k.cleared);
        EXPECT_EQ(ops[i].color, c(palette::Black));
        ++i;
    }
    ASSERT_GT(ops.size(), i);
    EXPECT_EQ(ops[i].kind, Kind::Point);
    EXPECT_EQ(ops[i].points[0], k.start);
    EXPECT_EQ(ops[i].color, k.startColor);
    ++i;
    std::size_t lines = 0;
    for (; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].kind, Kind::Segment);
        EXPECT_EQ(ops[i].color, k.lineColor);
        EXPECT_EQ(ops[i].penWidth, k.width);
        ++lines;
    }
    EXPECT_EQ(lines, k.segments);
    // The wider pen of sets A, B, D and F must not leak into whatever is drawn next.
    EXPECT_EQ(s.drawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EverySet, DigitSetTest,
    testing::Values(
        // Set A "7": 0,0 "r15d4g15"
        Case{DigitSet::A,
             7,
             10,
             true,
             QRectF(QPointF(40, 50), QPointF(55, 69)),
             {40, 50},
             c(10),
             c(10),
             2,
             3},
        // Set B "4": 17,36 "u33d16l13u16d16r17"
        Case{DigitSet::B, 4, 13, false, {}, {57, 86}, c(13), c(13), 3, 6},
        // Set C "5": 5,0 "L4D3R3FDGL2H": start in white, lines in the current colour
        Case{DigitSet::C,
             5,
             -1,
             true,
             QRectF(QPointF(40, 50), QPointF(47, 57)),
             {45, 50},
             c(15),
             c(9),
             1,
             8},
        // Set D "1": 3,1 "ed12lr2"
        Case{DigitSet::D,
             1,
             14,
             true,
             QRectF(QPointF(39, 49), QPointF(50, 62)),
             {43, 51},
             c(14),
             c(14),
             2,
             4},
        // Set E "0": 0,1 "erfd4glhu4", always white
        Case{DigitSet::E, 0, 12, false, {}, {40, 51}, c(15), c(15), 1, 8},
        // Set F "9": 0,10 "e5u4hl3gd3fr3"
        Case{DigitSet::F,
             9,
             11,
             true,
             QRectF(QPointF(40, 50), QPointF(47, 61)),
             {40, 60},
             c(11),
             c(11),
             2,
             8},
        // Set G "4": 0,0 "d3r3u3d6", always light magenta
        Case{DigitSet::G, 4, 2, false, {}, {40, 50}, c(13), c(13), 1, 4}),
    [](const auto &info) {
        // Relies on the enumerators running from A at 0 without gaps. One case for each set keeps
        // the resulting names unique.
        return std::string("Set") + static_cast<char>('A' + static_cast<int>(info.param.set));
    });

TEST(DigitSets, SetEDrawsALeadingOneForTenToNineteen) {
    RecordingSurface s({320, 200});
    const GridPosition at = digitGridPosition(3, 2.5);
    EXPECT_EQ(at.x, 18);
    EXPECT_EQ(at.y, 20);
    drawDigit(s, DigitSet::E, at.x, at.y, 12);
    const RecordingCanvas::Op &last = s.log.ops.back();
    // The leading one is logged after the units digit: a vertical stroke two units left of the
    // cell, at 18 - 2 = 16, running from y 20 down to 26.
    EXPECT_EQ(last.kind, Kind::Segment);
    EXPECT_EQ(last.points, QPolygonF({{16, 20}, {16, 26}}));
    // Row 1.5 * 8 = 12 exactly; 0.0625 * 8 = 0.5 rounds to even.
    EXPECT_EQ(digitGridPosition(1, 1.5).y, 12);
    EXPECT_EQ(digitGridPosition(1, 0.0625).y, 0);
}

// The three calls share one surface, so a single check covers them. An empty log also means that
// Set A did not clear its cell before rejecting the digit. Set E is tried with 20 because it
// accepts numbers up to 19.
TEST(DigitSets, OutOfRangeDigitsDrawNothing) {
    RecordingSurface s({320, 200});
    drawDigit(s, DigitSet::A, 0, 0, 10);
    drawDigit(s, DigitSet::E, 0, 0, 20);
    drawDigit(s, DigitSet::B, 0, 0, -1);
    EXPECT_TRUE(s.log.ops.empty());
}

TEST(DigitSets, EveryGlyphStaysNearItsCell) {
    // A digit drawn at (0, 0) stays within a box a little larger than the set's cell.
    for (const DigitSet set : {DigitSet::A, DigitSet::B, DigitSet::C, DigitSet::D, DigitSet::E,
                               DigitSet::F, DigitSet::G}) {
        for (int d = 0; d <= 9; ++d) {
            RecordingSurface s({320, 200});
            drawDigit(s, set, 100, 100, d, 15);
            for (const RecordingCanvas::Op &op : s.log.of(Kind::Segment)) {
                // Only the end of each stroke is checked, against one box shared by all sets. The
                // right limit is reached exactly by Set B "4": 100 + 17 - 13 + 17 = 121.
                EXPECT_GE(op.points[1].x(), 99) << static_cast<int>(set) << d;
                EXPECT_LE(op.points[1].x(), 121) << static_cast<int>(set) << d;
                EXPECT_GE(op.points[1].y(), 99) << static_cast<int>(set) << d;
                EXPECT_LE(op.points[1].y(), 141) << static_cast<int>(set) << d;
            }
        }
    }
}

namespace {

// The digit tables written out once more by hand, one row per digit: "dx, dy: glyph".
struct SetTable {
    DigitSet set;
    const char *name;
    // Indexed by the digit. The separators ": " and ", " are split on literally, so their spaces
    // are part of the format.
    std::array<const char *, 10> rows;
};

const SetTable writtenTables[] = {
    {DigitSet::A,
     "A",
     {"0, 3: e3r9f3d13g3l9h3u13", "5, 3: e3d19r3l6", "0, 3: e3r9f3dg15r15",
      "0, 3: e3r9f3d3g3l7r7f3d4g3l9h3", "16, 12: l15e12d19", "15, 0: l15d9r12f3d4g3l9h3",
      "12, 0: g12d4f3r9e3u4h3l9", "0, 0: r15d4g15", "0, 3: e3r9f3d3g3l9g3d4f3r9e3u4h3l9h3u3",
      "2, 19: e13u3h3l9g3d3f3r9"}},
    {DigitSet::B,
     "B",
     {"3, 7: e4r9f4d25g4l9h4u25", "9, 5: e2d33r3l6", "3, 7: e4r9f4d4g17d8r17",
      "3, 7: e4r9f4d8g4l9r9f4d9g4l9h4", "17, 36: u33d16l13u16d16r17", "20, 3: l17d16r13f4d9g4l9h4",
      "20, 3: g17d12f4r9e4u9h4l10", "3, 3: r17d33", "3, 7: e4r9f4d8g4l9g4d9f4r9e4u9h4l9h4u8",
      "3, 36: e17u12h4l9g4d9f4r10"}},
    {DigitSet::C,
     "C",
     {"2, 0: r2fd4gl2hu4e", "3, 0: rd6lr2", "1, 1: er2fd2l3gd2r4", "1, 1: er2fdgl2r2fdgl2h",
      "4, 6: u6g3r4", "5, 0: L4D3R3FDGL2H", "5, 1: hl2gd4fr2euhl3", "1, 0: r4d2g4",
      "2, 0: r2fdgl2gdfr2euhl2hue", "1, 5: fr2eu4hl2gdfr3"}},
    {DigitSet::D,
     "D",
     {"2, 0: r4f2d8g2l4h2u8e2", "3, 1: ed12lr2", "0, 2: e2r4f2d2g2l4g2d4r8",
      "0, 2: e2r4f2d2g2l4r4f2d2g2l4h2", "8, 7: l8e7d12", "8, 0: l8d6r6f2d2g2l6",
      "8, 2: h2l4g2d8f2r4e2u2h2l4g2", "0, 0: R8D4g8", "2, 0: r4f2d2g2l4g2d2f2r4e2u2h2l4h2u2e2",
      "0, 10: f2r4e2u8h2l4g2d2f2r4e2"}},
    {DigitSet::E,
     "E",
     {"0, 1: erfd4glhu4", "2, 0: d6", "0, 1: erfdglgd2r3", "0, 1: erfdglrfdglh", "3, 6: u6g3r3",
      "3, 0: l3d3r2fdglh", "3, 0: g3d2freuhl2", "0, 0: R3D3g3", "0, 1: erfdglgdfreuhlhu",
      "0, 6: e3u2hlgdfr2"}},
    {DigitSet::F,
     "F",
     {"0, 1: er3fd8gl3hu8", "2, 0: rd10lr2", "0, 1: er3fd3gl3gd4r5", "0, 1: er3fd3gl2r2fd3gl3h",
      "5, 10: u10g5r5", "5, 0: l5d4fr3fd3gl3h", "5, 0: g5d4fr3eu3hl4", "0, 0: r5d5g5",
      "0, 1: er3fd3gl3gd3fr3eu3hl3hu3", "0, 10: e5u4hl3gd3fr3"}},
    {DigitSet::G,
     "G",
     {"0, 1: erfd4glhu4", "0, 1: ed6lr2", "0, 1: erfdglgd2r3", "0, 1: erfdglrfdglh",
      "0, 0: d3r3u3d6", "3, 0: l3d3r2fdglh", "3, 1: hlgd4freuhl2", "0, 0: r3d3g3",
      "0, 1: erfdgfdglhuerlhu", "0, 5: freu4hlgdfr2"}},
};

// How each set prepares its cell, written out by hand: the cleared box relative to (x, y), the pen
// width while drawing (0 unchanged), the glyph's fixed palette colour and the start point's
// (-1: the caller's or the foreground colour).
const CellPreparation writtenPreparations[] = {
    {true, 0, 0, 15, 19, 2, -1, -1},   // A
    {false, 0, 0, 0, 0, 3, -1, -1},    // B
    {true, 0, 0, 7, 7, 0, -1, 15},     // C
    {true, -1, -1, 10, 12, 2, -1, -1}, // D
    {false, 0, 0, 0, 0, 0, 15, -1},    // E
    {true, 0, 0, 7, 11, 2, -1, -1},    // F
    {false, 0, 0, 0, 0, 0, 13, 13},    // G
};

} // namespace

// Every entry of every digit set, compared with its table written out: a one-character slip in a
// glyph or an offset fails here.
TEST(GlyphTables, EveryDigitMatchesItsTableWrittenOut) {
    for (const SetTable &table : writtenTables) {
        const auto &glyphs = digitGlyphs(table.set);
        for (int d = 0; d < 10; ++d) {
            const QString row = QString::fromLatin1(table.rows[static_cast<std::size_t>(d)]);
            // "17, 36: u33d16l13u16d16r17" splits into "17, 36" and the glyph, and the first part
            // then into 17 and 36. Glyph strings contain neither separator, so exactly two parts
            // are expected each time.
            const QStringList parts = row.split(QStringLiteral(": "));
            ASSERT_EQ(parts.size(), 2) << row.toStdString();
            const QStringList offsets = parts[0].split(QStringLiteral(", "));
            ASSERT_EQ(offsets.size(), 2);
            const DigitGlyph &g = glyphs[static_cast<std::size_t>(d)];
            EXPECT_EQ(g.dx, offsets[0].toInt()) << "set " << table.name << " digit " << d;
            EXPECT_EQ(g.dy, offsets[1].toInt()) << "set " << table.name << " digit " << d;
            // Compares the text itself, so upper and lower case must match too, although both draw
            // the same.
            EXPECT_EQ(std::string(g.glyph), parts[1].toStdString())
                << "set " << table.name << " digit " << d;
        }
    }
}

TEST(GlyphTables, EveryCellPreparationMatchesItsTableWrittenOut) {
    // The index serves both as the enum value and as the row number, so the rows of
    // writtenPreparations must stay in enum order.
    for (int s = 0; s < 7; ++s) {
        const CellPreparation &got = cellPreparation(static_cast<DigitSet>(s));
        const CellPreparation &want = writtenPreparations[s];
        const char name = static_cast<char>('A' + s);
        EXPECT_EQ(got.clears, want.clears) << name;
        // The corners have no meaning for a set that clears nothing, so they are not compared
        // there.
        if (want.clears) {
            EXPECT_EQ(got.x1, want.x1) << name;
            EXPECT_EQ(got.y1, want.y1) << name;
            EXPECT_EQ(got.x2, want.x2) << name;
            EXPECT_EQ(got.y2, want.y2) << name;
        }
        EXPECT_EQ(got.penWidth, want.penWidth) << name;
        EXPECT_EQ(got.fixedColor, want.fixedColor) << name;
        // -1 here makes the start point follow the glyph's colour, including a fixed one: Set E
        // has 15 and -1, and its start point is white. Set C is the reverse, with a white start
        // point and strokes in the current colour.
        EXPECT_EQ(got.startPointColor, want.startPointColor) << name;
    }
}

// The arguments of boxGlyph are colour, width and height, and each box ends where it began. The
// full arrows are a six-unit shaft drawn out and back, followed by the matching arrowhead. The
// second filament mirrors the first left to right, swapping h with e, g with f and l with r. The
// burnt ones follow the same paths but switch to colour 0 after the h2 or e2.
TEST(GlyphTables, TheOtherStringsMatchTheDesignTable) {
    EXPECT_EQ(boxGlyph(15, 26, 40), "c15r26d40l26u40");
    EXPECT_EQ(boxGlyph(0, 26, 7), "c0r26d7l26u7");
    EXPECT_EQ(boxGlyph(15, 25, 104), "c15r25d104l25u104");
    EXPECT_EQ(boxGlyph(0, 8, 33), "c0r8d33l8u33");
    EXPECT_EQ(boxGlyph(15, 11, 12), "c15r11d12l11u12");
    EXPECT_EQ(glyphs::divisionStroke, "E7");
    EXPECT_EQ(glyphs::arrowheadRight, "h3f3g3");
    EXPECT_EQ(glyphs::arrowheadLeft, "e3g3f3");
    EXPECT_EQ(glyphs::arrowLeft, "r6l6e3g3f3");
    EXPECT_EQ(glyphs::arrowRight, "l6r6h3f3g3");
    EXPECT_EQ(glyphs::circuitPlace, "r49d41l49u41");
    EXPECT_EQ(glyphs::filament[0], "u10huhuh2u3e2f3d2glhue4");
    EXPECT_EQ(glyphs::filament[1], "u10eueue2u3h2g3d2freuh4");
    EXPECT_EQ(glyphs::burntFilament[0], "u10huhuh2c0u3e2f3d2glhue4");
    EXPECT_EQ(glyphs::burntFilament[1], "u10eueue2c0u3h2g3d2freuh4");
}
