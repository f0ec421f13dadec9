// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded tutor problem redrawn for the grown-ups: laid out by its own tutor, the child's wrong
// keys beside the digit where they were typed, a missed carry or borrow framed.
#include "platform/surface.h"
#include "tests/support/shots.h"
#include "tests/support/tutor_rig.h"
#include "tutors/addition_tutor.h"
#include "tutors/division_tutor.h"
#include "tutors/multiplication_tutor.h"
#include "tutors/subtraction_tutor.h"
#include "tutors/worked_problem.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <map>

namespace {

// The item a child leaves on the record who works the problem through the real tutor, typing
// the keys of `slips` before the right key at those steps (counted from 0, the starting click of
// a division not counted).
template <class Tutor>
work::WorkItem worked(const char *activity, const QStringList &numbers,
                      const std::map<int, std::string> &slips = {}) {
    TutorRig<Tutor> rig;
    rig.tutor.setRecorder(rig.fake.recorder, QString::fromLatin1(activity));
    EXPECT_TRUE(rig.tutor.startProblem(numbers).isEmpty());
    if constexpr (std::is_same_v<Tutor, DivisionTutor>)
        rig.tutor.clickCanvas(8.0 * (rig.tutor.steps()->qColumn() - 1) + 3, 6);
    int step = 0;
    while (rig.tutor.problemActive()) {
        const Expectation now = rig.tutor.expected();
        if (now.kind == StepKind::None) break;
        if (const auto s = slips.find(step); s != slips.end()) rig.press(s->second);
        rig.tutor.keyPressed(now.kind == StepKind::Letter ? now.letter : keyDigit0 + now.digit);
        ++step;
    }
    EXPECT_EQ(rig.fake.recorder.items.size(), 1u);
    return rig.fake.recorder.items.empty() ? work::WorkItem{} : rig.fake.recorder.items.back();
}

// How many pixels of the colour lie in the canvas rectangle (and outside `besides`).
int pixelsOf(const Surface &surface, const QRectF &r, QRgb colour, const QRectF &besides = {}) {
    const QImage &image = surface.image();
    const QRect pixels =
        QRectF(surface.toPixels(r.left(), r.top()), surface.toPixels(r.right(), r.bottom()))
            .toAlignedRect() &
        image.rect();
    const QRect skip = QRectF(surface.toPixels(besides.left(), besides.top()),
                              surface.toPixels(besides.right(), besides.bottom()))
                           .toAlignedRect();
    int n = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (!(besides.isValid() && skip.contains(x, y)) &&
                (image.pixel(x, y) | 0xff000000) == (colour | 0xff000000))
                ++n;
    return n;
}

// Whether the keys stand nearer their own digit than the digits a column (24 units) either side.
bool nearerItsOwnColumn(const WorkedMark &m) {
    const QPointF k = m.keys.center();
    const QPointF own = m.cell.center();
    const double d = QLineF(k, own).length();
    return d < QLineF(k, own + QPointF(24, 0)).length() &&
           d < QLineF(k, own - QPointF(24, 0)).length();
}

const WorkedMark *wrongKeysMark(const WorkedProblem &p) {
    for (const WorkedMark &m : p.marks())
        if (m.kind == WorkedMark::Kind::WrongKeys) return &m;
    return nullptr;
}

void shoot(const WorkedProblem &p, const QString &name) {
    if (!shotsWanted()) return;
    const std::pair<ColourScheme, const char *> schemes[] = {
        {ColourScheme::Standard, "standard"},
        {ColourScheme::ColourBlindSafe, "colourblind"},
        {ColourScheme::HighContrast, "contrast"}};
    for (const auto &[scheme, schemeName] : schemes) {
        for (const int z : {1, 2}) {
            const QSizeF size = p.designSize() * z;
            QImage image(size.toSize(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            p.paint(painter, QRectF(QPointF(0, 0), size), scheme);
            painter.end();
            image.save(
                QStringLiteral("%1/worked_%2_%3_z%4.png")
                    .arg(qEnvironmentVariable("QUORVIL_SHOTS"), name, QLatin1String(schemeName))
                    .arg(z));
        }
    }
}

TEST(WorkedProblemPictures, AWrongDigitInTheTensStandsBesideTheTensDigit) {
    // 345 + 21 = 366; the child types 7 in the tens first, then the 6.
    const WorkedProblem p(worked<AdditionTutor>("addition", {"345", "21"}, {{1, "7"}}));
    ASSERT_TRUE(p.valid());
    shoot(p, "addition_tens");
    const WorkedMark *m = wrongKeysMark(p);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->typed, QStringList{QStringLiteral("7")});
    ASSERT_EQ(m->steps.size(), 1u);
    EXPECT_EQ(p.item().steps[static_cast<std::size_t>(m->steps[0])].column, 1);
    // Nearer the tens' digit than the ones' or the hundreds', over no digit.
    EXPECT_TRUE(nearerItsOwnColumn(*m));
    EXPECT_FALSE(m->keys.intersects(m->cell));

    // On the pixels: the struck 7 in the wrong key's colour where the layout put it, none of it
    // anywhere else; the right digits in theirs.
    for (const ColourScheme scheme :
         {ColourScheme::Standard, ColourScheme::ColourBlindSafe, ColourScheme::HighContrast}) {
        const std::unique_ptr<Surface> s = p.render(1, scheme);
        const QRgb wrong = meaningColour(Meaning::WrongKey, scheme);
        const int inside = pixelsOf(*s, m->keys, wrong);
        EXPECT_GT(inside, 20);
        EXPECT_EQ(pixelsOf(*s, p.area(), wrong, m->keys.adjusted(-1, -1, 1, 1)), 0)
            << "no wrong key anywhere else";
        EXPECT_GT(pixelsOf(*s, m->cell.adjusted(-8, -8, 8, 8),
                           meaningColour(Meaning::WorkedDigit, scheme)),
                  20);
    }
}

TEST(WorkedProblemPictures, RightAtTheFirstTryIsDrawnPlainly) {
    const WorkedProblem p(worked<SubtractionTutor>("subtraction", {"52", "7"}));
    ASSERT_TRUE(p.valid());
    shoot(p, "subtraction_right");
    EXPECT_TRUE(p.rightFirst());
    EXPECT_TRUE(p.marks().empty());
    const std::unique_ptr<Surface> s = p.render(2, ColourScheme::Standard);
    EXPECT_EQ(pixelsOf(*s, p.area(), meaningColour(Meaning::WrongKey, ColourScheme::Standard)), 0);
    EXPECT_GT(pixelsOf(*s, p.area(), meaningColour(Meaning::WorkedDigit, ColourScheme::Standard)),
              100);
}

TEST(WorkedProblemPictures, AMissedBorrowIsFramedAndTheDigitTypedStandsInItsColumn) {
    // 52 - 7: the child takes 2 from 7 (types 5 where B was asked for), later 3 in the tens.
    const WorkedProblem p(
        worked<SubtractionTutor>("subtraction", {"52", "7"}, {{0, "5"}, {5, "3"}}));
    ASSERT_TRUE(p.valid());
    shoot(p, "subtraction_borrow");
    int missed = 0;
    std::vector<const WorkedMark *> keys;
    for (const WorkedMark &m : p.marks()) {
        if (m.kind == WorkedMark::Kind::Missed) ++missed;
        if (m.kind == WorkedMark::Kind::WrongKeys) keys.push_back(&m);
    }
    EXPECT_EQ(missed, 3) << "the borrow row's three cells";
    ASSERT_EQ(keys.size(), 2u);
    // The 5 beside the ones' difference, the 3 beside the tens'; the ones stand right of the tens.
    EXPECT_EQ(keys[0]->typed, QStringList{QStringLiteral("5")});
    EXPECT_EQ(keys[1]->typed, QStringList{QStringLiteral("3")});
    EXPECT_GT(keys[0]->cell.left(), keys[1]->cell.left());
    EXPECT_EQ(keys[0]->cell.top(), keys[1]->cell.top()) << "both on the difference row";
    EXPECT_TRUE(nearerItsOwnColumn(*keys[0]));
    EXPECT_TRUE(nearerItsOwnColumn(*keys[1]));
    EXPECT_FALSE(keys[0]->keys.intersects(keys[1]->keys));
}

TEST(WorkedProblemPictures, AForgottenCarryIsFramedAndTheSumTypedStandsInTheTens) {
    // 58 + 7: the child writes the 5 of the ones, then goes on to the tens without the carry
    // (types 5 where C was asked for).
    const WorkedProblem p(worked<AdditionTutor>("addition", {"58", "7"}, {{1, "5"}}));
    ASSERT_TRUE(p.valid());
    shoot(p, "addition_carry");
    const WorkedMark *missed = nullptr;
    const WorkedMark *keys = wrongKeysMark(p);
    for (const WorkedMark &m : p.marks())
        if (m.kind == WorkedMark::Kind::Missed) missed = &m;
    ASSERT_NE(missed, nullptr);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->typed, QStringList{QStringLiteral("5")});
    const auto &steps = p.item().steps;
    EXPECT_EQ(steps[static_cast<std::size_t>(missed->steps[0])].kind, work::StepKind::Letter);
    // The carry's cell stands above the tens, and the 5 beside the tens' digit of the sum.
    EXPECT_LT(missed->cell.bottom(), keys->cell.top());
    EXPECT_LT(std::abs(missed->cell.center().x() - keys->cell.center().x()), 16.0);
    EXPECT_TRUE(nearerItsOwnColumn(*keys));
    const std::unique_ptr<Surface> s = p.render(1, ColourScheme::HighContrast);
    EXPECT_GT(pixelsOf(*s, missed->cell.adjusted(-2, -2, 2, 2),
                       meaningColour(Meaning::WrongKey, ColourScheme::HighContrast)),
              10)
        << "the frame round the carry";
}

// Every tutor's problem redraws, with its wrong key beside the digit of the step it came at.
struct Case {
    const char *name;
    std::function<work::WorkItem()> item;
    int slipStep; // the step (of the record) the wrong key came at
};

TEST(WorkedProblemPictures, EveryTutorsProblemIsRedrawnWithItsWrongKey) {
    const std::vector<Case> cases = {
        {"addition",
         [] {
             return worked<AdditionTutor>("addition", {"58", "7", "16"}, {{3, "9"}});
         },
         -1},
        {"multiplication",
         [] {
             return worked<MultiplicationTutor>("multiplication", {"47", "36"}, {{0, "1"}});
         },
         0},
        {"division",
         [] {
             return worked<DivisionTutor>("division", {"4", "963"}, {{0, "3"}, {4, "1"}});
         },
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const WorkedProblem p(c.item());
        ASSERT_TRUE(p.valid());
        shoot(p, QString::fromLatin1(c.name));
        const WorkedMark *m = wrongKeysMark(p);
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->keys.intersects(m->cell));
        EXPECT_LT(QLineF(m->keys.center(), m->cell.center()).length(), 20.0);
        if (c.slipStep >= 0) {
            EXPECT_EQ(m->steps, std::vector<int>{c.slipStep});
        }
        EXPECT_FALSE(p.rightFirst());
        const QSizeF size = p.designSize();
        EXPECT_GT(size.width(), 20);
        EXPECT_GT(size.height(), 20);
    }
}

TEST(WorkedProblemPictures, AnotherActivityOrStepsThatDoNotLineUpDrawNothing) {
    work::WorkItem card;
    card.activity = QStringLiteral("flash");
    card.operands = {7, 8};
    EXPECT_FALSE(WorkedProblem(card).valid());

    work::WorkItem sum = worked<AdditionTutor>("addition", {"58", "7"});
    sum.steps[0].expected = QStringLiteral("9");
    EXPECT_FALSE(WorkedProblem(sum).valid());

    work::WorkItem cut = worked<AdditionTutor>("addition", {"58", "7"});
    cut.steps.resize(1);
    EXPECT_FALSE(WorkedProblem(cut).valid()) << "finished, yet steps missing";
    cut.outcome = work::Outcome::Left;
    EXPECT_TRUE(WorkedProblem(cut).valid()) << "left after its first step";
}

} // namespace
