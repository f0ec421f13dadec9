// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tool_pictures.h"

#include "platform/zoom.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

// Paints one of six pictures onto a transparent pixmap of the requested size and returns it. The
// lengths come from s, the shorter side, or from w and h as fractions, so the same code serves any
// size, and the stroke width line is a twelfth of s but at least 1 pixel. Each case sets its own
// pen, brush and font before drawing, so no case depends on another. The size must not be empty,
// since a painter cannot work on a null pixmap. The letter argument matters only to
// ToolPicture::Letter.
QPixmap drawToolPicture(ToolPicture picture, QSize size, char letter) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double s = std::min(w, h);
    const QPointF c(w / 2, h / 2);
    const double line = std::max(1.0, s / 12);
    switch (picture) {
    case ToolPicture::SolutionHelp: {
        // A lit bulb: the idea that solves the column.
        const double r = s * 0.30;
        const QPointF bulb(c.x(), c.y() - s * 0.08);
        p.setPen(QPen(QColor(160, 120, 0), line * 0.8));
        p.setBrush(QColor(255, 230, 40));
        p.drawEllipse(bulb, r, r);
        p.setBrush(QColor(150, 150, 150));
        p.setPen(QPen(QColor(70, 70, 70), line * 0.6));
        // The grey base is drawn after the bulb and starts at 0.85 of its radius below the centre,
        // so it covers the bottom of the circle and the two look joined.
        p.drawRect(QRectF(c.x() - r * 0.5, bulb.y() + r * 0.85, r, s * 0.2));
        p.setPen(QPen(QColor(255, 140, 0), line * 0.7));
        for (int i = 0; i < 5; ++i) {
            // Angles are in degrees with y growing downwards, so 270 points straight up. The five
            // rays stand at 200, 235, 270, 305 and 340, a fan over the top of the bulb.
            const double a = (200.0 + 35.0 * i) * M_PI / 180.0;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(bulb + d * (r * 1.2), bulb + d * (r * 1.55));
        }
        break;
    }
    case ToolPicture::Carry:
    case ToolPicture::Borrow: {
        // A small 1 moving over one column: to the left for a carry, from the left for a borrow.
        const bool carry = picture == ToolPicture::Carry;
        QFont f(QString::fromLatin1(zoom::sansFamily));
        f.setBold(true);
        // The floor of 6 keeps the pixel size positive and the digit legible on tiny pictures: s =
        // 10 would give 4 and gets 6, while s = 24 gives 10.
        f.setPixelSize(std::max(6, static_cast<int>(s * 0.45)));
        p.setFont(f);
        p.setPen(QColor(0, 0, 160));
        const QRectF oneBox = carry ? QRectF(0, h * 0.02, w * 0.45, h * 0.5)
                                    : QRectF(w * 0.55, h * 0.02, w * 0.45, h * 0.5);
        p.drawText(oneBox, Qt::AlignCenter, QStringLiteral("1"));
        QPainterPath arc;
        const QPointF from = carry ? QPointF(w * 0.82, h * 0.82) : QPointF(w * 0.18, h * 0.82);
        const QPointF to = carry ? QPointF(w * 0.30, h * 0.62) : QPointF(w * 0.70, h * 0.62);
        arc.moveTo(from);
        // The control point lies below the pixmap, but the curve is only pulled towards it: its
        // lowest point is at about 0.9 of the height.
        arc.quadTo(QPointF(w * 0.5, h * 1.05), to);
        p.setPen(QPen(QColor(200, 0, 0), line * 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        const double head = s * 0.16;
        const QPointF dir = carry ? QPointF(-1, -0.2) : QPointF(1, -0.2);
        // The direction turned by a right angle, which spreads the arrowhead's base evenly on both
        // sides of the curve's end.
        const QPointF normal(-dir.y(), dir.x());
        QPolygonF arrow;
        // The tip reaches past the end of the arc and the base sits behind it, which hides the
        // round cap of the stroke.
        arrow << to + dir * head * 0.6 << to - dir * head * 0.5 + normal * head * 0.6
              << to - dir * head * 0.5 - normal * head * 0.6;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 0, 0));
        p.drawPolygon(arrow);
        break;
    }
    case ToolPicture::ProgramHelp: {
        const double r = s * 0.38;
        p.setPen(QPen(QColor(0, 0, 90), line * 0.8));
        p.setBrush(QColor(30, 80, 220));
        p.drawEllipse(c, r, r);
        QFont f(QString::fromLatin1(zoom::sansFamily));
        f.setBold(true);
        f.setPixelSize(std::max(6, static_cast<int>(s * 0.55)));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter,
                   QStringLiteral("?"));
        break;
    }
    case ToolPicture::Stop: {
        const double r = s * 0.42;
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees puts corners at equal distances either side of each axis,
            // so the octagon rests on a flat side instead of on a corner.
            const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
            octagon << c + QPointF(std::cos(a), std::sin(a)) * r;
        }
        p.setPen(QPen(Qt::white, line * 0.8));
        p.setBrush(QColor(210, 0, 0));
        p.drawPolygon(octagon);
        p.setPen(QPen(Qt::white, line * 1.3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(c.x() - r * 0.5, c.y()), QPointF(c.x() + r * 0.5, c.y()));
        break;
    }
    case ToolPicture::Letter: {
        QFont f(QString::fromLatin1(zoom::sansFamily));
        f.setBold(true);
        f.setPixelSize(std::max(6, static_cast<int>(s * 0.7)));
        p.setFont(f);
        p.setPen(QColor(0, 0, 160));
        // The char is read as Latin-1, so one byte gives one character.
        p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, QString(QLatin1Char(letter)));
        break;
    }
    }
    return pixmap;
}
