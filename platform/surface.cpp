// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Laid-out texts kept before the store starts again (a tutor prints a few dozen different ones).
constexpr qsizetype laidOutTextsKept = 1024;

// Square caps reach half a pen width past each end, so a segment covers both its end pixels in
// full. At zoom 2 and width 1, a line from design pixel 2 to 5 runs between centres 5 and 11 and
// paints 4 to 12.
QPen makePen(QRgb color, int width, double zoom) {
    QPen pen{QColor::fromRgb(color)};
    pen.setWidthF(width * zoom);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Characters whose text is drawn straight from its laid-out glyphs; the others (line breaks,
// tabs, controls, right-to-left scripts) go through the painter's full text layout each time.
bool drawnFromGlyphs(QChar c) {
    // isPrint() is also false for surrogate halves, so a text with a character beyond U+FFFF takes
    // the painter's path.
    if (c.unicode() < 0x20 || !c.isPrint() || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator)
        return false;
    switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
        return true;
    default:
        return false;
    }
}

constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;

} // namespace

// image_ is sized from zoom_, so zoom_ must stay declared before it. A zoom of zero or less
// becomes 1, and each side has at least one pixel. The starting scale makes one user unit one
// design pixel.
Surface::Surface(QSize designSize, double zoom, QRgb background)
    : designSize_(designSize), zoom_(zoom > 0 ? zoom : 1.0),
      image_(std::max(1, static_cast<int>(std::lround(designSize.width() * zoom_))),
             std::max(1, static_cast<int>(std::lround(designSize.height() * zoom_))),
             QImage::Format_RGB32),
      right_(designSize.width()), bottom_(designSize.height()),
      backColor_(background | 0xff000000) {
    image_.fill(backColor_);
    setFont(QFont(QStringLiteral("Liberation Mono")));
    pen_ = makePen(foreColor_, drawWidth_, zoom_);
}

// Defined here because the unique_ptr needs the complete QPainter, which the header only declares.
Surface::~Surface() = default;

QPainter &Surface::painter() {
    // Pen, brush and font settings carry over from one call to the next, so each drawing method
    // must set those it depends on.
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void Surface::finishPainting() const {
    // Const, with painter_ mutable, so that read-only calls can end the burst too. A reference
    // from painter() is dead after this.
    painter_.reset();
}

const QImage &Surface::image() const {
    finishPainting();
    return image_;
}

// Writing through this reference does not run the change callback.
QImage &Surface::image() {
    finishPainting();
    return image_;
}

const QPen &Surface::pen(QRgb color) {
    // setDrawWidth() leaves pen_ alone, so a new width is noticed here. QColor::rgb() gives an
    // opaque value, so callers pass the colour with its alpha bits set; otherwise the pen would be
    // remade each time.
    if (pen_.color().rgb() != color || pen_.widthF() != drawWidth_ * zoom_)
        pen_ = makePen(color, drawWidth_, zoom_);
    return pen_;
}

// The reference points into texts_: it holds only until the next laidOut() of a new text or a
// setFont(), either of which may move or drop the entry.
const Surface::LaidOutText &Surface::laidOut(const QString &text) const {
    if (const auto found = texts_.constFind(text); found != texts_.cend()) return *found;
    if (texts_.size() >= laidOutTextsKept) texts_.clear();
    LaidOutText laid;
    laid.advance = metrics_.horizontalAdvance(text);
    laid.plain = std::all_of(text.begin(), text.end(), drawnFromGlyphs);
    if (laid.plain) {
        QTextLayout layout(text, scaledFont_, &image_);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::ManualWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // One line is enough: a plain text has no line breaks, and the manual wrap mode adds none.
        // At position (0, 0) the glyphs are placed relative to the text's top-left corner.
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(image_.width() * 2.0);
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        laid.glyphs = layout.glyphRuns();
    }
    return *texts_.insert(text, std::move(laid));
}

void Surface::setScale(double left, double top, double right, double bottom) {
    // An empty span would make the user-to-design conversions divide by zero, so the old scale
    // stays. Reversed spans are accepted and flip the axis.
    if (right == left || bottom == top) return;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void Surface::setFont(const QFont &font) {
    font_ = font;
    scaledFont_ = font;
    // pixelSize() is -1 for a font sized in points; such a font gets 8 design pixels, which is 12
    // screen pixels at zoom 1.5.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : 8;
    scaledFont_.setPixelSize(std::max(1, static_cast<int>(std::lround(size * zoom_))));
    // Text is erased by drawing over it, so it is drawn without blending its edges.
    scaledFont_.setStyleStrategy(QFont::NoAntialias);
    metrics_ = QFontMetricsF(scaledFont_);
    // The kept glyphs and advances belong to the previous font.
    texts_.clear();
}

// With a scale of 0 to 100 across 320 design pixels, x = 25 gives 80. The result is neither
// rounded nor clipped.
double Surface::userToDesignX(double x) const {
    return (x - left_) / (right_ - left_) * designSize_.width();
}

double Surface::userToDesignY(double y) const {
    return (y - top_) / (bottom_ - top_) * designSize_.height();
}

QPointF Surface::toPixels(double x, double y) const {
    return {userToDesignX(x) * zoom_, userToDesignY(y) * zoom_};
}

// Exact inverse of toPixels(): it undoes the zoom first, then the scale.
QPointF Surface::toUser(QPointF pixels) const {
    return {left_ + pixels.x() / zoom_ / designSize_.width() * (right_ - left_),
            top_ + pixels.y() / zoom_ / designSize_.height() * (bottom_ - top_)};
}

QPointF Surface::centre(double x, double y) const {
    // Half a design pixel is added so that a pen centred here covers the whole pixel: at zoom 2, x
    // = 10 gives 21, and a pen 2 wide covers 20 to 22.
    return {(userToDesignX(x) + 0.5) * zoom_, (userToDesignY(y) + 0.5) * zoom_};
}

// Drawing methods call this last, so the callback sees the current point already moved.
void Surface::changed() {
    if (onChanged_) onChanged_();
}

void Surface::cls() {
    clear(backColor_);
}

void Surface::clear(QRgb color) {
    // The fill writes to the image directly, so the open painter has to end first.
    finishPainting();
    image_.fill(color | 0xff000000);
    current_ = {left_, top_};
    changed();
}

void Surface::pset(double x, double y) {
    point({x, y}, foreColor_);
}

void Surface::pset(double x, double y, QRgb color) {
    point({x, y}, color);
}

void Surface::point(QPointF at, QRgb color) {
    // The dot is a square around the pixel's centre. With width 3 at zoom 2 its side is 6, so x =
    // 10 covers 18 to 24, design pixels 9 to 11.
    const double size = drawWidth_ * zoom_;
    const QPointF c = centre(at.x(), at.y());
    painter().fillRect(QRectF(c.x() - size / 2, c.y() - size / 2, size, size),
                       QColor::fromRgb(color | 0xff000000));
    current_ = at;
    changed();
}

void Surface::line(double x1, double y1, double x2, double y2) {
    segment({x1, y1}, {x2, y2}, foreColor_);
}

void Surface::line(double x1, double y1, double x2, double y2, QRgb color) {
    segment({x1, y1}, {x2, y2}, color);
}

// segment() moves the current point to its end, so successive calls draw a connected path.
void Surface::lineTo(double x, double y) {
    segment(current_, {x, y}, foreColor_);
}

void Surface::segment(QPointF from, QPointF to, QRgb color) {
    QPainter &p = painter();
    p.setPen(pen(color | 0xff000000));
    p.drawLine(centre(from.x(), from.y()), centre(to.x(), to.y()));
    current_ = to;
    changed();
}

void Surface::box(double x1, double y1, double x2, double y2, QRgb color) {
    box(QPointF(x1, y1), QPointF(x2, y2), color);
}

void Surface::box(QPointF corner, QPointF opposite, QRgb color) {
    QPainter &p = painter();
    p.setPen(pen(color | 0xff000000));
    p.setBrush(Qt::NoBrush);
    // normalized() lets the corners come in either order; the current point still goes to the
    // second one as given.
    p.drawRect(
        QRectF(centre(corner.x(), corner.y()), centre(opposite.x(), opposite.y())).normalized());
    current_ = opposite;
    changed();
}

void Surface::fillBox(double x1, double y1, double x2, double y2, QRgb color) {
    fillBox(QPointF(x1, y1), QPointF(x2, y2), color);
}

void Surface::fillBox(QPointF corner, QPointF opposite, QRgb color) {
    const double x1 = userToDesignX(corner.x()), x2 = userToDesignX(opposite.x());
    const double y1 = userToDesignY(corner.y()), y2 = userToDesignY(opposite.y());
    // Sorted after conversion, since a reversed scale swaps the order. The added 1 takes in the
    // far corner's own pixel: corners 2 and 5 fill design pixels 2 to 5, which is 4 to 12 on
    // screen at zoom 2.
    const double dx1 = std::min(x1, x2);
    const double dx2 = std::max(x1, x2) + 1.0;
    const double dy1 = std::min(y1, y2);
    const double dy2 = std::max(y1, y2) + 1.0;
    painter().fillRect(QRectF(QPointF(dx1 * zoom_, dy1 * zoom_), QPointF(dx2 * zoom_, dy2 * zoom_)),
                       QColor::fromRgb(color | 0xff000000));
    current_ = opposite;
    changed();
}

void Surface::circle(double x, double y, double radius, QRgb color) {
    if (fillStyle_ == FillStyle::Solid)
        fillCircle({x, y}, radius, color, fillColor_);
    else
        circle(QPointF(x, y), radius, color);
}

void Surface::circle(QPointF centre, double radius, QRgb color) {
    drawCircle(centre, radius, color, nullptr);
}

void Surface::fillCircle(QPointF centre, double radius, QRgb outline, QRgb fill) {
    drawCircle(centre, radius, outline, &fill);
}

void Surface::drawCircle(QPointF at, double radius, QRgb outline, const QRgb *fill) {
    // Only the horizontal scale counts, so the circle stays round when the axes differ; abs()
    // allows for a reversed x scale. A radius of 10 on a 0 to 100 scale over 320 design pixels at
    // zoom 2 gives 64.
    const double r = std::abs(radius / (right_ - left_) * designSize_.width() * zoom_);
    QPainter &p = painter();
    p.setPen(pen(outline | 0xff000000));
    if (fill)
        p.setBrush(QColor::fromRgb(*fill | 0xff000000));
    else
        p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre(at.x(), at.y()), r, r);
    current_ = at;
    changed();
}

void Surface::print(const QString &text) {
    // The parameter hides the method of the same name, hence this->.
    this->text(current_, text, foreColor_);
}

void Surface::text(QPointF topLeft, const QString &text, QRgb color) {
    const LaidOutText &laid = laidOut(text);
    QPainter &p = painter();
    p.setPen(QColor::fromRgb(color | 0xff000000));
    const QPointF at = toPixels(topLeft.x(), topLeft.y());
    if (laid.plain) {
        // Each run carries its own font, so the painter's font need not be set on this path.
        for (const QGlyphRun &glyphs : laid.glyphs)
            p.drawGlyphRun(at, glyphs);
    } else {
        p.setFont(scaledFont_);
        p.drawText(QRectF(at, QSizeF(image_.width() * 2.0, image_.height() * 2.0)), textFlags,
                   text);
    }
    // The advance is in screen pixels and is turned back into user units: 40 at zoom 2 is 20
    // design pixels, or 20 units without a scale.
    current_ = {topLeft.x() + laid.advance / zoom_ / designSize_.width() * (right_ - left_),
                topLeft.y()};
    changed();
}

void Surface::printInCells(const QString &text, double cellWidth) {
    const QPointF start = current_;
    // This reference is used to the end of the method, so nothing in between may call
    // finishPainting().
    QPainter &p = painter();
    p.setPen(QColor::fromRgb(foreColor_));
    // The characters' glyphs, gathered into one run for each font they are in.
    std::vector<QGlyphRun> runs;
    std::vector<QList<quint32>> indexes;
    std::vector<QList<QPointF>> positions;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A blank draws nothing but still counts in i, so the following characters keep their
        // cells.
        if (text[i] == QLatin1Char(' ')) continue;
        const QString character = text.mid(i, 1);
        const QPointF at(start.x() + cellWidth * static_cast<double>(i), start.y());
        const LaidOutText &laid = laidOut(character);
        const QPointF topLeft = toPixels(at.x(), at.y());
        // A text that is not plain has no stored glyphs, so the loop below then does nothing.
        if (!laid.plain) {
            p.setFont(scaledFont_);
            p.drawText(QRectF(topLeft, QSizeF(image_.width() * 2.0, image_.height() * 2.0)),
                       textFlags, character);
        }
        for (const QGlyphRun &glyphs : laid.glyphs) {
            // A run with flags is drawn at once: merging keeps only the first run's flags, which
            // would be lost or spread to others.
            if (glyphs.flags() != QGlyphRun::GlyphRunFlags()) {
                p.drawGlyphRun(topLeft, glyphs);
                continue;
            }
            std::size_t run = 0;
            while (run < runs.size() && runs[run].rawFont() != glyphs.rawFont())
                ++run;
            // The three vectors grow together and share the index. The copied run supplies the
            // font; its own glyphs and positions are replaced before drawing.
            if (run == runs.size()) {
                runs.push_back(glyphs);
                indexes.emplace_back().reserve(text.size());
                positions.emplace_back().reserve(text.size());
            }
            indexes[run] += glyphs.glyphIndexes();
            for (const QPointF &position : glyphs.positions())
                positions[run].push_back(topLeft + position);
        }
    }
    // Drawn from the picture's origin, each glyph lands where printing it alone puts it.
    for (std::size_t run = 0; run < runs.size(); ++run) {
        runs[run].setGlyphIndexes(indexes[run]);
        runs[run].setPositions(positions[run]);
        p.drawGlyphRun(QPointF(0, 0), runs[run]);
    }
    // Blanks at the end count too: four characters in cells of 8 from x = 10 end at 42.
    current_ = {start.x() + cellWidth * static_cast<double>(text.size()), start.y()};
    changed();
}

// Shares the kept layout with text(), so measuring a text first makes printing it cheaper. A
// reversed x scale gives a negative width.
double Surface::textWidth(const QString &text) const {
    return laidOut(text).advance / zoom_ / designSize_.width() * (right_ - left_);
}

// The height of one line in the current font, whatever the text; negative when the y scale is
// reversed.
double Surface::textHeight() const {
    return metrics_.height() / zoom_ / designSize_.height() * (bottom_ - top_);
}

void Surface::polygon(const QPolygonF &points, QRgb outline, QRgb fill) {
    // Fewer than two points draw nothing and do not run the callback. Otherwise drawPolygon()
    // joins the last point to the first, and the current point stays where it was.
    if (points.size() < 2) return;
    QPolygonF scaled;
    scaled.reserve(points.size());
    for (const QPointF &p : points)
        scaled << centre(p.x(), p.y());
    QPainter &paint = painter();
    paint.setPen(pen(outline | 0xff000000));
    paint.setBrush(QColor::fromRgb(fill | 0xff000000));
    paint.drawPolygon(scaled);
    changed();
}

void Surface::bitBlt(int x, int y, int width, int height, const Surface &source, int sx, int sy,
                     RasterOp op) {
    // The pixels are read and written directly.
    finishPainting();
    source.finishPainting();
    const auto toPx = [](int v, double z) { return static_cast<int>(std::lround(v * z)); };
    int dx0 = toPx(x, zoom_);
    int dy0 = toPx(y, zoom_);
    int sx0 = toPx(sx, source.zoom_);
    int sy0 = toPx(sy, source.zoom_);
    // The size is the difference of two rounded edges, so neighbouring blocks meet without gap or
    // overlap. At zoom 1.5, x = 1 and width 1 cover pixel 2 alone, and the block at x = 2 starts
    // at 3.
    int w = toPx(x + width, zoom_) - dx0;
    int h = toPx(y + height, zoom_) - dy0;
    // Clip against both images.
    if (dx0 < 0) {
        // Cutting pixels off the left of the target skips as many in the source: dx0 = -3 moves
        // sx0 on by 3 and takes 3 from w.
        sx0 -= dx0;
        w += dx0;
        dx0 = 0;
    }
    if (dy0 < 0) {
        sy0 -= dy0;
        h += dy0;
        dy0 = 0;
    }
    if (sx0 < 0) {
        // The same the other way round. It can only raise dx0, so the clipping above still holds.
        dx0 -= sx0;
        w += sx0;
        sx0 = 0;
    }
    if (sy0 < 0) {
        dy0 -= sy0;
        h += sy0;
        sy0 = 0;
    }
    // May come out zero or negative when the blocks miss an image; then nothing is copied, though
    // the callback still runs.
    w = std::min({w, image_.width() - dx0, source.image_.width() - sx0});
    h = std::min({h, image_.height() - dy0, source.image_.height() - sy0});
    if (w > 0 && h > 0) {
        for (int row = 0; row < h; ++row) {
            auto *dst = reinterpret_cast<QRgb *>(image_.scanLine(dy0 + row)) + dx0;
            const auto *src =
                reinterpret_cast<const QRgb *>(source.image_.constScanLine(sy0 + row)) + sx0;
            // The operations work on the colour bits: under And, white source pixels keep the
            // target and black ones blacken it; under Or, black ones keep it. The alpha bits are
            // set again each time.
            switch (op) {
            case RasterOp::Copy:
                std::copy(src, src + w, dst);
                break;
            case RasterOp::And:
                for (int i = 0; i < w; ++i)
                    dst[i] = (dst[i] & src[i]) | 0xff000000;
                break;
            case RasterOp::Or:
                for (int i = 0; i < w; ++i)
                    dst[i] = dst[i] | src[i] | 0xff000000;
                break;
            }
        }
    }
    changed();
}

QRgb Surface::pixel(double x, double y) const {
    finishPainting();
    const QPointF c = centre(x, y);
    // A point outside the surface reads the nearest edge pixel.
    const int px = std::clamp(static_cast<int>(std::floor(c.x())), 0, image_.width() - 1);
    const int py = std::clamp(static_cast<int>(std::floor(c.y())), 0, image_.height() - 1);
    return image_.pixel(px, py);
}
