// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/child_picture.h"

#include "frame/work_store.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <array>

namespace {

// Draws a child's round badge in code and supplies the names for its picture and colour. Both are
// plain numbers from 0 that index the tables here, and the picture number also picks the case in
// drawThing. drawChildPicture makes the pixmap, paints the ringed disc and hands drawThing a
// painter shrunk towards the middle, so the drawings are written for one 100 x 100 box whatever
// size is asked. Numbers are clamped before a table is indexed, so one out of range gives the
// first or last entry.
struct Named {
    QColor colour;
    const char *name;
};

// Strong colours that stay apart from each other (and from the grey of the windows).
const std::array<Named, childColourCount> colours = {{
    {QColor(220, 40, 40), "red"},
    {QColor(245, 140, 20), "orange"},
    {QColor(240, 200, 0), "yellow"},
    {QColor(40, 160, 60), "green"},
    {QColor(0, 150, 160), "teal"},
    {QColor(40, 90, 210), "blue"},
    {QColor(130, 60, 190), "purple"},
    {QColor(225, 80, 160), "pink"},
}};

// The order is that of the cases in drawThing: 3 is named moon and drawn as a moon. A new name
// needs its own case there, since a number without one is drawn as the kite.
const std::array<const char *, childPictureCount> pictures = {"sun",    "star", "heart", "moon",
                                                              "flower", "fish", "tree",  "kite"};

// Draws picture `picture` in a 100 x 100 box.
void drawThing(QPainter &p, int picture, const QColor &colour) {
    const QColor dark = colour.darker(170);
    p.setPen(QPen(dark, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    switch (picture) {
    case 0: // sun
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(QPointF(50 + 28 * std::cos(a), 50 + 28 * std::sin(a)),
                       QPointF(50 + 42 * std::cos(a), 50 + 42 * std::sin(a)));
        }
        p.drawEllipse(QPointF(50, 50), 21, 21);
        break;
    case 1: // star
        // A star of radius 42 reaches 42 above its centre but only about 34 below, so a centre at
        // 53 puts it in the middle of the box, from 11 to about 87.
        p.drawPath(starPath({50, 53}, 42, 18, 5));
        break;
    case 2: { // heart
        QPainterPath heart;
        heart.moveTo(50, 86);
        heart.cubicTo(10, 60, 8, 34, 24, 22);
        heart.cubicTo(36, 13, 48, 20, 50, 32);
        heart.cubicTo(52, 20, 64, 13, 76, 22);
        heart.cubicTo(92, 34, 90, 60, 50, 86);
        p.drawPath(heart);
        break;
    }
    case 3: { // moon
        QPainterPath disc, bite;
        disc.addEllipse(QPointF(48, 50), 36, 36);
        bite.addEllipse(QPointF(66, 40), 30, 30);
        p.drawPath(disc.subtracted(bite));
        break;
    }
    case 4: // flower
        p.setPen(QPen(QColor(40, 130, 50), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(50, 55), QPointF(50, 94));
        p.setPen(QPen(dark, 3));
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            p.drawEllipse(QPointF(50 + 17 * std::cos(a), 40 + 17 * std::sin(a)), 12, 12);
        }
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(QPointF(50, 40), 10, 10);
        break;
    case 5: { // fish
        QPainterPath fish;
        fish.moveTo(14, 50);
        fish.cubicTo(30, 22, 62, 22, 74, 50);
        fish.cubicTo(62, 78, 30, 78, 14, 50);
        fish.moveTo(72, 50);
        fish.lineTo(92, 32);
        fish.lineTo(92, 68);
        fish.closeSubpath();
        p.drawPath(fish);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(32, 45), 6, 6);
        p.setBrush(Qt::black);
        // With the outline's pen, 4 wide, the pupil would grow from radius 2.5 to 4.5.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(33, 45), 2.5, 2.5);
        break;
    }
    case 6: // tree
        p.setBrush(QColor(140, 90, 40));
        p.setPen(QPen(QColor(80, 50, 20), 3));
        p.drawRect(QRectF(43, 58, 14, 34));
        p.setPen(QPen(dark, 4));
        p.setBrush(colour);
        p.drawEllipse(QPointF(50, 40), 32, 30);
        break;
    default: { // kite
        QPolygonF kite;
        kite << QPointF(50, 8) << QPointF(80, 40) << QPointF(50, 78) << QPointF(20, 40);
        p.drawPolygon(kite);
        p.drawLine(QPointF(50, 8), QPointF(50, 78));
        p.drawLine(QPointF(20, 40), QPointF(80, 40));
        // The tail is an open curve, and a brush would fill the area between it and its chord.
        p.setBrush(Qt::NoBrush);
        QPainterPath tail;
        tail.moveTo(50, 78);
        tail.cubicTo(40, 86, 62, 90, 52, 98);
        p.drawPath(tail);
        break;
    }
    }
}

} // namespace

// Walks 2 * points corners, tips and notches in turn, starting at the top, since y grows downwards
// and -90 degrees points up. Five points put the corners 36 degrees apart: centre (50, 53), outer
// 42 and inner 18 give (50, 11), then about (60.6, 38.4).
QPainterPath starPath(QPointF c, double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -M_PI / 2 + i * M_PI / points;
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QColor childColour(int colour) {
    return colours[static_cast<std::size_t>(std::clamp(colour, 0, childColourCount - 1))].colour;
}

QString childColourName(int colour) {
    return QString::fromLatin1(
        colours[static_cast<std::size_t>(std::clamp(colour, 0, childColourCount - 1))].name);
}

QString childPictureName(int picture) {
    return QString::fromLatin1(
        pictures[static_cast<std::size_t>(std::clamp(picture, 0, childPictureCount - 1))]);
}

QPixmap drawChildPicture(int picture, int colour, int size, qreal pixelRatio) {
    // The pixmap is counted in physical pixels, the painter in logical ones: size 40 at ratio 2
    // makes 80 x 80 pixels, and the scale of 0.4 below fits the 100 x 100 box into 40 logical
    // units.
    QPixmap pixmap(QSize(size, size) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);
    // The badge: a white disc ringed in the child's colour.
    const QColor c = childColour(colour);
    p.setPen(QPen(c, 6));
    p.setBrush(QColor(255, 255, 250));
    p.drawEllipse(QPointF(50, 50), 46, 46);
    // Shrinks about the middle, not the corner (0, 0): the kite's tip at y 8 comes to about 19.8,
    // clear of the ring, whose inner edge is at 7.
    p.translate(50, 50);
    p.scale(0.72, 0.72);
    p.translate(-50, -50);
    drawThing(p, std::clamp(picture, 0, childPictureCount - 1), c);
    return pixmap;
}
