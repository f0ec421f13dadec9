// SPDX-License-Identifier: GPL-3.0-or-later
// The report reads the record in brief, without the steps; what it works out from those briefs
// must be what the whole items, read with every step, give.
#include "frame/work_store.h"
#include "shell/report/report_export.h"
#include "shell/report/report_figures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

using work::ItemBrief;
using work::Outcome;
using work::StepKind;
using work::WorkItem;
using work::WorkStep;

// Thursday, 24 December 2026, noon local time.
const QDateTime now = QDateTime(QDate(2026, 12, 24), QTime(12, 0));

// Serves both as the pool for the items and as the order in which figuresByActivity lists them.
// varied chooses with pick(10), so the count here and that number go together.
const std::vector<QString> activities = {"addition", "subtraction", "multiplication", "division",
                                         "flash",    "circuits",    "levers",         "lander",
                                         "pendulum", "wheel"};

// Items of every kind: tutors' problems and cards with right, wrong and unanswered steps (one
// wrong key or several, a first key that is not the expected one), left and finished, with and
// without a level, simulation runs without steps, over five months and a little into the
// future, some a second apart around the turn of a week.
std::vector<WorkItem> varied(std::mt19937 &random, int count) {
    // Gives 0 to n - 1. Every draw takes from the one generator, so adding or moving a call
    // changes the items after it.
    const auto pick = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    const QStringList keys = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "B", "\b"};
    const QStringList facts = {"7 x 8", "13 - 6", "6 x 9", "2 + 2", "56 / 7"};
    std::vector<WorkItem> items;
    for (int n = 0; n < count; ++n) {
        WorkItem item;
        item.activity = activities[static_cast<std::size_t>(pick(10))];
        // Every seventeenth item starts one second before the turn of the week, on it or one
        // second after. The others start up to 150 days back, shifted three days forward, with odd
        // milliseconds; the latest possible falls on Sunday 27 December, still in the week of now.
        if (n % 17 == 0)
            // Just before and after Monday 21 December, 00:00 local time.
            item.start = QDateTime(QDate(2026, 12, 21), QTime(0, 0)).addSecs(pick(3) - 1).toUTC();
        else
            item.start = now.addSecs(-static_cast<qint64>(pick(150 * 24 * 60)) * 60 + 3 * 86400)
                             .addMSecs(pick(1000))
                             .toUTC();
        item.durationMs = 500 + pick(90000);
        item.outcome = pick(5) == 0 ? Outcome::Left : Outcome::Finished;
        // Decides whether steps are drawn, not what the item looks like. With n = 1 even a lander
        // gets a tutor's problem with steps; with n = 9 an item other than a card has a problem
        // and operands like a tutor's and yet no steps.
        const bool tutor = n % 10 < 4 || item.activity == "flash";
        if (item.activity == "flash") {
            item.options = QStringLiteral("type=%1 level=%2 timer=0").arg(pick(4)).arg(pick(6) + 1);
            item.problem = facts[pick(facts.size())];
            item.answer = QString::number(pick(100));
            item.points = pick(11);
            item.seconds = pick(100) / 10.0;
        } else if (tutor || n % 3 == 0) {
            // A tutor's options, or none at all.
            item.options = pick(4) == 0
                               ? QString()
                               : QStringLiteral("mode=1 digits=%1 borrow=1").arg(pick(5) + 1);
            item.problem = QStringLiteral("%1 + %2").arg(pick(999)).arg(pick(999));
            item.operands = {pick(999), pick(999)};
        } else {
            item.options = QStringLiteral("units=0 level=%1").arg(pick(3) + 1);
            item.summary = QStringLiteral("level=2 landed=%1 speed=3.2 fuel=12").arg(pick(2));
        }
        const int steps = tutor ? pick(7) : 0;
        for (int s = 0; s < steps; ++s) {
            WorkStep step;
            step.kind = static_cast<StepKind>(pick(6));
            step.stage = "sum";
            step.row = pick(3);
            step.column = pick(4);
            step.expected = keys[pick(10)];
            const int wrong = pick(6) < 4 ? 0 : pick(4) + 1;
            for (int w = 0; w < wrong; ++w)
                step.wrong << keys[pick(keys.size())];
            // With wrong keys, first is the first of them. Without, one step in twelve gets 9 as
            // its first key, which differs from the expected one unless that is 9 too; such a step
            // is not right though its wrong list is empty.
            step.first = wrong > 0 ? step.wrong.front() : pick(12) == 0 ? "9" : step.expected;
            // One step in fifteen stays undone, which alone is enough to make a judged item not
            // right.
            step.done = pick(15) != 0;
            step.atMs = pick(100000);
            item.steps.push_back(step);
        }
        items.push_back(std::move(item));
    }
    return items;
}

struct Record {
    QTemporaryDir home;
    WorkStore store{home.filePath("quorvil.db")};
    std::vector<std::int64_t> children;
    Record() {
        EXPECT_EQ(store.open(true), WorkStore::OpenResult::Created);
        // A fixed seed, so a failure comes back the same on the next run.
        std::mt19937 random(2612);
        // The third child never gets an item, so the comparisons are also made with an empty
        // record.
        for (const char *name : {"Mia", "Ann, \"Bo\"", "Nobody yet", "Kim"}) {
            const auto id = store.addChild(QString::fromUtf8(name), 0, 0, Settings{}, nullptr);
            EXPECT_TRUE(id);
            children.push_back(*id);
        }
        // Kim's and Mia's items worked in turns, as a class on two computers would hand them in.
        const auto mia = varied(random, 300), ann = varied(random, 200), kim = varied(random, 600);
        // Mia's 300 are used up halfway through Kim's 600. Up to there the two children's items
        // are stored turn by turn, so a read that lists each child's in a row can't simply follow
        // the order of storing.
        for (std::size_t i = 0; i < kim.size(); ++i) {
            if (i < mia.size()) {
                EXPECT_TRUE(store.addItems(children[0], {mia[i]}));
            }
            EXPECT_TRUE(store.addItems(children[3], {kim[i]}));
        }
        EXPECT_TRUE(store.addItems(children[1], ann));
    }
};

// The verdict and the weeks as they were first worked out, item by item from the steps and the
// local day of each start: what the briefs and the weeks' bounds in UTC must give.
std::optional<bool> rightFromSteps(const WorkItem &item) {
    // Other activities have no verdict even when they have steps, and neither does a judged one
    // without steps. The outcome is not looked at: an item left unfinished can still get a verdict
    // here.
    const bool judged = item.activity == "addition" || item.activity == "subtraction" ||
                        item.activity == "multiplication" || item.activity == "division" ||
                        item.activity == "flash";
    if (!judged || item.steps.empty()) return std::nullopt;
    // Three ways to fail: a step not done, any wrong key, or a first key that isn't the expected
    // one. The last is needed because wrong can be empty while first differs.
    for (const WorkStep &step : item.steps)
        if (!step.done || !step.wrong.isEmpty() || step.first != step.expected) return false;
    return true;
}

std::vector<int> weekCountsFromLocalDays(const std::vector<WorkItem> &items, int weeks) {
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Thursday the 24th goes back three
    // days to the 21st, and a Monday stays where it is.
    const auto mondayOf = [](const QDate &d) { return d.addDays(1 - d.dayOfWeek()); };
    // Twelve weeks ending with the one of 21 December begin 77 days earlier, on 5 October.
    const QDate firstMonday = mondayOf(now.toLocalTime().date()).addDays(-7 * (weeks - 1));
    std::vector<int> counts(static_cast<std::size_t>(weeks));
    for (const WorkItem &item : items) {
        // The starts are in UTC, but a week turns at local midnight, so the day is taken only
        // after the change to local time.
        const QDate day = item.start.toLocalTime().date();
        const qint64 index = firstMonday.daysTo(mondayOf(day)) / 7;
        if (day >= firstMonday && index >= 0 && index < weeks)
            ++counts[static_cast<std::size_t>(index)];
    }
    return counts;
}

void expectSame(const report::ActivityFigures &a, const report::ActivityFigures &b,
                const std::string &where) {
    EXPECT_EQ(a.activity, b.activity) << where;
    EXPECT_EQ(a.items, b.items) << where;
    EXPECT_EQ(a.finished, b.finished) << where;
    EXPECT_EQ(a.judged, b.judged) << where;
    EXPECT_EQ(a.rightFirst, b.rightFirst) << where;
    // Compared exactly, without a tolerance: both sides have to do the same sums, not just come
    // close.
    EXPECT_EQ(a.medianSeconds, b.medianSeconds) << where;
    EXPECT_EQ(a.highest, b.highest) << where;
    EXPECT_EQ(a.weekSeconds, b.weekSeconds) << where;
    EXPECT_EQ(a.totalSeconds, b.totalSeconds) << where;
    EXPECT_EQ(a.last, b.last) << where;
}

TEST(ReportRecord, BriefsReadWithoutStepsAreTheBriefsOfTheWholeItems) {
    Record r;
    const std::vector<ItemBrief> all = r.store.briefs();
    std::size_t at = 0;
    // at runs through the one list across all children, so the children have to come in the order
    // they were added and their items in the order items() gives.
    for (const std::int64_t child : r.children) {
        const std::vector<WorkItem> whole = r.store.items(child);
        ASSERT_LE(at + whole.size(), all.size());
        int wrongSeen = 0, uncleanSeen = 0;
        for (const WorkItem &item : whole) {
            const ItemBrief expected = work::brief(item);
            const ItemBrief &got = all[at++];
            EXPECT_EQ(got.child, child);
            EXPECT_EQ(got.activity, expected.activity);
            EXPECT_EQ(got.start, expected.start);
            // varied gives the starts odd milliseconds, which have to survive the store.
            EXPECT_EQ(got.start.toMSecsSinceEpoch(), item.start.toMSecsSinceEpoch());
            EXPECT_EQ(got.durationMs, expected.durationMs);
            EXPECT_EQ(got.options, expected.options);
            EXPECT_EQ(got.problem, expected.problem);
            EXPECT_EQ(got.outcome, expected.outcome);
            EXPECT_EQ(got.answer, expected.answer);
            EXPECT_EQ(got.points, expected.points);
            EXPECT_EQ(got.summary, expected.summary);
            EXPECT_EQ(got.steps, expected.steps);
            EXPECT_EQ(got.clean, expected.clean) << item.problem.toStdString();
            EXPECT_EQ(got.wrongKeys, expected.wrongKeys) << item.problem.toStdString();
            wrongSeen += expected.wrongKeys > 1;
            uncleanSeen += !expected.clean;
        }
        if (!whole.empty()) {
            EXPECT_GT(wrongSeen, 0) << "the fixture has steps with several wrong keys";
            EXPECT_GT(uncleanSeen, 0);
        }
    }
    EXPECT_EQ(at, all.size()) << "every item once, each child's in a row";
    // One child's, or one activity's, alone.
    const auto kim = r.store.briefs(r.children[3]);
    EXPECT_EQ(kim.size(), r.store.items(r.children[3]).size());
    const auto cards = r.store.briefs(r.children[3], "flash");
    EXPECT_EQ(cards.size(), r.store.items(r.children[3], "flash").size());
    for (const ItemBrief &b : cards)
        EXPECT_EQ(b.activity, "flash");
    EXPECT_TRUE(r.store.briefs(r.children[2]).empty());
}

// The few items a report redraws are read whole by their numbers, with every step.
TEST(ReportRecord, ItemsReadByTheirNumbersComeWholeInTheOrderWorked) {
    Record r;
    const std::vector<ItemBrief> kim = r.store.briefs(r.children[3]);
    const std::vector<WorkItem> whole = r.store.items(r.children[3]);
    ASSERT_GT(kim.size(), 200u);
    // Out of order, and one the record never had.
    const std::vector<WorkItem> three =
        r.store.itemsById({kim[200].id, kim[5].id, 999999, kim[17].id});
    // The unknown number is passed over without an error, and the rest come in the order worked,
    // not the order asked: 200, 5, 17 gives 5, 17, 200.
    ASSERT_EQ(three.size(), 3u);
    for (const auto &[got, want] : {std::pair{0, 5}, {1, 17}, {2, 200}}) {
        const WorkItem &a = three[static_cast<std::size_t>(got)];
        const WorkItem &b = whole[static_cast<std::size_t>(want)];
        EXPECT_EQ(a.start, b.start);
        EXPECT_EQ(a.problem, b.problem);
        EXPECT_EQ(a.operands, b.operands);
        ASSERT_EQ(a.steps.size(), b.steps.size());
        for (std::size_t s = 0; s < a.steps.size(); ++s) {
            EXPECT_EQ(a.steps[s].expected, b.steps[s].expected);
            EXPECT_EQ(a.steps[s].wrong, b.steps[s].wrong);
            EXPECT_EQ(a.steps[s].done, b.steps[s].done);
        }
    }
    // More of them than one query binds at once.
    std::vector<std::int64_t> many;
    for (const ItemBrief &b : kim)
        many.push_back(b.id);
    // Kim has 600 items, so reading them in several parts must not change how many come back.
    EXPECT_EQ(r.store.itemsById(many).size(), whole.size());
}

TEST(ReportRecord, FiguresFromTheBriefsAreThoseOfTheWholeItems) {
    Record r;
    const std::vector<ItemBrief> all = r.store.briefs();
    const std::vector<report::Period> periods = {
        report::wholeRecord(), report::thisWeek(now), report::thisMonth(now),
        report::fromTo(QDate(2026, 10, 1), QDate(2026, 11, 15))};
    std::vector<std::pair<QString, report::Briefs>> briefRows;
    std::vector<std::pair<QString, std::vector<WorkItem>>> wholeRows;
    for (const std::int64_t child : r.children) {
        const std::vector<WorkItem> whole = r.store.items(child);
        // Cuts one child's stretch out of the list, which works only because each child's briefs
        // are in a row. For the child without items both searches stop at the end of the list and
        // mine is empty.
        const auto first = std::find_if(all.begin(), all.end(),
                                        [child](const ItemBrief &b) { return b.child == child; });
        const auto end = std::find_if(first, all.end(),
                                      [child](const ItemBrief &b) { return b.child != child; });
        const report::Briefs mine(first, end);
        ASSERT_EQ(mine.size(), whole.size());
        briefRows.emplace_back(QString::number(child), mine);
        wholeRows.emplace_back(QString::number(child), whole);
        for (std::size_t p = 0; p < periods.size(); ++p) {
            const std::string where =
                "child " + std::to_string(child) + ", period " + std::to_string(p);
            const auto fast = report::figuresByActivity(mine, activities, periods[p], now);
            const auto slow = report::figuresByActivity(whole, activities, periods[p], now);
            ASSERT_EQ(fast.size(), slow.size()) << where;
            for (std::size_t i = 0; i < fast.size(); ++i)
                expectSame(fast[i], slow[i], where);
            expectSame(report::figuresOfAll(mine, periods[p], now),
                       report::figuresOfAll(whole, periods[p], now), where);
            const auto fastFacts = report::missedFacts(mine, periods[p], 8);
            const auto slowFacts = report::missedFacts(whole, periods[p], 8);
            ASSERT_EQ(fastFacts.size(), slowFacts.size()) << where;
            // Compared place by place, so facts missed equally often have to come out in the same
            // order from both.
            for (std::size_t i = 0; i < fastFacts.size(); ++i) {
                EXPECT_EQ(fastFacts[i].fact, slowFacts[i].fact) << where;
                EXPECT_EQ(fastFacts[i].shown, slowFacts[i].shown) << where;
                EXPECT_EQ(fastFacts[i].missed, slowFacts[i].missed) << where;
            }
            EXPECT_EQ(report::itemsCsv("Mia", mine, periods[p]),
                      report::itemsCsv("Mia", whole, periods[p]))
                << where;
        }
        // The checks above set one path of the report against another; here and for the week
        // counts the answer is worked out in this file, so an error common to both paths would
        // still show.
        for (const WorkItem &item : whole)
            EXPECT_EQ(report::rightAtFirstTry(item), rightFromSteps(item));
        const auto counts = weekCountsFromLocalDays(whole, 12);
        const auto weeks = report::weekly(mine, QString(), 12, now);
        for (std::size_t w = 0; w < weeks.size(); ++w)
            EXPECT_EQ(weeks[w].items, counts[w]) << "week " << w;
        for (const QString &activity : {QString(), QString("flash"), QString("subtraction")}) {
            const auto fast = report::weekly(mine, activity, 12, now);
            const auto slow = report::weekly(whole, activity, 12, now);
            ASSERT_EQ(fast.size(), slow.size());
            for (std::size_t w = 0; w < fast.size(); ++w) {
                EXPECT_EQ(fast[w].monday, slow[w].monday);
                EXPECT_EQ(fast[w].items, slow[w].items) << "week " << w;
                EXPECT_EQ(fast[w].judged, slow[w].judged) << "week " << w;
                EXPECT_EQ(fast[w].rightFirst, slow[w].rightFirst) << "week " << w;
            }
        }
    }
    // Done after the loop, since a class table needs the rows of all four children, including the
    // one without items.
    for (const report::Period &p : periods)
        EXPECT_EQ(report::classCsv(report::classTable(briefRows, p, now)),
                  report::classCsv(report::classTable(wholeRows, p, now)));
}

} // namespace
