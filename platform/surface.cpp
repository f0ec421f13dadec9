#include "surface.h"

#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Laid-out texts kept before the store starts again (a tutor prints a few dozen different ones).
constexpr qsizetype laidOutTextsKept = 1024;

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

Surface::~Surface() = default;

QPainter &Surface::painter() {
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void Surface::finishPainting() const {
    painter_.reset();
}

const QImage &Surface::image() const {
    finishPainting();
    return image_;
}

QImage &Surface::image() {
    finishPainting();
    return image_;
}

const QPen &Surface::pen(QRgb color) {
    if (pen_.color().rgb() != color || pen_.widthF() != drawWidth_ * zoom_)
        pen_ = makePen(color, drawWidth_, zoom_);
    return pen_;
}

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
    if (right == left || bottom == top) return;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void Surface::setFont(const QFont &font) {
    font_ = font;
    scaledFont_ = font;
    const int size = font.pixelSize() > 0 ? font.pixelSize() : 8;
    scaledFont_.setPixelSize(std::max(1, static_cast<int>(std::lround(size * zoom_))));
    // Text is erased by drawing over it, so it is drawn without blending its edges.
    scaledFont_.setStyleStrategy(QFont::NoAntialias);
    metrics_ = QFontMetricsF(scaledFont_);
    texts_.clear();
}

double Surface::userToDesignX(double x) const {
    return (x - left_) / (right_ - left_) * designSize_.width();
}

double Surface::userToDesignY(double y) const {
    return (y - top_) / (bottom_ - top_) * designSize_.height();
}

QPointF Surface::toPixels(double x, double y) const {
    return {userToDesignX(x) * zoom_, userToDesignY(y) * zoom_};
}

QPointF Surface::toUser(QPointF pixels) const {
    return {left_ + pixels.x() / zoom_ / designSize_.width() * (right_ - left_),
            top_ + pixels.y() / zoom_ / designSize_.height() * (bottom_ - top_)};
}

QPointF Surface::centre(double x, double y) const {
    return {(userToDesignX(x) + 0.5) * zoom_, (userToDesignY(y) + 0.5) * zoom_};
}

void Surface::record(DrawOp op) {
    if (recording_) ops_.push_back(std::move(op));
}

void Surface::changed() {
    if (onChanged_) onChanged_();
}

void Surface::cls() {
    finishPainting();
    image_.fill(backColor_);
    current_ = {left_, top_};
    record({.kind = DrawKind::Clear, .color = backColor_});
    changed();
}

void Surface::pset(double x, double y) {
    pset(x, y, foreColor_);
}

void Surface::pset(double x, double y, QRgb color) {
    color |= 0xff000000;
    const double size = drawWidth_ * zoom_;
    const QPointF c = centre(x, y);
    painter().fillRect(QRectF(c.x() - size / 2, c.y() - size / 2, size, size),
                       QColor::fromRgb(color));
    current_ = {x, y};
    record({.kind = DrawKind::Point, .from = {x, y}, .color = color, .width = drawWidth_});
    changed();
}

void Surface::line(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, foreColor_);
}

void Surface::line(double x1, double y1, double x2, double y2, QRgb color) {
    color |= 0xff000000;
    QPainter &p = painter();
    p.setPen(pen(color));
    p.drawLine(centre(x1, y1), centre(x2, y2));
    current_ = {x2, y2};
    record({.kind = DrawKind::Line,
            .from = {x1, y1},
            .to = {x2, y2},
            .color = color,
            .width = drawWidth_});
    changed();
}

void Surface::lineTo(double x, double y) {
    line(current_.x(), current_.y(), x, y, foreColor_);
}

void Surface::box(double x1, double y1, double x2, double y2, QRgb color) {
    color |= 0xff000000;
    QPainter &p = painter();
    p.setPen(pen(color));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(centre(x1, y1), centre(x2, y2)).normalized());
    current_ = {x2, y2};
    record({.kind = DrawKind::Box,
            .from = {x1, y1},
            .to = {x2, y2},
            .color = color,
            .width = drawWidth_});
    changed();
}

void Surface::fillBox(double x1, double y1, double x2, double y2, QRgb color) {
    color |= 0xff000000;
    const double dx1 = std::min(userToDesignX(x1), userToDesignX(x2));
    const double dx2 = std::max(userToDesignX(x1), userToDesignX(x2)) + 1.0;
    const double dy1 = std::min(userToDesignY(y1), userToDesignY(y2));
    const double dy2 = std::max(userToDesignY(y1), userToDesignY(y2)) + 1.0;
    painter().fillRect(QRectF(QPointF(dx1 * zoom_, dy1 * zoom_), QPointF(dx2 * zoom_, dy2 * zoom_)),
                       QColor::fromRgb(color));
    current_ = {x2, y2};
    record({.kind = DrawKind::FilledBox, .from = {x1, y1}, .to = {x2, y2}, .color = color});
    changed();
}

void Surface::circle(double x, double y, double radius, QRgb color) {
    color |= 0xff000000;
    const double r = std::abs(radius / (right_ - left_) * designSize_.width() * zoom_);
    QPainter &p = painter();
    p.setPen(pen(color));
    if (fillStyle_ == FillStyle::Solid)
        p.setBrush(QColor::fromRgb(fillColor_));
    else
        p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre(x, y), r, r);
    current_ = {x, y};
    record({.kind = DrawKind::Circle,
            .from = {x, y},
            .radius = radius,
            .color = color,
            .width = drawWidth_});
    changed();
}

void Surface::print(const QString &text) {
    const LaidOutText &laid = laidOut(text);
    QPainter &p = painter();
    p.setPen(QColor::fromRgb(foreColor_));
    const QPointF topLeft = toPixels(current_.x(), current_.y());
    if (laid.plain) {
        for (const QGlyphRun &glyphs : laid.glyphs)
            p.drawGlyphRun(topLeft, glyphs);
    } else {
        p.setFont(scaledFont_);
        p.drawText(QRectF(topLeft, QSizeF(image_.width() * 2.0, image_.height() * 2.0)), textFlags,
                   text);
    }
    record({.kind = DrawKind::Text, .from = current_, .color = foreColor_, .text = text});
    current_.rx() += laid.advance / zoom_ / designSize_.width() * (right_ - left_);
    changed();
}

void Surface::printInCells(const QString &text, double cellWidth) {
    const QPointF start = current_;
    QPainter &p = painter();
    p.setPen(QColor::fromRgb(foreColor_));
    // The characters' glyphs, gathered into one run for each font they are in.
    std::vector<QGlyphRun> runs;
    std::vector<QList<quint32>> indexes;
    std::vector<QList<QPointF>> positions;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ')) continue;
        const QString character = text.mid(i, 1);
        const QPointF at(start.x() + cellWidth * static_cast<double>(i), start.y());
        const LaidOutText &laid = laidOut(character);
        const QPointF topLeft = toPixels(at.x(), at.y());
        if (!laid.plain) {
            p.setFont(scaledFont_);
            p.drawText(QRectF(topLeft, QSizeF(image_.width() * 2.0, image_.height() * 2.0)),
                       textFlags, character);
        }
        for (const QGlyphRun &glyphs : laid.glyphs) {
            if (glyphs.flags() != QGlyphRun::GlyphRunFlags()) {
                p.drawGlyphRun(topLeft, glyphs);
                continue;
            }
            std::size_t run = 0;
            while (run < runs.size() && runs[run].rawFont() != glyphs.rawFont())
                ++run;
            if (run == runs.size()) {
                runs.push_back(glyphs);
                indexes.emplace_back().reserve(text.size());
                positions.emplace_back().reserve(text.size());
            }
            indexes[run] += glyphs.glyphIndexes();
            for (const QPointF &position : glyphs.positions())
                positions[run].push_back(topLeft + position);
        }
        record({.kind = DrawKind::Text, .from = at, .color = foreColor_, .text = character});
    }
    // Drawn from the picture's origin, each glyph lands where printing it alone puts it.
    for (std::size_t run = 0; run < runs.size(); ++run) {
        runs[run].setGlyphIndexes(indexes[run]);
        runs[run].setPositions(positions[run]);
        p.drawGlyphRun(QPointF(0, 0), runs[run]);
    }
    current_ = {start.x() + cellWidth * static_cast<double>(text.size()), start.y()};
    changed();
}

double Surface::textWidth(const QString &text) const {
    return laidOut(text).advance / zoom_ / designSize_.width() * (right_ - left_);
}

double Surface::textHeight() const {
    return metrics_.height() / zoom_ / designSize_.height() * (bottom_ - top_);
}

void Surface::polygon(const QPolygon &points) {
    if (points.size() < 2) return;
    QPolygonF scaled;
    scaled.reserve(points.size());
    for (const QPoint &p : points)
        scaled << QPointF((p.x() + 0.5) * zoom_, (p.y() + 0.5) * zoom_);
    QPainter &p = painter();
    p.setPen(pen(foreColor_));
    p.setBrush(QColor::fromRgb(fillColor_));
    p.drawPolygon(scaled);
    record(
        {.kind = DrawKind::Polygon, .color = foreColor_, .width = drawWidth_, .polygon = points});
    changed();
}

void Surface::clear(QRgb color) {
    const QRgb back = backColor_;
    setBackColor(color);
    cls();
    backColor_ = back;
}

void Surface::circle(QPointF centre, double radius, QRgb color) {
    const FillStyle style = fillStyle_;
    fillStyle_ = FillStyle::Transparent;
    circle(centre.x(), centre.y(), radius, color);
    fillStyle_ = style;
}

void Surface::fillCircle(QPointF centre, double radius, QRgb outline, QRgb fill) {
    const FillStyle style = fillStyle_;
    const QRgb fillColor = fillColor_;
    fillStyle_ = FillStyle::Solid;
    setFillColor(fill);
    circle(centre.x(), centre.y(), radius, outline);
    fillStyle_ = style;
    fillColor_ = fillColor;
}

void Surface::polygon(const QPolygonF &points, QRgb outline, QRgb fill) {
    if (points.size() < 2) return;
    QPolygonF scaled;
    scaled.reserve(points.size());
    for (const QPointF &p : points)
        scaled << centre(p.x(), p.y());
    QPainter &paint = painter();
    paint.setPen(pen(outline | 0xff000000));
    paint.setBrush(QColor::fromRgb(fill | 0xff000000));
    paint.drawPolygon(scaled);
    QPolygon design;
    for (const QPointF &p : points)
        design << QPoint(static_cast<int>(std::lround(userToDesignX(p.x()))),
                         static_cast<int>(std::lround(userToDesignY(p.y()))));
    record({.kind = DrawKind::Polygon,
            .color = outline | 0xff000000,
            .width = drawWidth_,
            .polygon = design});
    changed();
}

void Surface::text(QPointF topLeft, const QString &text, QRgb color) {
    const QRgb pen = foreColor_;
    setForeColor(color);
    current_ = topLeft;
    print(text);
    foreColor_ = pen;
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
    int w = toPx(x + width, zoom_) - dx0;
    int h = toPx(y + height, zoom_) - dy0;
    // Clip against both images.
    if (dx0 < 0) {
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
        dx0 -= sx0;
        w += sx0;
        sx0 = 0;
    }
    if (sy0 < 0) {
        dy0 -= sy0;
        h += sy0;
        sy0 = 0;
    }
    w = std::min({w, image_.width() - dx0, source.image_.width() - sx0});
    h = std::min({h, image_.height() - dy0, source.image_.height() - sy0});
    if (w > 0 && h > 0) {
        for (int row = 0; row < h; ++row) {
            auto *dst = reinterpret_cast<QRgb *>(image_.scanLine(dy0 + row)) + dx0;
            const auto *src =
                reinterpret_cast<const QRgb *>(source.image_.constScanLine(sy0 + row)) + sx0;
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
    record({.kind = DrawKind::Blit, .from = QPointF(x, y), .to = QPointF(width, height), .op = op});
    changed();
}

QRgb Surface::pixel(double x, double y) const {
    finishPainting();
    const QPointF c = centre(x, y);
    const int px = std::clamp(static_cast<int>(std::floor(c.x())), 0, image_.width() - 1);
    const int py = std::clamp(static_cast<int>(std::floor(c.y())), 0, image_.height() - 1);
    return image_.pixel(px, py);
}
