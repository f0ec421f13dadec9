#include "flash/evaluation.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int firstType = 1, lastType = 4;
constexpr int firstLevel = 1, lastLevel = 6;

const std::array<const char *, 4> drillNames = {"Addition", "Subtraction", "Multiplication",
                                                "Division"};

QString levelText(int level) {
    return QStringLiteral(", Level") + (level < 0 ? QString() : QStringLiteral(" ")) +
           QString::number(level);
}

} // namespace

QString drillName(int type) {
    if (type < firstType || type > lastType) return {};
    return QString::fromLatin1(drillNames[static_cast<std::size_t>(type - firstType)]);
}

Evaluation evaluate(Settings &settings) {
    Evaluation e;
    e.judged = settings.LastScore > 0;
    settings.LastScore = static_cast<std::int16_t>(std::abs(settings.LastScore));
    e.score = settings.LastScore;
    e.scoreText = QString::number(e.score);
    if (!e.judged) return e;

    // A drill that came from a record out of range is judged as the nearest drill there is.
    int type = std::clamp<int>(settings.FlashType, firstType, lastType);
    int level = std::clamp<int>(settings.FlashLevel, firstLevel, lastLevel);
    const int s = e.score;
    if (s >= excellentScore) {
        e.comment = QStringLiteral("That's Excellent!!");
        e.excellent = true;
        if (type == lastType && level == lastLevel) {
            // Past the hardest drill there is nothing to move on to: the child stays on it.
        } else {
            ++level;
            if (level > lastLevel) {
                level = firstLevel;
                ++type;
            }
            e.suggestion =
                QStringLiteral("You should move on to: ") + drillName(type) + levelText(level);
        }
    } else if (s >= goodScore) {
        e.comment = QStringLiteral("That's Good.");
        e.suggestion = QStringLiteral("Keep trying until you score an excellent.");
    } else {
        if (s >= fairScore) e.comment = QStringLiteral("That's Fair.");
        --level;
        if (level < firstLevel) {
            level = firstLevel;
            e.suggestion = QStringLiteral("Try again.");
        } else {
            e.suggestion = QStringLiteral("Next time, try: ") + drillName(type) + levelText(level);
        }
    }
    settings.FlashType = static_cast<std::int16_t>(type);
    settings.FlashLevel = static_cast<std::int16_t>(level);
    return e;
}
