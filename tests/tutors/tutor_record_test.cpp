// SPDX-License-Identifier: GPL-3.0-or-later
// What the tutors put on the child's record: one item for every problem when it ends (finished
// or left), with every step where it stands, the first key, every wrong key and Solution Help.
#include "tests/support/tutor_rig.h"
#include "tutors/addition_tutor.h"
#include "tutors/division_tutor.h"
#include "tutors/multiplication_tutor.h"
#include "tutors/subtraction_tutor.h"

#include <gtest/gtest.h>

namespace {

using work::StepKind;

// One row of an expected record, written as plain literals. The field wrong holds the wrong keys
// run together in one string, empty when there were none. The field help is last and defaults to
// false, so a row names it only where Solution Help was used.
struct StepSeen {
    StepKind kind;
    const char *stage;
    int row, column;
    const char *expected, *first, *wrong;
    bool help = false;
};

// Compares by position, so order counts as well as content. The size is asserted first because the
// loop indexes both vectors; a mismatch leaves only this function, not the calling test. Every
// step must also be done, so a problem left half way can't be checked here.
void expectSteps(const std::vector<work::WorkStep> &steps, const std::vector<StepSeen> &want) {
    ASSERT_EQ(steps.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const work::WorkStep &s = steps[i];
        EXPECT_EQ(s.kind, want[i].kind);
        EXPECT_EQ(s.stage, QLatin1String(want[i].stage));
        EXPECT_EQ(s.row, want[i].row);
        EXPECT_EQ(s.column, want[i].column);
        EXPECT_EQ(s.expected, QLatin1String(want[i].expected));
        EXPECT_EQ(s.first, QLatin1String(want[i].first));
        // Joined with nothing between, so wrong keys 4 and then 7 would read "47".
        EXPECT_EQ(s.wrong.join(QString()), QLatin1String(want[i].wrong));
        EXPECT_EQ(s.help, want[i].help);
        EXPECT_TRUE(s.done);
    }
}

// Called before startProblem throughout, so that the recorder is in place when the problem begins.
// The key comes back as the item's activity.
template <class Tutor> void attach(TutorRig<Tutor> &rig, const char *key) {
    rig.tutor.setRecorder(rig.fake.recorder, QString::fromLatin1(key));
}

TEST(TutorRecord, AnAdditionWithACarryAndAWrongDigit) {
    TutorRig<AdditionTutor> rig;
    attach(rig, "addition");
    rig.fake.settings.AddMode = 0;
    ASSERT_TRUE(rig.tutor.startProblem({"58", "7"}).isEmpty());
    EXPECT_TRUE(rig.fake.recorder.items.empty()) << "nothing is recorded while the problem runs";
    // 8 + 7 = 15: the 4 is a slip for the ones digit 5, then 5, the letter for the carry, and the
    // carried 1 over the tens. A small c is taken where the record shows "C". Help is asked for
    // before the last digit, 5 + 1 = 6, so only that step carries the help mark.
    rig.press("45c1");
    rig.tutor.solutionHelp();
    rig.press("6");
    ASSERT_EQ(rig.fake.recorder.items.size(), 1u);
    const work::WorkItem &item = rig.fake.recorder.items[0];
    EXPECT_EQ(item.activity, QStringLiteral("addition"));
    EXPECT_EQ(item.outcome, work::Outcome::Finished);
    EXPECT_EQ(item.problem, QStringLiteral("58 + 7"));
    EXPECT_EQ(item.operands, (std::vector<std::int64_t>{58, 7}));
    EXPECT_EQ(work::valueOf(item.options, QStringLiteral("mode")), QStringLiteral("0"));
    EXPECT_EQ(work::valueOf(item.options, QStringLiteral("count")), QStringLiteral("2"));
    EXPECT_EQ(work::valueOf(item.options, QStringLiteral("digits")), QStringLiteral("2"));
    EXPECT_TRUE(item.start.isValid());
    EXPECT_EQ(item.start.timeSpec(), Qt::UTC);
    expectSteps(item.steps, {
                                {StepKind::Digit, "sum", 0, 0, "5", "4", "4"},
                                {StepKind::Letter, "carry", 0, 0, "C", "C", ""},
                                {StepKind::Carry, "carry", 0, 1, "1", "1", ""},
                                {StepKind::Digit, "sum", 0, 1, "6", "6", "", true},
                            });
}

TEST(TutorRecord, ASubtractionWithABorrowAndAForgottenB) {
    TutorRig<SubtractionTutor> rig;
    attach(rig, "subtraction");
    rig.fake.settings.SubMode = 0;
    ASSERT_TRUE(rig.tutor.startProblem({"52", "7"}).isEmpty());
    // 2 - 7 needs a borrow, so the 5 typed first is wrong: B is due. After b, the tens 5 becomes 4
    // and the ones become 12, typed as 1 and 2, two steps in the same column 0. Then 12 - 7 = 5,
    // and the 3 is a slip for the 4 left in the tens.
    rig.press("5b41253");
    rig.press("4");
    ASSERT_EQ(rig.fake.recorder.items.size(), 1u);
    const work::WorkItem &item = rig.fake.recorder.items[0];
    EXPECT_EQ(item.problem, QStringLiteral("52 - 7"));
    // The whole string is compared, so the order of the options matters too.
    EXPECT_EQ(item.options, QStringLiteral("mode=0 digits=2 borrow=1"));
    expectSteps(item.steps, {
                                {StepKind::Letter, "borrow", 0, 0, "B", "5", "5"},
                                {StepKind::Borrow, "borrow", 0, 1, "4", "4", ""},
                                {StepKind::Borrow, "borrow", 0, 0, "1", "1", ""},
                                {StepKind::Borrow, "borrow", 0, 0, "2", "2", ""},
                                {StepKind::Digit, "difference", 0, 0, "5", "5", ""},
                                {StepKind::Digit, "difference", 0, 1, "4", "3", "3"},
                            });
}

TEST(TutorRecord, AProblemStoppedHalfWayIsLeftWithItsOpenStep) {
    TutorRig<AdditionTutor> rig;
    attach(rig, "addition");
    rig.fake.settings.AddMode = 0;
    ASSERT_TRUE(rig.tutor.startProblem({"58", "7"}).isEmpty());
    rig.press("5c");
    // Going back to the entry closes the running problem, and that is what puts the item on the
    // record.
    rig.tutor.resetForEntry();
    ASSERT_EQ(rig.fake.recorder.items.size(), 1u);
    const work::WorkItem &item = rig.fake.recorder.items[0];
    EXPECT_EQ(item.outcome, work::Outcome::Left);
    ASSERT_EQ(item.steps.size(), 3u);
    EXPECT_TRUE(item.steps[0].done);
    EXPECT_TRUE(item.steps[1].done);
    // The carry the work waited on, with no key pressed there.
    EXPECT_FALSE(item.steps[2].done);
    EXPECT_EQ(item.steps[2].kind, StepKind::Carry);
    EXPECT_EQ(item.steps[2].column, 1);
    EXPECT_EQ(item.steps[2].expected, QStringLiteral("1"));
    EXPECT_EQ(item.steps[2].first, QString());
    // Leaving again (the window closing) records nothing more.
    rig.tutor.leaveProblem();
    // The problem was already closed by the reset, so a second leave must find nothing to record.
    EXPECT_EQ(rig.fake.recorder.items.size(), 1u);
}

// Works a problem to its end with one wrong key before every right one; the record holds one
// step for every expectation, in order.
template <class Tutor> void workWithSlips(TutorRig<Tutor> &rig, int &expectations) {
    // The count starts afresh at each call. The guard of 400 rounds keeps a problem that never
    // ends from hanging the test; callers find that out from problemActive or from the number of
    // items.
    expectations = 0;
    for (int guard = 0; guard < 400 && rig.tutor.problemActive(); ++guard) {
        const Expectation e = rig.tutor.expected();
        // The leading :: picks the tutors' own StepKind, since the plain name means work::StepKind
        // here. This round isn't counted: a start made by help is expected to leave no step.
        if (e.kind == ::StepKind::None) {
            rig.tutor.solutionHelp(); // the division's start without the click
            continue;
        }
        ++expectations;
        if (e.kind == ::StepKind::Letter) {
            // X serves as the wrong letter unless X itself is due; then Y does.
            rig.tutor.keyPressed(e.letter == 'X' ? 'Y' : 'X');
            rig.tutor.keyPressed(e.letter);
        } else {
            // The next digit up, wrapped round so that it stays a single key and is never the
            // right one: 6 gives 7, 9 gives 0.
            rig.tutor.keyPressed(keyDigit0 + (e.digit + 1) % 10);
            rig.tutor.keyPressed(keyDigit0 + e.digit);
        }
    }
}

// Plays five problems on one rig, so the record grows by one item each time and the newest is at
// the back.
template <class Tutor> void expectEveryStepWithItsSlip(const char *key, Settings settings) {
    SCOPED_TRACE(key);
    TutorRig<Tutor> rig;
    // A fixed sequence in place of chance, so each run sees the same problems: 0.17, 0.34, 0.51,
    // 0.68, 0.85, then back to 0.13 and up again. No value reaches 1, as 0.17 is added only to 0.8
    // or less.
    rig.numbers = [n = 0.0]() mutable { return n = n > 0.8 ? 0.13 : n + 0.17; };
    rig.fake.settings = settings;
    attach(rig, key);
    for (int problem = 0; problem < 5; ++problem) {
        // No operands are given, so the tutor must find its own; the item is checked for at least
        // two of them.
        ASSERT_TRUE(rig.tutor.startProblem({}).isEmpty());
        int expectations = 0;
        workWithSlips(rig, expectations);
        ASSERT_FALSE(rig.tutor.problemActive());
        ASSERT_EQ(rig.fake.recorder.items.size(), static_cast<std::size_t>(problem + 1));
        const work::WorkItem &item = rig.fake.recorder.items.back();
        EXPECT_EQ(item.activity, QLatin1String(key));
        EXPECT_FALSE(item.problem.isEmpty());
        EXPECT_GE(item.operands.size(), 2u);
        ASSERT_EQ(static_cast<int>(item.steps.size()), expectations);
        for (const work::WorkStep &s : item.steps) {
            EXPECT_TRUE(s.done);
            EXPECT_EQ(s.wrong.size(), 1);
            // The first key stays the wrong one even after the right key follows. value(0) gives
            // an empty string if the list is empty, where an index would be out of range.
            EXPECT_EQ(s.first, s.wrong.value(0));
            EXPECT_NE(s.first, s.expected);
            EXPECT_GE(s.row, 0);
            EXPECT_GE(s.column, 0);
            EXPECT_FALSE(s.stage.isEmpty());
        }
    }
}

TEST(TutorRecord, EveryTutorRecordsEveryStepWithTheWrongKeyBeforeIt) {
    Settings s;
    s.AddMode = s.SubMode = s.MulMode = s.DivMode = 1;
    s.AddDigits = 4;
    s.AddCount = 3;
    s.SubDigits = 4;
    s.SubBorrow = 1;
    s.MulDigits = 3;
    s.DivDigits = 3;
    s.DivRemainders = 1;
    // The settings are passed by value and each call builds its own rig, so no tutor sees the
    // record of another.
    expectEveryStepWithItsSlip<AdditionTutor>("addition", s);
    expectEveryStepWithItsSlip<SubtractionTutor>("subtraction", s);
    expectEveryStepWithItsSlip<MultiplicationTutor>("multiplication", s);
    expectEveryStepWithItsSlip<DivisionTutor>("division", s);
}

TEST(TutorRecord, AMultiplicationsRowsAndSumStandInTheirColumns) {
    TutorRig<MultiplicationTutor> rig;
    attach(rig, "multiplication");
    rig.fake.settings.MulMode = 0;
    ASSERT_TRUE(rig.tutor.startProblem({"12", "34"}).isEmpty());
    int expectations = 0;
    workWithSlips(rig, expectations);
    ASSERT_EQ(rig.fake.recorder.items.size(), 1u);
    const auto &steps = rig.fake.recorder.items[0].steps;
    // 12 x 4 = 48 in row 1 from the ones; 12 x 3 = 36 in row 2 from the tens; the sum 408.
    std::vector<std::tuple<int, int, QString>> digits;
    // Only digits are gathered; carries and letters are steps of other kinds. Columns count from 0
    // at the ones, and row 0 is the sum.
    for (const work::WorkStep &s : steps)
        if (s.kind == StepKind::Digit) digits.emplace_back(s.row, s.column, s.expected);
    const std::vector<std::tuple<int, int, QString>> want = {
        {1, 0, QStringLiteral("8")}, {1, 1, QStringLiteral("4")}, {2, 1, QStringLiteral("6")},
        {2, 2, QStringLiteral("3")}, {0, 0, QStringLiteral("8")}, {0, 1, QStringLiteral("0")},
        {0, 2, QStringLiteral("4")}};
    // Looks for each digit anywhere in the list, whatever the order.
    for (const auto &w : want)
        EXPECT_NE(std::find(digits.begin(), digits.end(), w), digits.end())
            << std::get<0>(w) << " " << std::get<1>(w) << " " << std::get<2>(w).toStdString();
}

TEST(TutorRecord, TheDivisionsStartingClickIsAStep) {
    TutorRig<DivisionTutor> rig;
    attach(rig, "division");
    rig.fake.settings.DivMode = 0;
    ASSERT_TRUE(rig.tutor.startProblem({"4", "96"}).isEmpty());
    // Taken after the problem has started; the same reference then shows the effect of the clicks
    // below.
    const division::Steps &steps = *rig.tutor.steps();
    // Four units in from the right edge falls inside the ones column. A column is 8 units wide, so
    // 8 less is the tens.
    const double unitsX = division::unitsRight - 4;
    rig.tutor.clickCanvas(unitsX, 4); // the ones: wrong, 96 / 4 starts in the tens
    rig.tutor.clickCanvas(unitsX - 8, 4);
    // The click must have made the start, or workWithSlips would make it with Solution Help.
    ASSERT_FALSE(steps.awaitingStart());
    int expectations = 0;
    workWithSlips(rig, expectations);
    ASSERT_EQ(rig.fake.recorder.items.size(), 1u);
    const work::WorkItem &item = rig.fake.recorder.items[0];
    EXPECT_EQ(item.problem, QStringLiteral("96 / 4"));
    // The operands keep the order typed, divisor first, while the problem's text puts the dividend
    // first.
    EXPECT_EQ(item.operands, (std::vector<std::int64_t>{4, 96}));
    ASSERT_FALSE(item.steps.empty());
    const work::WorkStep &click = item.steps[0];
    EXPECT_EQ(click.kind, StepKind::Place);
    // The number after @ is the column clicked, counted from the ones: the tens were due, the ones
    // were clicked first.
    EXPECT_EQ(click.expected, QStringLiteral("@1"));
    EXPECT_EQ(click.first, QStringLiteral("@0"));
    // The quotient 24: its 2 in the tens, its 4 in the ones, in row 0.
    std::vector<std::pair<int, QString>> quotient;
    for (const work::WorkStep &s : item.steps)
        if (s.stage == QLatin1String("divide")) quotient.emplace_back(s.column, s.expected);
    // Order counts here: 9 / 4 gives 2 with 1 left over, then 16 / 4 gives 4.
    EXPECT_EQ(quotient, (std::vector<std::pair<int, QString>>{{1, QStringLiteral("2")},
                                                              {0, QStringLiteral("4")}}));
    // The 6 has to come down beside the 1 left over to make that 16, so at least one step must
    // expect the key D.
    bool broughtDown = false;
    for (const work::WorkStep &s : item.steps)
        broughtDown = broughtDown || (s.kind == StepKind::BringDown && s.expected == "D");
    EXPECT_TRUE(broughtDown);
}

} // namespace
