// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the flash-card window mid-problem, after three misses, and of the evaluation, at
// zoom 1 and 2 (only when pictures are wanted, see shots.h).
#include "flash/evaluation_window.h"
#include "flash/flash_window.h"
#include "platform/zoom.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Stops on the third miss so that the whole problem can be photographed before the pause ends.
class SnappingClock final : public Clock {
public:
    std::uint32_t tickCount() override { return 0; }
    float secondsSinceMidnight() override { return 0; }
    void delay(float) override {
        if (snap) snap();
    }
    std::function<void()> snap;
};

class FlashPictures : public testing::TestWithParam<double> {
protected:
    void TearDown() override {
        zoom::setFactor(1.0);
        QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    }
};

} // namespace

TEST_P(FlashPictures, DrillMissesAndEvaluation) {
    if (!shotsWanted()) GTEST_SKIP() << "QUORVIL_SHOTS not set";
    zoom::setFactor(GetParam());
    QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    FakeContext fake{"Flash Card Math"};
    SnappingClock clock;
    ActivityContext context{fake.settings, fake.sound, clock, fake.help};
    fake.settings.FlashType = 3;
    fake.settings.FlashLevel = 6;
    auto *w = new FlashWindow(context);
    w->show();
    saveShot(*w, QStringLiteral("flash_idle"));
    w->cmdSolve()->click();
    // Two problems right for some score on the gauge, then one digit of the third.
    for (int n = 0; n < 2; ++n)
        for (QChar c : QString::number(w->drill().problem().answer))
            w->drill().typeKey(c);
    const QString digits = QString::number(w->drill().problem().answer);
    w->drill().typeKey(digits.at(0));
    if (digits.size() == 1) w->drill().typeDigit((digits.at(0).unicode() - '0' + 1) % 10);
    saveShot(*w, QStringLiteral("flash_problem"));
    // Three misses: the whole problem is shown during the pause.
    bool snapped = false;
    clock.snap = [&] {
        if (snapped) return;
        snapped = true;
        saveShot(*w, QStringLiteral("flash_missed"));
    };
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(snapped);
        const QString a = QString::number(w->drill().problem().answer);
        const int right = a.at(w->drill().digitPos() - 1).unicode() - '0';
        w->drill().typeDigit((right + 1) % 10);
    }
    clock.snap = nullptr;
    EXPECT_TRUE(snapped);
    // The evaluation of a good drill.
    fake.settings.LastScore = 96;
    fake.settings.FlashType = 2;
    fake.settings.FlashLevel = 6;
    EvaluationWindow *e = w->evaluationWindow();
    e->evaluate();
    e->show();
    saveShot(*e, QStringLiteral("flash_evaluation"));
    fake.settings.LastScore = 70;
    fake.settings.FlashType = 1;
    fake.settings.FlashLevel = 3;
    e->evaluate();
    saveShot(*e, QStringLiteral("flash_evaluation_fair"));
    // A child's evaluation lists the facts missed in the drill.
    e->setMissedFacts({QStringLiteral(" 7 x 8 = 56"), QStringLiteral(" 12 x 12 = 144"),
                       QStringLiteral(" 6 x 9 = 54")});
    saveShot(*e, QStringLiteral("flash_evaluation_missed"));
    e->setMissedFacts({});
    e->hide();
    w->drill().stop();
    w->close();
    delete w;
}

INSTANTIATE_TEST_SUITE_P(Zooms, FlashPictures, testing::Values(1.0, 2.0));
