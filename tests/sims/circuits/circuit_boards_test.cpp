// SPDX-License-Identifier: GPL-3.0-or-later
// Boards kept and read in the circuits window: saved to a file and opened again, every damaged
// file told in a box with the board left as it was, the ready boards, and the meter reading a
// lamp's current and naming the overloaded element of a short circuit.
#include "platform/zoom.h"
#include "sims/circuits/board_file.h"
#include "sims/circuits/circuit_solver.h"
#include "sims/circuits/circuit_window.h"
#include "tests/support/dialogs.h"
#include "tests/support/fakes.h"
#include "tests/support/file_answers.h"
#include "tests/support/shots.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace circuits;

namespace {

// Place numbers index placeCorners directly. A place's frame spans 49 by 41 units, so a point 20
// in from its corner on both axes stays clear of the borders, where a click selects nothing.
QPointF inside(int place) {
    const Corner c = placeCorners[static_cast<std::size_t>(place)];
    return {c.x + 20.0, c.y + 20.0};
}

// Each test runs at every zoom factor of the suite, on a fresh window over fake settings that hold
// two lamps in parallel. The tests drive the window's controls and then read the settings back
// through stored(), so they see what the window has kept and not just what it draws.
class CircuitBoardsTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override {
        zoom::setFactor(GetParam());
        const Board start = readyBoards()[2].board; // two lamps in parallel
        // The settings are filled before the window is made, because the window opens on the board
        // it finds there.
        for (std::size_t i = 0; i < start.size(); ++i)
            fake.settings.CircuitSetting[i] = start[i];
        window = new CircuitWindow(fake.context);
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        if (window) window->close();
        // Closing only posts the window's deletion, and no event loop runs here to carry it out.
        // Sending the deferred deletes by hand destroys the window while the fake context it was
        // given is still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zoom::setFactor(1.0);
    }
    Board stored() const {
        Board b{};
        for (std::size_t i = 0; i < b.size(); ++i)
            b[i] = fake.settings.CircuitSetting[i];
        return b;
    }
    // The QFile closes as it goes out of scope, so the bytes are on disk before the caller opens
    // the returned path. A failed open is an EXPECT because ASSERT can't be used in a function
    // that returns a value.
    QString write(const char *name, const QByteArray &bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Opens the file and returns what the box told (empty when no box came).
    QString open(const QString &path) {
        // Both the path for the file dialog and the answerer for the message box have to be in
        // place before the click, since the whole exchange happens inside it.
        files.answer = path;
        BoxAnswerer boxes;
        clickButton(window->cmdOpenBoard());
        return boxes.told();
    }

    FakeContext fake{"Circuits"};
    QPointer<CircuitWindow> window;
    QTemporaryDir folder;
    FileAnswers files;
};

TEST_P(CircuitBoardsTest, ABoardSavedOpensAgainAsItWasBuilt) {
    const Board built = stored();
    files.answer = folder.filePath(QStringLiteral("parallel.txt"));
    clickButton(window->cmdSaveBoard());
    // Fatal on purpose: the next lines index asked[0].
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_EQ(files.asked[0].mode, fileDialogs::Mode::Save);
    EXPECT_TRUE(files.asked[0].defaultPath.endsWith(QStringLiteral("circuit board.txt")));
    QFile saved(files.answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), boardText(built));

    // The list's entries run one ahead of readyBoards(): entry 1 loads board 0, and by the same
    // offset entry 5 further down loads board 4. This also replaces the built board, so opening
    // the file afterwards has something to restore.
    window->cboReady()->activated(1); // one lamp
    EXPECT_EQ(stored(), readyBoards()[0].board);
    EXPECT_EQ(window->cboReady()->currentIndex(), 0);
    EXPECT_TRUE(open(files.answer).isEmpty());
    EXPECT_EQ(files.asked.back().mode, fileDialogs::Mode::Open);
    EXPECT_EQ(stored(), built);
    saveShot(*window, QStringLiteral("circuit_opened"));
}

// The name serves both as the file's name in the temporary folder and as the trace label of a
// failure. The reason is matched as a part of the box's text, which goes on to say that the board
// stays.
struct Damage {
    const char *name;
    QByteArray bytes;
    const char *told; // the reason the box gives
};

TEST_P(CircuitBoardsTest, EveryDamagedFileIsToldAndLeavesTheBoardAsItWas) {
    const QByteArray good = boardText(readyBoards()[0].board);
    const Damage damages[] = {
        {"garbage.txt",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         "This file is not a Quorvil circuit board"},
        {"truncated.txt", good.left(good.indexOf("6 empty")),
         "The board is cut short: place 6 is missing."},
        {"unknown.txt", QByteArray(good).replace("3 lamp", "3 7"),
         "Line 4: \"7\" is not an element of the board"},
        {"batteries.txt",
         QByteArray(good).replace("5 empty", "5 battery").replace("7 empty", "7 battery"),
         "The board has 3 batteries; it takes at most 2."},
    };
    const Board before = stored();
    for (const Damage &d : damages) {
        SCOPED_TRACE(d.name);
        const QString path = write(d.name, d.bytes);
        const QString told = open(path);
        EXPECT_TRUE(told.contains(QString::fromLatin1(d.told))) << told.toStdString();
        EXPECT_TRUE(told.endsWith(QStringLiteral("The board stays as it was.")))
            << told.toStdString();
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(window->building());
    }
    // A file that is not there is told too.
    EXPECT_FALSE(open(folder.filePath(QStringLiteral("gone.txt"))).isEmpty());
    EXPECT_EQ(stored(), before);
    // Cancelled: nothing changes and nothing is told.
    files.answer.clear();
    clickButton(window->cmdOpenBoard());
    EXPECT_EQ(stored(), before);
}

TEST_P(CircuitBoardsTest, TheMeterReadsTheLampsAndNamesTheOverloadedElement) {
    EXPECT_EQ(window->lblMeter()->text(), QString());
    clickButton(window->cmdSim());
    EXPECT_FALSE(window->cmdOpenBoard()->isEnabled());
    EXPECT_FALSE(window->cboReady()->isEnabled());
    EXPECT_EQ(window->lblMeter()->text(), QStringLiteral("Point at a lamp to read its current"));
    // The lamps at places 3 and 5 each sit across the same 1.5 V battery, so both read 1.50 A and
    // neither dims the other.
    window->hoverBoard(inside(3));
    EXPECT_EQ(window->lblMeter()->text(), QStringLiteral("Lamp at place 3: 1.50 A"));
    window->hoverBoard(inside(5));
    EXPECT_EQ(window->lblMeter()->text(), QStringLiteral("Lamp at place 5: 1.50 A"));
    window->hoverBoard(inside(2)); // a wire: no reading
    EXPECT_EQ(window->lblMeter()->text(), QStringLiteral("Point at a lamp to read its current"));
    // The pointer was last over place 2, so the click alone has to move the reading to place 5.
    window->clickBoard(inside(5)); // burnt out
    EXPECT_EQ(window->lblMeter()->text(), QStringLiteral("Lamp at place 5: 0.00 A"));
    saveShot(*window, QStringLiteral("circuit_meter"));
    // The ready boards are disabled while simulating, so the window goes back to building first.
    clickButton(window->cmdExit()); // Stop

    window->cboReady()->activated(5); // the short circuit
    clickButton(window->cmdSim());
    ASSERT_TRUE(window->lblShort()->isVisible());
    const int overloaded = window->overloadedPlace();
    // Place 0 names no element, and the number is used as an index just below.
    ASSERT_GT(overloaded, 0);
    // The stored board is solved afresh to check the window's choice independently. The sign only
    // tells the direction, hence the absolute value.
    EXPECT_GT(std::abs(solve(stored()).solvedCurrent[static_cast<std::size_t>(overloaded)]),
              shortCircuitLimit);
    EXPECT_TRUE(window->lblMeter()->text().startsWith(QStringLiteral("Overloaded: the ")))
        << window->lblMeter()->text().toStdString();
    EXPECT_TRUE(window->lblMeter()->text().endsWith(QStringLiteral("at place %1").arg(overloaded)));
    saveShot(*window, QStringLiteral("circuit_short_named"));
}

TEST_P(CircuitBoardsTest, TheNewControlsHaveKeysNamesAndTipsAndFitUnderTheBoard) {
    QStringList keys;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        const QString key = SimStrip::keyName(b->text());
        // Buttons without a shortcut are passed over; two buttons sharing one would make the key
        // ambiguous.
        if (key.isEmpty()) continue;
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys << key;
    }
    EXPECT_TRUE(keys.contains(QStringLiteral("Alt+B")));
    EXPECT_TRUE(keys.contains(QStringLiteral("Alt+O")));
    for (QWidget *w :
         std::initializer_list<QWidget *>{window->cmdSaveBoard(), window->cmdOpenBoard(),
                                          window->cboReady(), window->lblMeter()}) {
        EXPECT_FALSE(w->accessibleName().isEmpty());
        EXPECT_FALSE(w->toolTip().isEmpty());
        // With the bottom right corner inside the window and, below, the top edge under the Exit
        // button, a control neither runs off the window nor climbs into the row above.
        EXPECT_TRUE(window->rect().contains(w->mapTo(window, w->rect().bottomRight())));
        EXPECT_GT(w->mapTo(window, QPoint()).y(), window->cmdExit()->geometry().bottom());
    }
}

// Test names may hold only letters and digits and must differ, so the factor is cut to a whole
// number: 2.0 gives Zoom2. Adding 1.5 would give a second Zoom1.
INSTANTIATE_TEST_SUITE_P(Zooms, CircuitBoardsTest, ::testing::Values(1.0, 2.0),
                         [](const auto &info) { return "Zoom" + std::to_string(int(info.param)); });

} // namespace
