// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's picture: a chalkboard with a worked column sum above a small science corner
// (a rocket flying to the moon, a pendulum, a glowing light bulb and a see-saw lever).
// Everything is drawn in a design space of 270 by 300 units, scaled to the requested size.

#include "shell/menu_picture.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QtMath>

#include <algorithm>
#include <array>

namespace {

// Paints one still scene into a pixmap: drawMenuPicture sets a transform from design units to
// pixels, then calls the draw functions one after another on the same painter, the card's
// background first. Pen, brush and font stay as the last call left them, so each draw function
// sets its own pen and brush before its first shape. Clips, shifts and turns made inside a draw
// function sit between save and restore, so the next one starts again from plain design
// coordinates, with y growing downwards. Positions are fixed numbers that depend on one another
// across functions, such as feet that must meet the grass.
constexpr qreal designWidth = 270.0;
constexpr qreal designHeight = 300.0;

namespace colour {
const QColor chalk(246, 244, 234);
const QColor chalkYellow(250, 226, 120);
const QColor boardGreen(44, 104, 76);
const QColor boardGreenDark(33, 82, 59);
const QColor wood(184, 122, 68);
const QColor woodDark(137, 86, 45);
const QColor red(226, 72, 59);
const QColor orange(245, 158, 52);
const QColor yellow(250, 210, 70);
const QColor blue(59, 143, 217);
const QColor navy(29, 43, 90);
const QColor grass(108, 184, 80);
const QColor grassDark(80, 150, 60);
const QColor outline(60, 60, 70);
} // namespace colour

// The size is in pixels, not points, so it follows the painter's scale and not the screen's
// resolution: 30 here is 30 design units, drawn 60 pixels high when the scale is 2. If the family
// is not installed, Qt substitutes another font and the text widths may change.
QFont designFont(const char *family, int pixelSize, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The width is in design units and grows with the picture. The parameter hides the namespace of
// the same name, yet the default value still finds it, because a name before :: is looked up only
// among namespaces and types.
QPen outlinePen(qreal width, const QColor &colour = colour::outline) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Text with its right edge at x on the baseline y, in chalk: a soft dusty halo under crisp
// strokes.
void chalkText(QPainter &p, qreal rightX, qreal baseline, const QString &text, const QFont &font,
               const QColor &colour) {
    // The font must be set before measuring, since fontMetrics() describes the painter's current
    // font. The font and pen stay changed after the call.
    p.setFont(font);
    const qreal width = p.fontMetrics().horizontalAdvance(text);
    const QPointF at(rightX - width, baseline);
    QColor dust = colour;
    // This replaces the colour's own alpha, so the half-transparent doodle colour gets the same
    // halo strength as full chalk. The three copies are shifted by less than a unit and go down
    // first, leaving the crisp text on top.
    dust.setAlpha(60);
    p.setPen(dust);
    for (const QPointF offset : {QPointF(0.6, 0.4), QPointF(-0.5, 0.3), QPointF(0.2, -0.6)})
        p.drawText(at + offset, text);
    p.setPen(colour);
    p.drawText(at, text);
}

// A five-pointed star centred on c.
QPolygonF star(QPointF c, qreal outer, qreal inner) {
    QPolygonF poly;
    // Ten corners, 36 degrees apart, alternate between the outer and inner radius. Since y grows
    // downwards, -90 degrees is straight up: corner 0 is the top point, corner 1 the notch at -54
    // degrees, corner 2 the next point at -18.
    for (int i = 0; i < 10; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        poly << c + QPointF(r * qCos(a), r * qSin(a));
    }
    return poly;
}

void drawBackground(QPainter &p) {
    const QRectF card(0.0, 0.0, designWidth, designHeight);
    QPainterPath shape;
    // The half-unit inset keeps nearly all of the 1.2-wide border, which is centred on this path,
    // inside the card. The same path serves as the fill, the clip for the grass and the border.
    shape.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 16.0, 16.0);
    QLinearGradient sky(card.topLeft(), card.bottomLeft());
    sky.setColorAt(0.0, QColor(206, 232, 250));
    sky.setColorAt(0.6, QColor(236, 246, 252));
    sky.setColorAt(1.0, QColor(250, 250, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawPath(shape);

    // Grass along the bottom, clipped to the card's rounded corners.
    p.save();
    p.setClipPath(shape);
    QPainterPath hill;
    hill.moveTo(0.0, 276.0);
    // The curve runs at a height of about 273 beneath the pendulum's foot and the see-saw's
    // support, whose lower edges are at 272 and 273. Reshaping the hill means moving those as
    // well.
    hill.cubicTo(70.0, 262.0, 150.0, 284.0, 270.0, 268.0);
    hill.lineTo(270.0, 300.0);
    hill.lineTo(0.0, 300.0);
    hill.closeSubpath();
    QLinearGradient grass(QPointF(0.0, 265.0), QPointF(0.0, 300.0));
    grass.setColorAt(0.0, colour::grass);
    grass.setColorAt(1.0, colour::grassDark);
    p.setBrush(grass);
    p.drawPath(hill);
    p.restore();

    p.setBrush(Qt::NoBrush);
    // The border comes after the restore and after the grass: the clip would cut off its outer
    // half, and the grass would cover its inner half.
    p.setPen(QPen(QColor(150, 170, 185), 1.2));
    p.drawPath(shape);
}

void drawChalkboard(QPainter &p) {
    const QRectF frame(14.0, 12.0, 242.0, 150.0);
    // The slate is the frame less 9 units on each side, so it spans 23 to 247 across and 21 to 153
    // down. The writing below is placed by hand to stay within that.
    const QRectF board = frame.adjusted(9.0, 9.0, -9.0, -9.0);

    // Shadow, wooden frame and the green slate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawRoundedRect(frame.translated(2.5, 3.0), 7.0, 7.0);
    QLinearGradient wood(frame.topLeft(), frame.bottomLeft());
    wood.setColorAt(0.0, colour::wood.lighter(112));
    wood.setColorAt(1.0, colour::woodDark);
    p.setBrush(wood);
    p.setPen(outlinePen(1.2, colour::woodDark.darker(130)));
    p.drawRoundedRect(frame, 7.0, 7.0);

    QLinearGradient slate(board.topLeft(), board.bottomRight());
    slate.setColorAt(0.0, colour::boardGreen);
    slate.setColorAt(1.0, colour::boardGreenDark);
    p.setBrush(slate);
    p.setPen(QPen(colour::woodDark.darker(140), 1.0));
    p.drawRect(board);

    // Faint smudges left by the eraser.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 10));
    p.drawEllipse(QRectF(36.0, 34.0, 70.0, 26.0));
    p.drawEllipse(QRectF(150.0, 112.0, 80.0, 24.0));
    p.drawEllipse(QRectF(40.0, 108.0, 50.0, 20.0));

    // The column sum 27 + 15 = 42 with its carried 1 above the tens.
    const QFont digits = designFont("Liberation Mono", 30, true);
    const QFont carry = designFont("Liberation Mono", 16, true);
    p.setFont(digits);
    // One digit's width is the column width of the sum. It is measured now, while the large font
    // is set, because the carry's chalkText call changes the painter's font. With a cell of 18,
    // the units end at 168 and the tens at 150.
    const qreal cell = p.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const qreal right = 168.0;
    // Liberation Mono gives every digit the same advance, so the carry ends where the tens end.
    chalkText(p, right - cell, 46.0, QStringLiteral("1"), carry, colour::chalkYellow);
    chalkText(p, right, 76.0, QStringLiteral("27"), digits, colour::chalk);
    chalkText(p, right, 108.0, QStringLiteral("+ 15"), digits, colour::chalk);
    QPen rule(colour::chalk, 2.6);
    rule.setCapStyle(Qt::RoundCap);
    p.setPen(rule);
    // "+ 15" is four cells wide, so the line starts 2 units left of the plus sign and ends 3 units
    // past the last digit. With a cell of 18 it runs from 94 to 171; the one-unit rise makes it
    // look hand-drawn.
    p.drawLine(QPointF(right - 4.0 * cell - 2.0, 117.5), QPointF(right + 3.0, 116.5));
    chalkText(p, right, 146.0, QStringLiteral("42"), digits, colour::chalk);

    // A tick beside the answer, and a couple of doodles.
    QPen tick(colour::chalkYellow, 3.0);
    tick.setCapStyle(Qt::RoundCap);
    tick.setJoinStyle(Qt::RoundJoin);
    p.setPen(tick);
    // The polyline needs no brush, but the doodled star further down does rely on this: with the
    // slate's smudge brush still set, it would be filled and not just outlined.
    p.setBrush(Qt::NoBrush);
    const QPointF tickPoints[] = {{184.0, 133.0}, {191.0, 141.0}, {207.0, 119.0}};
    p.drawPolyline(tickPoints, 3);

    QColor doodle = colour::chalk;
    doodle.setAlpha(150);
    QPen doodlePen(doodle, 1.6);
    doodlePen.setCapStyle(Qt::RoundCap);
    p.setPen(doodlePen);
    p.drawPolygon(star(QPointF(218.0, 42.0), 9.0, 4.0));
    const QFont small = designFont("Liberation Sans", 14, true);
    chalkText(p, 72.0, 52.0, QStringLiteral("\u00D7 \u00F7"), small, doodle);
    chalkText(p, 66.0, 136.0, QStringLiteral("+ \u2212"), small, doodle);

    // Chalk tray with two sticks of chalk and an eraser.
    const QRectF tray(34.0, 160.0, 202.0, 7.0);
    p.setPen(outlinePen(1.0, colour::woodDark.darker(130)));
    p.setBrush(colour::woodDark);
    p.drawRoundedRect(tray, 2.5, 2.5);
    p.setPen(outlinePen(0.6, QColor(170, 170, 160)));
    p.setBrush(colour::chalk);
    p.drawRoundedRect(QRectF(62.0, 156.0, 18.0, 4.5), 2.0, 2.0);
    p.setBrush(colour::chalkYellow);
    p.drawRoundedRect(QRectF(86.0, 156.5, 14.0, 4.0), 2.0, 2.0);
    p.setPen(outlinePen(0.8, QColor(40, 40, 40)));
    p.setBrush(QColor(80, 80, 90));
    p.drawRoundedRect(QRectF(176.0, 151.0, 34.0, 9.0), 2.0, 2.0);
    p.setBrush(QColor(190, 160, 110));
    // A lighter band over the top 4 units of the same rectangle turns one block into an eraser
    // with two layers.
    p.drawRoundedRect(QRectF(176.0, 151.0, 34.0, 4.0), 2.0, 2.0);
}

// The caller must first move the origin to where the rocket's centre belongs. The turn is
// clockwise on the screen, so the nose at (0, -24) ends up about 15 units right of the origin and
// 19 above it.
void drawRocket(QPainter &p) {
    // Drawn pointing up around its own centre, then turned to fly up and to the right.
    p.save();
    p.rotate(38.0);

    // Flame: an orange outer tongue around a yellow core.
    auto tongue = [](qreal halfWidth, qreal length) {
        // Both flames share this outline: a root at y = 15, a slight bulge and a point at 15 +
        // length. The body reaches down to 16 and is drawn later, so it hides the root.
        QPainterPath path;
        path.moveTo(-halfWidth, 15.0);
        path.cubicTo(-halfWidth - 1.0, 15.0 + 0.45 * length, -1.5, 15.0 + 0.75 * length, 0.0,
                     15.0 + length);
        path.cubicTo(1.5, 15.0 + 0.75 * length, halfWidth + 1.0, 15.0 + 0.45 * length, halfWidth,
                     15.0);
        path.closeSubpath();
        return path;
    };
    p.setPen(Qt::NoPen);
    QLinearGradient outer(QPointF(0.0, 15.0), QPointF(0.0, 37.0));
    outer.setColorAt(0.0, colour::orange);
    // The same red with zero alpha lets the flame fade out exactly at its tip, 15 + 22 = 37. A
    // longer tongue needs a longer gradient.
    outer.setColorAt(1.0, QColor(colour::red.red(), colour::red.green(), colour::red.blue(), 0));
    p.setBrush(outer);
    p.drawPath(tongue(6.5, 22.0));
    p.setBrush(QColor(255, 240, 150));
    p.drawPath(tongue(3.2, 11.0));

    // Fins.
    p.setPen(outlinePen(1.0));
    p.setBrush(colour::red);
    const QPointF leftFin[] = {{-7.0, 4.0}, {-14.0, 16.0}, {-7.0, 14.0}};
    const QPointF rightFin[] = {{7.0, 4.0}, {14.0, 16.0}, {7.0, 14.0}};
    p.drawPolygon(leftFin, 3);
    p.drawPolygon(rightFin, 3);

    // Body with a red nose cone and a round window.
    QPainterPath body;
    body.moveTo(0.0, -24.0);
    body.cubicTo(9.0, -14.0, 9.0, 6.0, 7.0, 16.0);
    body.lineTo(-7.0, 16.0);
    body.cubicTo(-9.0, 6.0, -9.0, -14.0, 0.0, -24.0);
    QLinearGradient metal(QPointF(-8.0, 0.0), QPointF(8.0, 0.0));
    metal.setColorAt(0.0, QColor(205, 210, 220));
    metal.setColorAt(0.45, Qt::white);
    metal.setColorAt(1.0, QColor(175, 182, 196));
    p.setBrush(metal);
    p.drawPath(body);
    p.save();
    // This clip replaces the round window's clip until the restore brings that one back. It cuts
    // the plain red rectangle to the body's shape, leaving a cone from -24 to -15 whose lower edge
    // is the rectangle's own outline.
    p.setClipPath(body);
    p.setBrush(colour::red);
    p.drawRect(QRectF(-10.0, -26.0, 20.0, 11.0));
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The outline is drawn a second time because the red nose has covered the inner half of the
    // first one. The brush is off so that the body is not filled over the nose.
    p.drawPath(body);
    p.setBrush(colour::blue.lighter(120));
    p.setPen(outlinePen(1.4, QColor(120, 126, 140)));
    p.drawEllipse(QPointF(0.0, -4.0), 3.8, 3.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(-1.2, -5.2), 1.2, 1.2);
    p.restore();
}

// A round window onto space: stars, a crescent moon and the rocket.
void drawSpaceWindow(QPainter &p) {
    const QPointF centre(64.0, 216.0);
    const qreal radius = 42.0;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawEllipse(centre + QPointF(2.0, 2.5), radius + 4.0, radius + 4.0);

    QRadialGradient space(centre + QPointF(-10.0, -10.0), radius * 1.4);
    space.setColorAt(0.0, QColor(52, 72, 140));
    space.setColorAt(1.0, colour::navy);
    p.setBrush(space);
    p.drawEllipse(centre, radius, radius);

    p.save();
    QPainterPath window;
    window.addEllipse(centre, radius, radius);
    // Keeps what follows within the glass. The moon needs it: its far edge lies about 46 units
    // from the window's centre, while the radius is 42.
    p.setClipPath(window);

    p.setBrush(QColor(255, 246, 200));
    const std::array<QPointF, 9> stars = {
        QPointF(30.0, 200.0), QPointF(44.0, 184.0), QPointF(80.0, 246.0),
        QPointF(86.0, 230.0), QPointF(98.0, 222.0), QPointF(58.0, 250.0),
        QPointF(28.0, 220.0), QPointF(66.0, 180.0), QPointF(90.0, 206.0)};
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Stars 0, 3 and 6 are the larger ones; the inner radius stays at 0.42 of the outer, so
        // both sizes have the same shape.
        const qreal size = (i % 3 == 0) ? 3.2 : 2.0;
        p.drawPolygon(star(stars[i], size, size * 0.42));
    }

    // Crescent moon: a disc with a second disc taken away.
    const QPointF moonCentre(86.0, 191.0);
    QPainterPath moon;
    moon.addEllipse(moonCentre, 13.0, 13.0);
    QPainterPath bite;
    // The second disc is shifted up and to the left, so the crescent is thickest at the lower
    // right, about 9.6 units. Subtracting the path lets the sky gradient show through, where a
    // dark disc painted on top would have to match it.
    bite.addEllipse(moonCentre + QPointF(-6.5, -4.0), 11.0, 11.0);
    QRadialGradient moonLight(moonCentre + QPointF(4.0, 4.0), 16.0);
    moonLight.setColorAt(0.0, QColor(255, 250, 215));
    moonLight.setColorAt(1.0, QColor(246, 224, 140));
    p.setBrush(moonLight);
    p.drawPath(moon.subtracted(bite));

    // Smoke puffs behind the rocket.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(36.0, 252.0), 6.0, 5.0);
    p.drawEllipse(QPointF(28.0, 259.0), 8.0, 6.5);
    p.drawEllipse(QPointF(45.0, 261.0), 7.0, 5.5);

    // This becomes the rocket's origin, putting its nose near (73, 203) and the tip of its flame
    // near (35, 251). The restore below undoes both this shift and the window's clip.
    p.translate(58.0, 222.0);
    drawRocket(p);
    p.restore();

    // Metal rim with bolts.
    QPen rim(QColor(150, 160, 175), 5.0);
    p.setPen(rim);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius + 1.5, radius + 1.5);
    p.setPen(QPen(QColor(100, 110, 125), 1.0));
    p.drawEllipse(centre, radius + 4.0, radius + 4.0);
    p.drawEllipse(centre, radius - 1.0, radius - 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 120, 135));
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees leaves the bolts evenly either side of the top, bottom, left
        // and right points. They sit on the middle line of the rim.
        const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
        p.drawEllipse(centre + QPointF((radius + 1.5) * qCos(a), (radius + 1.5) * qSin(a)), 1.1,
                      1.1);
    }
}

void drawPendulum(QPainter &p) {
    const QPointF pivot(148.0, 190.0);
    const qreal length = 50.0;
    const qreal swing = 24.0; // degrees either side

    // Stand: a foot, a post and an arm reaching over the pivot.
    p.setPen(outlinePen(1.0));
    p.setBrush(colour::wood);
    // The post goes first, so that the foot and the arm cover its two ends.
    p.drawRect(QRectF(116.0, 184.0, 5.0, 83.0));
    p.drawRoundedRect(QRectF(110.0, 265.0, 46.0, 7.0), 2.5, 2.5);
    p.drawRoundedRect(QRectF(116.0, 182.0, 40.0, 5.0), 2.0, 2.0);

    // The path of the swing and a faint bob at the far end of it.
    QPen arcPen(QColor(120, 130, 150, 150), 1.0, Qt::DashLine);
    p.setPen(arcPen);
    p.setBrush(Qt::NoBrush);
    const QRectF arcBox(pivot.x() - length, pivot.y() - length, 2.0 * length, 2.0 * length);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 270 is
    // straight down. A swing of 24 starts the arc at 246 degrees and spans 48, which ends it at
    // 294.
    p.drawArc(arcBox, qRound((270.0 - swing) * 16.0), qRound(2.0 * swing * 16.0));

    auto bobAt = [&](qreal degrees) {
        // The angle is measured from the vertical, so sine gives the sideways shift and cosine the
        // drop. At 24 degrees the bob hangs about 20.3 to the right and 45.7 below the pivot; a
        // negative angle puts it on the left.
        const qreal a = qDegreesToRadians(degrees);
        return pivot + QPointF(length * qSin(a), length * qCos(a));
    };
    const QPointF ghost = bobAt(-swing);
    p.setPen(QPen(QColor(80, 80, 90, 60), 1.0));
    p.drawLine(pivot, ghost);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour::orange.red(), colour::orange.green(), colour::orange.blue(), 70));
    p.drawEllipse(ghost, 7.5, 7.5);

    const QPointF bob = bobAt(swing);
    p.setPen(QPen(QColor(70, 70, 80), 1.2));
    p.drawLine(pivot, bob);
    QRadialGradient brass(bob + QPointF(-2.5, -2.5), 9.0);
    brass.setColorAt(0.0, QColor(255, 226, 150));
    brass.setColorAt(1.0, colour::orange.darker(115));
    p.setPen(outlinePen(1.0));
    p.setBrush(brass);
    p.drawEllipse(bob, 8.0, 8.0);
    p.setBrush(QColor(90, 90, 100));
    p.drawEllipse(pivot, 1.8, 1.8);
}

void drawLightBulb(QPainter &p) {
    const QPointF centre(226.0, 196.0);

    // Glow and rays.
    QRadialGradient glow(centre, 30.0);
    glow.setColorAt(0.0, QColor(255, 236, 120, 150));
    glow.setColorAt(1.0, QColor(255, 236, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 30.0, 30.0);
    QPen ray(colour::orange, 2.2);
    ray.setCapStyle(Qt::RoundCap);
    p.setPen(ray);
    for (int i = 0; i < 7; ++i) {
        // Seven rays, 30 degrees apart, go from left over the top to right; ray 3 points straight
        // up. The lower half is left free for the neck and the screw base.
        const qreal a = qDegreesToRadians(-180.0 + 30.0 * i);
        const QPointF dir(qCos(a), qSin(a));
        p.drawLine(centre + 19.0 * dir, centre + 26.0 * dir);
    }

    // Glass.
    QPainterPath glass;
    // The outline climbs the left side from the neck, and the right side mirrors it. The neck ends
    // 18 units below the centre, where the filament's supports start and the slightly wider screw
    // base begins.
    glass.moveTo(centre + QPointF(-6.0, 18.0));
    glass.cubicTo(centre + QPointF(-6.0, 10.0), centre + QPointF(-14.0, 6.0),
                  centre + QPointF(-14.0, -3.0));
    glass.cubicTo(centre + QPointF(-14.0, -12.0), centre + QPointF(-7.0, -16.0),
                  centre + QPointF(0.0, -16.0));
    glass.cubicTo(centre + QPointF(7.0, -16.0), centre + QPointF(14.0, -12.0),
                  centre + QPointF(14.0, -3.0));
    glass.cubicTo(centre + QPointF(14.0, 6.0), centre + QPointF(6.0, 10.0),
                  centre + QPointF(6.0, 18.0));
    glass.closeSubpath();
    QRadialGradient lit(centre + QPointF(-3.0, -5.0), 18.0);
    lit.setColorAt(0.0, QColor(255, 253, 225));
    lit.setColorAt(1.0, colour::yellow);
    p.setPen(outlinePen(1.2));
    p.setBrush(lit);
    p.drawPath(glass);

    // Filament: two supports rising from the base, joined by a little coil.
    QPen wire(QColor(200, 100, 30), 1.1);
    wire.setJoinStyle(Qt::RoundJoin);
    wire.setCapStyle(Qt::RoundCap);
    p.setPen(wire);
    p.setBrush(Qt::NoBrush);
    p.drawLine(centre + QPointF(-3.0, 18.0), centre + QPointF(-5.0, 1.0));
    p.drawLine(centre + QPointF(3.0, 18.0), centre + QPointF(5.0, 1.0));
    QPainterPath coil;
    coil.moveTo(centre + QPointF(-5.0, 1.0));
    // Five arches, each 2 units wide, run from -5 to 5 and so meet the tops of both supports.
    // Another number of arches needs another width.
    for (int i = 0; i < 5; ++i) {
        const qreal x = -5.0 + 2.0 * i;
        coil.cubicTo(centre + QPointF(x, -3.0), centre + QPointF(x + 2.0, -3.0),
                     centre + QPointF(x + 2.0, 1.0));
    }
    QPen glowWire(QColor(255, 150, 40), 1.3);
    glowWire.setCapStyle(Qt::RoundCap);
    p.setPen(glowWire);
    p.drawPath(coil);

    // Highlight on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(centre.x() - 10.0, centre.y() - 12.0, 14.0, 16.0), 100 * 16, 60 * 16);

    // Screw base.
    p.setPen(outlinePen(1.0));
    QLinearGradient steel(centre + QPointF(-7.0, 0.0), centre + QPointF(7.0, 0.0));
    steel.setColorAt(0.0, QColor(150, 155, 165));
    steel.setColorAt(0.5, QColor(225, 228, 235));
    steel.setColorAt(1.0, QColor(130, 135, 145));
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(centre.x() - 7.0, centre.y() + 18.0, 14.0, 11.0), 2.0, 2.0);
    p.setPen(QPen(QColor(110, 115, 125), 1.0));
    // Two slightly slanting lines suggest the screw thread; each drops 1.2 units, and both stay
    // within the base, which spans 18 to 29.
    for (qreal y : {21.5, 25.0})
        p.drawLine(centre + QPointF(-7.0, y), centre + QPointF(7.0, y + 1.2));
    p.setPen(outlinePen(1.0));
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(centre.x() - 3.5, centre.y() + 29.0, 7.0, 3.5), 1.5, 1.5);
}

// A see-saw lever: a box on the low end outweighs a ball on the high end.
void drawSeeSaw(QPainter &p) {
    const QPointF fulcrumTop(218.0, 258.0);
    const qreal tilt = -11.0; // degrees; the left end is down

    p.setPen(outlinePen(1.0));
    p.setBrush(colour::red);
    const QPointF fulcrum[] = {fulcrumTop, fulcrumTop + QPointF(-11.0, 15.0),
                               fulcrumTop + QPointF(11.0, 15.0)};
    p.drawPolygon(fulcrum, 3);

    p.save();
    p.translate(fulcrumTop);
    // A negative angle turns anticlockwise on the screen, which lowers the left end by about 7.6
    // units and lifts the right end as much. From here the origin is the support's tip and the
    // plank's top is at -4.5, so the box (-19 + 14.5) and the ball (-10 + 5.5) both rest on it and
    // tilt with it.
    p.rotate(tilt);
    QLinearGradient plank(QPointF(0.0, -4.0), QPointF(0.0, 0.0));
    plank.setColorAt(0.0, colour::wood.lighter(115));
    plank.setColorAt(1.0, colour::woodDark);
    p.setBrush(plank);
    p.drawRoundedRect(QRectF(-40.0, -4.5, 80.0, 4.5), 1.5, 1.5);

    // The load: a blue box near the left end.
    p.setBrush(colour::blue);
    p.drawRoundedRect(QRectF(-37.0, -19.0, 15.0, 14.5), 1.5, 1.5);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.0));
    p.drawLine(QPointF(-34.0, -16.0), QPointF(-25.0, -16.0));

    // The ball on the right end.
    QRadialGradient ball(QPointF(29.0, -12.0), 8.0);
    ball.setColorAt(0.0, QColor(255, 245, 170));
    ball.setColorAt(1.0, colour::yellow.darker(110));
    // The outline pen is set again because the box's highlight line has just replaced it.
    p.setPen(outlinePen(1.0));
    p.setBrush(ball);
    p.drawEllipse(QPointF(31.0, -10.0), 5.5, 5.5);
    p.restore();
}

} // namespace

// The size counts real pixels, as the pixel ratio is fixed at 1. An empty or negative size becomes
// at least 1 by 1, because a painter cannot draw on a null pixmap. As with any QPixmap, the
// application object must exist first.
QPixmap drawMenuPicture(QSize size) {
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.setDevicePixelRatio(1.0);
    // A new pixmap's contents are undefined, and the card's corners and the margins around it are
    // never painted, so they must be cleared here.
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fit the design into the pixmap, keeping its proportions and centring it.
    const qreal scale = std::min(pixmap.width() / designWidth, pixmap.height() / designHeight);
    // The shift comes before the scaling because it is worked out in pixels; in the other order it
    // would itself be multiplied by the scale.
    p.translate((pixmap.width() - designWidth * scale) / 2.0,
                (pixmap.height() - designHeight * scale) / 2.0);
    p.scale(scale, scale);

    // This has to come first, as its opaque fill would cover anything already drawn on the card.
    drawBackground(p);
    drawChalkboard(p);
    drawSpaceWindow(p);
    drawPendulum(p);
    drawLightBulb(p);
    drawSeeSaw(p);
    return pixmap;
}
