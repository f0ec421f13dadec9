// One digit of each set drawn at a known place: the cell it clears, the start point it plots,
// the pen width and colours it uses.
#include "glyph_string.h"
#include "glyph_tables.h"
#include "palette.h"
#include "surface.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    DigitSet set;
    int digit;
    int digitColor;
    // expected
    bool clears;
    QRectF cleared;
    QPointF start;
    QRgb startColor;
    QRgb lineColor;
    int width;
    std::size_t segments;
};

class DigitSetTest : public testing::TestWithParam<Case> {};

constexpr QRgb c(int i) {
    return palette::color(i);
}

} // namespace

TEST_P(DigitSetTest, PreparesTheCellAndDrawsTheDigit) {
    const Case &k = GetParam();
    Surface s({320, 200});
    s.setCurrent(0, 0);
    s.setForeColor(c(palette::LightBlue));
    s.setRecording(true);
    drawDigit(s, k.set, 40, 50, k.digit, k.digitColor);

    std::size_t i = 0;
    const auto &ops = s.ops();
    if (k.clears) {
        ASSERT_GT(ops.size(), i);
        EXPECT_EQ(ops[i].kind, DrawKind::FilledBox);
        EXPECT_EQ(QRectF(ops[i].from, ops[i].to), k.cleared);
        EXPECT_EQ(ops[i].color, c(palette::Black));
        ++i;
    }
    ASSERT_GT(ops.size(), i);
    EXPECT_EQ(ops[i].kind, DrawKind::Point);
    EXPECT_EQ(ops[i].from, k.start);
    EXPECT_EQ(ops[i].color, k.startColor);
    ++i;
    std::size_t lines = 0;
    for (; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].kind, DrawKind::Line);
        EXPECT_EQ(ops[i].color, k.lineColor);
        EXPECT_EQ(ops[i].width, k.width);
        ++lines;
    }
    EXPECT_EQ(lines, k.segments);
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
        return std::string("Set") + static_cast<char>('A' + static_cast<int>(info.param.set));
    });

TEST(DigitSets, SetEDrawsALeadingOneForTenToNineteen) {
    Surface s({320, 200});
    s.setRecording(true);
    const GridPosition at = digitGridPosition(3, 2.5);
    EXPECT_EQ(at.x, 18);
    EXPECT_EQ(at.y, 20);
    drawDigit(s, DigitSet::E, at.x, at.y, 12);
    const DrawOp &last = s.ops().back();
    EXPECT_EQ(last.kind, DrawKind::Line);
    EXPECT_EQ(last.from, QPointF(16, 20));
    EXPECT_EQ(last.to, QPointF(16, 26));
    // Row 1.5 * 8 = 12 exactly; 0.0625 * 8 = 0.5 rounds to even.
    EXPECT_EQ(digitGridPosition(1, 1.5).y, 12);
    EXPECT_EQ(digitGridPosition(1, 0.0625).y, 0);
}

TEST(DigitSets, OutOfRangeDigitsDrawNothing) {
    Surface s({320, 200});
    s.setRecording(true);
    drawDigit(s, DigitSet::A, 0, 0, 10);
    drawDigit(s, DigitSet::E, 0, 0, 20);
    drawDigit(s, DigitSet::B, 0, 0, -1);
    EXPECT_TRUE(s.ops().empty());
}

TEST(DigitSets, EveryGlyphStaysNearItsCell) {
    // A digit drawn at (0, 0) stays within a box a little larger than the set's cell.
    for (const DigitSet set : {DigitSet::A, DigitSet::B, DigitSet::C, DigitSet::D, DigitSet::E,
                               DigitSet::F, DigitSet::G}) {
        for (int d = 0; d <= 9; ++d) {
            Surface s({320, 200});
            s.setRecording(true);
            drawDigit(s, set, 100, 100, d, 15);
            for (const DrawOp &op : s.ops()) {
                if (op.kind != DrawKind::Line) continue;
                EXPECT_GE(op.to.x(), 99) << static_cast<int>(set) << d;
                EXPECT_LE(op.to.x(), 121) << static_cast<int>(set) << d;
                EXPECT_GE(op.to.y(), 99) << static_cast<int>(set) << d;
                EXPECT_LE(op.to.y(), 141) << static_cast<int>(set) << d;
            }
        }
    }
}
