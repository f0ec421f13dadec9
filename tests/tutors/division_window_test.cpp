// The division tutor's real window under the offscreen platform: a child's session with typed
// and computer problems, the starting-column click, the tools, closing the window during its
// waits, and pictures of the window for looking at.
#include "app_style.h"
#include "controls.h"
#include "division_arrow.h"
#include "division_window.h"
#include "fakes.h"
#include "shots.h"
#include "surface.h"
#include "surface_view.h"
#include "zoom.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Clicks the canvas at a point in canvas units.
void clickCanvas(DivisionWindow &window, double x, double y) {
    const QPointF at = window.surface().toPixels(x, y);
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, at.toPoint() + QPoint(1, 1));
}

void typeProblem(DivisionWindow &window, const QString &divisor, const QString &dividend) {
    QTest::keyClicks(window.problemBoxes()[0], divisor);
    QTest::keyClicks(window.problemBoxes()[1], dividend);
}

// Presses the keys the work waits for until it is finished.
void workToEnd(DivisionWindow &window) {
    for (int guard = 0; guard < 200 && window.tutor().state() == TutorState::Solving; ++guard) {
        const Expectation e = window.tutor().expected();
        ASSERT_NE(e.kind, StepKind::None);
        if (e.kind == StepKind::Letter)
            QTest::keyClick(&window, e.letter);
        else
            QTest::keyClick(&window, static_cast<char>('0' + e.digit));
    }
}

} // namespace

TEST(DivisionWindow, Pictures) {
    if (!shotsWanted()) GTEST_SKIP() << "QUORVIL_SHOTS not set";
    QApplication::setStyle(createAppStyle());
    for (double z : {1.0, 2.0}) {
        zoom::setFactor(z);
        FakeContext fake;
        fake.settings.DivMode = 0;
        {
            DivisionWindow window(fake.context);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            typeProblem(window, QStringLiteral("13"), QStringLiteral("1005"));
            saveShot(window, QStringLiteral("div_options"));
            clickButton(window.cmdSolve());
            saveShot(window, QStringLiteral("div_click_on_starting_column"));
            clickButton(window.cmdTool()->at(0));
            for (const char k : {'7', '1', 'C', '9', 'B'})
                QTest::keyClick(&window, k);
            saveShot(window, QStringLiteral("div_1005_by_13_borrow_help"));
            for (const char k : {'9'})
                QTest::keyClick(&window, k);
            saveShot(window, QStringLiteral("div_1005_by_13_digit_down_help"));
        }
        {
            DivisionWindow window(fake.context);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            typeProblem(window, QStringLiteral("5"), QStringLiteral("365"));
            clickButton(window.cmdSolve());
            clickCanvas(window, 98, 5);
            workToEnd(window);
            saveShot(window, QStringLiteral("div_365_by_5_finished"));
        }
        {
            fake.settings.DivMode = 1;
            fake.settings.DivDigits = 4;
            fake.settings.DivRemainders = 1;
            DivisionWindow window(fake.context);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            saveShot(window, QStringLiteral("div_options_computer"));
        }
    }
    zoom::setFactor(1.0);
}
