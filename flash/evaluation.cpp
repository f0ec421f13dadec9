// SPDX-License-Identifier: GPL-3.0-or-later
#include "flash/evaluation.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int firstType = 1, lastType = 4;
constexpr int firstLevel = 1, lastLevel = 6;

// In order of type, so type 1 is at index 0. The macro only marks the words for translation;
// text() looks them up at run time under the same "Evaluation" context.
const std::array<const char *, 4> drillNames = {
    QT_TRANSLATE_NOOP("Evaluation", "Addition"), QT_TRANSLATE_NOOP("Evaluation", "Subtraction"),
    QT_TRANSLATE_NOOP("Evaluation", "Multiplication"), QT_TRANSLATE_NOOP("Evaluation", "Division")};

QString text(const char *english) {
    return QCoreApplication::translate("Evaluation", english);
}

} // namespace

QString drillName(int type) {
    // Guards the array index; a type outside 1 to 4 gives an empty name.
    if (type < firstType || type > lastType) return {};
    return text(drillNames[static_cast<std::size_t>(type - firstType)]);
}

// Call it once per drill: each call on a judged score can move the level again, and the sign that
// marks an unjudged drill is gone after the first.
Evaluation evaluate(Settings &settings) {
    Evaluation e;
    // Read before the next line drops the sign: -80 is shown as 80 but not judged.
    e.judged = settings.LastScore > 0;
    settings.LastScore = static_cast<std::int16_t>(std::abs(settings.LastScore));
    e.score = settings.LastScore;
    e.scoreText = QString::number(e.score);
    // Type and level stay as they were, and comment and suggestion stay empty.
    if (!e.judged) return e;

    // A drill that came from a record out of range is judged as the nearest drill there is.
    int type = std::clamp<int>(settings.FlashType, firstType, lastType);
    int level = std::clamp<int>(settings.FlashLevel, firstLevel, lastLevel);
    const int s = e.score;
    if (s >= excellentScore) {
        e.comment = text(QT_TRANSLATE_NOOP("Evaluation", "That's Excellent!!"));
        e.excellent = true;
        if (type == lastType && level == lastLevel) {
            // Past the hardest drill there is nothing to move on to: the child stays on it.
        } else {
            ++level;
            // Past level 6 the next type starts at level 1: a 95 on type 2, level 6 leads to type
            // 3, level 1.
            if (level > lastLevel) {
                level = firstLevel;
                ++type;
            }
            e.suggestion =
                text(QT_TRANSLATE_NOOP("Evaluation", "You should move on to: %1, Level %2"))
                    .arg(drillName(type))
                    .arg(level);
        }
    } else if (s >= goodScore) {
        // From 75 to 93 the same drill is kept.
        e.comment = text(QT_TRANSLATE_NOOP("Evaluation", "That's Good."));
        e.suggestion =
            text(QT_TRANSLATE_NOOP("Evaluation", "Keep trying until you score an excellent."));
    } else {
        if (s >= fairScore) e.comment = text(QT_TRANSLATE_NOOP("Evaluation", "That's Fair."));
        // Below 75 the level drops by one but the type never does: level 4 becomes 3, while level
        // 1 stays and the child is told to try again.
        --level;
        if (level < firstLevel) {
            level = firstLevel;
            e.suggestion = text(QT_TRANSLATE_NOOP("Evaluation", "Try again."));
        } else {
            e.suggestion = text(QT_TRANSLATE_NOOP("Evaluation", "Next time, try: %1, Level %2"))
                               .arg(drillName(type))
                               .arg(level);
        }
    }
    settings.FlashType = static_cast<std::int16_t>(type);
    settings.FlashLevel = static_cast<std::int16_t>(level);
    return e;
}
