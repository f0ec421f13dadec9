#include "glyph_string.h"

#include "palette.h"
#include "surface.h"

#include <cctype>

void setColor(Surface &surface, int n) {
    surface.setForeColor(palette::color(n));
}

void drawGlyphString(Surface &surface, std::string_view glyph) {
    const std::size_t n = glyph.size();
    std::size_t i = 0;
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
        const float x = static_cast<float>(surface.currentX());
        const float y = static_cast<float>(surface.currentY());
        switch (letter) {
        case 'C':
            setColor(surface, static_cast<int>(count));
            break;
        case 'U':
            surface.lineTo(x, y - c);
            break;
        case 'D':
            surface.lineTo(x, y + c);
            break;
        case 'L':
            surface.lineTo(x - c, y);
            break;
        case 'R':
            surface.lineTo(x + c, y);
            break;
        case 'E':
            surface.lineTo(x + c, y - c);
            break;
        case 'F':
            surface.lineTo(x + c, y + c);
            break;
        case 'G':
            surface.lineTo(x - c, y + c);
            break;
        case 'H':
            surface.lineTo(x - c, y - c);
            break;
        default:
            break;
        }
    }
}
