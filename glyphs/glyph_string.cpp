// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs/glyph_string.h"

#include "glyphs/palette.h"
#include "platform/canvas.h"
#include "platform/surface.h"

#include <cctype>

// Interprets turtle-command strings through one shared walker, which turns letters and counts into
// straight segments and colour changes and hands both to callbacks. One front end drives a
// Surface, starting at its current point and changing its pen colour, so the colour stays set
// afterwards. The other drives a Canvas and keeps position and pen colour for a single call.
void setColor(Surface &surface, int n) {
    surface.setForeColor(palette::color(n));
}

namespace {

// Walks the string from a start point: segment(from, to) for every move, color(n) for every C
// command. Returns the end point.
template <class Segment, class Color>
QPointF walkGlyph(std::string_view glyph, QPointF from, Segment &&segment, Color &&color) {
    const std::size_t n = glyph.size();
    std::size_t i = 0;
    QPointF at = from;
    while (i < n) {
        // toupper is undefined for negative values, which a plain char above 127 can be, hence the
        // unsigned char.
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(glyph[i])));
        // The count: the digits that follow, or 1 when there are none.
        long count = 1;
        bool firstDigit = true;
        ++i;
        while (i < n && glyph[i] >= '0' && glyph[i] <= '9') {
            if (firstDigit) {
                count = 0;
                firstDigit = false;
            }
            // Stops adding digits once the count passes 32767, so a long run cannot overflow: the
            // largest value reached is 32767 * 10 + 9 = 327679, clamped below. The remaining
            // digits are still consumed.
            if (count <= 32767) count = count * 10 + (glyph[i] - '0');
            ++i;
        }
        if (count > 32767) count = 32767;
        const float c = static_cast<float>(count);
        const float x = static_cast<float>(at.x());
        const float y = static_cast<float>(at.y());
        float dx = 0, dy = 0;
        switch (letter) {
        case 'C':
            color(static_cast<int>(count));
            continue;
        case 'U':
            dy = -c;
            break;
        case 'D':
            dy = c;
            break;
        case 'L':
            dx = -c;
            break;
        case 'R':
            dx = c;
            break;
        case 'E':
            dx = c, dy = -c;
            break;
        case 'F':
            dx = c, dy = c;
            break;
        case 'G':
            dx = -c, dy = c;
            break;
        case 'H':
            dx = -c, dy = -c;
            break;
        default:
            // The digits were consumed above, so "x12r3" draws only the r3.
            continue;
        }
        const QPointF to(x + dx, y + dy);
        segment(at, to);
        at = to;
    }
    return at;
}

} // namespace

void drawGlyphString(Surface &surface, std::string_view glyph) {
    walkGlyph(
        glyph, QPointF(surface.currentX(), surface.currentY()),
        [&](QPointF, QPointF to) { surface.lineTo(to.x(), to.y()); },
        [&](int n) { setColor(surface, n); });
}

QPointF drawGlyph(Canvas &canvas, QPointF from, QRgb color, std::string_view glyph) {
    // Both callbacks share this pen, so a C command affects only the segments after it.
    QRgb pen = color;
    return walkGlyph(
        glyph, from, [&](QPointF a, QPointF b) { canvas.segment(a, b, pen); },
        [&](int n) { pen = palette::color(n); });
}
