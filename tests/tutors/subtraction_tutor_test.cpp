// SPDX-License-Identifier: GPL-3.0-or-later
// The subtraction tutor worked key by key: the expected key at every step, the "?" prompts, the
// hint texts of Solution Help, the sounds, what is written in the borrow row and struck through,
// and the difference drawn.
#include "tutors/subtraction_tutor.h"

#include "glyphs/palette.h"
#include "platform/surface.h"
#include "tests/support/tutor_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Given to keyPressed() as a character code like the digits and letters. The scripts expect it to
// bring the reminder while B is awaited and an uh-oh while a digit is.
constexpr int Backspace = 8;

// What the tutor shows after a key (or after the start).
struct Shown {
    // Everything but the step kind and the expected digit covers only what was recorded since the
    // last clearing, so a key that prints no new "?" has 0, 0 here even though the earlier prompt
    // may still stand on the screen.
    StepKind kind;
    int expected;  // the digit expected, -1 when none is
    int promptCol; // cell of the "?" printed, 0 for none
    int promptRow;
    std::vector<QString> hints; // hint-panel texts printed, in order, each once
    std::string sounds;         // d ding, U uh-oh waiting, t tada
};

struct KeyStep {
    int key; // character code
    Shown shown;
};

// The start and each key are compared as they happen; the last three fields are compared once,
// after the final key, and cover the whole problem.
struct Script {
    const char *name;
    const char *minuend;
    const char *subtrahend;
    bool help; // Solution Help switched on right after the start
    Shown start;
    std::vector<KeyStep> keys;
    std::vector<std::pair<int, int>> borrowRow; // (cell, digit) written, in order
    std::set<int> struck;                       // problem columns struck through
    std::string difference;                     // drawn, leftmost first
};

class SubtractionTutorTest : public testing::Test {
protected:
    SubtractionTutorTest() {
        // A constant source keeps the scripted runs repeatable. The test of generated problems
        // puts a real generator in its place.
        rig.numbers = [] { return 0.0; };
    }

    std::string sounds() const { return rig.sounds(); }

    // The hint panel's texts and the work area's last "?" (the panel starts at x = 182).
    std::vector<QString> hints() const { return rig.hintTexts(176); }
    std::pair<int, int> prompt() const { return rig.promptCell(176); }

    void expectShown(const Shown &s, const std::string &where) {
        EXPECT_EQ(tutor.stepKind(), s.kind) << where;
        // With -1 the digit is left uncompared, because a letter step or a finished problem has no
        // digit to ask for.
        if (s.expected >= 0) {
            EXPECT_EQ(tutor.expected().digit, s.expected) << where;
        }
        EXPECT_EQ(prompt(), std::make_pair(s.promptCol, s.promptRow)) << where;
        EXPECT_EQ(hints(), s.hints) << where;
        EXPECT_EQ(sounds(), s.sounds) << where;
    }

    void clearRecords() { rig.clearRecords(); }

    // Clears first, so the next expectShown() sees the effect of this key alone. Whatever the
    // checks at the end still need must have been saved with keepTranscript() before this call.
    void press(int key) {
        clearRecords();
        tutor.keyPressed(key);
    }

    // Every borrow-row digit written: (cell, digit), in order.
    std::vector<std::pair<int, int>> borrowRowWritten() const {
        std::vector<std::pair<int, int>> written;
        // y = 8 is the borrow row, which the "?" prompts share, so they are filtered out; x < 176
        // leaves out the hint panel. A text whose x lies from 128 up to 136 gives 16 + 2 = 18, the
        // cell of the tens digit.
        for (const PrintedText &t : allPrinted)
            if (t.y == 8 && t.text != QStringLiteral("?") && t.x < 176)
                written.emplace_back(static_cast<int>(t.x) / 8 + 2, t.text.trimmed().toInt());
        return written;
    }

    // Problem columns whose top digit a strike-through crosses.
    std::set<int> struckColumns() const {
        // Reads the surface's own log, since keepTranscript() saves texts and digits but no line
        // segments. The set folds repeated strokes through one column into one entry.
        std::set<int> columns;
        for (const RecordingCanvas::Op &op : surface->log.of(RecordingCanvas::Kind::Segment)) {
            const QPointF from = op.points[0], to = op.points[1];
            // Pen width and both heights together tell a strike-through from the other lines
            // drawn.
            if (op.penWidth == 3 && from.y() == 32 && to.y() == 55) {
                // The stroke starts 3 units inside the big digit's cell. Lefts of 152, 128 and 104
                // are units, tens and hundreds: (152 - 128) / 24 + 1 = 2. The remainder is checked
                // because the integer division would hide a misplaced stroke.
                const int left = static_cast<int>(from.x()) - 3; // 8(3k + 1)
                EXPECT_EQ((152 - left) % 24, 0) << left;
                columns.insert((152 - left) / 24 + 1);
                EXPECT_EQ(to.x() - from.x(), 17);
                EXPECT_EQ(op.color, palette::color(palette::White));
            }
        }
        return columns;
    }

    std::string differenceDrawn() const {
        // Answer digits have their top at 120 and are typed units first; the map sorts them by
        // left edge, so the string reads as the number does. A digit drawn again in the same place
        // replaces the earlier one.
        std::map<double, int> byLeft;
        for (const DrawnDigit &d : allDrawn)
            if (d.top == 120) byLeft[d.left] = d.digit;
        std::string s;
        for (const auto &[left, digit] : byLeft)
            s += static_cast<char>('0' + digit);
        return s;
    }

    // Appends the current records to the running lists. Call it once between two clearings: a
    // missed call loses digits from the final checks, and a second one lists them twice.
    void keepTranscript() {
        const std::vector<PrintedText> printed = rig.printedTexts();
        const std::vector<DrawnDigit> drawn = rig.drawnDigits();
        allPrinted.insert(allPrinted.end(), printed.begin(), printed.end());
        allDrawn.insert(allDrawn.end(), drawn.begin(), drawn.end());
    }

    // Must stay ahead of the three references below, which bind to its members; members are
    // initialised in the order they are declared.
    TutorRig<SubtractionTutor> rig;
    FakeContext &ctx = rig.fake;
    std::unique_ptr<RecordingSurface> &surface = rig.surface;
    SubtractionTutor &tutor = rig.tutor;
    std::vector<PrintedText> allPrinted;
    std::vector<DrawnDigit> allDrawn;
};

// The parameter interface is added to the plain fixture, so the TEST_F cases and the scripts share
// the same helpers.
class SubtractionScriptTest : public SubtractionTutorTest,
                              public testing::WithParamInterface<Script> {};

TEST_P(SubtractionScriptTest, WorksThroughTheProblemKeyByKey) {
    const Script &script = GetParam();
    // Mode 0 takes the two numbers handed to startProblem(); mode 1 makes the tutor draw its own.
    ctx.settings.SubMode = 0;
    // The returned text is the reason for a refusal; empty means the problem has started.
    ASSERT_TRUE(tutor.startProblem({script.minuend, script.subtrahend}).isEmpty());
    if (script.help) {
        // What the start itself drew goes into the transcript and is then cleared, so the start
        // check sees only what switching the help on shows.
        keepTranscript();
        clearRecords();
        tutor.solutionHelp();
    }
    expectShown(script.start, "at the start");
    keepTranscript();
    for (std::size_t i = 0; i < script.keys.size(); ++i) {
        press(script.keys[i].key);
        expectShown(script.keys[i].shown, "after key " + std::to_string(i + 1) + " '" +
                                              static_cast<char>(script.keys[i].key) + "'");
        keepTranscript();
    }
    // The scripts end on the key that completes the answer, so a script with too few keys fails
    // here.
    EXPECT_EQ(tutor.state(), TutorState::Finished);
    EXPECT_EQ(borrowRowWritten(), script.borrowRow);
    EXPECT_EQ(struckColumns(), script.struck);
    EXPECT_EQ(differenceDrawn(), script.difference);
}

using SK = StepKind;
// The leading blank belongs to the printed text, and the hints are compared whole.
const QString L1 = " 1's Column:";
const QString L10 = " 10's Column:";
const QString L100 = " 100's Column:";
const QString Borrow = "Borrow";

// Borrow-row cells: hundreds 14 ("1") and 15 (digit), tens 17 and 18, units 20 and 21.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SubtractionScriptTest,
    testing::Values(Script{"FiftyTwoMinusSevenWithHelp",
                           "52",
                           "7",
                           true,
                           {SK::Letter, -1, 0, 0, {L1, Borrow}, ""},
                           {{'B', {SK::StepDigit, 4, 18, 2, {L1, "Press 4"}, "dd"}},
                            {'4', {SK::StepDigit, 1, 20, 2, {L1, "Press 1"}, "dd"}},
                            {'1', {SK::StepDigit, 2, 21, 2, {L1, "Press 2"}, "dd"}},
                            {'2', {SK::Digit, 5, 21, 18, {L1, " 12 - 7 = 5", "Press 5"}, "d"}},
                            // the bottom number has no tens digit: only the "Press" hint
                            {'5', {SK::Digit, 4, 18, 18, {L10, "Press 4"}, "d"}},
                            {'4', {SK::None, -1, 0, 0, {}, "dt"}}},
                           {{18, 4}, {20, 1}, {21, 2}},
                           {1, 2},
                           "45"},
                    Script{"FiftyTwoMinusSevenWithoutHelp",
                           "52",
                           "7",
                           false,
                           {SK::Letter, -1, 0, 0, {}, ""},
                           {{'3', {SK::Letter, -1, 0, 0, {Borrow}, ""}},
                            {Backspace, {SK::Letter, -1, 0, 0, {Borrow}, ""}},
                            {'b', {SK::StepDigit, 4, 18, 2, {}, "dd"}},
                            {'5', {SK::StepDigit, 4, 0, 0, {}, "U"}},
                            {Backspace, {SK::StepDigit, 4, 0, 0, {}, "U"}},
                            {'B', {SK::StepDigit, 4, 0, 0, {}, ""}},
                            {'4', {SK::StepDigit, 1, 20, 2, {}, "dd"}},
                            {'1', {SK::StepDigit, 2, 21, 2, {}, "dd"}},
                            {'2', {SK::Digit, 5, 21, 18, {}, "d"}},
                            {'x', {SK::Digit, 5, 0, 0, {}, ""}},
                            {'B', {SK::Digit, 5, 0, 0, {}, ""}},
                            {Backspace, {SK::Digit, 5, 0, 0, {}, "U"}},
                            {'5', {SK::Digit, 4, 18, 18, {}, "d"}},
                            {'4', {SK::None, -1, 0, 0, {}, "dt"}}},
                           {{18, 4}, {20, 1}, {21, 2}},
                           {1, 2},
                           "45"},
                    Script{"HundredMinusOne",
                           "100",
                           "1",
                           true,
                           {SK::Letter, -1, 0, 0, {L1, Borrow}, ""},
                           {{'B', {SK::StepDigit, 0, 15, 2, {L1, "Press 0"}, "dd"}},
                            {'0', {SK::StepDigit, 9, 18, 2, {L1, "Press 9"}, "dd"}},
                            {'9', {SK::StepDigit, 1, 20, 2, {L1, "Press 1"}, "dd"}},
                            {'1', {SK::StepDigit, 0, 21, 2, {L1, "Press 0"}, "dd"}},
                            {'0', {SK::Digit, 9, 21, 18, {L1, " 10 - 1 = 9", "Press 9"}, "d"}},
                            {'9', {SK::Digit, 9, 18, 18, {L10, "Press 9"}, "d"}},
                            // the hundreds (0) are not asked
                            {'9', {SK::None, -1, 0, 0, {}, "dt"}}},
                           {{15, 0}, {18, 9}, {20, 1}, {21, 0}},
                           {1, 2, 3},
                           "99"},
                    Script{"ThreeTwentyOneMinusTwentyNine",
                           "321",
                           "29",
                           true,
                           {SK::Letter, -1, 0, 0, {L1, Borrow}, ""},
                           {{'B', {SK::StepDigit, 1, 18, 2, {L1, "Press 1"}, "dd"}},
                            {'1', {SK::StepDigit, 1, 20, 2, {L1, "Press 1"}, "dd"}},
                            {'1', {SK::StepDigit, 1, 21, 2, {L1, "Press 1"}, "dd"}},
                            {'1', {SK::Digit, 2, 21, 18, {L1, " 11 - 9 = 2", "Press 2"}, "d"}},
                            {'2', {SK::Letter, -1, 0, 0, {L10, Borrow}, "d"}},
                            {'B', {SK::StepDigit, 2, 15, 2, {L10, "Press 2"}, "dd"}},
                            // only the "1" in front of the tens' rewritten 1
                            {'2', {SK::StepDigit, 1, 17, 2, {L10, "Press 1"}, "dd"}},
                            {'1', {SK::Digit, 9, 18, 18, {L10, " 11 - 2 = 9", "Press 9"}, "d"}},
                            {'9', {SK::Digit, 2, 15, 18, {L100, "Press 2"}, "d"}},
                            {'2', {SK::None, -1, 0, 0, {}, "dt"}}},
                           {{18, 1}, {20, 1}, {21, 1}, {15, 2}, {17, 1}},
                           {1, 2, 3},
                           "292"},
                    Script{"FiveMinusFive",
                           "5",
                           "5",
                           true,
                           {SK::Digit, 0, 21, 18, {L1, " 5 - 5 = 0", "Press 0"}, ""},
                           {{'0', {SK::None, -1, 0, 0, {}, "dt"}}},
                           {},
                           {},
                           "0"},
                    Script{"SevenWithFiftyTwoIsExchanged",
                           "7",
                           "52",
                           false,
                           {SK::Letter, -1, 0, 0, {}, ""},
                           {{'b', {SK::StepDigit, 4, 18, 2, {}, "dd"}},
                            {'4', {SK::StepDigit, 1, 20, 2, {}, "dd"}},
                            {'1', {SK::StepDigit, 2, 21, 2, {}, "dd"}},
                            {'2', {SK::Digit, 5, 21, 18, {}, "d"}},
                            {'5', {SK::Digit, 4, 18, 18, {}, "d"}},
                            {'4', {SK::None, -1, 0, 0, {}, "dt"}}},
                           {{18, 4}, {20, 1}, {21, 2}},
                           {1, 2},
                           "45"}),
    [](const testing::TestParamInfo<Script> &info) { return std::string(info.param.name); });

TEST_F(SubtractionTutorTest, TypedProblemSetsTheOptions) {
    ctx.settings.SubMode = 0;
    ctx.settings.SubDigits = 5;
    ctx.settings.SubBorrow = 0;
    // The typed numbers overrule the options: 52 - 7 is two digits wide and borrows, so 5 becomes
    // 2 and 0 becomes 1. The second problem shows that the borrow option is also switched back
    // off, since 98 - 37 needs none.
    ASSERT_TRUE(tutor.startProblem({"7", "52"}).isEmpty());
    EXPECT_EQ(tutor.problem()->topText, "52");
    EXPECT_EQ(ctx.settings.SubDigits, 2);
    EXPECT_EQ(ctx.settings.SubBorrow, 1);
    ASSERT_TRUE(tutor.startProblem({"98", "37"}).isEmpty());
    EXPECT_EQ(ctx.settings.SubBorrow, 0);
}

TEST_F(SubtractionTutorTest, OneNumberIsRefused) {
    ctx.settings.SubMode = 0;
    EXPECT_EQ(tutor.startProblem({"52", ""}), QStringLiteral("You need two numbers."));
    EXPECT_EQ(tutor.startProblem({"", "52"}), QStringLiteral("You need two numbers."));
    EXPECT_EQ(tutor.state(), TutorState::Entry);
    EXPECT_FALSE(tutor.problemActive());
    // With no problem under way a key must be ignored: neither a ding nor an uh-oh.
    tutor.keyPressed('0');
    EXPECT_TRUE(ctx.sound.played.empty());
}

TEST_F(SubtractionTutorTest, ReminderIsErasedWhenBIsTypedWithoutHelp) {
    ctx.settings.SubMode = 0;
    ASSERT_TRUE(tutor.startProblem({"52", "7"}).isEmpty());
    // A digit typed where B is awaited brings up the red "Borrow" reminder even without Solution
    // Help.
    tutor.keyPressed('7');
    const QRgb red = palette::color(palette::LightRed);
    // The strip is 48 by 8 units, room for the six 8-unit characters of "Borrow". The test looks
    // at pixels because an erased text would still be found among the printed ones.
    const auto redInStrip = [&] {
        for (int y = 72; y < 80; ++y)
            for (int x = 200; x < 248; ++x)
                if (surface->pixel(x, y) == red) return true;
        return false;
    };
    EXPECT_TRUE(redInStrip());
    tutor.keyPressed('B');
    EXPECT_FALSE(redInStrip());
}

TEST_F(SubtractionTutorTest, LayoutOfTheProblem) {
    ctx.settings.SubMode = 0;
    ASSERT_TRUE(tutor.startProblem({"321", "29"}).isEmpty());
    std::vector<std::pair<double, double>> places;
    for (const DrawnDigit &d : rig.drawnDigits())
        places.emplace_back(d.left, d.top);
    // Drawn from the left, each column's top digit before its bottom one. The hundreds have a
    // single entry because 29 has no digit there.
    const std::vector<std::pair<double, double>> designed = {
        {104, 24}, {128, 24}, {128, 64}, {152, 24}, {152, 64}};
    EXPECT_EQ(places, designed);
    std::vector<std::pair<QPointF, QPointF>> boxes;
    for (const RecordingCanvas::Op &op : surface->log.of(RecordingCanvas::Kind::FillBox))
        if (op.color == palette::color(palette::White))
            boxes.emplace_back(op.points[0], op.points[1]);
    // minus sign and rule
    const std::vector<std::pair<QPointF, QPointF>> white = {{{86, 83}, {97, 84}},
                                                            {{80, 115}, {175, 116}}};
    EXPECT_EQ(boxes, white);
}

TEST_F(SubtractionTutorTest, HelpFramesTheColumnAndUnderlinesItsLabel) {
    ctx.settings.SubMode = 0;
    ASSERT_TRUE(tutor.startProblem({"98", "37"}).isEmpty());
    tutor.solutionHelp();
    // 8 - 7 = 1 finishes the units, which moves the frame and the label on to the tens.
    press('1');
    // tens column: frame from (8 * 16 - 1, 4), 25 x 104; label " 10's Column:" underlined
    const QRgb white = palette::color(palette::White);
    // The frame's corners are (127, 4) and (127 + 25, 4 + 104) = (152, 108); the third point lies
    // on its left side.
    EXPECT_EQ(surface->pixel(127, 4), white);
    EXPECT_EQ(surface->pixel(152, 108), white);
    EXPECT_EQ(surface->pixel(127, 60), white);
    // The units frame began 24 units further right, at 151, so its right side stood at 151 + 25 =
    // 176.
    EXPECT_EQ(surface->pixel(176, 60), palette::color(palette::Black)); // units frame erased
    const QRgb yellow = palette::color(palette::Yellow);
    EXPECT_EQ(surface->pixel(184, 67), yellow);
    // The underline's length follows the label: 255 + 8 * 3 = 279 is its last yellow pixel, and
    // 280 must already be free of it.
    EXPECT_EQ(surface->pixel(279, 68), yellow); // 255 + 8 * len(" 10")
    EXPECT_NE(surface->pixel(280, 67), yellow);
    EXPECT_EQ(hints(), (std::vector<QString>{L10, " 9 - 3 = 6", "Press 6"}));
}

// A scripted child typing exactly what is expected, over typed and generated problems of
// every width.
class ScriptedChild : public SubtractionTutorTest {
protected:
    // Works the problem; returns (borrow-row digits asked, in order).
    std::vector<std::pair<int, int>> work() {
        std::vector<std::pair<int, int>> asked;
        // If the guard runs out, the problem is still active and the caller's check for Finished
        // reports it.
        for (int guard = 0; guard < 500 && tutor.problemActive(); ++guard) {
            switch (tutor.stepKind()) {
            case StepKind::Letter:
                tutor.keyPressed('B');
                break;
            case StepKind::StepDigit:
                // The cell comes from the last "?" printed, so it must be read before the key is
                // pressed, as the key brings up the next prompt.
                asked.emplace_back(prompt().first, tutor.expected().digit);
                tutor.keyPressed('0' + tutor.expected().digit);
                break;
            case StepKind::Digit:
                tutor.keyPressed('0' + tutor.expected().digit);
                break;
            case StepKind::None:
                // There is no key to press in this state, so the loop could only spin until the
                // guard ended it.
                ADD_FAILURE() << "no step while the problem is active";
                return asked;
            }
        }
        return asked;
    }

    // The top digits each borrow changes, worked on a row of digits: (cell, new digit) of every
    // rewritten digit and the "1" of the borrowing column.
    static std::multiset<std::pair<int, int>> changedByBorrows(const subtraction::Problem &p) {
        // The order of the cells is left to the comparison with the screen. A multiset, not a set,
        // so that a digit asked twice does not pass as asked once.
        std::multiset<std::pair<int, int>> changed;
        std::array<int, 8> top{};
        std::array<bool, 8> rewritten{};
        for (int c = 1; c <= 6; ++c)
            top[c] = digitOf(p.topValue, c);
        for (int c = 1; c <= 6; ++c) {
            // All six columns are visited, also those past the end of the difference; they hold
            // equal digits by then and are skipped here.
            if (top[c] >= digitOf(p.bottomValue, c)) continue;
            int j = c + 1;
            // In 1000 - 999 the tens and hundreds become 9 (cells 18 and 15), the thousands drop
            // to 0 (cell 12), and the units get a "1" at 20 and their 0 at 21. The top value is
            // never the smaller one, so a non-zero digit is found.
            for (; top[j] == 0; ++j) {
                top[j] = 9;
                rewritten[j] = true;
                changed.insert({subtraction::columnCell(j) + 2, 9});
            }
            --top[j];
            rewritten[j] = true;
            changed.insert({subtraction::columnCell(j) + 2, top[j]});
            changed.insert({subtraction::columnCell(c) + 1, 1});
            // A column that an earlier borrow rewrote already shows its digit and gets only the
            // "1". The 10 is added afterwards, because the row shows the digit without it.
            if (!rewritten[c]) changed.insert({subtraction::columnCell(c) + 2, top[c]});
            top[c] += 10;
        }
        return changed;
    }

    // Returns whether the problem borrowed.
    bool workAndCheck() {
        const subtraction::Problem p = *tutor.problem();
        const std::string name = p.topText + " - " + p.bottomText;
        // Needs a problem just started. Clearing here loses no prompt that work() reads: a borrow
        // digit is asked for only after B, so its "?" is recorded later. The lists are emptied
        // too, so that the checks below see this problem alone.
        clearRecords();
        rig.forgetSurface();
        allPrinted.clear();
        allDrawn.clear();
        const auto asked = work();
        // work() never clears the records, so one copy at the end holds the whole problem.
        keepTranscript();
        EXPECT_EQ(tutor.state(), TutorState::Finished) << name;
        EXPECT_EQ(differenceDrawn(), std::to_string(p.topValue - p.bottomValue)) << name;
        const std::multiset<std::pair<int, int>> askedSet(asked.begin(), asked.end());
        // Two separate checks: the digits asked are those that paper borrowing changes, in
        // whatever order, and the digits written are those asked, in the same order.
        EXPECT_EQ(askedSet, changedByBorrows(p)) << name;
        EXPECT_EQ(borrowRowWritten(), asked) << name;
        const std::string played = sounds();
        // A child who types just what is expected must never hear the uh-oh.
        EXPECT_EQ(std::count(played.begin(), played.end(), 'U'), 0) << name;
        return !asked.empty();
    }
};

TEST_F(ScriptedChild, TypedProblemsOfEveryWidth) {
    std::mt19937 engine(2024u);
    ctx.settings.SubMode = 0;
    for (int i = 0; i < 2500 && !HasFailure(); ++i) {
        std::string a, b;
        const int wa = 1 + static_cast<int>(engine() % 6);
        const int wb = 1 + static_cast<int>(engine() % 6);
        for (int k = 0; k < wa; ++k)
            a += static_cast<char>('0' + engine() % 10);
        for (int k = 0; k < wb; ++k)
            b += static_cast<char>('0' + engine() % 10);
        ASSERT_TRUE(
            tutor.startProblem({QString::fromStdString(a), QString::fromStdString(b)}).isEmpty());
        // Every second problem runs with Solution Help, which must change neither the keys asked
        // nor the digits drawn.
        if (i % 2 == 1) tutor.solutionHelp();
        workAndCheck();
    }
}

TEST_F(ScriptedChild, GeneratedProblemsOfEveryWidth) {
    std::mt19937 engine(7u);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // The fixture's constant 0.0 would produce the same problem each time.
    rig.numbers = [&] { return uniform(engine); };
    ctx.settings.SubMode = 1;
    for (int digits = 1; digits <= 6; ++digits) {
        for (const int borrowing : {0, 1}) {
            ctx.settings.SubDigits = static_cast<std::int16_t>(digits);
            ctx.settings.SubBorrow = static_cast<std::int16_t>(borrowing);
            int borrowed = 0;
            for (int i = 0; i < 250 && !HasFailure(); ++i) {
                // The empty list is accepted because in mode 1 the numbers come from the
                // generator, shaped by SubDigits and SubBorrow.
                ASSERT_TRUE(tutor.startProblem({}).isEmpty());
                const subtraction::Problem p = *tutor.problem();
                EXPECT_EQ(p.width(), digits);
                EXPECT_GE(p.topValue, p.bottomValue) << p.topText << " - " << p.bottomText;
                if (i % 3 == 0) tutor.solutionHelp();
                const bool borrowStep = workAndCheck();
                if (borrowing == 0) {
                    EXPECT_FALSE(borrowStep) << p.topText << " - " << p.bottomText;
                }
                borrowed += borrowStep ? 1 : 0;
            }
            if (borrowing == 1 && digits > 1) {
                // Shows that the option has an effect: more than 50 of the 250 problems must
                // borrow. One-digit problems are left out, as they have no column to borrow from.
                EXPECT_GT(borrowed, 50) << digits << " digits";
            }
        }
    }
}

} // namespace

namespace {

// Mean x (canvas units) of the white pixels in a canvas rectangle, or -1 when there are none.
double whiteCentreX(const Surface &surface, double x1, double y1, double x2, double y2) {
    // The rectangle is given in canvas units and scanned in pixels, so the same call works at each
    // zoom; at zoom 2 it simply covers more pixels.
    const QPointF a = surface.toPixels(x1, y1);
    const QPointF b = surface.toPixels(x2, y2);
    const QRgb white = palette::color(palette::White);
    double sum = 0;
    int count = 0;
    for (int py = static_cast<int>(a.y()); py < static_cast<int>(b.y()); ++py)
        for (int px = static_cast<int>(a.x()); px < static_cast<int>(b.x()); ++px)
            if ((surface.image().pixel(px, py) | 0xff000000) == white) {
                // The half moves from the pixel's corner to its centre, and toUser() brings the
                // result back to canvas units, which keeps the expected places independent of the
                // zoom.
                sum += surface.toUser(QPointF(px + 0.5, py + 0.5)).x();
                ++count;
            }
    // -1 lies left of the places tested, so a missing digit or stroke fails the comparisons below.
    return count == 0 ? -1 : sum / count;
}

class BorrowRowPlacement : public testing::TestWithParam<double> {};

// 321 - 29 worked to the end: over each column's big top digit (x from 8 * cell + 3 to
// 8 * cell + 21) the rewritten digit stands over the right half and the "1" over the left half;
// the strike-through crosses the big digit itself.
TEST_P(BorrowRowPlacement, SmallDigitsStandOverTheHalvesOfTheBigDigits) {
    FakeContext ctx{"Subtraction Tutor"};
    ctx.settings.SubMode = 0;
    // The tutor is put together by hand here, because the surface has to be made at the zoom under
    // test.
    auto surface = makeTutorSurface(GetParam());
    SubtractionTutor tutor(
        *surface, ctx.sound, loadTutorSounds(), [] { return 0.0; }, ctx.settings);
    ASSERT_TRUE(tutor.startProblem({"321", "29"}).isEmpty());
    // B, then 1 1 1 for cells 18, 20 and 21 and the answer 2; B, then 2 1 for cells 15 and 17 and
    // the answer 9; last the hundreds' 2. The difference is 292.
    for (const char key : std::string("B1112B2192"))
        tutor.keyPressed(key);
    ASSERT_EQ(tutor.state(), TutorState::Finished);
    for (const int column : {1, 2, 3}) {
        const double left = 8.0 * subtraction::columnCell(column);
        const double middle = left + 12; // the big digit's middle
        // This band holds the borrow row above one big digit. For the hundreds left is 104 and the
        // middle 116, so the centre of the small 2 must fall between 117 and 125.
        const double small = whiteCentreX(*surface, left, 8, left + 24, 17);
        if (column == 3) {
            // the hundreds were only rewritten: their small 2 stands over the right half
            EXPECT_GT(small, middle + 1) << column;
            EXPECT_LT(small, left + 21) << column;
        } else {
            // units and tens borrowed: "11" centred over the big digit, the "1" on the left
            EXPECT_NEAR(small, middle, 2) << column;
        }
        // the strike-through: white across the big digit, above and below its middle
        EXPECT_GT(whiteCentreX(*surface, left, 32, left + 24, 36), left) << column;
        // The stroke runs from y = 32 to y = 55, so the two bands catch its upper and lower ends.
        EXPECT_GT(whiteCentreX(*surface, left, 50, left + 24, 55), left) << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, BorrowRowPlacement, testing::Values(1.0, 2.0));

} // namespace
