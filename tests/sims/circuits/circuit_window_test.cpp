// SPDX-License-Identifier: GPL-3.0-or-later
// The circuit window driven as a child would: building a board by clicks on its places and the
// element chooser, simulating it, burning out a lamp and flipping a switch, Stop, Clear with its
// question, and closing the window in the middle of it all.
#include "glyphs/palette.h"
#include "platform/surface.h"
#include "platform/surface_view.h"
#include "platform/zoom.h"
#include "sims/circuits/circuit_window.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace circuits;

namespace {

// A point well inside a place.
QPointF inside(int place) {
    const Corner c = placeCorners[static_cast<std::size_t>(place)];
    return {c.x + 20.0, c.y + 20.0};
}

// The centre of a lamp's bulb in a place.
QPointF bulb(int place) {
    const Corner c = placeCorners[static_cast<std::size_t>(place)];
    return {c.x + 1 + 24.0, c.y + 1 + 12.0};
}

class CircuitWindowTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        zoom::setFactor(GetParam());
        for (auto &c : fake.settings.CircuitSetting)
            c = code::empty;
        open();
    }
    void TearDown() override {
        closeWindow();
        zoom::setFactor(1.0);
    }
    void open() {
        window = new CircuitWindow(fake.context);
        window->show();
    }
    void closeWindow() {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A click on a place, then on a chooser button.
    void put(int place, int button) {
        window->clickBoard(inside(place));
        ASSERT_TRUE(window->fraElement()->isVisible());
        clickButton(window->cmdElement(button));
        EXPECT_FALSE(window->fraElement()->isVisible());
    }
    std::int16_t at(int place) const {
        return fake.settings.CircuitSetting[static_cast<std::size_t>(place)];
    }
    QRgb pixel(QPointF p) { return window->board().pixel(p.x(), p.y()); }
    QString shotName(const char *moment) const { return QStringLiteral("circuit_") + moment; }

    FakeContext fake{"Circuits"};
    QPointer<CircuitWindow> window;
};

TEST_P(CircuitWindowTest, BuildsABoardFromTheChooser) {
    saveShot(*window, shotName("empty"));
    window->clickBoard(inside(1));
    EXPECT_EQ(fake.sound.played.size(), 1u); // the ding
    EXPECT_TRUE(window->fraElement()->isVisible());
    saveShot(*window, shotName("chooser"));
    clickButton(window->cmdElement(0));
    put(2, 4);
    put(3, 2);
    EXPECT_EQ(at(1), code::battery);
    EXPECT_EQ(at(2), code::wire);
    EXPECT_EQ(at(3), code::lamp);
    // A horizontal place turns the battery round: its first button puts -1.
    put(4, 0);
    EXPECT_EQ(at(4), -code::battery);
    // Two batteries are all the board takes.
    window->clickBoard(inside(5));
    EXPECT_FALSE(window->cmdElement(0)->isEnabled());
    EXPECT_FALSE(window->cmdElement(1)->isEnabled());
    EXPECT_TRUE(window->cmdElement(2)->isEnabled());
    clickButton(window->cmdCancelE());
    EXPECT_EQ(at(5), code::empty);
    // Clicking a filled place takes its element away and opens the chooser on the empty place.
    window->clickBoard(inside(4));
    EXPECT_EQ(at(4), code::empty);
    EXPECT_TRUE(window->cmdElement(0)->isEnabled());
}

TEST_P(CircuitWindowTest, ClicksOnBordersAndBetweenPlacesDoNothing) {
    window->clickBoard({7, 60});  // the left border of place 1
    window->clickBoard({60, 47}); // between the rail's places and the posts'
    window->clickBoard({300, 5}); // the corner of the board
    EXPECT_TRUE(fake.sound.played.empty());
    EXPECT_FALSE(window->fraElement()->isVisible());
}

TEST_P(CircuitWindowTest, SimulatesALampAndBurnsItOut) {
    put(1, 0);
    put(2, 4);
    put(3, 2);
    clickButton(window->cmdSim());
    EXPECT_FALSE(window->building());
    EXPECT_FALSE(window->cmdSim()->isEnabled());
    EXPECT_FALSE(window->cmdClear()->isEnabled());
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("&Stop"));
    EXPECT_TRUE(window->txtMessage()->isVisible());
    EXPECT_EQ(window->lblVolt(0)->text(), QStringLiteral("1.50 V"));
    EXPECT_EQ(window->lblVolt(2)->text(), QStringLiteral("0.00 V"));
    EXPECT_TRUE(window->imgArrow(4)->isVisible());
    EXPECT_EQ(pixel(bulb(3)), qRgb(222, 222, 222));
    EXPECT_EQ(pixel({31, 40}), palette::color(palette::LightRed)); // the battery's lead
    saveShot(*window, shotName("lit"));

    window->clickBoard(inside(3));
    EXPECT_EQ(at(3), code::burntLamp);
    EXPECT_EQ(pixel(bulb(3)), qRgb(0, 0, 0));
    EXPECT_EQ(window->lblVolt(0)->text(), QStringLiteral("0.00 V"));
    window->clickBoard(inside(3));
    EXPECT_EQ(at(3), code::lamp);
    window->clickBoard(inside(3));

    // A place without a lamp or switch says uh-oh while simulating.
    fake.sound.clear();
    window->clickBoard(inside(5));
    EXPECT_EQ(fake.sound.played.size(), 2u);

    clickButton(window->cmdExit()); // Stop
    EXPECT_TRUE(window->building());
    EXPECT_EQ(at(3), code::lamp); // repaired
    EXPECT_FALSE(window->lblVolt(0)->isVisible());
    EXPECT_EQ(window->cmdExit()->text(), QStringLiteral("E&xit"));
    EXPECT_TRUE(window->isVisible());
}

TEST_P(CircuitWindowTest, TwoBatteriesAndAnOpenSwitch) {
    // Post 1 and post 5 batteries, a lamp on post 3 fed through wires, an open switch on the
    // far rail: only the left loop carries current.
    put(1, 0);
    put(2, 4);
    put(4, 4);
    put(5, 2);
    put(6, 4);
    put(8, 3);
    put(9, 0);
    clickButton(window->cmdSim());
    EXPECT_EQ(pixel(bulb(5)), qRgb(222, 222, 222));
    EXPECT_FALSE(window->lblShort()->isVisible());
    saveShot(*window, shotName("two_batteries_open_switch"));
    // Closing the switch puts the second battery beside the first.
    window->clickBoard(inside(8));
    EXPECT_EQ(at(8), code::closedSwitch);
    EXPECT_NE(pixel(bulb(5)), qRgb(0, 0, 0));
    closeWindow();
    EXPECT_EQ(at(8), code::openSwitch); // stored as built
}

TEST_P(CircuitWindowTest, ReportsAShortCircuit) {
    put(1, 0);
    put(2, 4);
    put(3, 4);
    put(5, 2);
    put(4, 4);
    fake.sound.clear();
    clickButton(window->cmdSim());
    EXPECT_TRUE(window->lblShort()->isVisible());
    EXPECT_EQ(fake.sound.played.size(), 1u);
    EXPECT_EQ(pixel(bulb(5)), qRgb(0, 0, 0));
    saveShot(*window, shotName("short"));
    // Any click on the board takes the warning down until the next solve.
    window->clickBoard({300, 5});
    EXPECT_FALSE(window->lblShort()->isVisible());
}

TEST_P(CircuitWindowTest, ClearAsksFirst) {
    put(1, 0);
    clickButton(window->cmdClear());
    ASSERT_TRUE(window->clearQuestion());
    QTest::keyClick(window->clearQuestion(), Qt::Key_Escape); // No
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(at(1), code::battery);
    clickButton(window->cmdClear());
    ASSERT_TRUE(window->clearQuestion());
    window->clearQuestion()->button(QMessageBox::Yes)->click();
    for (int place = 1; place <= placeCount; ++place)
        EXPECT_EQ(at(place), code::empty);
}

TEST_P(CircuitWindowTest, ClosesWhileItsQuestionIsUp) {
    put(1, 0);
    clickButton(window->cmdClear());
    QPointer<QMessageBox> box = window->clearQuestion();
    ASSERT_TRUE(box);
    closeWindow();
    EXPECT_FALSE(window);
    EXPECT_FALSE(box);
    EXPECT_EQ(at(1), code::battery);
}

TEST_P(CircuitWindowTest, OpensOnTheStoredBoardAsBuilt) {
    closeWindow();
    auto &c = fake.settings.CircuitSetting;
    c = {0, 1, 4, -2, 0, 3, 6, 5, 5, 5};
    open();
    EXPECT_EQ(at(3), code::lamp);
    EXPECT_EQ(at(4), code::empty);
    EXPECT_EQ(at(5), code::openSwitch);
    EXPECT_EQ(at(6), code::empty);
    EXPECT_TRUE(window->building());
}

INSTANTIATE_TEST_SUITE_P(Zooms, CircuitWindowTest, testing::Values(1.0, 2.0),
                         [](const auto &info) { return info.param == 1.0 ? "z1" : "z2"; });

} // namespace
