// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/drawn_digits.h"

#include "glyphs/palette.h"
#include "tests/support/recording_surface.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Op = RecordingCanvas::Op;
using Kind = RecordingCanvas::Kind;

// Digits are recognised by comparison: each digit is drawn once on a surface of its own, its
// recorded strokes are kept in this type, and digitsIn looks for the same strokes, shifted, in a
// test's log.
struct Reference {
    int digit;
    std::vector<Op> strokes; // from the start point on, drawn at (0, 0)
};

// Each digit of the set drawn at (0, 0), the ones with the most strokes first, so that a digit
// whose strokes begin another's is not taken for it.
const std::vector<Reference> &references(DigitSet set) {
    static std::map<DigitSet, std::vector<Reference>> made;
    // Filled on the first request for a set and reused afterwards; the map's elements stay where
    // they are, so the returned reference remains valid when another set is added.
    std::vector<Reference> &refs = made[set];
    if (!refs.empty()) return refs;
    const int last = set == DigitSet::E ? 19 : 9;
    for (int d = 0; d <= last; ++d) {
        RecordingSurface s({320, 200});
        drawDigit(s, set, 0, 0, d, palette::White);
        std::vector<Op> ops = s.log.ops;
        // Whatever was recorded before the first point is dropped, so strokes[0] can serve as the
        // anchor for the shift.
        const auto start = std::find_if(ops.begin(), ops.end(),
                                        [](const Op &op) { return op.kind == Kind::Point; });
        refs.push_back({d, std::vector<Op>(start, ops.end())});
    }
    std::stable_sort(refs.begin(), refs.end(), [](const Reference &a, const Reference &b) {
        return a.strokes.size() > b.strokes.size();
    });
    return refs;
}

// The shift comes from a floating-point subtraction and is added back, so exact equality could
// fail.
bool near(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

// Colour is not compared, so a digit is found whatever it was drawn in. The caller keeps i below
// ops.size(), otherwise the unsigned subtraction would wrap.
bool matches(const std::vector<Op> &ops, std::size_t i, const Reference &ref, QPointF shift) {
    if (ops.size() - i < ref.strokes.size()) return false;
    for (std::size_t k = 0; k < ref.strokes.size(); ++k) {
        const Op &want = ref.strokes[k];
        const Op &got = ops[i + k];
        if (got.kind != want.kind || got.penWidth != want.penWidth ||
            got.points.size() != want.points.size())
            return false;
        for (qsizetype p = 0; p < want.points.size(); ++p)
            if (!near(got.points[p], want.points[p] + shift)) return false;
    }
    return true;
}

} // namespace

std::vector<DigitSeen> digitsIn(const RecordingCanvas &log, DigitSet set) {
    std::vector<DigitSeen> seen;
    const std::vector<Op> &ops = log.ops;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != Kind::Point) continue;
        for (const Reference &ref : references(set)) {
            // With a reference starting at (3, 2) and a logged point at (103, 52), the shift is
            // (100, 50), the position the digit was drawn at.
            const QPointF shift = ops[i].points[0] - ref.strokes[0].points[0];
            if (!matches(ops, i, ref, shift)) continue;
            seen.push_back({shift, ref.digit, ops[i + ref.strokes.size() - 1].color, i});
            // Skips the strokes just matched: a digit of 4 strokes found at 10 leaves i at 13, and
            // the loop goes on at 14.
            i += ref.strokes.size() - 1;
            break;
        }
    }
    return seen;
}

int paletteIndex(QRgb color) {
    // Alpha is forced to opaque before comparing, so 0x00ffffff is looked up as 0xffffffff; of
    // equal entries the lowest index wins.
    for (int i = 0; i < 16; ++i)
        if (palette::color(i) == (color | 0xff000000)) return i;
    return -1;
}
