// The drawing surface: sprites by mask AND then image OR, the user scale, and what it records.
#include "surface.h"
#include "surface_view.h"

#include <gtest/gtest.h>
#include <memory>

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

TEST(Surface, RecordsOperationsInUserUnits) {
    Surface s({320, 200}, 3.0);
    s.setScale(0, 0, 320, 200);
    s.setRecording(true);
    s.setForeColor(white);
    s.pset(10, 20);
    s.lineTo(30, 20);
    s.setCurrent(8, 16);
    s.print(QStringLiteral("?"));
    ASSERT_EQ(s.ops().size(), 3u);
    EXPECT_EQ(s.ops()[0].kind, DrawKind::Point);
    EXPECT_EQ(s.ops()[1].kind, DrawKind::Line);
    EXPECT_EQ(s.ops()[1].from, QPointF(10, 20));
    EXPECT_EQ(s.ops()[1].to, QPointF(30, 20));
    EXPECT_EQ(s.ops()[2].text, QStringLiteral("?"));
    EXPECT_EQ(s.ops()[2].from, QPointF(8, 16));
    // The line's pixels are drawn, in the pen colour, and the current point follows the text.
    EXPECT_EQ(s.pixel(20, 20), white);
    EXPECT_GT(s.currentX(), 8.0);
    EXPECT_EQ(s.currentY(), 16.0);
}

TEST(Surface, PolygonIsFilled) {
    Surface s({20, 20}, 2.0);
    s.setForeColor(white);
    s.setFillColor(blue);
    s.setFillStyle(FillStyle::Solid);
    s.polygon(QPolygon({QPoint(2, 2), QPoint(17, 2), QPoint(17, 17), QPoint(2, 17)}));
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
