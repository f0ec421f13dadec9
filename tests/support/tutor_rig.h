// SPDX-License-Identifier: GPL-3.0-or-later
// A tutor's logic on its own: a recording tutor surface, the fake settings and sound output, the
// tutor's sounds and random numbers from a script (or from a function the test sets). Every
// tutor's tests use it, with one sound alphabet; below it, what the tutors' window tests share.
#pragma once

#include "glyphs/palette.h"
#include "tests/support/dialogs.h"
#include "tests/support/drawn_digits.h"
#include "tests/support/fakes.h"
#include "tests/support/recording_surface.h"
#include "tutors/tutor_logic.h"
#include "tutors/tutor_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The sounds played, as letters: d ding, u uh-oh, t tada; a capital when the sound was played
// to its end before the program went on; '?' for any other sound.
inline std::string soundLetters(const RecordingSound &output, const TutorSounds &sounds) {
    std::string s;
    for (const RecordingSound::Played &p : output.played) {
        char c = '?';
        if (p.sound == sounds.ding)
            c = 'd';
        else if (p.sound == sounds.uhOh)
            c = 'u';
        else if (p.sound == sounds.tada)
            c = 't';
        if (c != '?' && p.mode == PlayMode::Sync) c = static_cast<char>(c - 'a' + 'A');
        s += c;
    }
    return s;
}

// A text the tutor printed on its canvas.
struct PrintedText {
    QString text;
    double x = 0, y = 0; // top-left corner, canvas units
    int color = 0;       // palette index
};

// A big digit of the tutor's digit set drawn into the worked problem.
struct DrawnDigit {
    double top = 0, left = 0;
    int digit = 0;
    int color = 0; // palette index
};

// A tutor's surface that keeps what was drawn on it.
inline std::unique_ptr<RecordingSurface> makeRecordingTutorSurface() {
    auto surface =
        std::make_unique<RecordingSurface>(tutorSurfaceSize(), 1.0, palette::color(palette::Black));
    prepareTutorSurface(*surface);
    return surface;
}

template <class Tutor> struct TutorRig {
    explicit TutorRig(std::vector<double> randoms = {}) {
        random->script.assign(randoms.begin(), randoms.end());
    }

    // The sounds played since the last clear.
    std::string sounds() const { return soundLetters(fake.sound, tutor.sounds()); }
    // What was printed, and the digits drawn, since the last clear.
    std::vector<PrintedText> printedTexts() const {
        std::vector<PrintedText> texts;
        const std::vector<RecordingSurface::CellText> &cells = surface->cellTexts;
        for (std::size_t i = printedFrom_; i < cells.size(); ++i)
            texts.push_back(
                {cells[i].text, cells[i].at.x(), cells[i].at.y(), paletteIndex(cells[i].color)});
        return texts;
    }
    std::vector<DrawnDigit> drawnDigits() const {
        std::vector<DrawnDigit> digits;
        for (const DigitSeen &d : digitsIn(surface->log, tutor.frameValues().digitSet))
            if (d.index >= drawnFrom_)
                digits.push_back({d.at.y(), d.at.x(), d.digit, paletteIndex(d.color)});
        return digits;
    }
    // Forgets what was printed and drawn (the surface keeps its log), or that and what was
    // played.
    void clearDrawing() {
        printedFrom_ = surface->cellTexts.size();
        drawnFrom_ = surface->log.ops.size();
    }
    void clearRecords() {
        clearDrawing();
        fake.sound.clear();
    }
    // Empties the surface's log as well.
    void forgetSurface() {
        surface->forget();
        printedFrom_ = drawnFrom_ = 0;
    }
    // Texts printed from x = fromX rightwards (the hint panel) since the last clear, each once,
    // in the order first printed.
    std::vector<QString> hintTexts(double fromX) const {
        std::vector<QString> texts;
        for (const PrintedText &t : printedTexts())
            if (t.x >= fromX && std::find(texts.begin(), texts.end(), t.text) == texts.end())
                texts.push_back(t.text);
        return texts;
    }
    // The cell (column, row) of the last "?" printed left of x = beforeX (the work area) since
    // the last clear; (0, 0) for none.
    std::pair<int, int> promptCell(double beforeX) const {
        std::pair<int, int> cell{0, 0};
        for (const PrintedText &t : printedTexts())
            if (t.text == QStringLiteral("?") && t.x < beforeX)
                cell = {static_cast<int>(t.x) / 8 + 1, static_cast<int>(t.y) / 8 + 1};
        return cell;
    }
    // Keys in order (character codes; '0' to '9' for digits, letters as typed).
    void press(const std::string &keys) {
        for (const char k : keys)
            tutor.keyPressed(k);
    }

    FakeContext fake;
    std::unique_ptr<RecordingSurface> surface = makeRecordingTutorSurface();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    // Takes the place of the script when set.
    std::function<double()> numbers;
    Tutor tutor{*surface, fake.sound, loadTutorSounds(),
                [this] { return numbers ? numbers() : (*random)(); }, fake.settings};

private:
    std::size_t printedFrom_ = 0;
    std::size_t drawnFrom_ = 0;
};

// Window tests of the tutors.

// Types the numbers into the problem boxes in order (each box emptied first), with Enter
// between them as the child moves from box to box.
inline void typeProblem(TutorWindow &window, const QStringList &numbers) {
    const std::vector<QLineEdit *> &boxes = window.problemBoxes();
    for (int i = 0; i < numbers.size() && i < static_cast<int>(boxes.size()); ++i) {
        QLineEdit *box = boxes[static_cast<std::size_t>(i)];
        box->clear();
        QTest::keyClicks(box, numbers[i]);
        if (i + 1 < numbers.size()) QTest::keyClick(box, Qt::Key_Return);
    }
}

// Types keys at the window, one after another.
inline void typeKeys(QWidget &window, const QString &keys) {
    for (const QChar c : keys)
        QTest::keyClicks(&window, QString(c));
}

// The next message box the window shows: its title and text once it has been seen (and
// answered with OK).
struct MessageBoxSeen {
    QString title;
    QString text;
};
inline std::shared_ptr<MessageBoxSeen> acceptNextMessageBox() {
    auto seen = std::make_shared<MessageBoxSeen>();
    QTimer::singleShot(0, [seen] {
        if (auto *box = qobject_cast<QMessageBox *>(shownDialog())) {
            seen->title = box->windowTitle();
            seen->text = box->text();
            box->accept();
        }
    });
    return seen;
}
