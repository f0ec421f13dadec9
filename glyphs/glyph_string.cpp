#include "glyph_string.h"

#include "canvas.h"
#include "palette.h"
#include "surface.h"

#include <cctype>

void setColor(Surface &surface, int n) {
    surface.setForeColor(palette::color(n));
}

namespace {

// Walks the string from a start point: onColor(n) for every C command, onLine(from, to) for every
// move. Returns the end point.
template <typename OnColor, typename OnLine>
QPointF walkGlyph(std::string_view glyph, QPointF start, OnColor onColor, OnLine onLine) {
    const std::size_t n = glyph.size();
    std::size_t i = 0;
    // The current point, in single precision as the pen has always moved.
    float x = static_cast<float>(start.x());
    float y = static_cast<float>(start.y());
    while (i < n) {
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
            if (count <= 32767) count = count * 10 + (glyph[i] - '0');
            ++i;
        }
        if (count > 32767) count = 32767;
        const float c = static_cast<float>(count);
        float dx = 0, dy = 0;
        switch (letter) {
        case 'C':
            onColor(static_cast<int>(count));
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
            continue;
        }
        const QPointF from(x, y);
        x += dx;
        y += dy;
        onLine(from, QPointF(x, y));
    }
    return {x, y};
}

} // namespace

void drawGlyphString(Surface &surface, std::string_view glyph) {
    walkGlyph(
        glyph, QPointF(surface.currentX(), surface.currentY()),
        [&](int n) { setColor(surface, n); },
        [&](QPointF, QPointF to) { surface.lineTo(to.x(), to.y()); });
}

QPointF drawGlyphString(Canvas &canvas, QPointF start, std::string_view glyph, QRgb color) {
    return walkGlyph(
        glyph, start, [&](int n) { color = palette::color(n); },
        [&](QPointF from, QPointF to) { canvas.segment(from, to, color); });
}
