// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/progress_figures.h"

#include <algorithm>

namespace progress {

// Right at the first try means that every step was done without help or wrong answers and that its
// first answer was the expected one; a single step that fails this costs the whole item its mark.
std::optional<Mark> markOf(const work::WorkItem &item) {
    if (item.outcome != work::Outcome::Finished) return std::nullopt;
    Mark mark{item.activity, item.start, false};
    // The simulations have no steps: what they try earns a marble, never a star.
    mark.firstTry = !item.steps.empty() &&
                    std::all_of(item.steps.begin(), item.steps.end(), [](const work::WorkStep &s) {
                        return s.done && !s.help && s.wrong.isEmpty() && s.first == s.expected;
                    });
    return mark;
}

QDate weekStart(QDate day, Qt::DayOfWeek firstDay) {
    // Adding 7 keeps the remainder from going negative: for a Wednesday (3) in a week from Sunday
    // (7) it is (3 - 7 + 7) % 7 = 3 days back.
    const int back = (day.dayOfWeek() - static_cast<int>(firstDay) + 7) % 7;
    return day.addDays(-back);
}

Figures figuresOf(const std::vector<Mark> &marks, QDate today, Qt::DayOfWeek firstDay,
                  const QStringList &order) {
    const QDate first = weekStart(today, firstDay);
    const QDate last = first.addDays(6);
    Figures figures;
    for (const Mark &mark : marks) {
        const QDate day = mark.start.toLocalTime().date();
        if (day < first || day > last) continue;
        auto jar = std::find_if(figures.jars.begin(), figures.jars.end(),
                                [&](const Jar &j) { return j.activity == mark.activity; });
        if (jar == figures.jars.end()) {
            figures.jars.push_back(Jar{mark.activity});
            // push_back() may move the jars, so the iterator is taken anew.
            jar = figures.jars.end() - 1;
        }
        ++jar->done;
        if (mark.firstTry) ++jar->firstTry;
        ++figures.weekDone;
    }
    // Unlisted activities all rank last, and the stable sort keeps them in the order their first
    // marks came.
    const auto rank = [&](const Jar &j) {
        const qsizetype at = order.indexOf(j.activity);
        return at < 0 ? order.size() : at;
    };
    std::stable_sort(figures.jars.begin(), figures.jars.end(),
                     [&](const Jar &a, const Jar &b) { return rank(a) < rank(b); });
    // Stars are counted per jar, and remainders are not pooled: two jars with 4 first tries each
    // give none.
    for (const Jar &jar : figures.jars)
        figures.stars += jar.stars();
    return figures;
}

} // namespace progress
