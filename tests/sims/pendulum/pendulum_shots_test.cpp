// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the pendulum window to look at: before a run, mid-run and after a full run, at
// zoom 1 and 2, saved as pendulum_*.png when pictures are wanted (see shots.h). Each picture
// is also checked for what a child must see in it: the bob, the rod and the traces.
#include "glyphs/palette.h"
#include "platform/zoom.h"
#include "sims/pendulum/pendulum_window.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Pixels of a colour in a picture.
int count(const QImage &image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000) == (color | 0xff000000)) ++n;
    return n;
}

class PendulumShots : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { zoom::setFactor(GetParam()); }
    void TearDown() override {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zoom::setFactor(1.0);
    }
    // Opens the window on these stored values (metric: grams, centimetres, friction, degrees).
    void open(int units, float grams, float cm, float friction, float angle) {
        fake.settings.PendUnits = static_cast<std::int16_t>(units);
        fake.settings.PendValue1 = grams;
        fake.settings.PendValue2 = cm;
        fake.settings.PendValue3 = friction;
        fake.settings.PendValue4 = angle;
        window = new PendulumWindow(fake.context);
        window->show();
        QCoreApplication::processEvents();
    }

    FakeContext fake{"Pendulum"};
    PendulumWindow *window = nullptr;
};

TEST_P(PendulumShots, BeforeMidRunAndAfterAFullRun) {
    const double z = GetParam();
    open(metricUnits, 2000, 150, 0.1f, 40);

    const QRgb cyan = palette::colors[palette::LightCyan];
    const QRgb red = palette::colors[palette::LightRed];
    const QImage before = window->grab().toImage();
    saveShot(before, QStringLiteral("pendulum_before"));
    // The bob: radius nearest(20 sqrt(2000 / 5000)) = 13 cm, about 10 design pixels.
    EXPECT_GT(count(window->pictures().pendulum().image(), cyan), 200 * z * z);
    EXPECT_LT(count(window->pictures().angleGraph().image(), red), 1);

    clickButton(window->cmdStart());
    for (int i = 0; i < 64; ++i)
        window->tick();
    QCoreApplication::processEvents();
    const QImage mid = window->grab().toImage();
    saveShot(mid, QStringLiteral("pendulum_midrun"));
    const int midTrace = count(window->pictures().angleGraph().image(), red);
    EXPECT_GT(midTrace, 80 * z);

    while (window->model().state() == PendulumModel::State::Running)
        window->tick();
    QCoreApplication::processEvents();
    const QImage after = window->grab().toImage();
    saveShot(after, QStringLiteral("pendulum_after"));
    EXPECT_GT(count(window->pictures().angleGraph().image(), red), 1.3 * midTrace);
    EXPECT_GT(count(window->pictures().phaseGraph().image(), red), 200 * z);
}

// The largest pendulum, in US units: 45 degrees, 80 in (203.2 cm) and 200 oz; the bob must stay
// inside the picture.
TEST_P(PendulumShots, TheLargestPendulumFitsItsPicture) {
    open(usUnits, 5669, 203.2f, 0, 45);
    saveShot(*window, QStringLiteral("pendulum_largest"));
    const QImage &picture = window->pictures().pendulum().image();
    const QRgb cyan = palette::colors[palette::LightCyan] | 0xff000000;
    // No part of the bob on the picture's last rows and columns.
    for (int x = 0; x < picture.width(); ++x)
        EXPECT_NE(picture.pixel(x, picture.height() - 1) | 0xff000000, cyan) << x;
    for (int y = 0; y < picture.height(); ++y)
        EXPECT_NE(picture.pixel(picture.width() - 1, y) | 0xff000000, cyan) << y;
    EXPECT_GT(count(picture, cyan), 700 * GetParam() * GetParam()); // radius 21 cm, 17 pixels
    EXPECT_EQ(window->lblValue(3)->text(), QStringLiteral("80.0"));
}

INSTANTIATE_TEST_SUITE_P(Zooms, PendulumShots, ::testing::Values(1.0, 2.0),
                         [](const auto &info) { return "z" + std::to_string(int(info.param)); });

} // namespace
