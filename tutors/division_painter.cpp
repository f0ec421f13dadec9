/*
 * Turns each Paint into calls on the surface or on the two callbacks, chosen by its kind. A list
 * is painted in order, so later paints cover earlier ones. In most kinds x2 and y2 are the far
 * corner, but for the arrow they are its width and height.
 */
#include "tutors/division_painter.h"

#include "glyphs/glyph_string.h"
#include "glyphs/glyph_tables.h"
#include "glyphs/palette.h"
#include "platform/surface.h"

#include <utility>

namespace division {

Painter::Painter(Surface &surface, PrintText print, PlaceArrow arrow)
    : surface_(surface), print_(std::move(print)), arrow_(std::move(arrow)) {}

void Painter::paint(const std::vector<Paint> &paints) {
    for (const Paint &p : paints)
        paint(p);
}

void Painter::paint(const Paint &p) {
    switch (p.kind) {
    case PaintKind::Clear:
        surface_.fillBox(p.x, p.y, p.x2, p.y2, palette::color(black));
        break;
    // The print callback is called without a test, so it must be set; the arrow callback may be
    // empty.
    case PaintKind::Text:
        print_(p.x, p.y, p.color, QString::fromStdString(p.text));
        break;
    case PaintKind::MediumDigit:
        drawDigit(surface_, DigitSet::F, p.x, p.y, p.value, p.color);
        break;
    case PaintKind::SmallDigit:
        drawDigit(surface_, DigitSet::C, p.x, p.y, p.value, brightWhite);
        break;
    case PaintKind::TinyDigit:
        drawDigit(surface_, DigitSet::E, p.x, p.y, p.value);
        break;
    case PaintKind::Strike:
    case PaintKind::Glyph:
        // drawGlyphString() is given neither colour nor place, so both are set on the surface
        // first.
        setColor(surface_, p.color);
        surface_.pset(p.x, p.y);
        drawGlyphString(surface_, p.text);
        break;
    case PaintKind::Line:
        surface_.setDrawWidth(2);
        surface_.line(p.x, p.y, p.x2, p.y2, palette::color(p.color));
        // The width goes back to 1, or later drawing would keep the thick pen.
        surface_.setDrawWidth(1);
        break;
    case PaintKind::Frame:
        surface_.box(p.x, p.y, p.x2, p.y2, palette::color(p.color));
        break;
    case PaintKind::ShowArrow:
        if (arrow_) arrow_(QRectF(p.x, p.y, p.x2, p.y2));
        break;
    case PaintKind::HideArrow:
        if (arrow_) arrow_(QRectF());
        break;
    }
}

} // namespace division
