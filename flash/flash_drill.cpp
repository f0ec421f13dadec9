// SPDX-License-Identifier: GPL-3.0-or-later
#include "flash/flash_drill.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace flash {

namespace {

// maxOperand by level 1 to 6.
constexpr std::array<int, 6> addSubMax = {3, 5, 10, 25, 49, 99};
constexpr std::array<int, 6> mulDivMax = {3, 6, 9, 12, 20, 40};

} // namespace

int maxOperand(int type, int level) {
    // Levels count from 1 and rows from 0: level 4 reads row 3, which is 25 for addition and
    // subtraction and 12 for the other two.
    const auto row = static_cast<std::size_t>(std::clamp(level, lowestLevel, highestLevel) - 1);
    return std::clamp(type, addition, division) <= subtraction ? addSubMax[row] : mulDivMax[row];
}

Problem poseProblem(int type, int maxOperand, const Random &random) {
    Problem p;
    // At least 1, because division draws its divisor below m and needs one number to choose from.
    const int m = std::max(1, maxOperand);
    switch (std::clamp(type, addition, division)) {
    case addition:
        p.operandA = randomBelow(random, m + 1);
        p.operandB = randomBelow(random, m + 1);
        p.answer = p.operandA + p.operandB;
        p.opSign = QStringLiteral("+");
        break;
    case subtraction:
        p.operandA = randomBelow(random, m + 1);
        p.operandB = randomBelow(random, m + 1);
        // Draws of 3 and 8 become 8 - 3, so the answer cannot fall below zero and no second draw
        // is needed.
        if (p.operandA < p.operandB) std::swap(p.operandA, p.operandB);
        p.answer = p.operandA - p.operandB;
        p.opSign = QStringLiteral("-");
        break;
    case multiplication:
        p.operandA = randomBelow(random, m + 1);
        p.operandB = randomBelow(random, m + 1);
        p.answer = p.operandA * p.operandB;
        p.opSign = QStringLiteral("x");
        break;
    default: // division: the quotient and divisor are drawn, so it always comes out even
        p.answer = randomBelow(random, m + 1);
        // Drawn from 0 to m - 1 and raised by one, so the divisor is never 0. A quotient of 7 and
        // a draw of 3 give 28 / 4; the dividend may therefore be far above m.
        p.operandB = randomBelow(random, m) + 1;
        p.operandA = p.answer * p.operandB;
        p.opSign = QStringLiteral("/");
        break;
    }
    return p;
}

// Takes the operands as they stand, without the swap or the limits of poseProblem, so that the
// same card comes back as was missed.
Problem problemOf(const Fact &fact) {
    Problem p;
    p.operandA = fact.operandA;
    p.operandB = fact.operandB;
    switch (std::clamp(fact.type, addition, division)) {
    case addition:
        p.answer = p.operandA + p.operandB;
        p.opSign = QStringLiteral("+");
        break;
    case subtraction:
        p.answer = p.operandA - p.operandB;
        p.opSign = QStringLiteral("-");
        break;
    case multiplication:
        p.answer = p.operandA * p.operandB;
        p.opSign = QStringLiteral("x");
        break;
    default:
        // A fact can come from the record instead of a draw here, so a divisor of 0 is caught
        // before the integer division.
        p.answer = p.operandB != 0 ? p.operandA / p.operandB : 0;
        p.opSign = QStringLiteral("/");
        break;
    }
    return p;
}

QString problemText(const Problem &problem) {
    // No space is added after the sign, as spacedNumber brings its own in front of the number. The
    // position arithmetic in FlashDrill::poseProblem depends on this exact layout.
    return spacedNumber(problem.operandA) + QLatin1Char(' ') + problem.opSign +
           spacedNumber(problem.operandB) + QStringLiteral(" = ") +
           QString(digitCount(problem.answer), QLatin1Char('?'));
}

QString fullProblemText(const Problem &problem) {
    return spacedNumber(problem.operandA) + QLatin1Char(' ') + problem.opSign +
           spacedNumber(problem.operandB) + QStringLiteral(" =") + spacedNumber(problem.answer);
}

int averageScore(int totalPoints, int problems) {
    if (problems <= 0) return 0;
    // The 10.0 makes the division a floating-point one. Points of 10, 7 and 3 over three problems
    // give 66.67, so 67; 33 points over four give 82.5, so 82.
    return static_cast<int>(std::nearbyint(10.0 * totalPoints / problems));
}

FlashDrill::FlashDrill(Settings &settings, SoundOutput &sound, Clock &clock, DrillTimer &timer,
                       DrillSounds sounds, Random random)
    : settings_(settings), sound_(sound), clock_(clock), timer_(timer), sounds_(std::move(sounds)),
      random_(std::move(random)) {
    recomputeMaxOperand();
}

void FlashDrill::recomputeMaxOperand() {
    maxOperand_ = flash::maxOperand(settings_.FlashType, settings_.FlashLevel);
}

void FlashDrill::start() {
    if (running_) return;
    recomputeMaxOperand();
    running_ = true;
    problemNo_ = 0;
    totalPoints_ = 0;
    gaugePercent_ = 0;
    // The old review is kept until here so that missedFacts can still be asked after stop. The new
    // one loads the store again, which makes the facts missed last time due now.
    review_.reset();
    if (reviewStore_) review_.emplace(*reviewStore_, settings_.FlashType, settings_.FlashLevel);
    poseProblem();
}

std::vector<Fact> FlashDrill::missedFacts() const {
    return review_ ? review_->missedThisDrill() : std::vector<Fact>{};
}

void FlashDrill::poseProblem() {
    ++problemNo_;
    answered_ = false;
    // The random numbers are drawn as ever; a review fact due here takes the problem's place.
    problem_ = flash::poseProblem(settings_.FlashType, maxOperand_, random_);
    if (review_)
        if (const std::optional<Fact> fact = review_->dueAt(problemNo_))
            problem_ = problemOf(*fact);
    answerDigits_ = digitCount(problem_.answer);
    digitPos_ = 1;
    points_ = fullPoints;
    problemText_ = flash::problemText(problem_);
    card_.begin(activity_);
    card_.item().options =
        work::keyValues({{QStringLiteral("type"), QString::number(settings_.FlashType)},
                         {QStringLiteral("level"), QString::number(settings_.FlashLevel)},
                         {QStringLiteral("timer"), QString::number(settings_.FlashTimer)}});
    card_.item().problem = QStringLiteral("%1 %2 %3")
                               .arg(problem_.operandA)
                               .arg(problem_.opSign)
                               .arg(problem_.operandB);
    card_.item().operands = {problem_.operandA, problem_.operandB};
    // Turns the text layout into the 1-based place of the first "?". In " 3 + 4 = ?" the two
    // numbers take 4 characters and the space, the sign and " = " take 5, so the "?" is character
    // 10, or 4 + 6.
    captionPos_ = static_cast<int>(spacedNumber(problem_.operandA).size() +
                                   spacedNumber(problem_.operandB).size()) +
                  6;
    taking_ = true;
    if (settings_.FlashTimer == 1) {
        // The interval is set before the timer starts, since the last problem may have left it at
        // the shorter one.
        timer_.setInterval(firstTickMs);
        timer_.setEnabled(true);
    } else {
        misses_ = 0;
    }
    wrongDigits_ = 0;
    changed();
    // Read after changed() has shown the problem, so the time spent painting is not charged to the
    // child.
    posedAt_ = clock_.tickCount();
    tookMs_ = 0;
}

void FlashDrill::typeKey(QChar key) {
    if (!running_) return;
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9')) typeDigit(key.unicode() - '0');
}

void FlashDrill::typeDigit(int digit) {
    if (!running_ || !taking_ || digit < 0 || digit > 9) return;
    answered_ = true;
    const QString answer = QString::number(problem_.answer);
    const QChar typed = QChar(u'0' + digit);
    // The place is counted from the right: the digits of a three-digit answer are filed under 2, 1
    // and 0. This must come before digitPos_ moves on.
    card_.key({work::StepKind::Digit, QStringLiteral("answer"), 0, answerDigits_ - digitPos_},
              QString(answer.at(digitPos_ - 1)), QString(typed), typed == answer.at(digitPos_ - 1),
              false);
    // Only a right digit moves the position; after a wrong one the same place is asked again.
    if (typed == answer.at(digitPos_ - 1)) {
        sound_.play(sounds_.ding, PlayMode::Async);
        problemText_[captionPos_ - 1] = typed;
        ++digitPos_;
        ++captionPos_;
        changed();
        if (digitPos_ > answerDigits_) {
            // Taken before the tada, which blocks until it has played and would make a quick
            // answer look slow. Problems that end without a last right digit keep 0 here, which
            // does no harm because they count as missed whatever their time.
            tookMs_ = clock_.tickCount() - posedAt_;
            // No ticks while the tada plays: the problem is done.
            taking_ = false;
            timer_.setEnabled(false);
            sound_.play(sounds_.tada, PlayMode::Sync);
            if (running_) finishProblem();
        }
        return;
    }
    sound_.play(sounds_.uhOh, PlayMode::Async);
    ++wrongDigits_;
    if (settings_.FlashTimer == 1) return; // with the timer a wrong digit costs nothing by itself
    ++misses_;
    // The points go from 10 to 7, 3 and 0; the min keeps the index inside the table.
    points_ = pointTable[static_cast<std::size_t>(std::min(misses_, missesAllowed))];
    changed();
    if (misses_ >= missesAllowed) {
        // The answer must be on show before finishProblem, which pauses and then poses the next
        // problem.
        showFullProblem();
        finishProblem();
    }
}

void FlashDrill::timerTick() {
    if (!running_ || !taking_) return;
    // Each tick sets the short interval again, so only the first wait is 2 seconds. A problem left
    // alone loses its ten points in 2 + 9 x 1 = 11 seconds.
    timer_.setInterval(nextTickMs);
    sound_.beep();
    points_ = std::max(0, points_ - 1);
    changed();
    if (points_ == 0) {
        sound_.play(sounds_.uhOh, PlayMode::Async);
        showFullProblem();
        finishProblem();
    }
}

void FlashDrill::showFullProblem() {
    problemText_ = fullProblemText(problem_);
    changed();
}

void FlashDrill::recordCard(work::Outcome outcome) {
    // Keeps a card from being ended and recorded a second time.
    if (!card_.active()) return;
    work::WorkItem card = card_.end(outcome);
    // Up to the last key (the tada after it does not count).
    const double seconds =
        static_cast<double>(card.steps.empty() ? card.durationMs : card.steps.back().atMs) / 1000.0;
    for (const work::WorkStep &step : card.steps)
        card.answer += step.first;
    // A card left unfinished scores 0, even though points_ still holds what could have been won.
    card.points = outcome == work::Outcome::Finished ? points_ : 0;
    card.seconds = seconds;
    if (recorder_) recorder_->record(card);
}

void FlashDrill::finishProblem() {
    recordCard(work::Outcome::Finished);
    // Digits and ticks must be turned away before the pause below, or one arriving during it would
    // score the finished problem again.
    taking_ = false;
    timer_.setEnabled(false);
    // One wrong digit makes the fact missed even when points are left; so does a timer that ran
    // down to 0 without a wrong digit.
    if (review_)
        review_->answered({settings_.FlashType, problem_.operandA, problem_.operandB},
                          wrongDigits_ > 0 || points_ == 0, tookMs_);
    totalPoints_ += points_;
    // problemNo_ already counts this problem, so its points belong in the total first.
    gaugePercent_ = std::clamp(averageScore(totalPoints_, problemNo_), 0, 100);
    changed();
    clock_.delay(points_ == 0 ? pauseAfterNothing : pauseAfterPoints);
    // The drill may have been stopped while the pause let the window close.
    if (running_) poseProblem();
}

FlashDrill::StopResult FlashDrill::stop() {
    if (!running_) return StopResult::NotRunning;
    timer_.setEnabled(false);
    // Cleared here so that a finishProblem still waiting in its pause poses nothing more when it
    // goes on.
    running_ = false;
    // A card the child had begun is left; an untouched one does not count.
    if (taking_ && answered_) recordCard(work::Outcome::Left);
    taking_ = false;
    // Returns before LastScore is written, so the score of an earlier drill stays.
    if (problemNo_ == 1 && !answered_) return StopResult::NoEvaluation;
    // An untouched problem at the end does not count.
    if (!answered_) --problemNo_;
    int score = averageScore(totalPoints_, problemNo_);
    // The sign carries the verdict: four perfect problems give -100, a fifth makes it 100.
    if (problemNo_ < problemsToJudge) score = -score;
    settings_.LastScore = static_cast<std::int16_t>(score);
    return StopResult::Evaluate;
}

QString FlashDrill::problemNumberText() const {
    return QCoreApplication::translate("FlashDrill", "Problem %1:").arg(problemNo_);
}

QString FlashDrill::pointsText() const {
    return QString::number(points_);
}

void FlashDrill::changed() {
    // The callback is optional, and calling an empty std::function would throw.
    if (onChange_) onChange_();
}

} // namespace flash
