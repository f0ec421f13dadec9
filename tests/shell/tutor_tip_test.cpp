// SPDX-License-Identifier: GPL-3.0-or-later
// A tutor's tool tip never appears for a tool that has gone: the mouse rests on a tool, the
// problem is finished (and the tool hidden) before the tip is due, and no tip comes.
#include "frame/activity_window.h"
#include "shell/activities.h"
#include "tests/support/fakes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

ActivityWindow *openTutor(ActivityContext &context, const char *caption) {
    for (const Activity &a : activities())
        if (QString::fromLatin1(a.caption) == QLatin1String(caption)) return a.create(context);
    return nullptr;
}

struct TipCase {
    const char *caption;
    const char *boxes; // the object name of the problem's boxes, "%1" for the box's number
    int first;         // the first box's number
    const char *top, *bottom, *answer;
};

class TutorTip : public testing::TestWithParam<TipCase> {};

TEST_P(TutorTip, NeverShowsForAToolThatHasGone) {
    const TipCase &k = GetParam();
    FakeContext fake;
    fake.settings.AddMode = 0; // the child types the problem
    fake.settings.AddCount = 2;
    fake.settings.SubMode = 0;
    QPointer<ActivityWindow> window = openTutor(fake.context, k.caption);
    ASSERT_TRUE(window);
    window->show();
    const auto box = [&](int i) {
        return window->findChild<QLineEdit *>(QString::fromLatin1(k.boxes).arg(k.first + i));
    };
    ASSERT_TRUE(box(0) && box(1));
    box(0)->setText(QString::fromLatin1(k.top));
    box(1)->setText(QString::fromLatin1(k.bottom));
    window->findChild<QAbstractButton *>(QStringLiteral("cmdSolve"))->click();
    // The step key's tool: shown while the problem is worked, hidden once it is done.
    auto *step = window->findChild<QAbstractButton *>(QStringLiteral("cmdTool1"));
    auto *tip = window->findChild<QLabel *>(QStringLiteral("lblTip"));
    ASSERT_TRUE(step && tip);
    ASSERT_TRUE(step->isVisible());

    // The mouse comes to rest on the tool; the child finishes the problem before its tip is due.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(step, &enter);
    for (QChar c : QString::fromLatin1(k.answer))
        QTest::keyClick(window, c.toLatin1());
    ASSERT_FALSE(step->isVisible()) << "the problem was not finished";
    QTest::qWait(1300);
    EXPECT_FALSE(tip->isVisible());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Tutors, TutorTip,
    testing::Values(TipCase{"Addition Tutor", "txtAdd%1", 1, "3", "4", "7"},
                    TipCase{"Subtraction Tutor", "txtSub%1", 0, "9", "4", "5"}),
    [](const auto &info) {
        return QString::fromLatin1(info.param.caption).remove(u' ').toStdString();
    });

} // namespace
