// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing designed twips on the screen.
#include "platform/zoom.h"

#include <gtest/gtest.h>

namespace {

// The two rectangles share an edge in twips: 120 + 4095 = 4215. QRect::right() is the last pixel
// inside, hence the + 1. At 1.25 the edges lie at 10 and 351.25, so a width may differ from its
// exact value by a pixel, but the shared edge must not open or overlap.
TEST(Zoom, ControlsLaidEdgeToEdgeStaySoAtAnyZoom) {
    for (const double factor : {1.0, 1.25, 1.5, 2.0, 2.75}) {
        zoom::setFactor(factor);
        const QRect left = zoom::rect(120, 960, 4095, 4815);
        const QRect right = zoom::rect(4215, 960, 345, 4815);
        EXPECT_EQ(left.x(), zoom::px(120)) << factor;
        EXPECT_EQ(left.right() + 1, right.left()) << factor;
        EXPECT_EQ(left.bottom() + 1, zoom::px(960 + 4815)) << factor;
        EXPECT_NEAR(left.width(), 4095 / 15.0 * factor, 1) << factor;
    }
    // The factor is global to the process, so the next test would otherwise start at 2.75.
    zoom::setFactor(1.0);
}

TEST(Zoom, AScaledPlaceKeepsNeighboursEdgeToEdgeAndTheWholeAreaCovered) {
    // A 320 x 200 canvas shown on areas of odd sizes: every edge is rounded once.
    for (const QSize pixels : {QSize(320, 200), QSize(641, 401), QSize(1283, 799)}) {
        const QSizeF units(320, 200);
        // The left part ends at 10.3 + 100.4 = 110.7, where the right one begins.
        const QRect left = zoom::scaledRect(pixels, units, 10.3, 20, 100.4, 50);
        const QRect right = zoom::scaledRect(pixels, units, 110.7, 20, 33.3, 50);
        EXPECT_EQ(left.right() + 1, right.left()) << pixels.width();
        EXPECT_EQ(left.top(), right.top()) << pixels.width();
        EXPECT_EQ(zoom::scaledRect(pixels, units, 0, 0, 320, 200), QRect(QPoint(0, 0), pixels));
        EXPECT_NEAR(left.width(), 100.4 * pixels.width() / 320, 1) << pixels.width();
        EXPECT_NEAR(left.height(), 50.0 * pixels.height() / 200, 1) << pixels.width();
    }
}

} // namespace
