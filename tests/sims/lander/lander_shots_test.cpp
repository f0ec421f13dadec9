// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the moon lander window to look at: the start, a frame mid-flight with all three
// flames, the crash and the landing (taken while their sounds play), the other levels and
// states, at zoom 1, 1.5 and 2, saved as lander_*.png when pictures are wanted (see shots.h).
#include "platform/zoom.h"
#include "sims/lander/lander_window.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QDir>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Plays nothing; calls back when a sound is played synchronously (the landing sounds). It runs no
// event loop, so the window is never made active and no focus frame shows: the pictures stay
// comparable with earlier ones.
class GrabbingSound final : public SoundOutput {
public:
    void play(const SoundBuffer &, PlayMode mode) override {
        if (mode == PlayMode::Sync && onSync) onSync();
    }
    void stop() override {}
    void beep() override {}
    std::function<void()> onSync;
};

// How many different colours a picture has (a blank or one-colour picture has few).
int colours(const QImage &image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

class LanderShots : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { zoom::setFactor(GetParam()); }
    void TearDown() override { zoom::setFactor(1.0); }

    Settings settings;
    GrabbingSound sound;
    FakeClock clock;
    RecordingHelp help;
    ActivityContext context{settings, sound, clock, help};
};

TEST_P(LanderShots, StartMidFlightAndCrash) {
    settings.LanderLevel = 3;
    settings.LanderUnits = 0;
    auto *window = new LanderWindow(context);
    window->show();

    const QImage start = window->grab().toImage();
    EXPECT_EQ(start.size(), window->size());
    EXPECT_GT(colours(start), 200);
    saveShot(start, QStringLiteral("lander_start"));

    // Mid-flight, low over the moonscape, with all three thrusters firing.
    window->btnStart()->click();
    const LanderModel &model = window->model();
    while (model.altitude() > 260) {
        window->pacer().fire();
        if (model.velY() > 4) window->thruster(1)->click();
    }
    for (int i = 0; i < 3; ++i)
        window->thruster(i)->click();
    window->pacer().fire();
    const QImage flight = window->grab().toImage();
    saveShot(flight, QStringLiteral("lander_flight"));

    // Falling freely to a crash; the picture is taken while "Crash!!" shows.
    QImage crash;
    sound.onSync = [&] { crash = window->grab().toImage(); };
    for (int i = 0; i < 200 && model.inFlight(); ++i)
        window->pacer().fire();
    ASSERT_EQ(model.touchdown(), LanderModel::Touchdown::Crashed);
    ASSERT_FALSE(crash.isNull());
    saveShot(crash, QStringLiteral("lander_crash"));
    const QImage after = window->grab().toImage();
    EXPECT_NE(crash, after); // the crash text is gone afterwards
    saveShot(after, QStringLiteral("lander_after_crash"));

    window->close();
}

TEST_P(LanderShots, AutoPilotLandsOnThePad) {
    settings.LanderLevel = 0;
    settings.LanderUnits = 1;
    auto *window = new LanderWindow(context);
    window->show();
    window->btnStart()->click();
    const LanderModel &model = window->model();
    QImage landing;
    sound.onSync = [&] { landing = window->grab().toImage(); };
    for (int i = 0; i < 400 && model.inFlight(); ++i)
        window->pacer().fire();
    ASSERT_EQ(model.touchdown(), LanderModel::Touchdown::Landed);
    ASSERT_FALSE(landing.isNull());
    saveShot(landing, QStringLiteral("lander_landing"));
    saveShot(window->grab().toImage(), QStringLiteral("lander_landed"));
    window->close();
}

// The other states a child meets: the auto-pilot flying, paused and stopped; the options
// changed; the novice and beginner levels in flight; the fuel gauge nearly down to the warning.
TEST_P(LanderShots, OtherLevelsAndStates) {
    settings.LanderLevel = 0;
    settings.LanderUnits = 1;
    auto *window = new LanderWindow(context);
    window->show();
    const auto shoot = [&](const char *name) {
        const QImage picture = window->grab().toImage();
        EXPECT_EQ(picture.size(), window->size()) << name;
        saveShot(picture, QString::fromLatin1(name));
    };
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i)
            window->pacer().fire();
    };
    shoot("lander_autopilot_start");
    window->btnStart()->click();
    ticks(12);
    shoot("lander_autopilot_flight");
    window->btnStart()->click();
    shoot("lander_autopilot_paused");
    window->cmdExit()->click();
    shoot("lander_autopilot_stopped");
    window->optMode(2)->click();
    window->optUnits(0)->click();
    shoot("lander_novice_options");
    window->btnStart()->click();
    ticks(5);
    window->thruster(1)->click();
    ticks(1);
    shoot("lander_novice_flight");
    window->cmdExit()->click();
    window->optMode(1)->click();
    window->btnStart()->click();
    ticks(3);
    window->thruster(0)->click();
    ticks(1);
    shoot("lander_beginner_flight");
    window->cmdExit()->click();
    window->optMode(4)->click();
    window->btnStart()->click();
    ticks(1);
    for (int i = 0; i < 60; ++i) {
        window->thruster(1)->click();
        window->thruster(0)->click();
    }
    ticks(4);
    EXPECT_EQ(window->model().fuelPercent(), 10); // the last step before the warning
    shoot("lander_senior_lowfuel");
    window->close();
}

TEST_P(LanderShots, TheWholeWorld) {
    const LanderScene scene(GetParam());
    const LanderArt &art = scene.art();
    EXPECT_EQ(art.world.image().size(), QSize(640, 700) * GetParam());
    EXPECT_GT(colours(art.world.image()), 500);
    saveShot(art.world.image(), QStringLiteral("lander_world"));
}

INSTANTIATE_TEST_SUITE_P(Zooms, LanderShots, ::testing::Values(1.0, 1.5, 2.0));

} // namespace
