// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recording_canvas.h"

#include <algorithm>

std::vector<RecordingCanvas::Op> RecordingCanvas::of(Kind kind) const {
    std::vector<Op> found;
    // Copies keep the order of drawing, and an empty result means that nothing of this kind was
    // drawn.
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(found),
                 [&](const Op &op) { return op.kind == kind; });
    return found;
}

std::vector<RecordingCanvas::Op> RecordingCanvas::inColor(QRgb color) const {
    std::vector<Op> found;
    // add() stored each colour with full alpha, so 0x00ff00 must become 0xff00ff00 to match. Only
    // the outline or sole colour is compared, not the fill.
    std::copy_if(ops.begin(), ops.end(), std::back_inserter(found),
                 [&](const Op &op) { return op.color == (color | 0xff000000); });
    return found;
}

bool RecordingCanvas::hasSegment(QPointF a, QPointF b, QRgb color) const {
    return std::any_of(ops.begin(), ops.end(), [&](const Op &op) {
        // The kind is tested first because a Point or Circle has no points[1] to read.
        return op.kind == Kind::Segment && op.color == (color | 0xff000000) &&
               ((op.points[0] == a && op.points[1] == b) ||
                (op.points[0] == b && op.points[1] == a));
    });
}
