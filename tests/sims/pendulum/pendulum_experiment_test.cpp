// SPDX-License-Identifier: GPL-3.0-or-later
// The pendulum as a class experiments with it: a run paused, stepped and slowed at random
// moments swings exactly as one left alone; the swing measured after every whole swing beside
// the small-swing period; the samples saved as CSV equal to those the graphs draw, the picture
// saved as PNG, a failure told and a cancel writing nothing; the strip's controls with their
// keys, names and tips; and the window closed while the file dialog is open.
#include "platform/numbers.h"
#include "platform/zoom.h"
#include "sims/pendulum/pendulum_window.h"
#include "tests/support/dialogs.h"
#include "tests/support/fakes.h"
#include "tests/support/file_answers.h"
#include "tests/support/playback.h"
#include "tests/support/shots.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Opens a pendulum window at the zoom factor given as the test's parameter. Ticks come from firing
// the pacer by hand, so a run of 20 simulated seconds needs no waiting. The window is held by a
// QPointer, which turns null when the window is deleted; the closing test relies on that.
class PendulumExperimentTest : public ::testing::TestWithParam<double> {
protected:
    PendulumExperimentTest() {
        // The zoom is set before the window is built, so that the window is laid out with it. The
        // destructor puts it back to 1 for the tests that follow.
        zoom::setFactor(GetParam());
        fake.settings.PendUnits = 1;
        fake.settings.PendValue1 = 1000; // mass
        fake.settings.PendValue2 = 100;  // length
        fake.settings.PendValue3 = 0.1f; // friction
        fake.settings.PendValue4 = 40;   // angle
        window = new PendulumWindow(fake.context);
        window->show();
        QCoreApplication::processEvents();
    }
    // The window uses the fake context, so it has to go while that member still lives, which is
    // before this body ends. Closing only posts the deletion, and with no event loop running here
    // the deferred delete must be sent by hand. A test may have closed the window already, hence
    // the check.
    ~PendulumExperimentTest() override {
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zoom::setFactor(1.0);
    }
    bool running() const { return window->model().state() == PendulumModel::State::Running; }
    void runToTheEnd() {
        // A full run needs about 200 ticks. The limit of 1000 makes a run that does not end fail a
        // test instead of hanging it.
        for (int i = 0; i < 1000 && running(); ++i)
            window->pacer().fire();
    }
    FakeContext fake{"Pendulum"};
    QPointer<PendulumWindow> window;
    QTemporaryDir folder;
    FileAnswers files;
};

// Runs a second window on the same context, and so with the same settings, to get the reference
// recording. The samples are returned by value, because the window that owns them is destroyed on
// return.
std::vector<PendulumModel::Sample> uninterruptedRun(FakeContext &fake) {
    PendulumWindow window(fake.context);
    window.show();
    clickButton(window.cmdStart());
    for (int i = 0; i < 1000 && window.model().state() == PendulumModel::State::Running; ++i)
        window.pacer().fire();
    return window.model().samples();
}

// Compares bytes, which is stricter than comparing floats: 0.0 and -0.0 differ here. The sizes are
// compared first so that memcmp does not read past the shorter vector.
bool sameBits(const std::vector<PendulumModel::Sample> &a,
              const std::vector<PendulumModel::Sample> &b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(PendulumModel::Sample)) == 0;
}

TEST_P(PendulumExperimentTest, PausedSteppedAndSlowedTheRunSwingsExactlyAsLeftAlone) {
    const std::vector<PendulumModel::Sample> alone = uninterruptedRun(fake);
    // One sample more than the run has ticks, because the release itself is recorded at time 0.
    ASSERT_EQ(alone.size(), static_cast<std::size_t>(samplesPerRun + 1));
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        clickButton(window->cmdStart());
        ASSERT_TRUE(running());
        // Starts at 1 for the release sample, which is there as soon as Start has been clicked.
        int samples = 1;
        const PlaybackCount count = playInterrupted(
            *window->strip(), window->pacer(), seed, [this] { return !running(); },
            [&] {
                // The tick that ends the run adds no sample, so the count goes up only while the
                // run is still going.
                if (running()) ++samples;
                // Every sample as it comes is the uninterrupted run's.
                ASSERT_EQ(static_cast<int>(window->model().samples().size()), samples);
            });
        // These lower limits make sure the seed really did interrupt the run; without them an
        // almost undisturbed run would pass too.
        EXPECT_GT(count.steps, 5);
        EXPECT_GT(count.pauses, 3);
        EXPECT_GT(count.speedChanges, 3);
        EXPECT_TRUE(sameBits(window->model().samples(), alone));
        // The first crossing comes about 0.5 s in, and the 19.5 s left hold nine whole swings of a
        // little over 2 s.
        EXPECT_EQ(window->model().swings().size(), 9u);
        // The same button starts and resets, so without this click the next seed's first click
        // would reset instead of starting.
        clickButton(window->cmdStart()); // Reset
    }
}

TEST_P(PendulumExperimentTest, TheStripsControlsHaveKeysNamesAndTips) {
    SimStrip &strip = *window->strip();
    for (ThreeDButton *b : {strip.cmdPause(), strip.cmdStep(), strip.cmdSpeed(),
                            window->cmdSaveData(), window->cmdSavePicture()}) {
        SCOPED_TRACE(b->objectName().toStdString());
        const QString key = SimStrip::keyName(b->text());
        ASSERT_FALSE(key.isEmpty());
        EXPECT_TRUE(b->toolTip().endsWith(QStringLiteral("(") + key + QStringLiteral(")")));
        EXPECT_FALSE(b->accessibleName().isEmpty());
        EXPECT_FALSE(b->accessibleName().contains(QLatin1Char('&')));
        // The strip lies under the designed window, inside it.
        EXPECT_TRUE(window->rect().contains(b->mapTo(window, b->rect().bottomRight())));
        // The strip's buttons have positions relative to the strip, so they are mapped to the
        // window before being compared with the Exit button.
        EXPECT_GE(b->mapTo(window, QPoint()).y(), window->cmdExit()->geometry().bottom());
    }
    EXPECT_EQ(strip.cmdPause()->toolTip(),
              QStringLiteral("Pause the run, or let it go on (Alt+A)"));
    // No access key twice in the window.
    QStringList keys;
    // findChildren searches nested children too, so the strip's buttons are checked together with
    // the window's own.
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        const QString key = SimStrip::keyName(b->text());
        if (key.isEmpty()) continue;
        EXPECT_FALSE(keys.contains(key)) << key.toStdString();
        keys << key;
    }
    EXPECT_FALSE(strip.cmdPause()->isEnabled()); // nothing runs yet
    EXPECT_FALSE(window->cmdSaveData()->isEnabled());
    clickButton(window->cmdStart());
    EXPECT_TRUE(strip.cmdPause()->isEnabled());
    clickButton(strip.cmdPause());
    // The access key stays on the letter A when Pause turns into Play, so Alt+A works both ways.
    EXPECT_EQ(strip.cmdPause()->text(), QStringLiteral("Pl&ay"));
    EXPECT_EQ(strip.cmdPause()->accessibleName(), QStringLiteral("Play"));
    clickButton(strip.cmdSpeed());
    EXPECT_EQ(strip.cmdSpeed()->text(), QStringLiteral("S&low"));
    EXPECT_EQ(window->pacer().currentPeriod(), 400);
    saveShot(*window, QStringLiteral("pendulum_paused_slow"));
    clickButton(window->cmdExit()); // Stop ends the pause
    EXPECT_FALSE(window->pacer().isPaused());
    EXPECT_FALSE(strip.cmdStep()->isEnabled());
}

TEST_P(PendulumExperimentTest, TheSwingIsShownAfterEverySwingBesideTheSmallSwingPeriod) {
    // For the length of 100 cm set in the fixture: 2 x pi x sqrt(100 / 980) = 2.007, shown as
    // 2.01.
    const QString formula = QStringLiteral("Small swings, 2\u03C0\u221A(L/g): 2.01 s");
    EXPECT_TRUE(window->lblSwing()->text().contains(formula))
        << window->lblSwing()->text().toStdString();
    EXPECT_TRUE(window->lblSwing()->text().startsWith(QStringLiteral("Period: -")));
    clickButton(window->cmdStart());
    std::size_t shown = 0;
    while (running()) {
        window->pacer().fire();
        const auto &swings = window->model().swings();
        // The label is checked only on ticks that complete a swing, which is when the list has
        // grown.
        if (swings.size() == shown) continue;
        shown = swings.size();
        const QString period = formatPattern(swings.back().period, u"#0.#0 s");
        EXPECT_TRUE(window->lblSwing()->text().startsWith(QStringLiteral("Period: ") + period));
        EXPECT_TRUE(window->lblSwing()->text().contains(formula));
    }
    EXPECT_EQ(shown, 9u);
    // 40 degrees: the swing is longer than the small swing's.
    EXPECT_GT(window->model().swings().front().period, smallSwingPeriod(100) * 1.01);
}

// Reads a CSV file back: the header line and the rows of numbers.
std::vector<std::vector<double>> readCsv(const QString &path, QByteArray *header) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    std::vector<std::vector<double>> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        // Splitting at line ends leaves an empty piece after the last one, which is not a row.
        if (line.isEmpty()) continue;
        if (i == 0) {
            *header = line;
            continue;
        }
        std::vector<double> row;
        for (const QByteArray &cell : line.split(',')) {
            bool ok = false;
            // QByteArray reads numbers in the C locale, so a decimal comma in the file would fail
            // here whatever the system's language.
            row.push_back(cell.toDouble(&ok));
            EXPECT_TRUE(ok) << cell.toStdString();
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_P(PendulumExperimentTest, SavedDataAreTheSamplesTheGraphsDraw) {
    clickButton(window->cmdStart());
    for (int i = 0; i < 57; ++i)
        window->pacer().fire();
    const QString path = folder.filePath(QStringLiteral("run.csv"));
    files.answer = path;
    clickButton(window->cmdSaveData());
    ASSERT_EQ(files.asked.size(), 1u);
    const fileDialogs::Question &asked = files.asked.front();
    EXPECT_EQ(asked.mode, fileDialogs::Mode::Save);
    EXPECT_EQ(asked.title, QStringLiteral("Save data"));
    EXPECT_TRUE(QFileInfo(asked.defaultPath).fileName().startsWith(QStringLiteral("pendulum ")));
    EXPECT_TRUE(asked.defaultPath.endsWith(QStringLiteral(".csv")));
    EXPECT_TRUE(QFileInfo(asked.defaultPath).isAbsolute());
    EXPECT_TRUE(window->pacer().isTicking()); // the run goes on after the dialog
    QByteArray header;
    const auto rows = readCsv(path, &header);
    EXPECT_EQ(header, "time (s),angle (degrees),angular speed (degrees/s)");
    const auto &samples = window->model().samples();
    ASSERT_EQ(rows.size(), samples.size());
    // The release and 57 ticks.
    ASSERT_EQ(rows.size(), 58u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Stops the test before a short row is indexed past its end.
        ASSERT_EQ(rows[i].size(), 3u);
        // Equality, not nearness: the digits written must read back as the very same double.
        EXPECT_EQ(rows[i][0], static_cast<double>(samples[i].time)) << i;
        EXPECT_EQ(rows[i][1], degrees(samples[i].theta)) << i;
        EXPECT_EQ(rows[i][2], degrees(samples[i].omega)) << i;
    }
}

TEST_P(PendulumExperimentTest, ThePictureIsSavedAsPngAndAFailureIsTold) {
    clickButton(window->cmdStart());
    runToTheEnd();
    const QString path = folder.filePath(QStringLiteral("swing.png"));
    files.answer = path;
    clickButton(window->cmdSavePicture());
    QImage saved(path, "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), window->snapshot().size());
    EXPECT_EQ(saved.width(), window->width());
    // The picture ends where the strip begins, so the strip's buttons are not in it.
    EXPECT_LT(saved.height(), window->strip()->y() + 1);

    // Cancelled: nothing written.
    files.answer.clear();
    clickButton(window->cmdSaveData());
    EXPECT_EQ(folder.path(), QFileInfo(path).path());
    // The one file is the picture saved above.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    // A folder nothing can be written in: the box tells it, and the file is not there.
    const QString nowhere = QStringLiteral("/proc/quorvil-run.csv");
    // Linux lets nobody create a file in /proc, not even root, so the failure does not depend on
    // who runs the test.
    files.answer = nowhere;
    // The box that tells it comes once the dialog has gone.
    BoxAnswerer boxes;
    clickButton(window->cmdSaveData());
    const QString told = boxes.told();
    EXPECT_TRUE(told.startsWith(nowhere + QStringLiteral(" could not be saved:")))
        << told.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_TRUE(window);
}

TEST_P(PendulumExperimentTest, ClosedWhileTheFileDialogIsOpenTheWindowGoesAndWritesNothing) {
    clickButton(window->cmdStart());
    window->pacer().fire();
    const QString path = folder.filePath(QStringLiteral("never.csv"));
    files.answer = path;
    files.whileShown = [this](QDialog &) {
        window->close();
        // The save is still running inside the window's own code while the dialog is open, so
        // deleting the window now would pull it away from under that code.
        EXPECT_TRUE(window); // not during the wait
    };
    clickButton(window->cmdSaveData());
    // The deletion may need several rounds of events. processEvents does not deliver deferred
    // deletes here, so they are sent separately, and the loop ends once the window has gone.
    for (int i = 0; i < 5 && window; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(window);
    // The dialog did answer with a usable path, so it is the close that must keep the file from
    // being written.
    EXPECT_FALSE(QFile::exists(path));
}

// The name keeps only the whole part of the factor: 1.0 gives Zoom1 and 2.0 gives Zoom2. Adding
// 1.5 would give Zoom1 again, and GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(Zooms, PendulumExperimentTest, ::testing::Values(1.0, 2.0),
                         [](const auto &info) { return "Zoom" + std::to_string(int(info.param)); });

} // namespace
