// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: sprites by mask AND then image OR, the user scale, the pen state's calls
// reaching the drawing interface, its text exactly as the painter's own text layout draws it,
// and drawing in bursts.
#include "platform/surface.h"
#include "platform/surface_view.h"
#include "tests/support/recording_surface.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

constexpr QRgb black = 0xff000000;
constexpr QRgb white = 0xffffffff;
constexpr QRgb red = 0xffff0000;
constexpr QRgb blue = 0xff0000ff;
constexpr QRgb green = 0xff00ff00;

} // namespace

TEST(Surface, MaskedSpriteOverBackground) {
    // Background: left half green, right half blue.
    Surface scene({8, 4}, 3.0);
    scene.fillBox(0, 0, 3, 3, green);
    scene.fillBox(4, 0, 7, 3, blue);
    // Sprite: a red plus shape on black; the mask is black where the sprite is, white elsewhere.
    Surface sprite({3, 3}, 3.0);
    Surface mask({3, 3}, 3.0, white);
    for (const auto &[x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}) {
        sprite.fillBox(x, y, x, y, red);
        mask.fillBox(x, y, x, y, black);
    }
    scene.bitBlt(3, 0, 3, 3, mask, 0, 0, RasterOp::And);
    scene.bitBlt(3, 0, 3, 3, sprite, 0, 0, RasterOp::Or);

    const QRgb expected[4][8] = {
        {green, green, green, green, red, blue, blue, blue},
        {green, green, green, red, red, red, blue, blue},
        {green, green, green, green, red, blue, blue, blue},
        {green, green, green, green, blue, blue, blue, blue},
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(scene.pixel(x, y), expected[y][x]) << x << "," << y;
    // Every screen pixel of a design pixel has its colour.
    EXPECT_EQ(scene.image().pixel(4 * 3 + 2, 1 * 3 + 1), red);
}

TEST(Surface, CopyClipsAtTheEdges) {
    Surface dst({4, 4}, 2.0);
    Surface src({4, 4}, 2.0, red);
    dst.bitBlt(2, 2, 4, 4, src, 0, 0, RasterOp::Copy);
    dst.bitBlt(-3, -3, 4, 4, src, 0, 0, RasterOp::Copy);
    EXPECT_EQ(dst.pixel(3, 3), red);
    EXPECT_EQ(dst.pixel(2, 2), red);
    EXPECT_EQ(dst.pixel(0, 0), red);
    EXPECT_EQ(dst.pixel(1, 1), black);
    EXPECT_EQ(dst.pixel(1, 2), black);
}

TEST(Surface, UserScaleMapsUnitsToDesignPixels) {
    Surface s({320, 200}, 2.0);
    s.setScale(0, 0, 320, 200);
    s.fillBox(180, 0, 181, 199, 0xffffff00);
    EXPECT_EQ(s.pixel(179, 100), black);
    EXPECT_EQ(s.pixel(180, 100), 0xffffff00);
    EXPECT_EQ(s.pixel(181, 199), 0xffffff00);
    EXPECT_EQ(s.pixel(182, 100), black);
    // A flipped scale: y grows upwards.
    Surface plot({100, 100}, 1.0);
    plot.setScale(0, 10, 10, -10);
    plot.pset(5, 5, white);
    EXPECT_EQ(plot.pixel(5, 5), white);
    EXPECT_NEAR(plot.toPixels(5, 5).y(), 25.0, 1e-9);
}

// The calls that use the pen state draw through the drawing interface, in user units and the pen
// colour of the moment, so that whatever draws on the surface can be watched there.
TEST(Surface, PenStateCallsGoThroughTheDrawingInterface) {
    using Kind = RecordingCanvas::Kind;
    RecordingSurface s({320, 200}, 3.0);
    s.setScale(0, 0, 320, 200);
    s.setForeColor(white);
    s.setDrawWidth(2);
    s.pset(10, 20);
    s.lineTo(30, 20);
    s.setDrawWidth(1);
    s.box(1, 2, 3, 4, red);
    s.fillBox(5, 6, 7, 8, blue);
    s.setFillColor(green);
    s.setFillStyle(FillStyle::Solid);
    s.circle(50, 60, 5, red);
    s.setFillStyle(FillStyle::Transparent);
    s.circle(70, 60, 5, red);
    s.setCurrent(8, 16);
    s.print(QStringLiteral("?"));
    s.cls();
    const std::vector<RecordingCanvas::Op> &ops = s.log.ops;
    ASSERT_EQ(ops.size(), 8u);
    const Kind kinds[] = {Kind::Point,      Kind::Segment, Kind::Box,  Kind::FillBox,
                          Kind::FillCircle, Kind::Circle,  Kind::Text, Kind::Clear};
    for (std::size_t i = 0; i < ops.size(); ++i)
        EXPECT_EQ(ops[i].kind, kinds[i]) << i;
    EXPECT_EQ(ops[0].points, QPolygonF({{10, 20}}));
    EXPECT_EQ(ops[0].color, white);
    EXPECT_EQ(ops[0].penWidth, 2);
    EXPECT_EQ(ops[1].points, QPolygonF({{10, 20}, {30, 20}}));
    EXPECT_EQ(ops[1].penWidth, 2);
    EXPECT_EQ(ops[2].points, QPolygonF({{1, 2}, {3, 4}}));
    EXPECT_EQ(ops[2].color, red);
    EXPECT_EQ(ops[3].color, blue);
    EXPECT_EQ(ops[4].fill, green);
    EXPECT_EQ(ops[4].radius, 5);
    EXPECT_EQ(ops[5].points, QPolygonF({{70, 60}}));
    EXPECT_EQ(ops[6].text, QStringLiteral("?"));
    EXPECT_EQ(ops[6].points, QPolygonF({{8, 16}}));
    EXPECT_EQ(ops[7].color, black);
    // Clearing leaves only the back colour and the current point at the top-left corner.
    EXPECT_EQ(s.pixel(6, 7), black);
    EXPECT_EQ(QPointF(s.currentX(), s.currentY()), QPointF(0, 0));
}

TEST(Surface, PenStateCallsDrawTheirPixelsAndMoveTheCurrentPoint) {
    Surface s({320, 200}, 3.0);
    s.setScale(0, 0, 320, 200);
    s.setForeColor(white);
    s.pset(10, 20);
    s.lineTo(30, 20);
    EXPECT_EQ(s.pixel(20, 20), white);
    EXPECT_EQ(s.currentX(), 30.0);
    s.setCurrent(8, 16);
    s.print(QStringLiteral("?"));
    EXPECT_GT(s.currentX(), 8.0);
    EXPECT_EQ(s.currentY(), 16.0);
    s.fillBox(40, 41, 42, 43, red);
    EXPECT_EQ(s.pixel(41, 42), red);
    EXPECT_EQ(QPointF(s.currentX(), s.currentY()), QPointF(42, 43));
}

TEST(Surface, PolygonIsFilled) {
    Surface s({20, 20}, 2.0);
    s.polygon(QPolygonF({{2, 2}, {17, 2}, {17, 17}, {2, 17}}), white, blue);
    EXPECT_EQ(s.pixel(10, 10), blue);
    EXPECT_EQ(s.pixel(2, 10), white);
    EXPECT_EQ(s.pixel(0, 0), black);
}

TEST(Surface, ErasingTextByPrintingInBlackLeavesNothing) {
    Surface s({80, 20}, 3.0);
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(8);
    s.setFont(font);
    s.setForeColor(white);
    s.setCurrent(2, 2);
    s.print(QStringLiteral("Carry"));
    s.setForeColor(black);
    s.setCurrent(2, 2);
    s.print(QStringLiteral("Carry"));
    const QImage &img = s.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(img.pixel(x, y), black) << x << "," << y;
}

TEST(SurfaceCanvas, DrawsEachCallInItsOwnColourWithoutChangingThePen) {
    Surface s({40, 40}, 2.0);
    s.setScale(0, 0, 20, 20); // two design pixels a unit
    s.setForeColor(qRgb(1, 2, 3));
    Canvas &canvas = s;
    canvas.setPenWidth(1);
    canvas.fillBox({2, 2}, {4, 4}, qRgb(255, 0, 0));
    canvas.segment({10, 1}, {10, 8}, qRgb(0, 255, 0));
    canvas.polygon(QPolygonF({{12, 12}, {18, 12}, {18, 18}, {12, 18}}), qRgb(0, 0, 255),
                   qRgb(255, 255, 0));
    canvas.fillCircle({5, 15}, 3, qRgb(255, 255, 255), qRgb(0, 255, 255));
    EXPECT_EQ(s.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(s.pixel(10, 5), qRgb(0, 255, 0));
    EXPECT_EQ(s.pixel(15, 15), qRgb(255, 255, 0)); // polygons are given in user units
    EXPECT_EQ(s.pixel(12, 15), qRgb(0, 0, 255));
    EXPECT_EQ(s.pixel(5, 15), qRgb(0, 255, 255));
    EXPECT_EQ(s.pixel(19, 2), qRgb(0, 0, 0));
    EXPECT_EQ(s.foreColor(), qRgb(1, 2, 3));
    EXPECT_EQ(s.fillStyle(), FillStyle::Transparent);
    canvas.text({1, 1}, QStringLiteral("A"), qRgb(255, 255, 255));
    EXPECT_EQ(s.foreColor(), qRgb(1, 2, 3));
    canvas.clear(qRgb(0, 0, 128));
    EXPECT_EQ(s.pixel(3, 3), qRgb(0, 0, 128));
}

namespace {

struct TextCase {
    const char *family;
    int pixels;
    double zoom;
};

void PrintTo(const TextCase &c, std::ostream *out) {
    *out << c.family << " " << c.pixels << " px at zoom " << c.zoom;
}

// The font in screen pixels, its edges not blended.
QFont screenFont(const QFont &font, double zoom) {
    QFont scaled = font;
    scaled.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * zoom)));
    scaled.setStyleStrategy(QFont::NoAntialias);
    return scaled;
}

// What the painter draws for the text with its own layout, on a fresh picture like the surface's.
QImage paintedText(const Surface &like, const QFont &font, QPointF user, const QString &text,
                   QRgb color) {
    QImage image(like.pixelSize(), QImage::Format_RGB32);
    image.fill(black);
    QPainter painter(&image);
    painter.setFont(screenFont(font, like.zoom()));
    painter.setPen(QColor::fromRgb(color));
    painter.drawText(QRectF(like.toPixels(user.x(), user.y()), QSizeF(4000, 4000)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    return image;
}

} // namespace

class SurfaceText : public testing::TestWithParam<TextCase> {};

TEST_P(SurfaceText, IsWhatThePaintersOwnLayoutDraws) {
    const TextCase c = GetParam();
    QFont font{QString::fromLatin1(c.family)};
    font.setPixelSize(c.pixels);
    const QStringList texts = {
        QStringLiteral("7"),
        QStringLiteral("C"),
        QStringLiteral("Carry the 1 to the next column."),
        QStringLiteral("  Fuel: 12.5 %  "),
        QStringLiteral("AV To fi ffl"),
        QStringLiteral("\u00b0 \u00b2 \u00bd \u00d7 \u00f7 \u00e9\u00e8"),
        QStringLiteral("two\nlines"),
        QStringLiteral("tab\there"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd 12"),
    };
    // A scale that puts user points between screen pixels.
    Surface s({301, 97}, c.zoom);
    s.setScale(0, 0, 320, 100);
    s.setFont(font);
    for (const QPointF at : {QPointF(0, 0), QPointF(3.3, 7.9), QPointF(41.7, 52.2)}) {
        for (const QString &text : texts) {
            for (int pass = 0; pass < 2; ++pass) { // the second time from the kept layout
                s.clear(black);
                s.text(at, text, 0xffffff00);
                ASSERT_EQ(s.image(), paintedText(s, font, at, text, 0xffffff00))
                    << "at " << at.x() << "," << at.y() << ": " << text.toStdString();
            }
            // The current point moves on by the text's advance.
            s.setCurrent(at.x(), at.y());
            s.print(text);
            const double advance =
                QFontMetricsF(screenFont(font, c.zoom)).horizontalAdvance(text) / c.zoom;
            EXPECT_NEAR(s.currentX() - at.x(), advance / 301 * 320, 1e-9) << text.toStdString();
            EXPECT_NEAR(s.textWidth(text), advance / 301 * 320, 1e-9) << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, SurfaceText,
                         testing::Values(TextCase{"Liberation Mono", 8, 1.0},
                                         TextCase{"Liberation Mono", 13, 1.0},
                                         TextCase{"Liberation Mono", 13, 2.0},
                                         TextCase{"Liberation Sans", 11, 1.5},
                                         TextCase{"Liberation Serif", 9, 3.0}));

// Calls drawn in one burst leave the same pixels as calls each drawn on their own (the picture
// read after every call), whatever pen, fill and font state one call leaves for the next.
TEST(SurfaceBurst, LeavesThePixelsOfSeparateCalls) {
    for (const double zoom : {1.0, 2.0}) {
        Surface burst({120, 90}, zoom);
        Surface single({120, 90}, zoom);
        std::mt19937 rng(17);
        const auto pick = [&](double lo, double hi) {
            return std::uniform_real_distribution<double>(lo, hi)(rng);
        };
        const auto colour = [&] { return static_cast<QRgb>(rng()) | 0xff000000; };
        const auto both = [&](auto &&call) {
            call(burst);
            call(single);
            (void)single.image();
        };
        for (int i = 0; i < 400; ++i) {
            const int kind = static_cast<int>(rng() % 8);
            const double x1 = pick(-5, 125), y1 = pick(-5, 95), x2 = pick(-5, 125),
                         y2 = pick(-5, 95);
            const QRgb c1 = colour(), c2 = colour();
            const int width = 1 + static_cast<int>(rng() % 3);
            const bool solid = rng() % 2 != 0;
            const double radius = pick(0, 30);
            both([&](Surface &s) {
                s.setDrawWidth(width);
                s.setFillStyle(solid ? FillStyle::Solid : FillStyle::Transparent);
                s.setFillColor(c2);
                s.setForeColor(c1);
                switch (kind) {
                case 0:
                    s.line(x1, y1, x2, y2, c1);
                    break;
                case 1:
                    s.box(x1, y1, x2, y2, c1);
                    break;
                case 2:
                    s.fillBox(x1, y1, x2, y2, c1);
                    break;
                case 3:
                    s.circle(x1, y1, radius, c1);
                    break;
                case 4:
                    s.pset(x1, y1, c1);
                    break;
                case 5:
                    s.polygon(QPolygonF({{x1, y1}, {x2, y2}, {x1, y2}}), c1, c2);
                    break;
                case 6:
                    s.setCurrent(x1, y1);
                    s.print(QString::number(i) + QStringLiteral(" px"));
                    break;
                default:
                    s.text({x2, y2}, QStringLiteral("Ok"), c2);
                    break;
                }
            });
        }
        ASSERT_EQ(burst.image(), single.image()) << "zoom " << zoom;
    }
}

// What was drawn is in every read of the pixels, and a picture taken earlier keeps what it had.
TEST(SurfaceBurst, EveryReadSeesWhatWasDrawn) {
    Surface s({20, 20}, 2.0);
    s.fillBox(0, 0, 4, 4, red);
    EXPECT_EQ(s.pixel(2, 2), red);
    const QImage before = s.image();
    s.fillBox(0, 0, 4, 4, blue);
    EXPECT_EQ(s.image().pixel(4, 4), blue);
    EXPECT_EQ(before.pixel(4, 4), red);
    // A block transfer takes what was just drawn on its source.
    Surface source({20, 20}, 2.0);
    source.fillBox(5, 5, 9, 9, green);
    s.bitBlt(0, 0, 20, 20, source, 0, 0, RasterOp::Or);
    EXPECT_EQ(s.pixel(7, 7), green);
    EXPECT_EQ(s.pixel(2, 2), blue);
    // Clearing after drawing leaves only the back colour.
    s.line(0, 10, 19, 10, white);
    s.cls();
    EXPECT_EQ(s.pixel(10, 10), black);
    // Drawing on the picture itself (a scene painting its art) mixes with the surface's calls.
    s.fillBox(0, 0, 19, 19, red);
    {
        QPainter painter(&s.image());
        painter.fillRect(QRect(0, 0, 4, 4), QColor(Qt::white));
    }
    s.pset(19, 19, green);
    EXPECT_EQ(s.pixel(0, 0), white);
    EXPECT_EQ(s.pixel(10, 10), red);
    EXPECT_EQ(s.pixel(19, 19), green);
}

// A window's model (with its surface) goes before the window's child widgets: the view must not
// reach into the surface when it is deleted after it, and a surface must not call a view that
// has gone. (Built with QUORVIL_SANITIZE, a slip here is a use after free.)
TEST(SurfaceView, TheSurfaceMayEndBeforeItsView) {
    auto surface = std::make_unique<Surface>(QSize(40, 30), 1.0);
    auto *view = new SurfaceView(*surface);
    view->show();
    surface->cls(); // the view is told and repaints
    surface.reset();
    delete view;

    Surface kept(QSize(40, 30), 1.0);
    delete new SurfaceView(kept);
    kept.fillBox(0, 0, 39, 29, 0xff00ff00); // the surface's call finds no view
    EXPECT_EQ(kept.pixel(20, 15), 0xff00ff00u);
}
