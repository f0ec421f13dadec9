// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Your Evaluation": the score shown, the comment bands, the suggestion texts and
// the move of the drill's type and level.
#include "flash/evaluation.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the settings that go in (lastScore, type, level), then what evaluate()
// must return and leave behind. Rows are filled by position, so a field added in the middle shifts
// the values after it in every row.
struct EvaluationCase {
    const char *name;
    // The sign of lastScore carries meaning: a negative score marks a drill too short to be
    // judged, so -95 is a different case from 95.
    int lastScore, type, level;
    // False for zero and negative scores; those rows expect empty texts and the type and level
    // they began with.
    bool judged;
    const char *scoreText;
    const char *comment;
    const char *suggestion;
    int newType, newLevel;
    // Compared with excellent. True in the judged rows from 94 up, but false for -95: a short
    // drill earns no praise, however high its magnitude.
    bool saints;
};

class EvaluationTable : public testing::TestWithParam<EvaluationCase> {};

// evaluate() answers in two ways, through the Evaluation it returns and by changing the Settings
// it is given, so both are checked against the row.
TEST_P(EvaluationTable, ShowsAndMoves) {
    const auto c = GetParam();
    Settings s;
    s.LastScore = static_cast<std::int16_t>(c.lastScore);
    s.FlashType = static_cast<std::int16_t>(c.type);
    s.FlashLevel = static_cast<std::int16_t>(c.level);
    // Set so that the check at the end can tell whether the evaluation leaves the timer choice
    // alone.
    s.FlashTimer = 1;
    const Evaluation e = evaluate(s);
    EXPECT_EQ(e.judged, c.judged);
    EXPECT_EQ(e.scoreText, QString::fromLatin1(c.scoreText));
    EXPECT_EQ(e.comment, QString::fromLatin1(c.comment));
    EXPECT_EQ(e.suggestion, QString::fromLatin1(c.suggestion));
    EXPECT_EQ(e.excellent, c.saints);
    EXPECT_EQ(s.FlashType, c.newType);
    EXPECT_EQ(s.FlashLevel, c.newLevel);
    // After -95 the settings hold 95. The mark of a short drill is gone after one call, so a
    // second call on the same settings would see an ordinary 95.
    EXPECT_EQ(s.LastScore, std::abs(c.lastScore)); // the magnitude stays behind
    EXPECT_EQ(s.FlashTimer, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, EvaluationTable,
    testing::Values(
        // The two worked examples, word for word.
        EvaluationCase{"SubtractionSixExcellent", 96, 2, 6, true, "96", "That's Excellent!!",
                       "You should move on to: Multiplication, Level 1", 3, 1, true},
        EvaluationCase{"AdditionThreeFair", 70, 1, 3, true, "70", "That's Fair.",
                       "Next time, try: Addition, Level 2", 1, 2, false},
        // Band edges take the higher band.
        EvaluationCase{"Exactly94", 94, 1, 3, true, "94", "That's Excellent!!",
                       "You should move on to: Addition, Level 4", 1, 4, true},
        EvaluationCase{"Just93", 93, 1, 3, true, "93", "That's Good.",
                       "Keep trying until you score an excellent.", 1, 3, false},
        EvaluationCase{"Exactly75", 75, 4, 2, true, "75", "That's Good.",
                       "Keep trying until you score an excellent.", 4, 2, false},
        EvaluationCase{"Just74", 74, 4, 2, true, "74", "That's Fair.",
                       "Next time, try: Division, Level 1", 4, 1, false},
        EvaluationCase{"Exactly60", 60, 3, 5, true, "60", "That's Fair.",
                       "Next time, try: Multiplication, Level 4", 3, 4, false},
        EvaluationCase{"Just59", 59, 3, 5, true, "59", "",
                       "Next time, try: Multiplication, Level 4", 3, 4, false},
        EvaluationCase{"Full100", 100, 1, 1, true, "100", "That's Excellent!!",
                       "You should move on to: Addition, Level 2", 1, 2, true},
        // Level 6 wraps to level 1 of the next drill.
        EvaluationCase{"AdditionSixWraps", 95, 1, 6, true, "95", "That's Excellent!!",
                       "You should move on to: Subtraction, Level 1", 2, 1, true},
        EvaluationCase{"MultiplicationSixWraps", 94, 3, 6, true, "94", "That's Excellent!!",
                       "You should move on to: Division, Level 1", 4, 1, true},
        // Past the hardest drill there is nothing further: the child stays on it.
        EvaluationCase{"DivisionSixStays", 97, 4, 6, true, "97", "That's Excellent!!", "", 4, 6,
                       true},
        // A poor score at level 1 stays there.
        EvaluationCase{"TryAgain", 40, 2, 1, true, "40", "", "Try again.", 2, 1, false},
        EvaluationCase{"FairAtLevelOne", 65, 4, 1, true, "65", "That's Fair.", "Try again.", 4, 1,
                       false},
        // Not judged: only the score, nothing moves.
        EvaluationCase{"ZeroIsNotJudged", 0, 2, 4, false, "0", "", "", 2, 4, false},
        EvaluationCase{"ShortDrill", -95, 2, 4, false, "95", "", "", 2, 4, false},
        EvaluationCase{"ShortDrillPoor", -8, 1, 1, false, "8", "", "", 1, 1, false}),
    [](const testing::TestParamInfo<EvaluationCase> &info) {
        // The row's name becomes part of the test's name, so it must be unique and made of
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

// Sweeps 4 types x 6 levels x 5 scores, 120 cases, and checks only that the drill left behind is
// in range; the table above checks where each move lands.
TEST(Evaluation, AlwaysLeavesADrillTheFlashWindowCanSelect) {
    for (int type = 1; type <= 4; ++type) {
        for (int level = 1; level <= 6; ++level) {
            // At least one score from each band: 100 and 94 excellent, 80 good, 60 fair, and 10
            // with no comment.
            for (int score : {100, 94, 80, 60, 10}) {
                Settings s;
                s.FlashType = static_cast<std::int16_t>(type);
                s.FlashLevel = static_cast<std::int16_t>(level);
                s.LastScore = static_cast<std::int16_t>(score);
                // The result is dropped, because only the change to the settings matters here.
                evaluate(s);
                // The corner to watch is type 4, level 6 with 100, which must not become type 5. A
                // failure prints the starting type and level, not the score.
                EXPECT_TRUE(s.FlashType >= 1 && s.FlashType <= 4) << type << " " << level;
                // Guards both ends: a score of 10 at level 1 must not give level 0, and 100 at
                // level 6 must not give level 7.
                EXPECT_TRUE(s.FlashLevel >= 1 && s.FlashLevel <= 6) << type << " " << level;
            }
        }
    }
}

} // namespace
