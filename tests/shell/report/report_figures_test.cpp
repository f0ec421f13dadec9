// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report/report_figures.h"

#include <gtest/gtest.h>

namespace {

using work::Outcome;
using work::StepKind;
using work::WorkItem;
using work::WorkStep;

// Thursday, 24 December 2026, noon local time.
const QDateTime now = QDateTime(QDate(2026, 12, 24), QTime(12, 0));

WorkStep step(const char *expected, const char *first, QStringList wrong = {}) {
    WorkStep s;
    s.kind = StepKind::Digit;
    s.expected = QString::fromLatin1(expected);
    s.first = QString::fromLatin1(first);
    s.wrong = std::move(wrong);
    return s;
}

// The first step is right either way, so the second alone decides: one missed step is enough to
// spoil the item. digits goes into the options text, from which the figures take the highest
// level.
WorkItem tutorItem(const QDateTime &start, int seconds, int digits, bool right,
                   Outcome outcome = Outcome::Finished) {
    WorkItem item;
    item.activity = "subtraction";
    item.start = start.toUTC();
    item.durationMs = seconds * 1000;
    item.options = QStringLiteral("mode=1 digits=%1 borrow=1").arg(digits);
    item.problem = "52 - 17";
    item.steps.push_back(step("5", "5"));
    item.steps.push_back(right ? step("3", "3") : step("3", "4", {"4"}));
    item.outcome = outcome;
    return item;
}

// The fact becomes the problem text, by which missedFacts groups the cards.
WorkItem card(const QDateTime &start, const char *fact, bool right) {
    WorkItem item;
    item.activity = "flash";
    item.start = start.toUTC();
    item.durationMs = 4000;
    item.options = "type=3 level=2 timer=0";
    item.problem = QString::fromLatin1(fact);
    item.steps.push_back(right ? step("5", "5") : step("5", "6", {"6"}));
    item.points = right ? 10 : 0;
    return item;
}

TEST(ReportFigures, CountsJudgesAndTimesOneActivity) {
    // The four subtractions give 10 + 20 + 40 + 90 = 160 seconds in all, and 150 from Monday on,
    // as the first is thirty days old. The one left unfinished counts in items, highest, last and
    // both time sums, but not in finished, judged or the median. The card belongs to another
    // activity and is passed over.
    std::vector<WorkItem> items = {
        tutorItem(now.addDays(-30), 10, 2, true),
        tutorItem(now.addDays(-1), 20, 3, false),
        tutorItem(now.addSecs(-3600), 40, 2, true),
        tutorItem(now.addSecs(-60), 90, 4, false, Outcome::Left),
        card(now, "7 x 8", true),
    };
    const auto f = report::figuresOf(items, "subtraction", report::wholeRecord(), now);
    EXPECT_EQ(f.items, 4);
    EXPECT_EQ(f.finished, 3);
    EXPECT_EQ(f.judged, 3);
    EXPECT_EQ(f.rightFirst, 2);
    ASSERT_TRUE(f.shareRightFirst());
    EXPECT_DOUBLE_EQ(*f.shareRightFirst(), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(f.medianSeconds, 20); // of the finished items only: 10, 20, 40
    EXPECT_EQ(f.highest, 4);
    EXPECT_DOUBLE_EQ(f.totalSeconds, 160);
    EXPECT_DOUBLE_EQ(f.weekSeconds, 150); // Monday 21 December on
    EXPECT_EQ(f.last, now.addSecs(-60).toUTC());
}

TEST(ReportFigures, ThePeriodChoosesTheItemsButThisWeekIsAlwaysThisWeek) {
    // The older item falls on 14 November and the newer on 22 December, so each period picks one.
    // The week's time comes from the clock, not the period: asked for November, weekSeconds is
    // still the 30 seconds of 22 December.
    std::vector<WorkItem> items = {tutorItem(now.addDays(-40), 10, 2, true),
                                   tutorItem(now.addDays(-2), 30, 2, true)};
    const auto f = report::figuresOf(items, "subtraction", report::thisMonth(now), now);
    EXPECT_EQ(f.items, 1);
    EXPECT_DOUBLE_EQ(f.medianSeconds, 30);
    const auto g = report::figuresOf(items, "subtraction",
                                     report::fromTo(QDate(2026, 11, 1), QDate(2026, 11, 30)), now);
    EXPECT_EQ(g.items, 1);
    EXPECT_DOUBLE_EQ(g.medianSeconds, 10);
    EXPECT_DOUBLE_EQ(g.weekSeconds, 30);
}

TEST(ReportFigures, TheMedianOfAnEvenCountIsTheMeanOfTheMiddleTwo) {
    std::vector<WorkItem> items;
    // Given out of order: sorted they are 5, 7, 9, 100, and the middle two make (7 + 9) / 2 = 8.
    // Without sorting the middle would be 100 and 7.
    for (int s : {5, 100, 7, 9})
        items.push_back(tutorItem(now.addDays(-1), s, 1, true));
    EXPECT_DOUBLE_EQ(report::figuresOf(items, "subtraction", {}, now).medianSeconds, 8);
}

TEST(ReportFigures, SimulationsHaveNoRightAnswer) {
    WorkItem run;
    run.activity = "pendulum";
    run.start = now.toUTC();
    run.durationMs = 14000;
    run.summary = "length=100 mass=500";
    // The result is an optional, and EXPECT_FALSE asks whether it holds a value; a verdict of
    // wrong would fail here too.
    EXPECT_FALSE(report::rightAtFirstTry(run));
    const auto f = report::figuresOf({run}, "pendulum", {}, now);
    EXPECT_EQ(f.items, 1);
    EXPECT_FALSE(f.shareRightFirst());
    EXPECT_FALSE(f.highest);
}

TEST(ReportFigures, ByActivityKeepsTheRegistryOrderAndLeavesOutWhatWasNotWorked) {
    // The card comes first here but the subtraction first in the list of names, so the result has
    // to follow that list. Addition and lander have no items and get no entry.
    std::vector<WorkItem> items = {card(now, "7 x 8", true), tutorItem(now, 10, 2, true)};
    const auto all =
        report::figuresByActivity(items, {"addition", "subtraction", "flash", "lander"}, {}, now);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].activity, "subtraction");
    EXPECT_EQ(all[1].activity, "flash");
    EXPECT_EQ(report::figuresOfAll(items, {}, now).items, 2);
}

TEST(ReportWeekly, EveryWeekIsThereOldestFirst) {
    // Four weeks ending with the one that holds now begin on 30 November and 7, 14 and 21
    // December. Seven days back is 17 December, in the third; the card's 10 December lies in the
    // second, and is not counted for subtraction.
    std::vector<WorkItem> items = {
        tutorItem(now, 10, 2, true),               // this week
        tutorItem(now.addDays(-7), 10, 2, false),  // last week
        tutorItem(now.addDays(-7), 10, 2, true),   // last week
        tutorItem(now.addDays(-100), 10, 2, true), // before the chart
        card(now.addDays(-14), "7 x 8", true),     // another activity
    };
    const auto weeks = report::weekly(items, "subtraction", 4, now);
    ASSERT_EQ(weeks.size(), 4u);
    EXPECT_EQ(weeks[0].monday, QDate(2026, 11, 30));
    EXPECT_EQ(weeks[3].monday, QDate(2026, 12, 21));
    EXPECT_EQ(weeks[3].items, 1);
    EXPECT_EQ(weeks[2].items, 2);
    EXPECT_EQ(weeks[2].rightFirst, 1);
    EXPECT_EQ(weeks[1].items, 0);
    EXPECT_EQ(report::weekly(items, "", 4, now)[1].items, 1);
}

TEST(ReportMissedFacts, MostMissedFirstAndOnlyMissedOnes) {
    // 7 x 8 is shown three times and missed twice, 13 - 6 is missed once; 2 + 2 was never missed
    // and drops out. The last argument of missedFacts caps the list.
    std::vector<WorkItem> items = {
        card(now.addSecs(-50), "7 x 8", false), card(now.addSecs(-40), "7 x 8", false),
        card(now.addSecs(-30), "7 x 8", true),  card(now.addSecs(-20), "13 - 6", false),
        card(now.addSecs(-10), "2 + 2", true),
    };
    const auto facts = report::missedFacts(items, {}, 10);
    ASSERT_EQ(facts.size(), 2u);
    EXPECT_EQ(facts[0].fact, "7 x 8");
    EXPECT_EQ(facts[0].missed, 2);
    EXPECT_EQ(facts[0].shown, 3);
    EXPECT_EQ(facts[1].fact, "13 - 6");
    EXPECT_EQ(report::missedFacts(items, {}, 1).size(), 1u);
}

TEST(ReportLatest, NewestFirstAtMostCount) {
    // The durations tell the items apart: those from one and two days ago took 2 and 3 seconds, so
    // 2000 then 3000 ms shows an order by start, not by place in the list.
    std::vector<WorkItem> items = {tutorItem(now.addDays(-3), 1, 1, true),
                                   tutorItem(now.addDays(-1), 2, 1, true),
                                   tutorItem(now.addDays(-2), 3, 1, true)};
    const auto two = report::latest(items, "subtraction", {}, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0]->durationMs, 2000);
    EXPECT_EQ(two[1]->durationMs, 3000);
}

} // namespace
