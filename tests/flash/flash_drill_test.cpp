// SPDX-License-Identifier: GPL-3.0-or-later
// The flash-card drill without its window: problems posed by type and level, answers judged
// digit by digit, points after misses and as the timer runs, the pause after each problem and
// the score handed to the evaluation.
#include "flash/flash_drill.h"
#include "tests/support/fake_services.h"
#include "tests/support/scripted_random.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <set>

using namespace flash;

namespace {

// A random number that makes Int(r x n) come out as k.
double drawing(int k, int n) {
    return (k + 0.5) / n;
}

// Timer1 run on the fake clock: ticks fire when the clock reaches them.
class ClockTimer final : public DrillTimer {
public:
    explicit ClockTimer(FakeClock &clock) : clock_(clock) {}
    void setInterval(int milliseconds) override {
        interval = milliseconds;
        due = clock_.ticks + static_cast<std::uint32_t>(milliseconds);
    }
    void setEnabled(bool on) override {
        enabled = on;
        if (on) due = clock_.ticks + static_cast<std::uint32_t>(interval);
    }
    int interval = 0;
    bool enabled = false;
    std::uint32_t due = 0;

private:
    FakeClock &clock_;
};

const DrillSounds sounds{SoundBuffer("ding"), SoundBuffer("tada"), SoundBuffer("uhoh")};

struct DrillHarness {
    Settings settings;
    RecordingSound sound;
    FakeClock clock;
    ClockTimer timer{clock};
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    FlashDrill drill{settings, sound, clock, timer, sounds, [r = random] { return (*r)(); }};
    std::vector<QString> shown; // every problem text shown, in order

    DrillHarness() {
        drill.setOnChange([this] {
            if (shown.empty() || shown.back() != drill.problemText())
                shown.push_back(drill.problemText());
        });
    }

    void use(int type, int level, int timer = 0) {
        settings.FlashType = static_cast<std::int16_t>(type);
        settings.FlashLevel = static_cast<std::int16_t>(level);
        settings.FlashTimer = static_cast<std::int16_t>(timer);
        drill.recomputeMaxOperand();
    }
    // Types the rest of the current answer.
    void answer() {
        const QString digits = QString::number(drill.problem().answer);
        const int n = drill.problemNo();
        for (int i = drill.digitPos(); drill.problemNo() == n && i <= digits.size(); ++i)
            drill.typeKey(digits.at(i - 1));
    }
    // Types a digit that is not the next one of the answer.
    void miss() {
        const QString digits = QString::number(drill.problem().answer);
        const int right = digits.at(drill.digitPos() - 1).unicode() - '0';
        drill.typeDigit((right + 1) % 10);
    }
    // Lets the fake clock run, firing the timer's ticks on the way.
    void run(std::uint32_t milliseconds) {
        for (std::uint32_t i = 0; i < milliseconds; ++i) {
            clock.advance(1);
            if (timer.enabled && clock.ticks >= timer.due) {
                timer.due = clock.ticks + static_cast<std::uint32_t>(timer.interval);
                drill.timerTick();
            }
        }
    }
};

struct DrillTest : testing::Test, DrillHarness {};

// --- Posing problems -------------------------------------------------------------------------

struct MaxOperandCase {
    int level;
    int addSub;
    int mulDiv;
};

class MaxOperandTable : public testing::TestWithParam<MaxOperandCase> {};

TEST_P(MaxOperandTable, FollowsTypeAndLevel) {
    const auto c = GetParam();
    EXPECT_EQ(maxOperand(addition, c.level), c.addSub);
    EXPECT_EQ(maxOperand(subtraction, c.level), c.addSub);
    EXPECT_EQ(maxOperand(multiplication, c.level), c.mulDiv);
    EXPECT_EQ(maxOperand(division, c.level), c.mulDiv);
}

INSTANTIATE_TEST_SUITE_P(Levels, MaxOperandTable,
                         testing::Values(MaxOperandCase{1, 3, 3}, MaxOperandCase{2, 5, 6},
                                         MaxOperandCase{3, 10, 9}, MaxOperandCase{4, 25, 12},
                                         MaxOperandCase{5, 49, 20}, MaxOperandCase{6, 99, 40}));

class ProblemDraws : public testing::TestWithParam<std::tuple<int, int>> {};

// Over many draws every operand stays in range, every value of the range turns up, and the
// answer is the operation's result.
TEST_P(ProblemDraws, StayInRangeAndCoverIt) {
    const auto [type, level] = GetParam();
    const int m = maxOperand(type, level);
    std::mt19937 generator(static_cast<unsigned>(type * 10 + level));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const Random random = [&] { return uniform(generator); };
    std::set<int> seenA, seenB, seenAnswer;
    for (int i = 0; i < 20000; ++i) {
        const Problem p = poseProblem(type, m, random);
        switch (type) {
        case addition:
            ASSERT_EQ(p.opSign, QStringLiteral("+"));
            ASSERT_EQ(p.answer, p.operandA + p.operandB);
            ASSERT_TRUE(p.operandA >= 0 && p.operandA <= m && p.operandB >= 0 && p.operandB <= m)
                << p.operandA << " + " << p.operandB;
            break;
        case subtraction:
            ASSERT_EQ(p.opSign, QStringLiteral("-"));
            ASSERT_EQ(p.answer, p.operandA - p.operandB);
            ASSERT_GE(p.answer, 0) << p.operandA << " - " << p.operandB;
            ASSERT_TRUE(p.operandA <= m && p.operandB >= 0);
            break;
        case multiplication:
            ASSERT_EQ(p.opSign, QStringLiteral("x"));
            ASSERT_EQ(p.answer, p.operandA * p.operandB);
            ASSERT_TRUE(p.operandA >= 0 && p.operandA <= m && p.operandB >= 0 && p.operandB <= m);
            break;
        default:
            ASSERT_EQ(p.opSign, QStringLiteral("/"));
            ASSERT_TRUE(p.operandB >= 1 && p.operandB <= m) << "divisor " << p.operandB;
            ASSERT_TRUE(p.answer >= 0 && p.answer <= m) << "quotient " << p.answer;
            ASSERT_EQ(p.operandA, p.answer * p.operandB); // exact, no remainder
            break;
        }
        seenA.insert(p.operandA);
        seenB.insert(p.operandB);
        seenAnswer.insert(p.answer);
    }
    if (type == division) {
        EXPECT_EQ(static_cast<int>(seenB.size()), m);          // every divisor 1 to m
        EXPECT_EQ(static_cast<int>(seenAnswer.size()), m + 1); // every quotient 0 to m
    } else if (type == subtraction) {
        EXPECT_EQ(*seenA.rbegin(), m);
        EXPECT_EQ(*seenAnswer.rbegin(), m); // m - 0
        EXPECT_EQ(*seenAnswer.begin(), 0);
    } else {
        EXPECT_EQ(static_cast<int>(seenA.size()), m + 1);
        EXPECT_EQ(static_cast<int>(seenB.size()), m + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(TypesAndLevels, ProblemDraws,
                         testing::Combine(testing::Values(addition, subtraction, multiplication,
                                                          division),
                                          testing::Range(1, 7)));

TEST(ProblemDrawsAtTheEdges, RandomNumbersNearOneStayInRange) {
    // The largest numbers below 1 still give operands within the level.
    const Random almostOne = [] { return 0.9999999999; };
    const Problem div = poseProblem(division, 40, almostOne);
    EXPECT_EQ(div.answer, 40);
    EXPECT_EQ(div.operandB, 40);
    EXPECT_EQ(div.operandA, 1600);
    const Problem add = poseProblem(addition, 99, almostOne);
    EXPECT_EQ(add.answer, 198);
    const Random zero = [] { return 0.0; };
    EXPECT_EQ(poseProblem(division, 40, zero).operandB, 1);
}

struct TextCase {
    Problem problem;
    const char *text;
    const char *full;
    int captionPos;
};

class ProblemTexts : public testing::TestWithParam<TextCase> {};

TEST_P(ProblemTexts, HaveTheirBlanksAndQuestionMarks) {
    const auto c = GetParam();
    EXPECT_EQ(problemText(c.problem), QString::fromLatin1(c.text));
    EXPECT_EQ(fullProblemText(c.problem), QString::fromLatin1(c.full));
    EXPECT_EQ(QString::fromLatin1(c.text).at(c.captionPos - 1), QLatin1Char('?'));
    EXPECT_NE(QString::fromLatin1(c.text).at(c.captionPos - 2), QLatin1Char('?'));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ProblemTexts,
    testing::Values(TextCase{{3, 4, 7, "+"}, " 3 + 4 = ?", " 3 + 4 = 7", 10},
                    TextCase{{7, 8, 56, "x"}, " 7 x 8 = ??", " 7 x 8 = 56", 10},
                    TextCase{{0, 0, 0, "-"}, " 0 - 0 = ?", " 0 - 0 = 0", 10},
                    TextCase{{1600, 40, 40, "/"}, " 1600 / 40 = ??", " 1600 / 40 = 40", 14},
                    TextCase{{99, 99, 198, "+"}, " 99 + 99 = ???", " 99 + 99 = 198", 12}));

// --- Answering -------------------------------------------------------------------------------

TEST_F(DrillTest, PosesTheFirstProblemWithItsNumberAndFullPoints) {
    use(multiplication, 3);
    random->script = {drawing(7, 10), drawing(8, 10)};
    drill.start();
    EXPECT_TRUE(drill.running());
    EXPECT_EQ(drill.problemNumberText(), QStringLiteral("Problem 1:"));
    EXPECT_EQ(drill.problemText(), QStringLiteral(" 7 x 8 = ??"));
    EXPECT_EQ(drill.captionPos(), 10);
    EXPECT_EQ(drill.pointsText(), QStringLiteral("10"));
    EXPECT_FALSE(timer.enabled);
}

TEST_F(DrillTest, DigitsAreTypedFromTheLeftIntoTheQuestionMarks) {
    use(multiplication, 3);
    random->script = {drawing(7, 10), drawing(8, 10)};
    drill.start();
    drill.typeKey(QLatin1Char('6')); // the units digit first is wrong
    EXPECT_EQ(drill.problemText(), QStringLiteral(" 7 x 8 = ??"));
    EXPECT_EQ(sound.count(sounds.uhOh, PlayMode::Async), 1);
    drill.typeKey(QLatin1Char('5'));
    EXPECT_EQ(drill.problemText(), QStringLiteral(" 7 x 8 = 5?"));
    EXPECT_EQ(sound.count(sounds.ding, PlayMode::Async), 1);
    EXPECT_EQ(clock.delayed, 0.0f);
    drill.typeKey(QLatin1Char('6'));
    EXPECT_EQ(shown.at(shown.size() - 2), QStringLiteral(" 7 x 8 = 56"));
    EXPECT_EQ(sound.count(sounds.tada, PlayMode::Sync), 1);
    EXPECT_EQ(drill.totalPoints(), 7);
    EXPECT_EQ(drill.problemNo(), 2);
    EXPECT_EQ(drill.problemNumberText(), QStringLiteral("Problem 2:"));
}

TEST_F(DrillTest, AnAnswerOfZeroHasOneQuestionMarkAndZeroCompletesIt) {
    use(addition, 1);
    random->script = {drawing(0, 4), drawing(0, 4)};
    drill.start();
    EXPECT_EQ(drill.problemText(), QStringLiteral(" 0 + 0 = ?"));
    drill.typeKey(QLatin1Char('0'));
    EXPECT_EQ(drill.totalPoints(), 10);
    EXPECT_EQ(drill.problemNo(), 2);
}

TEST_F(DrillTest, OtherKeysAreSwallowedWithoutCounting) {
    use(addition, 3);
    drill.start();
    drill.typeKey(QLatin1Char('a'));
    drill.typeKey(QLatin1Char(' '));
    EXPECT_FALSE(drill.answered());
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(DrillTest, KeysAreIgnoredWhileIdle) {
    drill.typeDigit(3);
    drill.timerTick();
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(sound.beeps, 0);
    EXPECT_EQ(drill.stop(), FlashDrill::StopResult::NotRunning);
}

class PointsAfterMisses : public testing::TestWithParam<int>, public DrillHarness {};

TEST_P(PointsAfterMisses, FollowThePointTable) {
    const int misses = GetParam();
    const int expected[] = {10, 7, 3, 0};
    DrillHarness &t = *this;
    t.use(multiplication, 3);
    t.random->script = {drawing(7, 10), drawing(8, 10)};
    t.drill.start();
    for (int i = 0; i < misses; ++i) {
        t.miss();
        if (t.drill.problemNo() == 1) {
            EXPECT_EQ(t.drill.points(), expected[i + 1]);
        }
    }
    if (misses < 3) t.answer();
    EXPECT_EQ(t.drill.problemNo(), 2);
    EXPECT_EQ(t.drill.totalPoints(), expected[misses]);
    EXPECT_EQ(t.sound.count(sounds.uhOh), misses);
    // Three misses show the whole problem and pause longer; no tada.
    EXPECT_EQ(t.sound.count(sounds.tada), misses < 3 ? 1 : 0);
    EXPECT_FLOAT_EQ(t.clock.delayed, misses < 3 ? 1.5f : 3.0f);
    const bool fullShown =
        std::find(t.shown.begin(), t.shown.end(), QStringLiteral(" 7 x 8 = 56")) != t.shown.end();
    EXPECT_TRUE(fullShown);
    EXPECT_EQ(t.drill.gaugePercent(), expected[misses] * 10);
}

INSTANTIATE_TEST_SUITE_P(ZeroToThree, PointsAfterMisses, testing::Range(0, 4));

// --- The timer -------------------------------------------------------------------------------

TEST_F(DrillTest, TheTimerTakesAPointAfterTwoSecondsThenEverySecond) {
    use(addition, 6, 1);
    drill.start();
    EXPECT_TRUE(timer.enabled);
    run(1999);
    EXPECT_EQ(drill.points(), 10);
    run(1);
    EXPECT_EQ(drill.points(), 9);
    EXPECT_EQ(sound.beeps, 1);
    EXPECT_EQ(drill.pointsText(), QStringLiteral("9"));
    run(999);
    EXPECT_EQ(drill.points(), 9);
    run(1);
    EXPECT_EQ(drill.points(), 8);
    // A wrong digit costs nothing by itself with the timer.
    miss();
    miss();
    miss();
    EXPECT_EQ(drill.points(), 8);
    EXPECT_EQ(drill.problemNo(), 1);
    EXPECT_EQ(sound.count(sounds.uhOh), 3);
    answer();
    EXPECT_EQ(drill.totalPoints(), 8);
    EXPECT_FLOAT_EQ(clock.delayed, 1.5f);
    // The next problem starts its own two seconds.
    EXPECT_EQ(drill.problemNo(), 2);
    run(1999);
    EXPECT_EQ(drill.points(), 10);
    run(1);
    EXPECT_EQ(drill.points(), 9);
}

TEST_F(DrillTest, WhenTheTimerRunsOutTheProblemIsShownAndScoresNothing) {
    use(multiplication, 3, 1);
    random->script = {drawing(7, 10), drawing(8, 10)};
    drill.start();
    run(2000 + 8 * 1000);
    EXPECT_EQ(drill.points(), 1);
    EXPECT_EQ(drill.problemNo(), 1);
    run(1000);
    EXPECT_EQ(sound.beeps, 10);
    EXPECT_EQ(sound.count(sounds.uhOh, PlayMode::Async), 1);
    EXPECT_NE(std::find(shown.begin(), shown.end(), QStringLiteral(" 7 x 8 = 56")), shown.end());
    EXPECT_FLOAT_EQ(clock.delayed, 3.0f);
    EXPECT_EQ(drill.totalPoints(), 0);
    EXPECT_EQ(drill.problemNo(), 2);
    EXPECT_EQ(drill.points(), 10);
}

TEST_F(DrillTest, NoTickCountsWhileTheLastDigitsTadaPlays) {
    use(addition, 3, 1);
    drill.start();
    // The answer's last digit stops the timer before the tada plays.
    class TickingSound : public SoundOutput {
    public:
        explicit TickingSound(DrillHarness &t) : t_(t) {}
        void play(const SoundBuffer &s, PlayMode mode) override {
            if (s == sounds.tada && mode == PlayMode::Sync) {
                timerWasOn = t_.timer.enabled;
                t_.drill.timerTick(); // a tick that arrived while the tada played
            }
        }
        void stop() override {}
        void beep() override {}
        bool timerWasOn = true;

    private:
        DrillHarness &t_;
    };
    TickingSound ticking(*this);
    FlashDrill d(settings, ticking, clock, timer, sounds, [r = random] { return (*r)(); });
    d.start();
    const QString digits = QString::number(d.problem().answer);
    for (QChar c : digits)
        d.typeKey(c);
    EXPECT_FALSE(ticking.timerWasOn);
    EXPECT_EQ(d.totalPoints(), 10);
}

// --- Stopping --------------------------------------------------------------------------------

struct StopCase {
    const char *name;
    std::vector<int> misses; // per finished problem: 0, 1, 2 or 3 wrong digits
    int lastTouched;         // the unfinished last problem: -1 untouched, else wrong digits
    int expectedScore;
};

class StoppingScores : public testing::TestWithParam<StopCase>, public DrillHarness {};

TEST_P(StoppingScores, GiveLastScore) {
    const auto c = GetParam();
    DrillHarness &t = *this;
    t.use(multiplication, 6);
    t.settings.LastScore = 555;
    t.drill.start();
    for (int m : c.misses) {
        for (int i = 0; i < m; ++i)
            t.miss();
        if (m < 3) t.answer();
    }
    for (int i = 0; i < c.lastTouched; ++i)
        t.miss();
    EXPECT_EQ(t.drill.stop(), FlashDrill::StopResult::Evaluate);
    EXPECT_FALSE(t.drill.running());
    EXPECT_EQ(t.settings.LastScore, c.expectedScore);
    EXPECT_FALSE(t.timer.enabled);
}

// Points 10, 7, 3, 0 after 0 to 3 misses.
INSTANTIATE_TEST_SUITE_P(
    Drills, StoppingScores,
    testing::Values(
        // 50 points over 8 problems: 62.5 goes to the even 62.
        StopCase{"HalfDownToEven", {0, 0, 0, 0, 0, 3, 3, 3}, -1, 62},
        // 30 over 8: 37.5 goes up to the even 38.
        StopCase{"HalfUpToEven", {0, 0, 0, 3, 3, 3, 3, 3}, -1, 38},
        // 10 over 8: 12.5 goes to 12.
        StopCase{"SmallHalfToEven", {0, 3, 3, 3, 3, 3, 3, 3}, -1, 12},
        // 7 + 7 + 3 + 10 + 10 = 37 over 5: 74.
        StopCase{"FiveProblemsAreJudged", {1, 1, 2, 0, 0}, -1, 74},
        // A sixth problem touched but unfinished counts with no points: 370 / 6 = 61.67.
        StopCase{"TouchedLastProblemCounts", {1, 1, 2, 0, 0}, 1, 62},
        // Four problems are too few: the score comes negative (37 over 4, 92.5 to 92).
        StopCase{"FourProblemsAreNotJudged", {0, 0, 0, 1}, -1, -92},
        // 3 / 4 = 7.5 -> 8, negative.
        StopCase{"ShortDrillRoundsToo", {2, 3, 3, 3}, -1, -8},
        // One answered problem, the second untouched: judged over one problem, negative.
        StopCase{"OneProblem", {0}, -1, -100},
        // The first problem touched but unfinished: 0 over 1.
        StopCase{"FirstProblemTouched", {}, 2, 0}),
    [](const testing::TestParamInfo<StopCase> &info) { return std::string(info.param.name); });

TEST_F(DrillTest, StoppingBeforeTouchingTheFirstProblemGivesNoEvaluation) {
    use(addition, 2);
    settings.LastScore = 42;
    drill.start();
    EXPECT_EQ(drill.stop(), FlashDrill::StopResult::NoEvaluation);
    EXPECT_EQ(settings.LastScore, 42);
    EXPECT_FALSE(drill.running());
    // The drill takes no more keys.
    drill.typeDigit(1);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(DrillTest, AStopDuringThePauseEndsTheDrillWithoutANewProblem) {
    // The pause lets the window close; the drill must not pose another problem then.
    class StoppingClock : public Clock {
    public:
        std::uint32_t tickCount() override { return 0; }
        float secondsSinceMidnight() override { return 0; }
        void delay(float) override {
            if (drill) drill->stop();
        }
        FlashDrill *drill = nullptr;
    } stopping;
    FlashDrill d(settings, sound, stopping, timer, sounds, [r = random] { return (*r)(); });
    stopping.drill = &d;
    d.start();
    for (QChar c : QString::number(d.problem().answer))
        d.typeKey(c);
    EXPECT_FALSE(d.running());
    EXPECT_EQ(d.problemNo(), 1);
    EXPECT_FALSE(timer.enabled);
}

// --- A child's review of missed facts -------------------------------------------------------

const Fact sevenTimesEight{multiplication, 7, 8};

bool is7x8(const Problem &p) {
    return p.operandA == 7 && p.operandB == 8 && p.opSign == QStringLiteral("x");
}

// A drill of ten problems at multiplication level 3: every answer right and quick, except 7 x 8
// whenever it comes, which is missed three times, or answered right when rightAt7x8. Returns the
// problem numbers at which 7 x 8 came.
std::vector<int> drillOfTen(DrillHarness &h, bool rightAt7x8) {
    std::vector<int> at;
    h.drill.start();
    while (h.drill.problemNo() <= 10) {
        const int n = h.drill.problemNo();
        h.clock.advance(800);
        if (is7x8(h.drill.problem())) {
            at.push_back(n);
            if (!rightAt7x8)
                for (int k = 0; k < missesAllowed; ++k)
                    h.miss();
        }
        if (h.drill.problemNo() == n) h.answer();
    }
    h.drill.stop();
    return at;
}

TEST_F(DrillTest, AChildWhoMisses7x8SeesItInEachNextDrillUntilRightAndQuickTwice) {
    MemoryReviewStore store;
    drill.setReviewStore(&store);
    use(multiplication, 3);
    random->script = {drawing(7, 10), drawing(8, 10)}; // the first problem is 7 x 8
    EXPECT_EQ(drillOfTen(*this, false).front(), 1);
    EXPECT_EQ(drill.missedFacts(), std::vector<Fact>{sevenTimesEight});
    // Missed again in the next two drills: it comes back in each, at problem 2.
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(drillOfTen(*this, false).front(), 2) << "drill " << d + 2;
        EXPECT_EQ(drill.missedFacts(), std::vector<Fact>{sevenTimesEight});
    }
    // Right and quick once: still to come back; twice: gone.
    EXPECT_EQ(drillOfTen(*this, true).front(), 2);
    EXPECT_TRUE(drill.missedFacts().empty());
    EXPECT_EQ(store.load(multiplication, 3).size(), 1u);
    EXPECT_EQ(drillOfTen(*this, true).front(), 2);
    EXPECT_TRUE(store.load(multiplication, 3).empty());
    const std::vector<int> after = drillOfTen(*this, true);
    EXPECT_TRUE(after.empty() || after.front() != 2);
}

TEST_F(DrillTest, ReviewFactsComeBackSpacedOutOnlyInDrillsOfTheirTypeAndLevel) {
    MemoryReviewStore store;
    store.save(multiplication, 3, {{{multiplication, 7, 8}, 0}, {{multiplication, 6, 9}, 0}});
    drill.setReviewStore(&store);
    use(multiplication, 4);
    drill.start();
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FALSE(is7x8(drill.problem()));
        answer();
    }
    drill.stop();
    use(multiplication, 3);
    drill.start();
    std::vector<QString> posed;
    for (int n = 1; n <= 8; ++n) {
        posed.push_back(drill.problemText());
        answer();
    }
    drill.stop();
    EXPECT_EQ(posed[1], QStringLiteral(" 7 x 8 = ??")); // problem 2
    EXPECT_EQ(posed[4], QStringLiteral(" 6 x 9 = ??")); // problem 5, three later
}

TEST_F(DrillTest, ASlowAnswerComesBackAQuickOneDoesNot) {
    MemoryReviewStore store;
    drill.setReviewStore(&store);
    use(addition, 3);
    random->script = {drawing(4, 11), drawing(5, 11), drawing(2, 11), drawing(3, 11)};
    drill.start();
    clock.advance(FactReview::quickMs + 1000); // 4 + 5, right but slow
    answer();
    clock.advance(1000); // 2 + 3, right and quick
    answer();
    drill.stop();
    EXPECT_EQ(store.load(addition, 3), (std::vector<ReviewEntry>{{{addition, 4, 5}, 0}}));
    EXPECT_TRUE(drill.missedFacts().empty()) << "slow is not missed";
}

TEST_F(DrillTest, WithTheTimerAWrongDigitOrNoPointsLeftIsAMiss) {
    MemoryReviewStore store;
    drill.setReviewStore(&store);
    use(addition, 3, 1);
    random->script = {drawing(4, 11), drawing(5, 11), drawing(2, 11), drawing(3, 11)};
    drill.start();
    miss(); // costs nothing with the timer, but it is a miss
    answer();
    run(firstTickMs + 9 * nextTickMs + 10); // 2 + 3: the points run out
    drill.stop();
    EXPECT_EQ(drill.missedFacts(), (std::vector<Fact>{{addition, 4, 5}, {addition, 2, 3}}));
}

// The cards the drill put on the record, replayed, make the review it kept itself: a child's
// facts need no store of their own on the disk. Misses with and without the timer (points run
// out), a fact answered right once since, and cards of another level apart.
TEST_F(DrillTest, TheRecordsCardsReplayedMakeTheReviewTheDrillKept) {
    MemoryReviewStore kept;
    RecordingRecorder recorder;
    drill.setReviewStore(&kept);
    drill.setRecorder(recorder, QStringLiteral("flash"));
    use(multiplication, 3);
    random->script = {drawing(7, 10), drawing(8, 10)}; // the first problem is 7 x 8
    drillOfTen(*this, false);
    drillOfTen(*this, true);
    use(multiplication, 4);
    random->script = {drawing(6, 13), drawing(9, 13)};
    drill.start();
    miss();
    answer();
    drill.stop();
    use(addition, 3, 1);
    random->script = {drawing(4, 11), drawing(5, 11), drawing(2, 11), drawing(3, 11)};
    drill.start();
    miss();
    answer();
    run(firstTickMs + 9 * nextTickMs + 10);
    drill.stop();
    ASSERT_FALSE(recorder.items.empty());
    MemoryReviewStore replayed;
    replayRecord(replayed, recorder.items);
    for (const auto &[type, level] :
         {std::pair{multiplication, 3}, std::pair{multiplication, 4}, std::pair{addition, 3}}) {
        EXPECT_FALSE(kept.load(type, level).empty()) << type << " " << level;
        EXPECT_EQ(replayed.load(type, level), kept.load(type, level)) << type << " " << level;
    }
}

// The guest has no review store: their drill draws exactly the designed problems. A child's
// drill draws the same random numbers; only a review fact due takes a problem's place.
TEST(GuestDrill, PosesTheDesignedSequenceForAGivenSeed) {
    for (const unsigned seed : {1u, 27u, 4096u}) {
        for (const bool withStore : {false, true}) {
            Settings settings;
            settings.FlashType = multiplication;
            settings.FlashLevel = 4;
            RecordingSound sound;
            FakeClock clock;
            ClockTimer timer(clock);
            std::mt19937 engine(seed);
            const Random random = [&] {
                return std::uniform_real_distribution<double>(0, 1)(engine);
            };
            FlashDrill drill(settings, sound, clock, timer, sounds, random);
            MemoryReviewStore store;
            if (withStore) drill.setReviewStore(&store);
            std::vector<QString> posed;
            drill.start();
            for (int n = 0; n < 30; ++n) {
                posed.push_back(drill.problemText());
                for (const QChar c : QString::number(drill.problem().answer))
                    drill.typeKey(c);
            }
            drill.stop();

            std::mt19937 again(seed);
            const Random designed = [&] {
                return std::uniform_real_distribution<double>(0, 1)(again);
            };
            for (int n = 0; n < 30; ++n)
                EXPECT_EQ(posed[static_cast<std::size_t>(n)],
                          problemText(
                              poseProblem(multiplication, maxOperand(multiplication, 4), designed)))
                    << "seed " << seed << ", problem " << n + 1;
            EXPECT_TRUE(drill.missedFacts().empty());
        }
    }
}

} // namespace

// --- The child's record ----------------------------------------------------------------------

TEST_F(DrillTest, EveryCardGoesOnTheRecordWithTheAnswerPointsAndSeconds) {
    RecordingRecorder recorder;
    drill.setRecorder(recorder, QStringLiteral("flash"));
    use(multiplication, 3);
    random->script = {drawing(7, 10), drawing(8, 10), drawing(2, 10),
                      drawing(3, 10), drawing(4, 10), drawing(4, 10)};
    drill.start();
    EXPECT_TRUE(recorder.items.empty());
    drill.typeKey(QLatin1Char('6')); // wrong
    drill.typeKey(QLatin1Char('5'));
    drill.typeKey(QLatin1Char('6'));
    ASSERT_EQ(recorder.items.size(), 1u);
    const work::WorkItem &card = recorder.items[0];
    EXPECT_EQ(card.activity, QStringLiteral("flash"));
    EXPECT_EQ(card.problem, QStringLiteral("7 x 8"));
    EXPECT_EQ(card.operands, (std::vector<std::int64_t>{7, 8}));
    EXPECT_EQ(card.options, QStringLiteral("type=3 level=3 timer=0"));
    EXPECT_EQ(card.outcome, work::Outcome::Finished);
    EXPECT_EQ(card.answer, QStringLiteral("66")); // the first key at each digit
    EXPECT_EQ(card.points, 7);
    EXPECT_GE(card.seconds, 0.0);
    ASSERT_EQ(card.steps.size(), 2u);
    EXPECT_EQ(card.steps[0].column, 1);
    EXPECT_EQ(card.steps[0].expected, QStringLiteral("5"));
    EXPECT_EQ(card.steps[0].wrong, QStringList{QStringLiteral("6")});
    EXPECT_EQ(card.steps[1].column, 0);
    // Three misses end the card with nothing: it is on the record as finished with 0 points.
    miss();
    miss();
    miss();
    ASSERT_EQ(recorder.items.size(), 2u);
    EXPECT_EQ(recorder.items[1].points, 0);
    EXPECT_EQ(recorder.items[1].steps.size(), 1u);
    EXPECT_FALSE(recorder.items[1].steps[0].done);
    EXPECT_EQ(recorder.items[1].steps[0].wrong.size(), 3);
    // A card begun when the drill stops is left; an untouched one is not recorded.
    miss();
    drill.stop();
    ASSERT_EQ(recorder.items.size(), 3u);
    EXPECT_EQ(recorder.items[2].outcome, work::Outcome::Left);
    drill.start();
    drill.stop();
    EXPECT_EQ(recorder.items.size(), 3u);
}
