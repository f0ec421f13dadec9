// A tutor's logic on its own: a recording tutor canvas, the fake settings and sound output, the
// tutor's sounds and random numbers from a script (or from a function the test sets). Every
// tutor's tests use it, with one sound alphabet.
#pragma once

#include "fakes.h"
#include "surface.h"
#include "tutor_logic.h"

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

template <class Tutor> struct TutorRig {
    explicit TutorRig(std::vector<double> randoms = {}) {
        random->script.assign(randoms.begin(), randoms.end());
        surface->setRecording(true);
    }

    // The sounds played since the last clear.
    std::string sounds() const { return soundLetters(fake.sound, tutor.sounds()); }
    // Forgets what was printed, drawn and played.
    void clearRecords() {
        tutor.clearTranscript();
        fake.sound.clear();
    }
    // Texts printed from x = fromX rightwards (the hint panel) since the last clear, each once,
    // in the order first printed.
    std::vector<QString> hintTexts(double fromX) const {
        std::vector<QString> texts;
        for (const PrintedText &t : tutor.printedTexts())
            if (t.x >= fromX && std::find(texts.begin(), texts.end(), t.text) == texts.end())
                texts.push_back(t.text);
        return texts;
    }
    // The cell (column, row) of the last "?" printed left of x = beforeX (the work area) since
    // the last clear; (0, 0) for none.
    std::pair<int, int> promptCell(double beforeX) const {
        std::pair<int, int> cell{0, 0};
        for (const PrintedText &t : tutor.printedTexts())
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
    std::unique_ptr<Surface> surface = makeTutorSurface(1.0);
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    // Takes the place of the script when set.
    std::function<double()> numbers;
    Tutor tutor{*surface, fake.sound, loadTutorSounds(),
                [this] { return numbers ? numbers() : (*random)(); }, fake.settings};
};
