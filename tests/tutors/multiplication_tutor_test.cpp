// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplication tutor worked key by key: the expected key at every step, the "?" prompts,
// every hint line and explanation word for word with its cell and colour, the sounds, the small
// carries written, and the rows and the sum drawn.
#include "tutors/multiplication_tutor.h"

#include "glyphs/palette.h"
#include "platform/surface.h"
#include "tests/support/tutor_rig.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace multiplication;

namespace {

// Typed during a digit step, this key is answered like a wrong digit ("u"), whereas a letter there
// is ignored without a sound.
constexpr int backspaceKey = 8;
constexpr int helpTool = -1; // a click on the Solution Help tool in a key script
// Stands for "no question mark was printed". Prompts in the work area have coordinates of 0 or
// more, so this pair cannot be mistaken for one.
constexpr std::pair<int, int> noPrompt{-1, -1};

// A text printed outside the work area: "col,row colour|text".
std::string hint(int col, int row, int color, const std::string &text) {
    // Putting cell, colour and words into one string lets a whole panel be compared as a list, and
    // a mismatch prints in readable form.
    return std::to_string(col) + "," + std::to_string(row) + " " + std::to_string(color) + "|" +
           text;
}
std::string white(int col, int row, const std::string &text) {
    return hint(col, row, palette::White, text);
}
std::string cyan(int col, int row, const std::string &text) {
    return hint(col, row, palette::LightCyan, text);
}
std::string yellow(int col, int row, const std::string &text) {
    return hint(col, row, palette::Yellow, text);
}
// With help on, this line comes as soon as a carry letter is due. Without help it comes only after
// a wrong key in that step.
const std::string carryReminder = yellow(24, 9, "Carry");

// What the tutor shows after a key (or after the start).
struct Shown {
    // The step fields describe the tutor's state now, while prompt, hints and sounds cover only
    // what came since the last key. A wrong digit therefore leaves kind and expected as they were
    // but gives noPrompt, because the "?" is not printed again.
    StepKind kind;
    int expected;                   // -1 when no digit is expected
    std::pair<int, int> prompt;     // the last "?" printed in the work area, or noPrompt
    std::vector<std::string> hints; // printed in the hint panel and message area, in order
    std::string sounds;             // d ding, u uh-oh, U uh-oh heard to its end, t tada
};

struct KeyStep {
    int key; // character code, or helpTool
    Shown shown;
};

// A line of big digits: its leftmost x and its digits left to right.
using Line = std::pair<int, std::string>;

// One problem with the full answer to each key. The keys have to run to the end of the problem,
// since the test finishes by asking for the Finished state and the complete drawing.
struct Script {
    const char *name;
    const char *multiplicand;
    const char *multiplier;
    Shown start;
    std::vector<KeyStep> keys;
    std::map<int, Line> lines; // by y
};

// The small digits visible on a canvas, read back from what was drawn on it: the digits of set C
// drawn, less those a larger black box erased afterwards.
std::map<std::pair<int, int>, int> smallDigits(const RecordingSurface &surface) {
    // Replays the log in drawing order, so found holds at each point what would be visible then. A
    // digit drawn later on the same spot replaces the earlier one.
    std::map<std::pair<int, int>, int> found;
    const std::vector<RecordingCanvas::Op> &ops = surface.log.ops;
    const std::vector<DigitSeen> digits = digitsIn(surface.log, DigitSet::C);
    // The digits come in the order of their operations, so one iterator moving along with i is
    // enough to tell which operations drew a small digit.
    auto next = digits.begin();
    const QRgb black = palette::color(palette::Black);
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (next != digits.end() && next->index == i) {
            found[{static_cast<int>(next->at.x()), static_cast<int>(next->at.y())}] = next->digit;
            ++next;
            continue;
        }
        const RecordingCanvas::Op &op = ops[i];
        // Only a filled black box can erase here; the other operations leave the digits found so
        // far alone.
        if (op.kind != RecordingCanvas::Kind::FillBox || op.color != black) continue;
        const QPointF from = op.points[0], to = op.points[1];
        if (to - from == QPointF(7, 7)) continue; // a small digit's own cell
        // A digit goes when its top left corner lies in the box, edges included.
        std::erase_if(found, [&](const auto &entry) {
            const auto [x, y] = entry.first;
            return x >= from.x() && x <= to.x() && y >= from.y() && y <= to.y();
        });
    }
    return found;
}

// One problem on the tutor's own canvas, with what was printed and drawn.
struct Session {
    // Gives the tutor a constant source of numbers to begin with. Tests that want generated
    // problems put their own in its place before startProblem.
    Session() {
        rig.numbers = [] { return 0.0; };
    }

    // The rig has to be declared before tutor, because members are initialised in this order and
    // tutor refers to an object inside the rig.
    TutorRig<MultiplicationTutor> rig;
    MultiplicationTutor &tutor = rig.tutor;
    // Big digits gathered over the whole problem. The rig's own records are emptied before each
    // key, so without this copy lines() would see only the last key's drawing.
    std::vector<DrawnDigit> drawn;

    // Whatever lies right of x 166 or below y 160 is outside the work area. Cells are 8 pixels
    // wide and high and count from 1, so a text at x 184, y 48 is reported as "24,7".
    std::vector<std::string> hints() const {
        std::vector<std::string> texts;
        for (const PrintedText &t : rig.printedTexts())
            if (t.x >= 166 || t.y >= 160)
                texts.push_back(hint(static_cast<int>(t.x) / 8 + 1, static_cast<int>(t.y) / 8 + 1,
                                     t.color, t.text.toStdString()));
        return texts;
    }

    // Looks only inside the work area, the opposite of the test in hints(), and lets a later "?"
    // overwrite an earlier one.
    std::pair<int, int> prompt() const {
        std::pair<int, int> at = noPrompt;
        for (const PrintedText &t : rig.printedTexts())
            if (t.text == QStringLiteral("?") && t.x < 166 && t.y < 160)
                at = {static_cast<int>(t.x), static_cast<int>(t.y)};
        return at;
    }

    // The hints are compared as a complete list in order, so an extra line fails as surely as a
    // missing one. The checks are EXPECTs, so one wrong key still lets the rest of the script run,
    // with `where` telling the keys apart.
    void expectShown(const Shown &s, const std::string &where) {
        EXPECT_EQ(tutor.stepKind(), s.kind) << where;
        EXPECT_EQ(tutor.expected().digit, s.expected) << where;
        EXPECT_EQ(prompt(), s.prompt) << where;
        EXPECT_EQ(hints(), s.hints) << where;
        EXPECT_EQ(rig.sounds(), s.sounds) << where;
    }

    // Keeps what was drawn so far, then forgets the records.
    void nextRecords() {
        // The copy has to be taken before clearRecords(), which would otherwise lose the digits
        // drawn by the last key.
        const std::vector<DrawnDigit> now = rig.drawnDigits();
        drawn.insert(drawn.end(), now.begin(), now.end());
        rig.clearRecords();
    }

    // The records are emptied before the key and not after it, so that hints(), prompt() and the
    // sounds can be read once press() returns and belong to this key alone.
    void press(int key) {
        nextRecords();
        if (key == helpTool)
            tutor.solutionHelp();
        else
            tutor.keyPressed(key);
    }

    // Mode 0 takes the two typed texts. startProblem returns a message when it refuses them, so an
    // empty string means that the problem has begun.
    void start(const char *multiplicand, const char *multiplier) {
        rig.fake.settings.MulMode = 0;
        ASSERT_TRUE(tutor.startProblem({multiplicand, multiplier}).isEmpty());
    }

    // A child typing exactly what is asked until the problem is finished (at most `limit` keys).
    void typeExpected(int limit = 1000) {
        // The limit does two jobs: a small one stops at a chosen step, and the default keeps a
        // tutor that does not get on from looping forever.
        for (int i = 0; i < limit && tutor.problemActive(); ++i) {
            const Expectation e = tutor.expected();
            // A Letter step carries its key in e.letter; the Digit and StepDigit steps carry a
            // number from 0 to 9 that must be turned into a character code.
            press(e.kind == StepKind::Letter ? e.letter : keyDigit0 + e.digit);
        }
    }

    // Every line of big digits drawn so far, by y.
    std::map<int, Line> lines() {
        // Brings in the digits of the last key, which are not yet in drawn. It also empties the
        // records, so hints and prompt have to be read before calling lines().
        nextRecords();
        // Sorted maps put the lines in order by y and the digits of a line from left to right. A
        // digit drawn again in the same place, for instance in another colour, counts once.
        std::map<int, std::map<int, int>> byY;
        for (const DrawnDigit &d : drawn)
            byY[static_cast<int>(d.top)][static_cast<int>(d.left)] = d.digit;
        std::map<int, Line> result;
        for (const auto &[y, digits] : byY) {
            std::string s;
            for (const auto &[x, digit] : digits)
                s += static_cast<char>('0' + digit);
            result[y] = {digits.begin()->first, s};
        }
        return result;
    }
};

// Deriving from Session gives each test a fresh rig and lets it call start(), press() and the
// readers directly.
class MultiplicationTutorTest : public testing::Test, public Session {};

class MultiplicationScriptTest : public MultiplicationTutorTest,
                                 public testing::WithParamInterface<Script> {};

// Each key is checked right after it is pressed, since the next press() empties the records. The
// drawn lines come last because they need the whole problem.
TEST_P(MultiplicationScriptTest, WorksThroughTheProblemKeyByKey) {
    const Script &script = GetParam();
    start(script.multiplicand, script.multiplier);
    expectShown(script.start, "at the start");
    for (std::size_t i = 0; i < script.keys.size(); ++i) {
        const int key = script.keys[i].key;
        press(key);
        expectShown(script.keys[i].shown,
                    "after key " + std::to_string(i + 1) + " '" +
                        (key == helpTool ? std::string("Solution Help")
                                         : std::string(1, static_cast<char>(key))) +
                        "'");
    }
    // The script must end exactly with the problem: a key too few leaves the tutor unfinished, and
    // a missing digit shows in the lines.
    EXPECT_EQ(tutor.state(), TutorState::Finished);
    EXPECT_EQ(lines(), script.lines);
}

using SK = StepKind;

// In 47 x 3, 3 x 7 = 21 writes 1, C announces the carry and 2 goes small above the 4; then 3 x 4 +
// 2 = 14 writes 4 and asks for the 1 directly. In a sum, C alone writes the carry: in 99 x 19 the
// tens give 9 + 9 = 18, so 8, then C, and the next digit is already due. Places are 12 pixels
// apart, from 140 for the units leftwards.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MultiplicationScriptTest,
    testing::Values(
        Script{
            "FortySevenTimesThreeWithHelp",
            "47",
            "3",
            {SK::Digit, 1, {140, 54}, {}, ""},
            {{helpTool,
              {SK::Digit, 1, {140, 54}, {white(23, 7, " 3 x 7 = 21"), cyan(24, 8, "Press 1")}, ""}},
             {'1', {SK::Letter, -1, noPrompt, {carryReminder}, "d"}},
             {'C', {SK::StepDigit, 2, {128, 0}, {cyan(24, 10, "Press 2")}, "d"}},
             {'2',
              {SK::Digit,
               4,
               {128, 54},
               {white(23, 7, " 3 x 4 + 2 = 14"), cyan(24, 8, "Press 4")},
               "d"}},
             // the row's last carry goes straight in, one place further left
             {'4', {SK::StepDigit, 1, {116, 54}, {cyan(24, 9, "Press 1")}, "d"}},
             {'1', {SK::None, -1, noPrompt, {}, "dt"}}},
            {{8, {128, "47"}}, {24, {140, "3"}}, {52, {116, "141"}}}},
        Script{"FortySevenTimesThreeWithoutHelp",
               "47",
               "3",
               {SK::Digit, 1, {140, 54}, {}, ""},
               {// letters mean nothing in a digit step; a wrong digit does not wait
                {'x', {SK::Digit, 1, noPrompt, {}, ""}},
                {'c', {SK::Digit, 1, noPrompt, {}, ""}},
                {backspaceKey, {SK::Digit, 1, noPrompt, {}, "u"}},
                {'5', {SK::Digit, 1, noPrompt, {}, "u"}},
                {'1', {SK::Letter, -1, noPrompt, {}, "d"}},
                {'7', {SK::Letter, -1, noPrompt, {carryReminder}, ""}},
                {'c', {SK::StepDigit, 2, {128, 0}, {}, "d"}},
                // a wrong carry digit, or any other key, is heard to its end
                {'9', {SK::StepDigit, 2, noPrompt, {}, "U"}},
                {'x', {SK::StepDigit, 2, noPrompt, {}, "U"}},
                {'2', {SK::Digit, 4, {128, 54}, {}, "d"}},
                {'4', {SK::StepDigit, 1, {116, 54}, {}, "d"}},
                {'C', {SK::StepDigit, 1, noPrompt, {}, "U"}},
                {'1', {SK::None, -1, noPrompt, {}, "dt"}},
                {'5', {SK::None, -1, noPrompt, {}, ""}}},
               {{8, {128, "47"}}, {24, {140, "3"}}, {52, {116, "141"}}}},
        Script{"SolutionHelpOnTheRowsLastCarry",
               "47",
               "3",
               {SK::Digit, 1, {140, 54}, {}, ""},
               {{'1', {SK::Letter, -1, noPrompt, {}, "d"}},
                {'C', {SK::StepDigit, 2, {128, 0}, {}, "d"}},
                {'2', {SK::Digit, 4, {128, 54}, {}, "d"}},
                {'4', {SK::StepDigit, 1, {116, 54}, {}, "d"}},
                {helpTool, {SK::StepDigit, 1, {116, 54}, {cyan(24, 9, "Press 1")}, ""}},
                {'1', {SK::None, -1, noPrompt, {}, "dt"}}},
               {{8, {128, "47"}}, {24, {140, "3"}}, {52, {116, "141"}}}},
        Script{
            "SolutionHelpInTheMiddleOfARow",
            "47",
            "36",
            {SK::Digit, 2, {140, 54}, {}, ""},
            {{'2', {SK::Letter, -1, noPrompt, {}, "d"}},
             {'C', {SK::StepDigit, 4, {128, 0}, {}, "d"}},
             {'4', {SK::Digit, 8, {128, 54}, {}, "d"}},
             // the hints of the current step at once, and no explanation
             {helpTool,
              {SK::Digit,
               8,
               {128, 54},
               {white(23, 7, " 6 x 4 + 4 = 28"), cyan(24, 8, "Press 8")},
               ""}},
             {helpTool, {SK::Digit, 8, noPrompt, {}, ""}},
             {'8', {SK::StepDigit, 2, {116, 54}, {cyan(24, 9, "Press 2")}, "d"}},
             {'2',
              {SK::Digit,
               1,
               {128, 70},
               {white(23, 7, " 3 x 7 = 21"), cyan(24, 8, "Press 1")},
               "d"}},
             {'1', {SK::Letter, -1, noPrompt, {carryReminder}, "d"}},
             {'c', {SK::StepDigit, 2, {128, 0}, {cyan(24, 10, "Press 2")}, "d"}},
             {'2',
              {SK::Digit,
               4,
               {116, 70},
               {white(23, 7, " 3 x 4 + 2 = 14"), cyan(24, 8, "Press 4")},
               "d"}},
             {'4', {SK::StepDigit, 1, {104, 70}, {cyan(24, 9, "Press 1")}, "d"}},
             {'1',
              {SK::Digit,
               2,
               {140, 94},
               {cyan(6, 22, "Sum the subproducts to find"), cyan(6, 23, "the completed product."),
                cyan(24, 8, "Press 2")},
               "d"}},
             {'2', {SK::Digit, 9, {128, 94}, {white(24, 7, "8+1=9"), cyan(24, 8, "Press 9")}, "d"}},
             {'9', {SK::Digit, 6, {116, 94}, {white(24, 7, "2+4=6"), cyan(24, 8, "Press 6")}, "d"}},
             {'6', {SK::Digit, 1, {104, 94}, {cyan(24, 8, "Press 1")}, "d"}},
             {'1', {SK::None, -1, noPrompt, {}, "dt"}}},
            {{8, {128, "47"}},
             {24, {128, "36"}},
             {52, {116, "282"}},
             {68, {104, "141"}},
             {92, {104, "1692"}}}},
        Script{
            "SumCarriesWrittenByC",
            "99",
            "19",
            {SK::Digit, 1, {140, 54}, {}, ""},
            {{'1', {SK::Letter, -1, noPrompt, {}, "d"}},
             {'C', {SK::StepDigit, 8, {128, 0}, {}, "d"}},
             {'8', {SK::Digit, 9, {128, 54}, {}, "d"}},
             {'9', {SK::StepDigit, 8, {116, 54}, {}, "d"}},
             {'8', {SK::Digit, 9, {128, 70}, {}, "d"}},
             {'9', {SK::Digit, 9, {116, 70}, {}, "d"}},
             {'9', {SK::Digit, 1, {140, 94}, {}, "d"}},
             {'1', {SK::Digit, 8, {128, 94}, {}, "d"}},
             {'8', {SK::Letter, -1, noPrompt, {}, "d"}},
             {'8', {SK::Letter, -1, noPrompt, {carryReminder}, ""}},
             {helpTool, {SK::Letter, -1, noPrompt, {carryReminder}, ""}},
             {'C',
              {SK::Digit, 8, {116, 94}, {white(24, 7, "1+8+9=18"), cyan(24, 8, "Press 8")}, "d"}},
             {'8', {SK::Letter, -1, noPrompt, {carryReminder}, "d"}},
             // the leftmost column holds no digit, only the carry
             {'c', {SK::Digit, 1, {104, 94}, {cyan(24, 8, "Press 1")}, "d"}},
             {'1', {SK::None, -1, noPrompt, {}, "dt"}}},
            {{8, {128, "99"}},
             {24, {128, "19"}},
             {52, {116, "891"}},
             {68, {116, "99"}},
             {92, {104, "1881"}}}}),
    [](const testing::TestParamInfo<Script> &info) { return std::string(info.param.name); });

// SolutionHelpInTheMiddleOfARow asks for help in the same problem after three keys and gets the
// step's hints without these three lines; here help is the first key.
TEST_F(MultiplicationTutorTest, ExplanationOneOnlyWhenHelpComesAtTheVeryFirstStep) {
    start("47", "36");
    press(helpTool);
    EXPECT_EQ(hints(),
              (std::vector<std::string>{cyan(6, 22, "Form the subproducts by"),
                                        cyan(6, 23, "multiplying the top number by"),
                                        cyan(6, 24, "each digit of the bottom number."),
                                        white(23, 7, " 6 x 7 = 42"), cyan(24, 8, "Press 2")}));
    // The explanation stays in the message area until the sum begins, which erases it.
    typeExpected(9);
    // Nine keys are 2 C 4 8 2 for the first row and 1 C 2 4 for the second. The tenth, the 1 that
    // ends 141, completes the last row and starts the sum.
    ASSERT_EQ(tutor.columns()->phase(), Phase::Products);
    typeExpected(1);
    ASSERT_EQ(tutor.columns()->phase(), Phase::Sum);
    bool erased = false;
    // The box must cover the message area exactly: the full width, from y 160, where hints() also
    // draws its border, to the bottom.
    for (const RecordingCanvas::Op &op : rig.surface->log.of(RecordingCanvas::Kind::FillBox))
        if (op.points == QPolygonF({{0, 160}, {319, 199}})) erased = true;
    EXPECT_TRUE(erased);

    // A one-digit multiplier has no explanation.
    Session other;
    // A second session, so that neither the records nor the help setting of the first problem play
    // a part.
    other.start("47", "3");
    other.press(helpTool);
    EXPECT_EQ(other.hints(),
              (std::vector<std::string>{white(23, 7, " 3 x 7 = 21"), cyan(24, 8, "Press 1")}));
}

TEST_F(MultiplicationTutorTest, HighlightsTheTwoDigitsBeingMultiplied) {
    start("47", "36");
    typeExpected(3); // 2, C, 4: the tens of the top number times the units of the bottom one
    press(helpTool);
    const Surface &s = *rig.surface;
    // A digit fills only part of its cell, so the cell is sampled in steps of half a unit and the
    // brightest point is taken as the digit's colour. A cell with nothing brighter than black
    // comes back as black.
    const auto colourOf = [&](int x, int y) {
        // the brightest pixel of the digit's cell
        QRgb best = 0;
        for (double dx = 0; dx <= 9; dx += 0.5)
            for (double dy = 0; dy <= 13; dy += 0.5)
                if (qGray(s.pixel(x + dx, y + dy)) > qGray(best)) best = s.pixel(x + dx, y + dy);
        return best | 0xff000000;
    };
    // Both reference colours get a full alpha, as in colourOf, so that only red, green and blue
    // decide. Inside this test the name white hides the text helper of that name.
    const QRgb white = palette::color(palette::White) | 0xff000000;
    const QRgb digit = palette::color(tutor.digitColor()) | 0xff000000;
    EXPECT_EQ(colourOf(128, 8), white);  // the 4
    EXPECT_EQ(colourOf(140, 24), white); // the 6
    EXPECT_EQ(colourOf(140, 8), digit);  // the 7
    EXPECT_EQ(colourOf(128, 24), digit); // the 3
    // They stay lit while the product's carry is typed, then the next product's digits are.
    press('8');
    // The 8 of 6 x 4 + 4 = 28 is typed but its 2 is not, so the tutor is still on the same
    // product. The 2 ends the row, and 3 x 7 of the second row lights the other two digits.
    EXPECT_EQ(colourOf(128, 8), white);
    press('2');
    EXPECT_EQ(colourOf(128, 8), digit);
    EXPECT_EQ(colourOf(140, 24), digit);
    EXPECT_EQ(colourOf(140, 8), white);
    EXPECT_EQ(colourOf(128, 24), white);
}

TEST_F(MultiplicationTutorTest, TheRowsCarryStandsSmallAboveTheNextTopDigit) {
    start("47", "3");
    typeExpected(3); // 1, C, 2
    // The digit sits one pixel right of the prompt's x of 128, in the column of the 4 that is
    // multiplied next.
    EXPECT_EQ(smallDigits(*rig.surface), (std::map<std::pair<int, int>, int>{{{129, 0}, 2}}));
    typeExpected();
    EXPECT_TRUE(smallDigits(*rig.surface).empty()); // the carry row goes with its row
}

// The largest problem: each row is 99999 x 9 = 899991, and adding five of them, each one place
// further left, fills ten columns with carries up to 4.
TEST_F(MultiplicationTutorTest, AllTenSumColumnsOf99999Times99999) {
    start("99999", "99999");
    press(helpTool);
    std::vector<std::string> sumLines;
    while (tutor.problemActive()) {
        // Has to be read before the key is pressed, because the key may change the phase or finish
        // the problem.
        const bool summing = tutor.columns()->phase() == Phase::Sum;
        const Expectation e = tutor.expected();
        press(e.kind == StepKind::Letter ? e.letter : keyDigit0 + e.digit);
        // Skips a key only when the sum was running neither before nor after it. The key that ends
        // the last row is thus kept, and it is the one that brings the first "Press 1".
        if (!summing && tutor.columns()->phase() != Phase::Sum) continue;
        // Keeps the sum's explanation and the "Press" line, which start at column 24 in rows 7 and
        // 8. The carry reminder in row 9 and the message area are left out.
        for (const std::string &h : hints())
            if (h.rfind("24,7 ", 0) == 0 || h.rfind("24,8 ", 0) == 0) sumLines.push_back(h);
    }
    EXPECT_EQ(sumLines,
              (std::vector<std::string>{
                  cyan(24, 8, "Press 1"), white(24, 7, "9+1=10"), cyan(24, 8, "Press 0"),
                  white(24, 7, "1+9+9+1=20"), cyan(24, 8, "Press 0"), white(24, 7, "2+9+9+9+1=30"),
                  cyan(24, 8, "Press 0"), white(24, 7, "3+9+9+9+9+1=40"), cyan(24, 8, "Press 0"),
                  white(24, 7, "4+8+9+9+9+9=48"), cyan(24, 8, "Press 8"),
                  white(24, 7, "4+8+9+9+9=39"), cyan(24, 8, "Press 9"), white(24, 7, "3+8+9+9=29"),
                  cyan(24, 8, "Press 9"), white(24, 7, "2+8+9=19"), cyan(24, 8, "Press 9"),
                  white(24, 7, "1+8=9"), cyan(24, 8, "Press 9")}));
    // Ten digits ending at 140 begin at 140 - 9 * 12 = 32.
    EXPECT_EQ(lines().at(sumY(5)), (Line{32, "9999800001"}));
    // The carries 1 2 3 4 4 3 2 1 stand over the third to the tenth column, from right to left,
    // and are the first terms of the explanations above. Unlike the carries of a row, they are
    // still there when the problem is finished.
    EXPECT_EQ(smallDigits(*rig.surface), (std::map<std::pair<int, int>, int>{{{117, 44}, 1},
                                                                             {{105, 44}, 2},
                                                                             {{93, 44}, 3},
                                                                             {{81, 44}, 4},
                                                                             {{69, 44}, 4},
                                                                             {{57, 44}, 3},
                                                                             {{45, 44}, 2},
                                                                             {{33, 44}, 1}}));
}

// Only the finished drawing is compared here, with the leftmost x and the digits of each line by
// y; the steps in between are left to the scripts.
struct LinesCase {
    const char *name;
    const char *multiplicand;
    const char *multiplier;
    std::map<int, Line> lines;
};

class MultiplicationLinesTest : public MultiplicationTutorTest,
                                public testing::WithParamInterface<LinesCase> {};

TEST_P(MultiplicationLinesTest, DrawsTheRowsAndTheSumInTheirPlaces) {
    const LinesCase &c = GetParam();
    start(c.multiplicand, c.multiplier);
    typeExpected();
    EXPECT_EQ(tutor.state(), TutorState::Finished);
    EXPECT_EQ(lines(), c.lines);
}

// In 123 x 405 the third row, 492, has its units at 116 and so begins at 92, and the sum moves
// down to y 108 for three rows. 12 x 12 has 2 + 2 = 4 sum columns, but 144 fills only three. In
// the last case "007" counts as one digit, so the 6 keeps the top line.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MultiplicationLinesTest,
    testing::Values(
        // the 0 of the multiplier: a single 0 under the tens, nothing else in its row
        LinesCase{"ZeroRow",
                  "123",
                  "405",
                  {{8, {116, "123"}},
                   {24, {116, "405"}},
                   {52, {116, "615"}},
                   {68, {128, "0"}},
                   {84, {92, "492"}},
                   {108, {92, "49815"}}}},
        // the sum's leftmost column is empty and is not asked for
        LinesCase{"SkippedColumn",
                  "12",
                  "12",
                  {{8, {128, "12"}},
                   {24, {128, "12"}},
                   {52, {128, "24"}},
                   {68, {116, "12"}},
                   {92, {116, "144"}}}},
        LinesCase{"LeadingZerosDoNotCount",
                  "007",
                  "6",
                  {{8, {140, "7"}}, {24, {140, "6"}}, {52, {128, "42"}}}},
        LinesCase{"MultiplierOnTopWhenLonger",
                  "6",
                  "007",
                  {{8, {140, "6"}}, {24, {140, "7"}}, {52, {128, "42"}}}}),
    [](const testing::TestParamInfo<LinesCase> &info) { return std::string(info.param.name); });

// Starting a typed problem overwrites the stored digit count with that of the top number: "007" is
// 7, so 5 becomes 1. A refused problem returns the message as its result.
TEST_F(MultiplicationTutorTest, TypedProblemSetsTheDigitCount) {
    rig.fake.settings.MulDigits = 5;
    start("007", "6");
    EXPECT_EQ(tutor.problem()->top, 7);
    EXPECT_EQ(rig.fake.settings.MulDigits, 1);
    rig.fake.settings.MulMode = 0;
    EXPECT_EQ(tutor.startProblem({"47", ""}), QStringLiteral("You didn't enter two numbers."));
}

// In mode 1 the typed texts are not needed, so an empty list is passed, and the stored count of 4
// has to hold for the top number of each problem.
TEST_F(MultiplicationTutorTest, ComputerProblemsTakeTheirDigitsFromTheSettings) {
    rig.fake.settings.MulMode = 1;
    rig.fake.settings.MulDigits = 4;
    std::mt19937 engine(99u);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // The engine is captured by reference, so its state moves on from draw to draw and the 50
    // problems are not copies of one another.
    rig.numbers = [&] { return uniform(engine); };
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(tutor.startProblem({}).isEmpty());
        EXPECT_EQ(tutor.problem()->topDigits, 4);
        EXPECT_EQ(std::to_string(tutor.problem()->top).size(), 4u);
    }
}

// A child typing exactly the expected keys: the rows drawn are top x each bottom digit, the
// product drawn is the true product, and every wrong key in between changes nothing.
void expectDrawnLikeArithmetic(Session &t, bool help, std::mt19937 &engine) {
    // p is the yardstick for the drawing: the rows and the product are worked out from it by plain
    // arithmetic and not read from the tutor.
    const Problem p = *t.tutor.problem();
    const std::string what = std::to_string(p.top) + " x " + std::to_string(p.bottom);
    if (help) t.press(helpTool);
    for (int guard = 0; guard < 1000 && t.tutor.problemActive(); ++guard) {
        const Expectation e = t.tutor.expected();
        // Puts a wrong digit before about one Digit step in eight. Letter and StepDigit steps get
        // only their right keys here.
        if (engine() % 8 == 0 && e.kind == StepKind::Digit) {
            // The shift is 1 to 9, so modulo 10 it cannot land on the right digit again: for 7 and
            // a draw of 4 it is (7 + 1 + 4) % 10 = 2.
            t.press(keyDigit0 + (e.digit + 1 + static_cast<int>(engine() % 9)) % 10);
            ASSERT_EQ(t.tutor.expected(), e) << what;
        }
        t.press(e.kind == StepKind::Letter ? e.letter : keyDigit0 + e.digit);
    }
    ASSERT_EQ(t.tutor.state(), TutorState::Finished) << what;
    const std::map<int, Line> drawn = t.lines();
    for (int r = 1; r <= p.bottomDigits; ++r) {
        const std::int64_t row = std::int64_t{p.top} * digitOf(p.bottom, r);
        ASSERT_EQ(drawn.at(rowY(r)).second, std::to_string(row)) << what << ", row " << r;
        // Row r has its units under place r, and each further digit begins one place to the left.
        // For 47 x 36 the second row, 141, starts two places left of 128, at 104. A 0 in the
        // bottom number gives a lone "0" at place r.
        ASSERT_EQ(drawn.at(rowY(r)).first, placeX(r) - placeWidth * (digitCount(row) - 1))
            << what << ", row " << r;
    }
    // With a one-digit bottom number the single row is already the product, and no sum is drawn.
    const int productY = p.bottomDigits == 1 ? rowY(1) : sumY(p.bottomDigits);
    ASSERT_EQ(drawn.at(productY).second, std::to_string(p.product())) << what;
    ASSERT_EQ(drawn.at(productY).first, placeX(digitCount(p.product()))) << what;
    // The two numbers, one line for each bottom digit and the sum if there is one: 123 x 405 gives
    // 2 + 3 + 1 = 6. An extra line anywhere fails here.
    ASSERT_EQ(drawn.size(), 2u + p.bottomDigits + (p.bottomDigits > 1 ? 1 : 0)) << what;
}

TEST(MultiplicationTutorProperty, TypedAndGeneratedProblemsOfEverySizeDrawTheTrueProduct) {
    std::mt19937 engine(8080u);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int i = 0; i < 2500; ++i) {
        // A new session each time, because drawn gathers digits and lines of an earlier problem
        // would mix with the next one's.
        Session t;
        t.rig.numbers = [&] { return uniform(engine); };
        // Even rounds type two texts of one to five random digits, leading zeros and plain zeros
        // included. Odd rounds let the computer choose, with i / 2 running through the digit
        // counts 1 to 5.
        if (i % 2 == 0) {
            std::string a, b;
            const int aWidth = 1 + static_cast<int>(engine() % 5);
            const int bWidth = 1 + static_cast<int>(engine() % 5);
            for (int k = 0; k < aWidth; ++k)
                a += static_cast<char>('0' + engine() % 10);
            for (int k = 0; k < bWidth; ++k)
                b += static_cast<char>('0' + engine() % 10);
            t.start(a.c_str(), b.c_str());
        } else {
            t.rig.fake.settings.MulMode = 1;
            t.rig.fake.settings.MulDigits = static_cast<std::int16_t>(1 + (i / 2) % 5);
            ASSERT_TRUE(t.tutor.startProblem({}).isEmpty());
        }
        // Help in every third round falls on typed and generated problems alike, as the two kinds
        // alternate.
        expectDrawnLikeArithmetic(t, i % 3 == 0, engine);
        // An ASSERT that fails in a helper leaves only that helper, so the loop has to ask for it
        // and stop at the first bad problem.
        if (testing::Test::HasFatalFailure()) return;
    }
}

} // namespace
