// SPDX-License-Identifier: GPL-3.0-or-later
// The common tutor frame: the canvas and its cells, the key filter of the problem boxes, the
// tool tips and the separator.
#include "glyphs/palette.h"
#include "platform/controls.h"
#include "platform/language.h"
#include "platform/surface.h"
#include "platform/surface_view.h"
#include "platform/tool_tips.h"
#include "platform/zoom.h"
#include "shell/activities.h"
#include "tests/support/fakes.h"
#include "tests/support/shots.h"
#include "tutors/addition_tutor.h"
#include "tutors/addition_window.h"
#include "tutors/tutor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <tuple>

namespace {

TEST(TutorFrame, CanvasIsFortyByTwentyFiveCellsOfTheFont) {
    for (double z : {1.0, 2.0}) {
        auto surface = makeTutorSurface(z);
        const QSizeF cell = tutorCellSize();
        EXPECT_EQ(surface->designSize(),
                  QSize(static_cast<int>(cell.width() * 40), static_cast<int>(cell.height() * 25)));
        // (319, 199) is the last unit of the canvas.
        const QPointF corner = surface->toPixels(320, 200);
        EXPECT_DOUBLE_EQ(corner.x(), surface->pixelSize().width());
        EXPECT_DOUBLE_EQ(corner.y(), surface->pixelSize().height());
    }
}

struct BoxCase {
    const char *name;
    QString before;
    QString arriving; // typed or pasted
    bool paste;
    QString after;
};

class ProblemBoxFilter : public testing::TestWithParam<BoxCase> {};

TEST_P(ProblemBoxFilter, KeepsOnlyDigitsUpToTheLength) {
    const BoxCase c = GetParam();
    FakeContext fake{"Addition Tutor"};
    AdditionWindow window(fake.context);
    QLineEdit *box = window.problemBoxes()[0];
    box->setText(c.before);
    box->end(false);
    if (c.paste) {
        QApplication::clipboard()->setText(c.arriving);
        box->paste();
    } else {
        QTest::keyClicks(box, c.arriving);
    }
    EXPECT_EQ(box->text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProblemBoxFilter,
    testing::Values(BoxCase{"TypedDigits", "", "123", false, "123"},
                    BoxCase{"TypedLettersAndSigns", "", "1a-2 .3", false, "123"},
                    BoxCase{"TypedBeyondSix", "", "12345678", false, "123456"},
                    BoxCase{"PastedMixed", "", "4x5y6", true, "456"},
                    BoxCase{"PastedOntoText", "12", "3-4", true, "1234"},
                    BoxCase{"PastedTooLong", "", "9876543210", true, "987654"},
                    BoxCase{"PastedNothingUseful", "7", "abc", true, "7"}),
    [](const testing::TestParamInfo<BoxCase> &info) { return std::string(info.param.name); });

TEST(TutorFrame, DroppedTextIsFilteredToo) {
    FakeContext fake{"Addition Tutor"};
    AdditionWindow window(fake.context);
    window.show();
    QLineEdit *box = window.problemBoxes()[2];
    QMimeData data;
    data.setText(QStringLiteral("1+2=3"));
    QDragEnterEvent enter(box->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(QPointF(box->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &drop);
    EXPECT_EQ(box->text(), QStringLiteral("123"));
}

TEST(TutorFrame, ToolTipsAfterTheMouseRestsAndNotAgainUntilTheBackground) {
    FakeContext fake{"Addition Tutor"};
    fake.settings.AddMode = 1;
    AdditionWindow window(fake.context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.cmdSolve(), Qt::LeftButton);
    auto *stop = window.cmdTool()->at(3);
    auto *step = window.cmdTool()->at(1);
    ASSERT_TRUE(stop->isVisible());

    QTest::mouseMove(stop);
    EXPECT_TRUE(window.toolTips().timer().isActive());
    EXPECT_EQ(window.toolTips().timer().interval(), 1000);
    EXPECT_FALSE(window.lblTip()->isVisible());
    window.toolTips().showPending(); // the timer's period has passed
    EXPECT_TRUE(window.lblTip()->isVisible());
    EXPECT_EQ(window.lblTip()->text(), QStringLiteral(" Stop "));
    EXPECT_FALSE(window.toolTips().timer().isActive());
    // Centred under the tool, just below it.
    EXPECT_NEAR(window.lblTip()->geometry().center().x(), stop->geometry().center().x(), 1);
    EXPECT_GT(window.lblTip()->y(), stop->geometry().bottom());

    // Moving on the same tool does not start it again.
    QTest::mouseMove(stop, stop->rect().topLeft() + QPoint(2, 2));
    EXPECT_FALSE(window.toolTips().timer().isActive());

    // The step tool's tip is right-aligned with the tool.
    QTest::mouseMove(step);
    EXPECT_FALSE(window.lblTip()->isVisible());
    window.toolTips().showPending();
    EXPECT_EQ(window.lblTip()->text(), QStringLiteral(" Carry to Next Column "));
    EXPECT_EQ(window.lblTip()->geometry().right(), step->geometry().right());

    // The background hides it and forgets the tool.
    QTest::mouseMove(window.canvas(), QPoint(20, 20));
    EXPECT_FALSE(window.lblTip()->isVisible());
    EXPECT_FALSE(window.toolTips().timer().isActive());
    QTest::mouseMove(step);
    EXPECT_TRUE(window.toolTips().timer().isActive());
}

// What a tip covers of the canvas: how many of its pixels under the tip differ from the canvas's
// background (the text and drawing the child is reading), the separator line left out.
int drawnPixelsUnder(const QImage &canvas, const QRect &tip, QRgb background, const QRect &line) {
    int count = 0;
    for (int y = std::max(0, tip.top()); y <= std::min(canvas.height() - 1, tip.bottom()); ++y)
        for (int x = std::max(0, tip.left()); x <= std::min(canvas.width() - 1, tip.right()); ++x)
            count += canvas.pixel(x, y) != background && !line.contains(x, y);
    return count;
}

class TutorTipPlace : public testing::TestWithParam<std::tuple<const char *, double>> {};

// With Solution Help on, the hint lines stand under the tools: no tool's tip covers them (nor
// the worked problem, the keypad or another tool), and each still stands inside the window.
TEST_P(TutorTipPlace, CoversNothingTheChildIsReading) {
    const auto [caption, z] = GetParam();
    zoom::setFactor(z);
    FakeContext fake{caption};
    fake.settings.AddMode = fake.settings.SubMode = fake.settings.MulMode = 1;
    fake.settings.DivMode = 1;
    const Activity *activity = findActivity(caption);
    ASSERT_TRUE(activity);
    std::unique_ptr<ActivityWindow> owner(activity->create(fake.context));
    auto *window = dynamic_cast<TutorWindow *>(owner.get());
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window->cmdSolve(), Qt::LeftButton);
    window->cmdTool()->at(0)->click(); // Solution Help: the hint lines appear
    const QRgb background = palette::color(palette::Black);
    const CanvasRect line = window->logic().frameValues().separator;
    const QPointF lineTop = window->surface().toPixels(line.x1, line.y1);
    const QPointF lineEnd = window->surface().toPixels(line.x2 + 1, line.y2 + 1);
    const QRect separator = QRectF(lineTop, lineEnd).toAlignedRect();
    int shown = 0;
    for (const auto &[index, tool] : window->cmdTool()->buttons()) {
        if (!tool->isVisible()) continue;
        QTest::mouseMove(window->canvas(), QPoint(2, 2));
        QTest::mouseMove(tool);
        window->toolTips().showPending();
        const QLabel *tip = window->lblTip();
        ASSERT_TRUE(tip->isVisible()) << "tool " << index;
        ++shown;
        const QRect at = tip->geometry();
        SCOPED_TRACE(testing::Message() << caption << ", zoom " << z << ", tool " << index << " "
                                        << tip->text().toStdString());
        EXPECT_TRUE(window->rect().contains(at));
        EXPECT_EQ(drawnPixelsUnder(window->surface().image(), at, background, separator), 0);
        EXPECT_FALSE(at.intersects(window->fraKey()->geometry()));
        for (const auto &[other, otherTool] : window->cmdTool()->buttons())
            if (otherTool->isVisible()) {
                EXPECT_FALSE(at.intersects(otherTool->geometry())) << other;
            }
        saveShot(*window, QStringLiteral("tip_%1_tool%2")
                              .arg(QString::fromLatin1(caption).left(3).toLower())
                              .arg(index));
    }
    EXPECT_GE(shown, 4);
    zoom::setFactor(1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Tutors, TutorTipPlace,
    testing::Combine(testing::Values("Addition Tutor", "Subtraction Tutor", "Multiplication Tutor",
                                     "Division Tutor"),
                     testing::Values(1.0, 2.0)),
    [](const auto &info) {
        return QString::fromLatin1(std::get<0>(info.param)).remove(u' ').toStdString() +
               (std::get<1>(info.param) == 1.0 ? "Zoom1" : "Zoom2");
    });

// The mouse rests on the carry tool, and the problem ends before the delay is over: the tool
// goes, and its tip must not appear under the empty place.
TEST(TutorFrame, NoTipForAToolHiddenBeforeTheDelayEnds) {
    FakeContext fake{"Addition Tutor"};
    fake.settings.AddMode = 0;
    AdditionWindow window(fake.context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(window.problemBoxes()[0], QStringLiteral("1"));
    QTest::keyClicks(window.problemBoxes()[1], QStringLiteral("2"));
    clickButton(window.cmdSolve());
    auto *step = window.cmdTool()->at(1);
    QTest::mouseMove(step);
    ASSERT_TRUE(window.toolTips().timer().isActive());
    QTest::keyClick(&window, Qt::Key_3);
    ASSERT_EQ(window.logic().state(), TutorState::Finished);
    ASSERT_FALSE(step->isVisible());
    window.toolTips().showPending(); // the delay is over
    EXPECT_FALSE(window.lblTip()->isVisible());
    // A tool still shown gets its tip as before.
    QTest::mouseMove(window.cmdTool()->at(3));
    window.toolTips().showPending();
    EXPECT_TRUE(window.lblTip()->isVisible());
    EXPECT_EQ(window.lblTip()->text(), QStringLiteral(" Stop "));
}

TEST(TutorFrame, SeparatorIsDrawnWhenTheWindowShows) {
    FakeContext fake{"Addition Tutor"};
    AdditionWindow window(fake.context);
    EXPECT_EQ(window.surface().pixel(180, 100), palette::color(palette::Black));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.surface().pixel(180, 100), palette::color(palette::Yellow));
    EXPECT_EQ(window.surface().pixel(181, 199), palette::color(palette::Yellow));
    EXPECT_EQ(window.surface().pixel(182, 100), palette::color(palette::Black));
}

TEST(TutorFrame, KeysTypedAnywhereInTheWindowReachTheJudge) {
    FakeContext fake{"Addition Tutor"};
    fake.settings.AddMode = 0;
    AdditionWindow window(fake.context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // On the option screen a digit goes into the box with the focus, not to the judge.
    QTest::keyClicks(window.problemBoxes()[0], QStringLiteral("8"));
    QTest::keyClick(window.problemBoxes()[0], Qt::Key_Return);
    QTest::keyClicks(window.problemBoxes()[1], QStringLiteral("6"));
    EXPECT_TRUE(fake.sound.played.empty());
    QTest::mouseClick(window.cmdSolve(), Qt::LeftButton);
    ASSERT_EQ(window.logic().state(), TutorState::Solving);
    // Typed at the Help button, a key still goes to the judge (8 + 6 = 14).
    QTest::keyClick(window.cmdHelp(), Qt::Key_4);
    EXPECT_EQ(window.logic().stepKind(), StepKind::Letter);
    QTest::keyClick(window.cmdExit(), Qt::Key_Backspace);
    EXPECT_EQ(fake.sound.count(window.logic().sounds().uhOh), 0);
    EXPECT_EQ(window.logic().stepKind(), StepKind::Letter);
    QTest::keyClick(&window, Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(window.logic().stepKind(), StepKind::StepDigit);
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(fake.sound.count(window.logic().sounds().uhOh, PlayMode::Sync), 1);
    EXPECT_TRUE(window.isVisible());
}

// The option frames of every tutor, at zoom 1 and 2: each caption fits its frame, and where a
// tutor's narrower frames take smaller text, every frame takes the same, so that they read alike.
// In every language the program speaks.
TEST(TutorFrame, OptionFramesFitTheirCaptionsAndReadAlike) {
    for (const QString &language : availableLanguages()) {
        ASSERT_TRUE(setLanguage(language));
        for (const char *caption :
             {"Addition Tutor", "Subtraction Tutor", "Multiplication Tutor", "Division Tutor"}) {
            for (const double z : {1.0, 2.0}) {
                zoom::setFactor(z);
                FakeContext fake{caption};
                ASSERT_NE(fake.context.activity, nullptr) << caption;
                std::unique_ptr<ActivityWindow> window(fake.context.activity->create(fake.context));
                auto *tutor = qobject_cast<TutorWindow *>(window.get());
                ASSERT_NE(tutor, nullptr) << caption;
                const std::string where = language.toStdString() + " " + std::string(caption) +
                                          " at zoom " + std::to_string(z);
                const int fontPixels = QFontInfo(tutor->fraMode()->font()).pixelSize();
                for (const QGroupBox *frame : window->findChildren<QGroupBox *>()) {
                    const QList<QRadioButton *> options = frame->findChildren<QRadioButton *>();
                    if (options.isEmpty()) continue;
                    EXPECT_EQ(QFontInfo(frame->font()).pixelSize(), fontPixels)
                        << where << ": " << frame->objectName().toStdString();
                    for (const QRadioButton *option : options) {
                        EXPECT_EQ(QFontInfo(option->font()).pixelSize(), fontPixels)
                            << where << ": " << option->text().toStdString();
                        // The whole caption shows inside the frame.
                        const QRect place(option->mapTo(frame, QPoint(0, 0)), option->sizeHint());
                        EXPECT_LE(place.right(), frame->contentsRect().right())
                            << where << ": " << option->text().toStdString();
                    }
                }
                // Text is made smaller only where the frames are narrower than the usual ones.
                const bool usualWidth = std::string(caption) == "Addition Tutor" ||
                                        std::string(caption) == "Subtraction Tutor";
                if (usualWidth) {
                    EXPECT_EQ(fontPixels, QFontInfo(window->font()).pixelSize()) << where;
                }
            }
        }
    }
    setLanguage(QStringLiteral("en"));
    zoom::setFactor(1.0);
}

} // namespace
