// SPDX-License-Identifier: GPL-3.0-or-later
// The report's written sums: the child's latest problems redrawn with their wrong keys, and the
// systematic mistakes named for the child with two of the child's own problems and whether each
// has gone; in the window and in its PDF.
#include "frame/work_store.h"
#include "glyphs/colour_scheme.h"
#include "platform/zoom.h"
#include "shell/report/report_problems.h"
#include "shell/report/report_window.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"
#include "tests/support/tutor_rig.h"
#include "tutors/bug_catalogue.h"
#include "tutors/subtraction_tutor.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Thursday, 24 December 2026, noon local time.
const QDateTime now = QDateTime(QDate(2026, 12, 24), QTime(12, 0));

const std::vector<std::pair<QString, QString>> names = {{"subtraction", "Subtraction"},
                                                        {"flash", "Flash Cards"}};

// Subtractions that borrow in every column they can.
const std::vector<QStringList> borrowing = {{"52", "7"},   {"83", "46"}, {"71", "38"},
                                            {"64", "29"},  {"92", "57"}, {"45", "18"},
                                            {"734", "58"}, {"81", "27"}};

// The item of a child who works the subtraction through the real tutor, typing first at every
// step what the bug predicts there (the right key where it predicts nothing, or with no bug).
work::WorkItem subtract(const QStringList &numbers, const bugs::Bug *bug, const QDateTime &start) {
    TutorRig<SubtractionTutor> rig;
    rig.tutor.setRecorder(rig.fake.recorder, QStringLiteral("subtraction"));
    EXPECT_TRUE(rig.tutor.startProblem(numbers).isEmpty());
    const bugs::Operands operands = {numbers[0].toInt(), numbers[1].toInt()};
    // Indexed by step number, so the steps a bug predicts have to stay below 64; noKey marks the
    // steps about which it says nothing.
    std::vector<char> predicted(64, bugs::noKey);
    if (bug)
        for (const bugs::Prediction &p : bugs::predictionsOf(*bug, operands))
            predicted[static_cast<std::size_t>(p.step)] = p.key;
    std::size_t step = 0;
    // Each pass finishes one step: the predicted key, if there is one, then the right key, taken
    // from the expectation read before either press. That keeps step in line with the numbers the
    // predictions use.
    while (rig.tutor.problemActive()) {
        // This now is the tutor's expectation and hides the file's clock until the pass ends.
        const Expectation now = rig.tutor.expected();
        if (now.kind == StepKind::None) break;
        if (step < predicted.size() && predicted[step] != bugs::noKey)
            rig.tutor.keyPressed(predicted[step]);
        rig.tutor.keyPressed(now.kind == StepKind::Letter ? now.letter : keyDigit0 + now.digit);
        ++step;
    }
    // One problem has to give one item. It is copied out because the rig, and the recorder with
    // it, goes away on return.
    EXPECT_EQ(rig.fake.recorder.items.size(), 1u);
    work::WorkItem item = rig.fake.recorder.items.back();
    // The recorded times are replaced, so the report sees the items on chosen days and in a chosen
    // order.
    item.start = start.toUTC();
    item.durationMs = 20000;
    return item;
}

// Gives back the catalogue's own object, not a copy, because a finding's bug is compared with it
// by address.
const bugs::Bug &smallerFromLarger() {
    const bugs::Bug *bug = bugs::bugById("sub-smaller-from-larger");
    EXPECT_NE(bug, nullptr);
    return *bug;
}

// Ana takes the smaller digit from the larger in five problems; Bo did so in three, then borrowed
// right in five; Cy has a flash card only.
struct Class {
    // Has to stand before store: the folder must exist when the database path is made, and members
    // are destroyed in reverse, so the store goes before its folder.
    QTemporaryDir home;
    WorkStore store{home.filePath("quorvil.db")};
    std::int64_t ana = 0, bo = 0;
    std::vector<work::WorkItem> anas;
    Class() {
        EXPECT_EQ(store.open(true), WorkStore::OpenResult::Created);
        // A failed addChild becomes 0, which the check below catches along with an empty result
        // for Cy.
        ana = store.addChild("Ana", 0, 0, Settings{}, nullptr).value_or(0);
        bo = store.addChild("Bo", 1, 1, Settings{}, nullptr).value_or(0);
        const auto cy = store.addChild("Cy", 2, 2, Settings{}, nullptr);
        EXPECT_TRUE(ana && bo && cy);
        const QDateTime first = now.addDays(-2);
        // One minute apart on 22 December, so newest first has only one possible order: 92 - 57 is
        // the latest of the five and 52 - 7 the oldest.
        for (int i = 0; i < 5; ++i)
            anas.push_back(subtract(borrowing[static_cast<std::size_t>(i)], &smallerFromLarger(),
                                    first.addSecs(60 * i)));
        EXPECT_TRUE(store.addItems(ana, anas));
        std::vector<work::WorkItem> bos;
        // The three with the bug come first in time and the five right ones after them. That order
        // is what makes the mistake gone: Bo had five later problems that borrow, and it did not
        // return.
        for (int i = 0; i < 8; ++i)
            bos.push_back(subtract(borrowing[static_cast<std::size_t>(i)],
                                   i < 3 ? &smallerFromLarger() : nullptr, first.addSecs(60 * i)));
        EXPECT_TRUE(store.addItems(bo, bos));
        work::WorkItem card;
        card.activity = "flash";
        card.start = now.addSecs(-100).toUTC();
        card.problem = "7 x 8";
        EXPECT_TRUE(store.addItems(*cy, {card}));
    }
};

// Points into all, so the caller's vector has to outlive the result.
std::vector<const report::SectionBlock *> blocksOf(const std::vector<report::SectionBlock> &all,
                                                   report::SectionBlock::Kind kind) {
    std::vector<const report::SectionBlock *> found;
    for (const report::SectionBlock &b : all)
        if (b.kind == kind) found.push_back(&b);
    return found;
}

// The text block that starts so, and the blocks after it.
std::size_t indexOfText(const std::vector<report::SectionBlock> &all, const QString &start) {
    // When nothing starts with the text the result is the number of blocks, one past the last. A
    // caller that needs the blocks after it asserts that the index + 1 or + 2 is below the size,
    // which rules out a missing text as well.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].kind == report::SectionBlock::Kind::Text && all[i].text.startsWith(start))
            return i;
    return all.size();
}

TEST(ReportProblems, AChildsMistakeIsNamedWithTwoOfHerOwnProblems) {
    Class c;
    // Findings are worked out from all the problems handed in here; a period comes in only when
    // blocks are asked for.
    const report::ProblemSections sections("Ana", report::tutorProblems(c.store.items(c.ana)));
    ASSERT_EQ(sections.findings().size(), 1u);
    EXPECT_EQ(sections.findings()[0].bug, &smallerFromLarger());
    EXPECT_FALSE(sections.findings()[0].gone);

    const std::vector<report::SectionBlock> blocks = sections.mistakeBlocks(report::wholeRecord());
    // The blocks come in a fixed order: the sentence that names the mistake, then whether it has
    // gone, then the pictures.
    const std::size_t named = indexOfText(
        blocks, "Ana subtracts the smaller digit from the larger instead of borrowing.");
    ASSERT_LT(named + 2, blocks.size());
    EXPECT_TRUE(blocks[named + 1].text.contains("still there"))
        << blocks[named + 1].text.toStdString();
    const report::SectionBlock &examples = blocks[named + 2];
    ASSERT_EQ(examples.kind, report::SectionBlock::Kind::Pictures);
    ASSERT_EQ(examples.pictures.size(), 2u);
    QStringList worked;
    for (const work::WorkItem &item : c.anas)
        worked << item.problem;
    for (const report::ProblemPicture &p : examples.pictures) {
        EXPECT_TRUE(worked.contains(p.worked->item().problem)) << "one of her own problems";
        EXPECT_TRUE(p.caption.contains(p.worked->item().problem));
        // Drawn with the keys she typed: the smaller digit taken from the larger.
        bool keys = false;
        // A single mark that holds typed keys is enough; it shows that the example is one where
        // the bug turned up, not one she got right.
        for (const WorkedMark &m : p.worked->marks())
            keys = keys || (m.kind == WorkedMark::Kind::WrongKeys && !m.typed.isEmpty());
        EXPECT_TRUE(keys) << p.worked->item().problem.toStdString();
    }
    EXPECT_NE(examples.pictures[0].worked->item().problem,
              examples.pictures[1].worked->item().problem);
}

TEST(ReportProblems, AMistakeTheChildLeftBehindIsShownAsGone) {
    Class c;
    const report::ProblemSections sections("Bo", report::tutorProblems(c.store.items(c.bo)));
    ASSERT_EQ(sections.findings().size(), 1u);
    EXPECT_TRUE(sections.findings()[0].gone);
    const std::vector<report::SectionBlock> blocks = sections.mistakeBlocks(report::wholeRecord());
    const std::size_t named = indexOfText(blocks, "Bo subtracts the smaller digit");
    ASSERT_LT(named + 1, blocks.size());
    EXPECT_TRUE(blocks[named + 1].text.contains("Gone since"))
        << blocks[named + 1].text.toStdString();
    // Not in a period after it had gone.
    const std::vector<report::SectionBlock> later =
        sections.mistakeBlocks(report::fromTo(now.date().addDays(1), now.date().addDays(3)));
    // The finding is still held, but Bo's last problem is of 22 December, before this period of 25
    // to 27 December.
    EXPECT_EQ(indexOfText(later, "Bo subtracts"), later.size());
    EXPECT_TRUE(later.empty()) << "no mistake in that period: the section is left out";
}

TEST(ReportProblems, TheLatestProblemsAreRedrawnNewestFirst) {
    Class c;
    const report::ProblemSections sections("Bo", report::tutorProblems(c.store.items(c.bo)));
    const std::vector<report::SectionBlock> blocks = sections.latestBlocks(report::wholeRecord());
    const auto pictures = blocksOf(blocks, report::SectionBlock::Kind::Pictures);
    ASSERT_FALSE(pictures.empty());
    const report::SectionBlock &latest = *pictures.front();
    ASSERT_EQ(latest.pictures.size(), static_cast<std::size_t>(report::recentProblems));
    // Bo's eight problems: the last six, the newest (81 - 27, right at once) first.
    EXPECT_EQ(latest.pictures[0].worked->item().problem, QStringLiteral("81 - 27"));
    EXPECT_TRUE(latest.pictures[0].caption.contains("right at the first try"));
    EXPECT_TRUE(latest.pictures[0].worked->marks().empty());
    // Newest first, picture 5 is the third of the eight problems, and so the last one worked with
    // the bug; the five pictures before it are the ones Bo got right.
    EXPECT_EQ(latest.pictures[5].worked->item().problem, QStringLiteral("71 - 38"));
    EXPECT_FALSE(latest.pictures[5].worked->marks().empty()) << "one of the problems with the bug";
}

// Finds the first section of the asked type, or null. The window owns it, so the pointer is good
// only while the window keeps its sections.
template <class Section> const Section *sectionOf(const ReportWindow &window) {
    for (const auto &s : window.sections())
        if (const auto *found = dynamic_cast<const Section *>(s.get())) return found;
    return nullptr;
}

TEST(ReportProblems, TheWindowShowsThemForAChildAndNotForTheClass) {
    Class c;
    ReportWindow window(c.store, names, now);
    window.show();
    // Lets queued events run, so that what showing the window set off is done before the sections
    // are looked at; the same follows each change of child.
    QApplication::processEvents();
    const auto *sums = sectionOf<report::WrittenSumsSection>(window);
    const auto *mistakes = sectionOf<report::MistakesSection>(window);
    ASSERT_TRUE(sums && mistakes);
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Ana"));
    QApplication::processEvents();
    EXPECT_FALSE(sums->isEmpty());
    const auto &blocks = mistakes->blocks();
    EXPECT_NE(indexOfText(blocks, "Ana subtracts the smaller digit"), blocks.size());
    EXPECT_TRUE(mistakes->spoken().contains("Ana subtracts the smaller"));
    EXPECT_TRUE(sums->spoken().contains("92 - 57, 2026-12-22")) << "a screen reader hears the sums";
    // Only the problems shown are read whole: the latest six of her five, and her five for the
    // mistakes.
    EXPECT_EQ(blocksOf(sums->blocks(), report::SectionBlock::Kind::Pictures)[0]->pictures.size(),
              5u);
    // The same two section pointers are used again after the change, so choosing a child has to
    // refill the sections, not replace them.
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Cy"));
    QApplication::processEvents();
    EXPECT_TRUE(sums->isEmpty() && mistakes->isEmpty()) << "no written sums, no sections";
}

// A missing tool, a timeout after 60 seconds and a non-zero exit code all give an empty string,
// which is how a caller can skip a check whose tool isn't there.
QString poppler(const char *tool, const QStringList &args) {
    QProcess p;
    p.start(QString::fromLatin1(tool), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportProblems, ThePdfHasTheLatestProblemsAndTheMistakes) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) is not installed";
    Class c;
    QTemporaryDir out;
    ReportWindow window(c.store, names, now);
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Ana"));
    QString error;
    const QString pdf = out.filePath("ana.pdf");
    ASSERT_TRUE(window.writePdf(pdf, QPageSize::A4, &error)) << error.toStdString();
    // simplified() turns line breaks and runs of spaces into single spaces, so a sentence wrapped
    // on the page still matches as a whole.
    const QString text = poppler("pdftotext", {pdf, "-"}).simplified();
    EXPECT_TRUE(text.contains("Latest written sums")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ana subtracts the smaller digit from the larger instead of "
                              "borrowing."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("still there"));
    EXPECT_TRUE(text.contains("92 - 57"));
    // The pictures are images on the page.
    const QString images = poppler("pdfimages", {"-list", pdf});
    if (!images.isEmpty()) {
        EXPECT_GE(images.count(QStringLiteral("image")), 5 + 2)
            << "her five problems and two examples";
    }
    if (shotsWanted())
        poppler("pdftoppm", {"-png", "-r", "60", pdf,
                             qEnvironmentVariable("QUORVIL_SHOTS") + "/report_problems_pdf"});
}

struct Look {
    double zoom;
    ColourScheme scheme;
    const char *name;
};

// GoogleTest finds this by the argument's type and prints it for the parameter instead of raw
// bytes.
void PrintTo(const Look &look, std::ostream *os) {
    *os << look.name << " at zoom " << look.zoom;
}

class ReportProblemsPictures : public testing::TestWithParam<Look> {
protected:
    // Zoom and colours are set outside the window, so they are in place before the test body
    // builds it, and TearDown puts the standard ones back for the tests that follow.
    void SetUp() override {
        zoom::setFactor(GetParam().zoom);
        setColourScheme(GetParam().scheme);
    }
    void TearDown() override {
        zoom::setFactor(1.0);
        setColourScheme(ColourScheme::Standard);
    }
};

TEST_P(ReportProblemsPictures, AnasSums) {
    Class c;
    ReportWindow window(c.store, names, now);
    window.show();
    window.cboChild()->setCurrentIndex(window.cboChild()->findText("Ana"));
    QApplication::processEvents();
    saveShot(window, QStringLiteral("report_problems_%1").arg(QLatin1String(GetParam().name)));
    // The two sections alone, whole.
    if (shotsWanted()) {
        // The height isn't known until each section has measured itself, so both are painted on a
        // canvas 4000 pixels high and the used part is cut out at the end.
        const int width = window.width();
        QImage image(width, 4000, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(window.font());
        int y = 0;
        // The list names its type because the two sections are of different classes and only their
        // base is common.
        for (const ReportSection *s : std::initializer_list<const ReportSection *>{
                 sectionOf<report::WrittenSumsSection>(window),
                 sectionOf<report::MistakesSection>(window)}) {
            painter.drawText(QRect(0, y, width, 40), Qt::AlignLeft | Qt::AlignVCenter, s->title());
            y += 40;
            // Measured with the same font and width that are used for painting, and against the
            // image as the device, so the body fits the rectangle it is given.
            const int h = s->bodyHeight(window.font(), &image, width);
            s->paintBody(painter, QRect(0, y, width, h));
            y += h;
        }
        painter.end();
        saveShot(image.copy(0, 0, width, std::min(y, 4000)),
                 QStringLiteral("report_problems_whole_%1").arg(QLatin1String(GetParam().name)));
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ReportProblemsPictures,
                         testing::Values(Look{1.0, ColourScheme::Standard, "standard"},
                                         Look{2.0, ColourScheme::Standard, "standard"},
                                         Look{1.0, ColourScheme::ColourBlindSafe, "colourblind"},
                                         Look{2.0, ColourScheme::ColourBlindSafe, "colourblind"},
                                         Look{1.0, ColourScheme::HighContrast, "contrast"},
                                         Look{2.0, ColourScheme::HighContrast, "contrast"}),
                         [](const auto &info) {
                             // GoogleTest wants each name unique and made of letters, digits and
                             // underscores; every scheme comes at two zooms, so the zoom has to be
                             // part of it.
                             return std::string(info.param.name) +
                                    (info.param.zoom > 1 ? "Zoom2" : "Zoom1");
                         });

} // namespace
