// SPDX-License-Identifier: GPL-3.0-or-later
// The coach in the tutors: with no bug named the tutors work exactly as designed; with one named,
// "Computer Selects Problem" gives practice problems every other time and the hint stands in the
// hint panel at the troubled steps only, in the child's own problems too. Pictures of the hint in
// every tutor at zoom 1 and 2.
#include "tests/support/shots.h"
#include "tests/tutors/bug_children.h"
#include "tutors/addition_window.h"
#include "tutors/bug_coach.h"
#include "tutors/division_window.h"
#include "tutors/multiplication_window.h"
#include "tutors/subtraction_window.h"

#include "platform/zoom.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace bugs;

namespace {

// Everything drawn on the surface, as text, to compare two runs.
std::vector<std::string> drawing(const RecordingSurface &surface) {
    std::vector<std::string> ops;
    for (const RecordingCanvas::Op &op : surface.log.ops) {
        std::string s = std::to_string(static_cast<int>(op.kind)) + " " + std::to_string(op.color) +
                        " " + op.text.toStdString();
        for (const QPointF &p : op.points)
            s += " " + std::to_string(p.x()) + "," + std::to_string(p.y());
        ops.push_back(s);
    }
    return ops;
}

// Works the current problem with the right keys to its end; returns, for each step, whether the
// coach's hint stood in the panel while it was awaited.
template <class Tutor> std::vector<bool> workRight(TutorRig<Tutor> &rig) {
    std::vector<bool> hinted;
    if constexpr (std::is_same_v<Tutor, DivisionTutor>)
        rig.tutor.clickCanvas(8.0 * (rig.tutor.steps()->qColumn() - 1) + 3, 6);
    while (rig.tutor.problemActive() && hinted.size() < 500) {
        const Expectation now = rig.tutor.expected();
        if (now.kind == ::StepKind::None) break;
        hinted.push_back(rig.tutor.coachHintShown());
        rig.tutor.keyPressed(now.kind == ::StepKind::Letter ? now.letter : '0' + now.digit);
    }
    return hinted;
}

TEST(Coach, WithNoBugNamedTheTutorDrawsAndPosesAsDesigned) {
    std::vector<std::vector<std::string>> runs;
    for (const bool withCoach : {false, true}) {
        TutorRig<SubtractionTutor> rig;
        std::mt19937 engine(5);
        rig.numbers = [&] { return std::uniform_real_distribution<double>(0, 1)(engine); };
        rig.fake.settings.SubMode = 1;
        rig.fake.settings.SubDigits = 4;
        rig.fake.settings.SubBorrow = 1;
        Coach coach;
        if (withCoach) rig.tutor.setCoach(&coach);
        for (int k = 0; k < 5; ++k) {
            if (k == 0)
                rig.tutor.startProblem({});
            else
                rig.tutor.nextProblem();
            workRight(rig);
        }
        runs.push_back(drawing(*rig.surface));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(Coach, ComputerProblemsAlternatePracticeAndTheTutorsOwn) {
    TutorRig<SubtractionTutor> rig;
    std::mt19937 engine(6);
    rig.numbers = [&] { return std::uniform_real_distribution<double>(0, 1)(engine); };
    rig.fake.settings.SubMode = 1;
    rig.fake.settings.SubDigits = 2;
    rig.fake.settings.SubBorrow = 0; // the tutor's own problems never borrow
    const Bug *bug = bugById("sub-smaller-from-larger");
    Coach coach;
    coach.setNamed(bug);
    rig.tutor.setCoach(&coach);
    for (int k = 0; k < 6; ++k) {
        if (k == 0)
            rig.tutor.startProblem({});
        else
            rig.tutor.nextProblem();
        const Operands numbers = rig.tutor.workedNumbers();
        const bool practice = !predictionsOf(*bug, numbers).empty();
        EXPECT_EQ(practice, k % 2 == 0)
            << "problem " << k + 1 << ": " << numbers[0] << " - " << numbers[1];
        workRight(rig);
    }
}

// The hint stands exactly at the steps where the named bug would show.
template <class Tutor>
void expectHintsAtTroubledSteps(const Bug &bug, const QStringList &typed, const Operands &numbers) {
    TutorRig<Tutor> rig;
    rig.numbers = [] { return 0.5; };
    Coach coach;
    coach.setNamed(&bug);
    rig.tutor.setCoach(&coach);
    ASSERT_TRUE(rig.tutor.startProblem(typed).isEmpty());
    const std::vector<Prediction> predicted = predictionsOf(bug, numbers);
    ASSERT_FALSE(predicted.empty());
    const std::vector<bool> hinted = workRight(rig);
    std::vector<bool> troubled(hinted.size(), false);
    for (const Prediction &p : predicted)
        troubled[static_cast<std::size_t>(p.step)] = true;
    EXPECT_EQ(hinted, troubled) << bug.id;
    bool printed = false;
    for (const PrintedText &t : rig.printedTexts())
        printed =
            printed || t.text == QString::fromLatin1(bug.hint[0].data(),
                                                     static_cast<qsizetype>(bug.hint[0].size()));
    EXPECT_TRUE(printed) << bug.id;
    EXPECT_FALSE(rig.tutor.coachHintShown()) << "gone with the finished problem";
}

TEST(Coach, TheHintStandsAtTheTroubledStepsOfTheChildsOwnProblems) {
    expectHintsAtTroubledSteps<AdditionTutor>(*bugById("add-carry-forgotten"), {"185", "237"},
                                              {185, 237});
    expectHintsAtTroubledSteps<SubtractionTutor>(*bugById("sub-smaller-from-larger"),
                                                 {"530", "184"}, {530, 184});
    expectHintsAtTroubledSteps<MultiplicationTutor>(*bugById("mul-carry-not-added"), {"59", "7"},
                                                    {59, 7});
    expectHintsAtTroubledSteps<DivisionTutor>(*bugById("div-zero-left-out"), {"4", "408"},
                                              {408, 4});
}

TEST(Coach, TheHintMakesWayForAReminderAndForSolutionHelp) {
    TutorRig<SubtractionTutor> rig;
    rig.numbers = [] { return 0.5; };
    Coach coach;
    coach.setNamed(bugById("sub-smaller-from-larger"));
    rig.tutor.setCoach(&coach);
    rig.tutor.startProblem({"53", "27"});
    ASSERT_EQ(rig.tutor.expected(), Expectation::stepLetter('B'));
    EXPECT_TRUE(rig.tutor.coachHintShown());
    rig.tutor.keyPressed('4'); // what the hint is about: the reminder "Borrow" takes its place
    EXPECT_FALSE(rig.tutor.coachHintShown());
    rig.tutor.keyPressed('B');
    rig.tutor.keyPressed('4'); // the walk: 4 above the tens, then 1 and 3 above the units
    rig.tutor.keyPressed('1');
    rig.tutor.keyPressed('3');
    ASSERT_EQ(rig.tutor.expected(), Expectation::answerDigit(6));
    EXPECT_TRUE(rig.tutor.coachHintShown()) << "the units' difference is troubled too";
    rig.tutor.solutionHelp();
    EXPECT_FALSE(rig.tutor.coachHintShown()) << "help shows the key itself";
    rig.tutor.keyPressed('6');
    EXPECT_FALSE(rig.tutor.coachHintShown());
}

// The whole loop at the tutor: a child who takes the smaller digit from the larger works two
// problems of their own; the coach's finder names the mistake, and the computer's next problem
// practises it, with the hint at its first step.
TEST(Coach, TheTutorsOwnTracesNameTheBugAndBringPractice) {
    TutorRig<SubtractionTutor> rig;
    std::mt19937 engine(9);
    rig.numbers = [&] { return std::uniform_real_distribution<double>(0, 1)(engine); };
    Finder finder;
    Coach coach;
    coach.setFinder(&finder);
    rig.tutor.setCoach(&coach);
    const Bug *bug = bugById("sub-smaller-from-larger");
    SimulatedChild child{bug, 0.0, std::mt19937(3)};
    for (const Operands &numbers : {Operands{53, 27}, Operands{64, 38}}) {
        rig.tutor.startProblem({QString::number(numbers[0]), QString::number(numbers[1])});
        const std::vector<WalkStep> walk = walkOf(Operation::Subtraction, numbers);
        const std::vector<char> predicted =
            child.predictedKeys(Operation::Subtraction, numbers, walk);
        for (std::size_t i = 0; rig.tutor.problemActive(); ++i) {
            const char right = walk[i].expected;
            if (predicted[i] != noKey) rig.tutor.keyPressed(predicted[i]);
            rig.tutor.keyPressed(right);
        }
        ASSERT_EQ(rig.tutor.trace().steps.size(), walk.size());
    }
    EXPECT_EQ(coach.named(), bug);
    ASSERT_EQ(finder.findings().size(), 1u);
    EXPECT_EQ(finder.findings().front().examples.size(), 2u);
    EXPECT_EQ(finder.findings().front().examples[0].problem.steps[0].kind, bugs::StepKind::Letter);

    rig.fake.settings.SubMode = 1;
    rig.fake.settings.SubBorrow = 0;
    rig.tutor.nextProblem();
    EXPECT_FALSE(predictionsOf(*bug, rig.tutor.workedNumbers()).empty()) << "a practice problem";
    EXPECT_TRUE(rig.tutor.coachHintShown());
}

class CoachPictures : public testing::TestWithParam<double> {
protected:
    void TearDown() override {
        zoom::setFactor(1.0);
        QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    }
};

// Types the problem, solves it, and types the right keys up to the first troubled step.
template <class Window>
void shootHint(FakeContext &fake, const char *id, const QStringList &typed, const QString &name) {
    const Bug *bug = bugById(id);
    Coach coach;
    coach.setNamed(bug);
    auto *window = new Window(fake.context);
    window->logic().setCoach(&coach);
    window->show();
    typeProblem(*window, typed);
    clickButton(window->cmdSolve());
    TutorLogic &logic = window->logic();
    if constexpr (std::is_same_v<Window, DivisionWindow>)
        window->tutor().clickCanvas(8.0 * (window->tutor().steps()->qColumn() - 1) + 3, 6);
    while (logic.problemActive() && !logic.coachHintShown()) {
        const Expectation now = logic.expected();
        logic.keyPressed(now.kind == ::StepKind::Letter ? now.letter : '0' + now.digit);
    }
    EXPECT_TRUE(logic.coachHintShown()) << id;
    window->update();
    saveShot(*window, name);
    window->logic().setCoach(nullptr);
    window->close();
    delete window;
}

TEST_P(CoachPictures, TheHintInEveryTutor) {
    if (!shotsWanted()) GTEST_SKIP() << "QUORVIL_SHOTS not set";
    zoom::setFactor(GetParam());
    QApplication::setFont(zoom::font(QString::fromLatin1(zoom::sansFamily), 8.25));
    FakeContext fake;
    shootHint<AdditionWindow>(fake, "add-carry-forgotten", {"185", "237"},
                              QStringLiteral("coach_add"));
    shootHint<SubtractionWindow>(fake, "sub-smaller-from-larger", {"1000", "680"},
                                 QStringLiteral("coach_sub"));
    shootHint<MultiplicationWindow>(fake, "mul-carry-not-added", {"59", "7"},
                                    QStringLiteral("coach_mul"));
    shootHint<DivisionWindow>(fake, "div-zero-left-out", {"4", "408"}, QStringLiteral("coach_div"));
}

INSTANTIATE_TEST_SUITE_P(Zooms, CoachPictures, testing::Values(1.0, 2.0));

} // namespace
