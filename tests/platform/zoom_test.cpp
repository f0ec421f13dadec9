// Sizing designed twips on the screen.
#include "zoom.h"

#include <gtest/gtest.h>

namespace {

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
    zoom::setFactor(1.0);
}

} // namespace
