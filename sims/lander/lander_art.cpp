// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/lander/lander_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

namespace {

// Pixels whose coverage is below this (of 255) stay background: the mask is clear there.
constexpr int maskThreshold = 40;

// The same pictures every run.
constexpr unsigned artSeed = 1969;

// A fixed seed fixes the sequence of draws, and a call moves the engine on. Painters take the Dice
// by reference and share one sequence, so adding, removing or reordering a draw changes everything
// painted after it from the same Dice.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    // The engine holds the state; the distribution is made afresh per call and carries nothing
    // over. Results run from low up to, but not including, high.
    double operator()(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }

private:
    std::mt19937 engine_;
};

// Linear blend of all four channels, alpha included. The clamp makes a t outside 0 to 1 give one
// of the end colours. Halfway between (105, 48, 40) and (178, 88, 62) is about (141, 68, 51).
QColor mix(const QColor &a, const QColor &b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// A closed outline through the corners, in their order.
QPainterPath outline(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    // The list must hold at least one corner, because the first is read without a check.
    path.moveTo(*corners.begin());
    for (auto corner = corners.begin() + 1; corner != corners.end(); ++corner)
        path.lineTo(*corner);
    // Joins the last corner to the first, so callers do not repeat the starting corner.
    path.closeSubpath();
    return path;
}

// Sets up a painter so that the drawing code can work in design units whatever the zoom: at zoom 2
// the point (320, 350) lands on pixel (640, 700). It also leaves the pen off. The painters rely on
// that for fills without an outline, and switch the pen off again after drawing lines.
void prepare(QPainter &p, double zoom) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(zoom, zoom);
    p.setPen(Qt::NoPen);
}

// Splits a picture painted on a transparent ground into the sprite (colour on black) and its
// mask (the shape black on white).
void splitSprite(const QImage &picture, Surface &image, Surface &mask) {
    // In the premultiplied format the colour channels are already multiplied by alpha, which is
    // the same as the picture laid over black. The loop below depends on this.
    const QImage src = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage &out = image.image();
    QImage &outMask = mask.image();
    // Stops at the smaller of picture and image. The mask is not measured, so it must be at least
    // as large as the image, and both surfaces must hold 32-bit pixels for the casts to be right.
    for (int y = 0; y < src.height() && y < out.height(); ++y) {
        const auto *s = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        auto *d = reinterpret_cast<QRgb *>(out.scanLine(y));
        auto *m = reinterpret_cast<QRgb *>(outMask.scanLine(y));
        for (int x = 0; x < src.width() && x < out.width(); ++x) {
            // The mask knows only in or out, so a soft glow ends in a hard edge where its alpha
            // falls under the threshold: 39 is background, 40 belongs to the shape.
            const bool covered = qAlpha(s[x]) >= maskThreshold;
            // Forcing alpha to full keeps the colour as blended with black. White at alpha 128 has
            // channels of 128 and becomes an opaque mid grey, so half-transparent rims come out
            // darker, not see-through.
            d[x] = covered ? (s[x] | 0xff000000) : 0xff000000;
            // The image is black exactly where the mask is white, so the two can be combined with
            // a background without the sprite's surroundings showing.
            m[x] = covered ? 0xff000000 : 0xffffffff;
        }
    }
}

// Takes the size in pixels from the target surface so that splitSprite can match the two pixel by
// pixel. The painter on it therefore still needs the zoom from prepare.
QImage blankPicture(const Surface &like) {
    QImage picture(like.pixelSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; without the fill, stray pixels could pass the mask
    // threshold.
    picture.fill(Qt::transparent);
    return picture;
}

// ---- The world ----------------------------------------------------------------------------

constexpr double horizonY = 300;

// Height of a mountain range at x: a few waves and some jagged detail.
double ridge(double x, double base, double height, double phase) {
    // The three weights add up to 1, so the result stays within height of base: base 342 and
    // height 18 give 324 to 360. The waves are subtracted because y grows downwards, so a positive
    // wave is a peak. Multiplying the phase by 1, 2 and 3 changes the shape of the range and does
    // not merely slide it sideways.
    return base -
           height * (0.55 * std::sin(x / 61.0 + phase) + 0.3 * std::sin(x / 23.0 + 2 * phase) +
                     0.15 * std::sin(x / 9.0 + 3 * phase));
}

// Stars are scattered down to y 340, below the far ridge line, which lies between 280 and 336. The
// mountains painted later cover the surplus, so no empty strip shows above the valleys.
void paintStars(QPainter &p, Dice &dice) {
    for (int i = 0; i < 340; ++i) {
        const double x = dice(0, 640);
        const double y = dice(0, horizonY + 40);
        // Cubing the draw makes small stars common and large ones rare: a draw of 0.5 gives a
        // radius of about 0.49, while the upper limit is 1.45.
        const double r = std::pow(dice(0, 1), 3) * 1.1 + 0.35;
        // One draw picks the colour: about 15 in 100 stars are bluish, 15 yellowish and the rest
        // white.
        const double tint = dice(0, 1);
        QColor c = tint < 0.15  ? QColor(180, 200, 255)
                   : tint < 0.3 ? QColor(255, 235, 190)
                                : QColor(255, 255, 255);
        c.setAlphaF(static_cast<float>(dice(0.45, 1.0)));
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // A few bright stars that sparkle.
    for (int i = 0; i < 12; ++i) {
        // The margin of 8 is larger than the longest arm of 6.5, so the rays are not cut off at
        // the edges of the picture.
        const double x = dice(8, 632);
        const double y = dice(8, horizonY - 20);
        const double arm = dice(3.5, 6.5);
        QRadialGradient glow(QPointF(x, y), arm);
        glow.setColorAt(0, QColor(255, 255, 255, 230));
        glow.setColorAt(0.3, QColor(200, 220, 255, 90));
        glow.setColorAt(1, QColor(200, 220, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, y), arm, arm);
        p.setPen(QPen(QColor(230, 240, 255, 200), 0.6));
        p.drawLine(QPointF(x - arm, y), QPointF(x + arm, y));
        p.drawLine(QPointF(x, y - arm), QPointF(x, y + arm));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, y), 1.1, 1.1);
    }
}

// The centre lies almost on the horizon, so the mountains hide the lower part of the globe. That
// works only if this is painted before the moonscape.
void paintEarth(QPainter &p, Dice &dice) {
    const QPointF c(178, 298);
    const double r = 40;
    // The thin blue air around it.
    QRadialGradient air(c, r + 9);
    // The stops are fractions of the radius 49: 0.80 is 39.2, just inside the globe's edge, and
    // 0.86 is about 42, just outside. The glow thus peaks in a thin ring round the globe, which is
    // painted over its inner side.
    air.setColorAt(0.80, QColor(120, 180, 255, 0));
    air.setColorAt(0.86, QColor(120, 190, 255, 140));
    air.setColorAt(1.0, QColor(80, 140, 255, 0));
    p.setBrush(air);
    p.drawEllipse(c, r + 9, r + 9);

    QPainterPath disk;
    disk.addEllipse(c, r, r);
    p.save();
    // Land, clouds, ice and night may all reach past the globe and are trimmed by this clip. The
    // matching restore at the end lifts it; otherwise the moonscape would be drawn inside the
    // globe alone.
    p.setClipPath(disk);
    QRadialGradient sea(c + QPointF(12, -12), r * 1.3);
    sea.setColorAt(0, QColor(70, 150, 240));
    sea.setColorAt(0.7, QColor(25, 80, 190));
    sea.setColorAt(1, QColor(10, 40, 120));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    // Land.
    const QColor lands[] = {QColor(70, 150, 70), QColor(150, 130, 70), QColor(90, 160, 80)};
    for (int i = 0; i < 7; ++i) {
        QPainterPath blob;
        // The centre may fall outside the round disk, since it is picked from a rectangle; such a
        // blob shows as a piece of coast or not at all.
        const QPointF at = c + QPointF(dice(-r, r), dice(-r, r * 0.8));
        const double size = dice(6, 15);
        blob.moveTo(at + QPointF(size, 0));
        for (int k = 1; k <= 10; ++k) {
            // Ten corners 36 degrees apart, with a random radius for each, give a ragged coast.
            // The factor 0.8 below flattens it a little.
            const double a = k * 2 * M_PI / 10;
            const double rr = size * dice(0.55, 1.15);
            blob.lineTo(at + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.8));
        }
        blob.closeSubpath();
        p.setBrush(lands[i % 3]);
        p.drawPath(blob);
    }
    // Bands of cloud.
    for (int i = 0; i < 12; ++i) {
        const QPointF at = c + QPointF(dice(-r, r), dice(-r, r));
        const double w = dice(6, 16);
        QRadialGradient cloud(at, w);
        cloud.setColorAt(0, QColor(255, 255, 255, static_cast<int>(dice(150, 220))));
        cloud.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(cloud);
        p.save();
        // Moving to the cloud's centre, turning, squashing and moving back makes the change act
        // about that centre. The gradient is squashed along with the circle: with w 10 and a
        // factor of 0.3 the cloud is 20 wide and 6 high.
        p.translate(at);
        p.rotate(dice(-25, 25));
        p.scale(1, dice(0.2, 0.35));
        p.translate(-at);
        p.drawEllipse(at, w, w);
        p.restore();
    }
    // The ice cap.
    p.setBrush(QColor(240, 248, 255, 220));
    p.drawEllipse(QPointF(c.x() + 4, c.y() - r + 3), 14, 5);
    // Night on the left: the sun shines from the right.
    QLinearGradient night(c + QPointF(-r, 0), c + QPointF(r * 0.4, 0));
    night.setColorAt(0, QColor(0, 0, 15, 235));
    night.setColorAt(0.45, QColor(0, 0, 15, 150));
    night.setColorAt(1, QColor(0, 0, 15, 0));
    p.setBrush(night);
    p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    p.restore();
}

// The outline starts and ends 2 units outside the 640 wide picture, which keeps its smoothed side
// edges out of sight. It is filled down to bottom so that nearer layers can overlap it without
// leaving gaps.
QPainterPath rangePath(double base, double height, double phase, double bottom) {
    QPainterPath path;
    path.moveTo(-2, bottom);
    for (double x = -2; x <= 642; x += 2)
        path.lineTo(x, ridge(x, base, height, phase));
    path.lineTo(642, bottom);
    path.closeSubpath();
    return path;
}

// Centre and half width. The height is not stored, because paintCrater works it out from y.
struct Crater {
    double x, y, rx;
};

void paintCrater(QPainter &p, const Crater &k, const QColor &ground) {
    // The plain is seen at a slant: near craters are rounder than far ones.
    const double depth = (k.y - horizonY) / (700 - horizonY);
    // The ratio of height to width grows from 0.22 at the horizon to 0.42 at y 700. At y 500 it is
    // 0.32, so a half width of 20 gives a half height of 6.4.
    const double squash = 0.22 + 0.2 * depth;
    const double ry = k.rx * squash;
    // Raised rim, lit from the upper right.
    QLinearGradient rim(k.x - k.rx, k.y, k.x + k.rx, k.y);
    rim.setColorAt(0, ground.darker(115));
    rim.setColorAt(1, ground.lighter(135));
    p.setBrush(rim);
    // The rim is a full ellipse larger than the bowl; what the bowl leaves uncovered is seen as
    // the raised ring. Rim, bowl and floor must keep this order.
    p.drawEllipse(QPointF(k.x, k.y), k.rx * 1.12, ry * 1.25);
    // The bowl: dark on the side facing away from the light.
    QLinearGradient bowl(k.x - k.rx, k.y, k.x + k.rx, k.y);
    bowl.setColorAt(0, ground.lighter(112));
    bowl.setColorAt(0.55, ground.darker(135));
    bowl.setColorAt(1, ground.darker(190));
    p.setBrush(bowl);
    p.drawEllipse(QPointF(k.x, k.y + ry * 0.08), k.rx * 0.92, ry * 0.92);
    // The floor.
    p.setBrush(ground.darker(118));
    // The floor is moved left and down, so more of the dark right-hand wall stays visible, in
    // keeping with light from the right.
    p.drawEllipse(QPointF(k.x - k.rx * 0.12, k.y + ry * 0.28), k.rx * 0.55, ry * 0.5);
}

// Painted from back to front: far range, near range, plain, craters, boulders and the front strip.
// Later layers hide the lower parts of earlier ones, so the order matters.
void paintMoonscape(QPainter &p, Dice &dice) {
    const QColor farGround(105, 48, 40);
    const QColor nearGround(178, 88, 62);

    // Two ranges of mountains on the horizon.
    QLinearGradient farHills(0, horizonY - 40, 0, horizonY + 40);
    farHills.setColorAt(0, QColor(120, 62, 58));
    farHills.setColorAt(1, QColor(70, 32, 30));
    p.setBrush(farHills);
    p.drawPath(rangePath(horizonY + 8, 28, 0.7, 700));

    QLinearGradient nearHills(0, horizonY, 0, horizonY + 70);
    nearHills.setColorAt(0, QColor(150, 72, 55));
    nearHills.setColorAt(1, farGround);
    p.setBrush(nearHills);
    p.drawPath(rangePath(horizonY + 42, 18, 2.9, 700));
    // Sunlit edges along the ridges.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 150, 110, 150), 1.2));
    QPainterPath ridgeLine;
    // Base, height and phase must equal those of the near range above, and the steps fall on the
    // same x values; otherwise the bright edge would float off the hills.
    ridgeLine.moveTo(-2, ridge(-2, horizonY + 42, 18, 2.9));
    for (double x = 0; x <= 642; x += 2)
        ridgeLine.lineTo(x, ridge(x, horizonY + 42, 18, 2.9));
    p.drawPath(ridgeLine);
    p.setPen(Qt::NoPen);

    // The plain, brighter towards the front.
    const double plainTop = horizonY + 58;
    // The top edge waves by up to 9 units round y 358. Both ranges are filled down to 700, so the
    // hills lie behind it wherever it dips.
    QPainterPath plain;
    plain.moveTo(-2, 702);
    for (double x = -2; x <= 642; x += 4)
        plain.lineTo(x, plainTop + 6 * std::sin(x / 47.0) + 3 * std::sin(x / 13.0));
    plain.lineTo(642, 702);
    plain.closeSubpath();
    QLinearGradient plainShade(0, plainTop, 0, 700);
    plainShade.setColorAt(0, farGround);
    plainShade.setColorAt(1, nearGround);
    p.setBrush(plainShade);
    p.drawPath(plain);

    // Dust speckles.
    for (int i = 0; i < 2600; ++i) {
        const double y = dice(plainTop + 6, 700);
        const double x = dice(0, 640);
        // Depth on the plain: 0 at its top, 1 at the bottom of the picture, 0.5 at y 529. The
        // craters and boulders use the same measure for colour and size.
        const double t = (y - plainTop) / (700 - plainTop);
        // This is the colour the plain's gradient has at that height, so a speck is a slightly
        // lighter or darker version of the ground under it.
        QColor c = mix(farGround, nearGround, t);
        c = dice(0, 1) < 0.5 ? c.lighter(static_cast<int>(dice(108, 130)))
                             : c.darker(static_cast<int>(dice(108, 135)));
        p.setBrush(c);
        // The radius runs from 0.3 far away to at most 1.2 in front, and the ellipse is widened to
        // suit the slanted view.
        const double r = 0.3 + 0.9 * t * dice(0.3, 1.0);
        p.drawEllipse(QPointF(x, y), r * 1.6, r);
    }

    // Craters, far ones first.
    std::vector<Crater> craters;
    for (int i = 0; i < 46; ++i) {
        const double y = dice(plainTop + 10, 650);
        const double t = (y - plainTop) / (700 - plainTop);
        // The second term grows with depth: at the top half widths are 5 to about 12, while near y
        // 650 they can reach about 41.
        craters.push_back({dice(-10, 650), y, dice(5, 12) + t * dice(8, 34)});
    }
    // Sorting by y puts nearer craters over farther ones. The random values are all drawn before
    // this, so sorting does not disturb the sequence.
    std::sort(craters.begin(), craters.end(),
              [](const Crater &a, const Crater &b) { return a.y < b.y; });
    for (const Crater &k : craters) {
        const double t = (k.y - plainTop) / (700 - plainTop);
        paintCrater(p, k, mix(farGround, nearGround, t));
    }

    // Boulders with their shadows.
    for (int i = 0; i < 40; ++i) {
        const double y = dice(plainTop + 30, 660);
        const double t = (y - plainTop) / (700 - plainTop);
        const double x = dice(0, 640);
        const double r = 1.0 + t * dice(1.5, 5);
        const QColor ground = mix(farGround, nearGround, t);
        p.setBrush(QColor(40, 15, 12, 120));
        // The shadow falls to the lower left, opposite the highlight on the rock, and is painted
        // first so that the rock stands on it.
        p.drawEllipse(QPointF(x - r * 0.9, y + r * 0.35), r * 1.4, r * 0.45);
        QRadialGradient rock(QPointF(x + r * 0.4, y - r * 0.5), r * 1.4);
        rock.setColorAt(0, ground.lighter(150));
        rock.setColorAt(1, ground.darker(150));
        p.setBrush(rock);
        p.drawEllipse(QPointF(x, y - r * 0.3), r, r * 0.7);
    }

    // The ground in front, where the lander comes down: a lighter band of dusty soil with
    // pebbles, its edge at the ground line.
    constexpr double groundTop = 664;
    // The edge stays within 2.5 units of y 664. Coming after the craters and boulders, the strip
    // covers whatever parts of them reach below it.
    QPainterPath front;
    front.moveTo(-2, 702);
    for (double x = -2; x <= 642; x += 3)
        front.lineTo(x, groundTop + 1.5 * std::sin(x / 17.0) + std::sin(x / 5.3));
    front.lineTo(642, 702);
    front.closeSubpath();
    QLinearGradient frontShade(0, groundTop, 0, 700);
    frontShade.setColorAt(0, QColor(205, 112, 78));
    frontShade.setColorAt(0.25, QColor(182, 92, 64));
    frontShade.setColorAt(1, QColor(140, 66, 48));
    p.setBrush(frontShade);
    p.drawPath(front);
    for (int i = 0; i < 420; ++i) {
        const double x = dice(0, 640);
        // Starting 4 below the ground line keeps pebble centres under the wavy edge, which dips to
        // 666.5 at most.
        const double y = dice(groundTop + 4, 700);
        const double r = dice(0.4, 1.6);
        p.setBrush(dice(0, 1) < 0.5 ? QColor(110, 50, 36) : QColor(225, 140, 100));
        p.drawEllipse(QPointF(x, y), r * 1.5, r * 0.8);
    }
}

// One Dice serves the stars, the Earth and the moonscape in turn, so a change to the number of
// draws in one also alters those after it.
void paintWorld(Surface &world) {
    QPainter p(&world.image());
    prepare(p, world.zoom());
    Dice dice(artSeed);
    QLinearGradient sky(0, 0, 0, horizonY + 40);
    sky.setColorAt(0, QColor(0, 0, 0));
    sky.setColorAt(0.75, QColor(4, 4, 14));
    sky.setColorAt(1, QColor(14, 10, 30));
    // Covers the whole picture with an opaque ground. Below y 340 the gradient simply continues
    // its last colour, and the landscape hides it.
    p.fillRect(QRectF(0, 0, 640, 700), sky);
    paintStars(p, dice);
    paintEarth(p, dice);
    paintMoonscape(p, dice);
}

// ---- The lander ---------------------------------------------------------------------------

void paintLeg(QPainter &p, QPointF hip, QPointF knee, QPointF foot) {
    // A wide dark stroke with a narrower light one on the same line looks like a round metal tube
    // with shaded edges.
    p.setPen(QPen(QColor(90, 90, 100), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, foot);
    p.setPen(QPen(QColor(200, 200, 210), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, foot);
    p.setPen(QPen(QColor(170, 170, 180), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(knee, foot + QPointF(0, -4));
    p.setPen(Qt::NoPen);
    // The foot pad, its sole on the lander's feet line.
    QLinearGradient pad(foot.x() - 7, 0, foot.x() + 7, 0);
    pad.setColorAt(0, QColor(150, 150, 160));
    pad.setColorAt(1, QColor(235, 235, 240));
    p.setBrush(pad);
    // The ellipse reaches 1 below foot.y. Callers therefore pass the feet line less 1: with 94 the
    // sole ends exactly at 95.
    p.drawEllipse(QRectF(foot.x() - 7, foot.y() - 3.2, 14, 4.2));
}

// Drawn from back to front in a space 105 wide and 115 high, so that the hull covers the upper
// ends of the legs and of the engine bell.
void paintLander(QPainter &p) {
    const double cx = 52.5;
    // Legs behind the body: hips on the descent stage, feet on the line 20 above the bottom.
    constexpr double feet = 95;
    paintLeg(p, QPointF(30, 66), QPointF(26, 74), QPointF(9, feet - 1));
    paintLeg(p, QPointF(75, 66), QPointF(79, 74), QPointF(96, feet - 1));
    // The middle leg seen from the front, shorter for perspective.
    p.setPen(QPen(QColor(150, 150, 160), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 12, 76), QPointF(cx - 17, 90));
    p.drawLine(QPointF(cx + 12, 76), QPointF(cx + 17, 90));
    p.setPen(Qt::NoPen);

    // Engine bell.
    QPainterPath bell = outline(
        {QPointF(cx - 6, 76), QPointF(cx + 6, 76), QPointF(cx + 10, 87), QPointF(cx - 10, 87)});
    QLinearGradient bellShade(cx - 10, 0, cx + 10, 0);
    bellShade.setColorAt(0, QColor(60, 60, 70));
    bellShade.setColorAt(0.6, QColor(150, 150, 160));
    bellShade.setColorAt(1, QColor(80, 80, 90));
    p.setBrush(bellShade);
    p.drawPath(bell);
    p.setBrush(QColor(40, 40, 45));
    p.drawEllipse(QRectF(cx - 10, 85, 20, 4));

    // Descent stage wrapped in gold foil.
    QPainterPath base =
        outline({QPointF(26, 54), QPointF(79, 54), QPointF(83, 60), QPointF(83, 72),
                 QPointF(77, 78), QPointF(28, 78), QPointF(22, 72), QPointF(22, 60)});
    QLinearGradient gold(22, 0, 83, 0);
    gold.setColorAt(0, QColor(150, 100, 20));
    gold.setColorAt(0.35, QColor(240, 195, 70));
    gold.setColorAt(0.55, QColor(255, 230, 130));
    gold.setColorAt(0.8, QColor(215, 160, 40));
    gold.setColorAt(1, QColor(140, 90, 20));
    p.setBrush(gold);
    // The stage reaches down to 78 while the bell begins at 76; the overlap hides the joint.
    p.drawPath(base);
    // Crinkles in the foil.
    p.setPen(QPen(QColor(120, 80, 15, 150), 0.7));
    p.drawLine(QPointF(36, 56), QPointF(38, 76));
    p.drawLine(QPointF(52, 55), QPointF(51, 77));
    p.drawLine(QPointF(67, 56), QPointF(69, 76));
    p.setPen(QPen(QColor(255, 245, 190, 160), 0.7));
    p.drawLine(QPointF(28, 63), QPointF(77, 65));
    p.setPen(Qt::NoPen);

    // Side thruster blocks, where the side flames come out.
    for (double x : {20.0, 76.0}) {
        p.setBrush(QColor(110, 110, 120));
        p.drawRoundedRect(QRectF(x, 42, 9, 12), 1.5, 1.5);
        p.setBrush(QColor(60, 60, 68));
        // The nozzle sits on the outer side of its block: 18 to 20 on the left, 85 to 87 on the
        // right, mirrored about the centre at 52.5.
        p.drawRect(QRectF(x < 50 ? x - 2 : x + 9, 45.5, 2, 5));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(x + 1.5, 43, 6, 2));
    }

    // Ascent stage: the crew cabin.
    QPainterPath cabin =
        outline({QPointF(34, 55), QPointF(26, 46), QPointF(28, 30), QPointF(38, 18),
                 QPointF(67, 18), QPointF(77, 30), QPointF(79, 46), QPointF(71, 55)});
    QLinearGradient metal(26, 0, 79, 0);
    metal.setColorAt(0, QColor(120, 125, 135));
    metal.setColorAt(0.45, QColor(225, 228, 235));
    metal.setColorAt(0.7, QColor(245, 246, 250));
    metal.setColorAt(1, QColor(140, 145, 155));
    p.setBrush(metal);
    p.drawPath(cabin);
    p.setPen(QPen(QColor(70, 72, 80), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cabin);
    p.drawLine(QPointF(28, 30), QPointF(77, 30));
    p.drawLine(QPointF(26, 46), QPointF(79, 46));
    p.setPen(Qt::NoPen);
    // Two triangular windows, catching the light.
    for (int side : {-1, 1}) {
        // The side of -1 or 1 mirrors the corners about the centre line. For 1 they are (56.5,
        // 22), (69.5, 22) and (57.5, 36).
        QPainterPath window = outline(
            {QPointF(cx + side * 4, 22), QPointF(cx + side * 17, 22), QPointF(cx + side * 5, 36)});
        QLinearGradient glass(cx, 22, cx + side * 12, 36);
        glass.setColorAt(0, QColor(40, 80, 140));
        glass.setColorAt(0.5, QColor(20, 30, 60));
        glass.setColorAt(1, QColor(90, 170, 230));
        p.setBrush(glass);
        p.drawPath(window);
    }
    // The hatch.
    p.setBrush(QColor(170, 172, 180));
    p.drawRoundedRect(QRectF(cx - 6, 38, 12, 12), 2, 2);
    p.setBrush(QColor(90, 92, 100));
    p.drawEllipse(QPointF(cx, 44), 2.2, 2.2);
    // A red stripe round the cabin.
    p.setBrush(QColor(220, 40, 40));
    p.drawRect(QRectF(28.5, 47, 48, 2.2));

    // Antenna mast and dish on top.
    p.setPen(QPen(QColor(180, 180, 190), 1.4));
    p.drawLine(QPointF(62, 18), QPointF(66, 8));
    p.drawLine(QPointF(42, 18), QPointF(40, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 240));
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 200 and sweeping 180 gives the lower half of the ellipse tilted by 20 degrees, a bowl
    // open towards the top.
    p.drawChord(QRectF(59, 1, 14, 10), 200 * 16, 180 * 16);
    p.setBrush(QColor(255, 80, 60));
    p.drawEllipse(QPointF(40, 5), 2, 2);
}

// ---- The pad ------------------------------------------------------------------------------

void paintPad(QPainter &p) {
    const double cx = 71.5;
    constexpr double top = 32; // the landing surface: the ground line
    const double rx = 64;
    const double ry = 11;
    // Shadow on the ground.
    QRadialGradient shadow(QPointF(cx - 6, top + 22), rx + 4);
    // The shadow's colours are opaque browns. The sprite's mask cannot blend, so a see-through
    // shadow would turn out as a colour mixed with black, not with the ground below.
    shadow.setColorAt(0, QColor(92, 40, 30));
    shadow.setColorAt(1, QColor(128, 58, 42));
    p.setBrush(shadow);
    p.save();
    p.translate(cx - 6, top + 22);
    // Squashes a circle of radius 68 to a half height of 14 about its own centre, which shrinks
    // the round gradient with it.
    p.scale(1, (ry + 3) / (rx + 4));
    p.translate(-(cx - 6), -(top + 22));
    p.drawEllipse(QPointF(cx - 6, top + 22), rx + 4, rx + 4);
    p.restore();
    // Supports.
    for (double x : {cx - 48, cx - 16, cx + 16, cx + 48}) {
        QLinearGradient leg(x - 3, 0, x + 3, 0);
        leg.setColorAt(0, QColor(90, 90, 100));
        leg.setColorAt(1, QColor(200, 200, 210));
        p.setBrush(leg);
        p.drawRect(QRectF(x - 3, top + 8, 6, 20));
        p.setBrush(QColor(70, 70, 78));
        p.drawRect(QRectF(x - 5, top + 26, 10, 3));
    }
    // The side of the platform, with warning stripes.
    QPainterPath side;
    side.moveTo(cx - rx, top);
    // The path goes down to the lower ellipse, follows its front half from left to right, climbs
    // to the platform's edge and returns along the front half of the upper ellipse. The result is
    // a curved band 9 high.
    side.arcTo(QRectF(cx - rx, top - ry + 9, 2 * rx, 2 * ry), 180, 180);
    side.lineTo(cx + rx, top);
    side.arcTo(QRectF(cx - rx, top - ry, 2 * rx, 2 * ry), 0, -180);
    side.closeSubpath();
    QLinearGradient sideShade(cx - rx, 0, cx + rx, 0);
    sideShade.setColorAt(0, QColor(110, 110, 118));
    sideShade.setColorAt(0.6, QColor(225, 225, 232));
    sideShade.setColorAt(1, QColor(120, 120, 128));
    p.setBrush(sideShade);
    p.drawPath(side);
    p.save();
    p.setClipPath(side);
    p.setBrush(QColor(250, 200, 30));
    // Slanted stripes 6 wide are repeated every 12, starting and ending beyond the platform; the
    // clip trims them to the band.
    for (double x = cx - rx - 10; x < cx + rx + 10; x += 12) {
        QPainterPath stripe = outline({QPointF(x, top + 2), QPointF(x + 6, top + 2),
                                       QPointF(x + 12, top + 24), QPointF(x + 6, top + 24)});
        p.drawPath(stripe);
    }
    p.restore();
    // The red top with a white ring and a cross to aim at.
    QRadialGradient red(QPointF(cx + 20, top - 5), rx * 1.2);
    red.setColorAt(0, QColor(255, 90, 70));
    red.setColorAt(1, QColor(170, 20, 20));
    p.setBrush(red);
    // The top comes after the side so that it covers the band's upper seam.
    p.drawEllipse(QPointF(cx, top), rx, ry);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 230), 2));
    p.drawEllipse(QPointF(cx, top), rx * 0.66, ry * 0.62);
    p.setPen(QPen(QColor(255, 255, 255, 230), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 14, top), QPointF(cx + 14, top));
    p.drawLine(QPointF(cx, top - 4), QPointF(cx, top + 4));
    p.setPen(QPen(QColor(90, 0, 0), 1));
    p.drawEllipse(QPointF(cx, top), rx, ry);
    p.setPen(Qt::NoPen);
    // Landing lights round the rim.
    for (int i = 0; i < 7; ++i) {
        // The seven angles run from 14.4 to 165.6 degrees in steps of 25.2. Their sines are
        // positive and y grows downwards, so the lights sit on the front rim; the fourth, at 90
        // degrees, is in the middle.
        const double a = M_PI * (0.08 + 0.84 * i / 6.0);
        const QPointF at(cx - rx * std::cos(a), top + ry * std::sin(a) + 1);
        QRadialGradient lamp(at, 4);
        lamp.setColorAt(0, QColor(255, 255, 200));
        lamp.setColorAt(0.4, QColor(120, 255, 120, 200));
        lamp.setColorAt(1, QColor(120, 255, 120, 0));
        p.setBrush(lamp);
        p.drawEllipse(at, 4, 4);
    }
    // Two beacons on masts.
    for (double x : {cx - rx + 3, cx + rx - 3}) {
        p.setPen(QPen(QColor(200, 200, 210), 1.4));
        p.drawLine(QPointF(x, top), QPointF(x, top - 20));
        p.setPen(Qt::NoPen);
        QRadialGradient beacon(QPointF(x, top - 22), 6);
        beacon.setColorAt(0, QColor(255, 255, 220));
        beacon.setColorAt(0.35, QColor(255, 60, 40, 230));
        beacon.setColorAt(1, QColor(255, 60, 40, 0));
        p.setBrush(beacon);
        p.drawEllipse(QPointF(x, top - 22), 6, 6);
    }
}

// ---- The flames ---------------------------------------------------------------------------

void fillFlame(QPainter &p, const QPainterPath &shape, QPointF hot, double reach) {
    // White at the hot point, dark red at the distance reach and beyond. The colours are all
    // opaque, so the whole shape survives the mask.
    QRadialGradient fire(hot, reach);
    fire.setColorAt(0, QColor(255, 255, 255));
    fire.setColorAt(0.18, QColor(255, 250, 180));
    fire.setColorAt(0.45, QColor(255, 200, 40));
    fire.setColorAt(0.75, QColor(255, 110, 20));
    fire.setColorAt(1, QColor(220, 40, 10));
    p.setBrush(fire);
    p.drawPath(shape);
}

void paintFlameV(QPainter &p) {
    // Wide at the nozzle (top), a tongue of fire pointing down.
    QPainterPath outer;
    outer.moveTo(1, 0);
    outer.cubicTo(QPointF(0, 10), QPointF(7, 20), QPointF(12, 32));
    outer.cubicTo(QPointF(17, 20), QPointF(24, 10), QPointF(23, 0));
    outer.closeSubpath();
    // The tip at (12, 32) is exactly 30 from the hot point and so gets the last, darkest colour.
    fillFlame(p, outer, QPointF(12, 2), 30);
    QPainterPath inner;
    inner.moveTo(6, 0);
    inner.cubicTo(QPointF(6, 8), QPointF(10, 14), QPointF(12, 21));
    inner.cubicTo(QPointF(14, 14), QPointF(18, 8), QPointF(18, 0));
    inner.closeSubpath();
    // This core is partly transparent, but it lies over the opaque outer flame, so it blends with
    // the fire and not with black.
    p.setBrush(QColor(255, 255, 230, 200));
    p.drawPath(inner);
}

void paintFlameH(QPainter &p) {
    // The same picture serves the left and the right thruster, half of it hidden behind the
    // lander, so it is a jet pointing both ways from a hot middle.
    QPainterPath outer;
    outer.moveTo(0, 8);
    outer.cubicTo(QPointF(8, 3), QPointF(12, 0.5), QPointF(16, 0.5));
    outer.cubicTo(QPointF(20, 0.5), QPointF(24, 3), QPointF(32, 8));
    outer.cubicTo(QPointF(24, 13), QPointF(20, 15.5), QPointF(16, 15.5));
    outer.cubicTo(QPointF(12, 15.5), QPointF(8, 13), QPointF(0, 8));
    outer.closeSubpath();
    // The tips are 16 from the middle, two thirds of the reach, so this jet ends in orange and
    // does not get as far as the dark red.
    fillFlame(p, outer, QPointF(16, 8), 24);
    p.setBrush(QColor(255, 255, 235, 210));
    p.drawEllipse(QPointF(16, 8), 8, 3);
}

// ---- The crash ----------------------------------------------------------------------------

void paintDust(QPainter &p, Dice &dice) {
    const QPointF ground(80, 56);
    // A cloud of moon dust thrown up round the wreck, darker at the back.
    for (int i = 0; i < 26; ++i) {
        // Between pi and two pi the sine is negative, which is upwards here, so the dust fans out
        // above the ground point. An angle of 1.5 pi and a distance of 50 give (80, 28).
        const double a = dice(M_PI * 1.02, M_PI * 1.98);
        const double d = dice(10, 58);
        const QPointF at = ground + QPointF(std::cos(a) * d * 1.2, std::sin(a) * d * 0.6 + 2);
        // Puffs shrink as they fly out: the factor is 1.05 at distance 10 and 0.57 at 58.
        const double r = dice(9, 15) * (1.15 - d / 100);
        const QColor dust = mix(QColor(236, 190, 150), QColor(186, 120, 90), dice(0, 1));
        QRadialGradient puff(at + QPointF(r * 0.3, -r * 0.3), r * 1.2);
        puff.setColorAt(0, dust.lighter(112));
        puff.setColorAt(0.75, dust);
        puff.setColorAt(1, dust.darker(115));
        p.setBrush(puff);
        p.drawEllipse(at, r, r * 0.85);
    }
    // Fire at the heart of it.
    QRadialGradient fire(ground + QPointF(0, -10), 30);
    fire.setColorAt(0, QColor(255, 255, 220));
    fire.setColorAt(0.25, QColor(255, 220, 60));
    fire.setColorAt(0.6, QColor(255, 110, 20, 230));
    fire.setColorAt(1, QColor(220, 30, 10, 0));
    p.setBrush(fire);
    QPainterPath burst;
    for (int k = 0; k <= 18; ++k) {
        const double a = M_PI + k * M_PI / 18;
        // Long and short radii alternate every 10 degrees, which makes a jagged star. Both ends
        // are long points at ground level, and closing the path joins them along the ground.
        const double rr = (k % 2 ? 16 : 30) * dice(0.8, 1.1);
        const QPointF at = ground + QPointF(std::cos(a) * rr * 1.2, std::sin(a) * rr);
        if (k == 0)
            burst.moveTo(at);
        else
            burst.lineTo(at);
    }
    burst.closeSubpath();
    p.drawPath(burst);
    // Pieces flying off.
    for (int i = 0; i < 9; ++i) {
        const double a = dice(M_PI * 1.1, M_PI * 1.9);
        const double d = dice(34, 66);
        const QPointF at = ground + QPointF(std::cos(a) * d * 1.1, std::sin(a) * d * 0.75);
        p.save();
        // With the origin moved to the piece, the rectangle centred on it turns about its own
        // middle.
        p.translate(at);
        p.rotate(dice(0, 360));
        p.setBrush(i % 3 ? QColor(200, 200, 210) : QColor(240, 190, 60));
        p.drawRect(QRectF(-2.5, -1.2, 5, 2.4));
        p.restore();
    }
}

} // namespace

// An image and its mask must be given equal sizes, as splitSprite assumes. The sizes are also the
// coordinate spaces used by the paint functions, so changing one means changing its painter. The
// world is the background and needs no mask.
LanderArt::LanderArt(double zoom)
    : world({640, 700}, zoom), landerImage({105, 115}, zoom), landerMask({105, 115}, zoom),
      padImage({143, 64}, zoom), padMask({143, 64}, zoom), flameVImage({24, 32}, zoom),
      flameVMask({24, 32}, zoom), flameHImage({32, 16}, zoom), flameHMask({32, 16}, zoom),
      dustImage({160, 64}, zoom), dustMask({160, 64}, zoom) {
    paintWorld(world);
    // Does the three steps for a sprite: blank picture, paint, split. It accepts painters that
    // take nothing but a QPainter; the dust also needs a Dice, so its steps are written out
    // separately.
    const auto sprite = [zoom](Surface &image, Surface &mask, void (*paint)(QPainter &)) {
        QImage picture = blankPicture(image);
        {
            // The inner block ends the painter before the picture is read.
            QPainter p(&picture);
            prepare(p, zoom);
            paint(p);
        }
        splitSprite(picture, image, mask);
    };
    sprite(landerImage, landerMask, paintLander);
    sprite(padImage, padMask, paintPad);
    sprite(flameVImage, flameVMask, paintFlameV);
    sprite(flameHImage, flameHMask, paintFlameH);
    QImage dust = blankPicture(dustImage);
    {
        QPainter p(&dust);
        prepare(p, zoom);
        // A separate generator with its own seed keeps the dust unchanged when the number of draws
        // in the world changes.
        Dice dice(artSeed + 1);
        paintDust(p, dice);
    }
    splitSprite(dust, dustImage, dustMask);
}

// Thruster 0 is the left one, 1 the main engine below, and other values are treated as the right
// one. The size is in units: 48 at zoom 1.5 makes a picture of 72 by 72 pixels.
QPixmap thrusterPicture(int thruster, int size, double zoom) {
    QImage picture(QSize(static_cast<int>(std::lround(size * zoom)),
                         static_cast<int>(std::lround(size * zoom))),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    prepare(p, zoom);
    // Everything below is drawn on a grid of 32 by 32. For size 48 this scale is 1.5 on top of the
    // zoom, so the grid fills the picture.
    p.scale(size / 32.0, size / 32.0);
    // A small lander in the middle, the flame where that thruster fires, and an arrow showing
    // which way it pushes.
    const QPointF c(16, 15);
    QPainterPath flame;
    if (thruster == 1) {
        flame.moveTo(c.x() - 4, 21);
        flame.cubicTo(QPointF(c.x() - 4, 25), QPointF(c.x() - 1, 28), QPointF(c.x(), 31));
        flame.cubicTo(QPointF(c.x() + 1, 28), QPointF(c.x() + 4, 25), QPointF(c.x() + 4, 21));
    } else {
        // The flame points away from the craft: for the left thruster it starts at x 9 and ends at
        // 0, for the right one it starts at 23 and ends at 32.
        const double dir = thruster == 0 ? -1 : 1;
        const double x0 = c.x() + dir * 7;
        flame.moveTo(x0, c.y() - 3.5);
        flame.cubicTo(QPointF(x0 + dir * 4, c.y() - 3.5), QPointF(x0 + dir * 7, c.y() - 1),
                      QPointF(x0 + dir * 9, c.y()));
        flame.cubicTo(QPointF(x0 + dir * 7, c.y() + 1), QPointF(x0 + dir * 4, c.y() + 3.5),
                      QPointF(x0, c.y() + 3.5));
    }
    flame.closeSubpath();
    QRadialGradient fire(thruster == 1 ? QPointF(c.x(), 21) : QPointF(c.x(), c.y()), 14);
    fire.setColorAt(0, QColor(255, 255, 200));
    fire.setColorAt(0.5, QColor(255, 200, 40));
    fire.setColorAt(1, QColor(230, 50, 10));
    p.setBrush(fire);
    // Painted before the legs and body, so the hull covers the root of the flame.
    p.drawPath(flame);
    // Legs.
    p.setPen(QPen(QColor(70, 70, 80), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - 5, 18), QPointF(c.x() - 9, 24));
    p.drawLine(QPointF(c.x() + 5, 18), QPointF(c.x() + 9, 24));
    p.setPen(Qt::NoPen);
    // Body: gold base and silver cabin.
    p.setBrush(QColor(225, 170, 40));
    p.drawRect(QRectF(c.x() - 7, 15, 14, 6));
    p.setBrush(QColor(200, 204, 212));
    p.drawRoundedRect(QRectF(c.x() - 6, 7, 12, 9), 2.5, 2.5);
    p.setBrush(QColor(40, 70, 130));
    p.drawRect(QRectF(c.x() - 3, 9, 6, 3));
    // Which way it pushes.
    if (thruster != 1) {
        const double dir = thruster == 0 ? 1 : -1; // the left thruster pushes to the right
        // The arrow points opposite to the flame. For the left thruster its tip is at x 31 and its
        // shaft ends at 21, at a height above the cabin roof.
        const double tip = c.x() + dir * 15;
        QPainterPath arrow =
            outline({QPointF(tip, 4), QPointF(tip - dir * 5, 0.5), QPointF(tip - dir * 5, 7.5)});
        p.setBrush(QColor(0, 0, 160));
        p.drawPath(arrow);
        p.setPen(QPen(QColor(0, 0, 160), 2));
        p.drawLine(QPointF(tip - dir * 5, 4), QPointF(tip - dir * 10, 4));
    } else {
        // There is just room for an arrow head here: it ends at y 5 and the cabin begins at 7.
        QPainterPath arrow =
            outline({QPointF(c.x(), 0.5), QPointF(c.x() - 4, 5), QPointF(c.x() + 4, 5)});
        p.setBrush(QColor(0, 0, 160));
        p.drawPath(arrow);
    }
    return QPixmap::fromImage(picture);
}
