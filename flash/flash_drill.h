// SPDX-License-Identifier: GPL-3.0-or-later
// The flash-card drill without its window: posing problems by type and level, judging the answer
// digit by digit from the left, the points of each problem (fewer after wrong digits or as the
// timer runs), the pause after each problem and the score handed to the evaluation when the
// drill stops. The window shows what the drill holds and feeds it keys and timer ticks.
#pragma once

#include "flash/fact_review.h"
#include "frame/item_builder.h"
#include "frame/settings.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/sound.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace flash {

// Problem types, as stored in FlashType.
inline constexpr int addition = 1;
inline constexpr int subtraction = 2;
inline constexpr int multiplication = 3;
inline constexpr int division = 4;
inline constexpr int lowestLevel = 1;
inline constexpr int highestLevel = 6;

// Points of a problem after 0, 1, 2 and 3 wrong digits (drills without the timer).
inline constexpr std::array<int, 4> pointTable = {10, 7, 3, 0};
inline constexpr int fullPoints = 10;
inline constexpr int missesAllowed = 3;

// Timer: the first point goes after 2 seconds, every further one after 1 second.
inline constexpr int firstTickMs = 2000;
inline constexpr int nextTickMs = 1000;

// Pause after a problem, in seconds: longer after one that scored nothing.
inline constexpr float pauseAfterPoints = 1.5f;
inline constexpr float pauseAfterNothing = 3.0f;

// Fewer problems than this leave the drill unjudged (a negative LastScore).
inline constexpr int problemsToJudge = 5;

// Upper bound of the random operands (for division: of the divisor and the quotient). Types and
// levels outside their ranges are brought into range.
int maxOperand(int type, int level);

struct Problem {
    int operandA = 0;
    int operandB = 0;
    int answer = 0; // operandA op operandB = answer
    QString opSign; // "+", "-", "x" or "/"
};

// A new problem of this type with operands up to maxOperand: subtraction never below zero,
// division always exact with a divisor of at least 1.
Problem poseProblem(int type, int maxOperand, const Random &random);

// The problem of a fact (its answer worked out; a division fact is dividend / divisor).
Problem problemOf(const Fact &fact);

// " 3 + 4 = ?" with one "?" per digit of the answer.
QString problemText(const Problem &problem);
// " 7 x 8 = 56", the problem with its answer.
QString fullProblemText(const Problem &problem);
// The score of a drill: 10 x total points / problems, to the nearest integer (halves to even).
int averageScore(int totalPoints, int problems);

// The drill's interval timer (Timer1): the window's real timer, or a test's own.
class DrillTimer {
public:
    virtual ~DrillTimer() = default;
    // Milliseconds to the next tick; counting starts again from now.
    virtual void setInterval(int milliseconds) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

struct DrillSounds {
    SoundBuffer ding;
    SoundBuffer tada;
    SoundBuffer uhOh;
};

class FlashDrill {
public:
    FlashDrill(Settings &settings, SoundOutput &sound, Clock &clock, DrillTimer &timer,
               DrillSounds sounds, Random random);

    // Called whenever something shown has changed and must be painted at once (before a
    // sound or a pause blocks).
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    // Where every card goes when it ends (answered, failed, or left when the drill stops),
    // filed under this activity's key.
    void setRecorder(work::WorkRecorder &recorder, const QString &activity) {
        recorder_ = &recorder;
        activity_ = activity;
    }

    // Follows FlashType and FlashLevel (after an option click).
    void recomputeMaxOperand();

    // A child's review facts (none for the guest, whose drill stays as designed): each drill
    // then brings back the facts due for its type and level, and keeps what the child missed
    // or answered slowly.
    void setReviewStore(ReviewStore *store) { reviewStore_ = store; }
    // The facts missed in the drill that ran last (empty without a review store).
    std::vector<Fact> missedFacts() const;

    // Starts a drill and poses its first problem.
    void start();
    // A typed character; anything but a digit is swallowed. Ignored while no drill runs.
    void typeKey(QChar key);
    // The same for a digit 0 to 9 (the keypad).
    void typeDigit(int digit);
    // A tick of the drill's timer.
    void timerTick();

    enum class StopResult {
        NotRunning,   // there was no drill
        NoEvaluation, // the first problem was untouched: nothing to judge
        Evaluate,     // LastScore holds the score (negative when too few problems)
    };
    // Stops the drill and, unless it ended before anything was answered, sets LastScore.
    StopResult stop();

    bool running() const { return running_; }
    int maxOperand() const { return maxOperand_; }
    int problemNo() const { return problemNo_; }
    const Problem &problem() const { return problem_; }
    int answerDigits() const { return answerDigits_; }
    int digitPos() const { return digitPos_; }     // next answer digit, 1 = leftmost
    int captionPos() const { return captionPos_; } // position of the next "?" (1-based)
    int points() const { return points_; }         // still available for this problem
    int totalPoints() const { return totalPoints_; }
    int misses() const { return misses_; }
    bool answered() const { return answered_; }
    // lblProbNum: "Problem 3:".
    QString problemNumberText() const;
    // lblProblem.
    const QString &problemText() const { return problemText_; }
    // lblPoints, "#0".
    QString pointsText() const;
    // pnlScore: running score, 0 to 100.
    int gaugePercent() const { return gaugePercent_; }

private:
    void poseProblem();
    void showFullProblem();
    void finishProblem();
    void changed();
    // The card ends on the record.
    void recordCard(work::Outcome outcome);

    Settings &settings_;
    SoundOutput &sound_;
    Clock &clock_;
    DrillTimer &timer_;
    DrillSounds sounds_;
    Random random_;
    std::function<void()> onChange_;

    bool running_ = false;
    int maxOperand_ = 3;
    int problemNo_ = 0;
    Problem problem_;
    int answerDigits_ = 1;
    int digitPos_ = 1;
    int captionPos_ = 1;
    int points_ = fullPoints;
    int totalPoints_ = 0;
    int misses_ = 0;
    bool answered_ = false;
    bool taking_ = false; // the current problem takes digits and ticks
    ReviewStore *reviewStore_ = nullptr;
    std::optional<FactReview> review_;
    std::uint32_t posedAt_ = 0; // tick count when the problem was shown
    std::uint32_t tookMs_ = 0;  // from then to its last digit
    int wrongDigits_ = 0;       // in this problem, with the timer too
    QString problemText_;
    int gaugePercent_ = 0;
    work::WorkRecorder *recorder_ = nullptr;
    QString activity_;
    work::ItemBuilder card_;
};

} // namespace flash
