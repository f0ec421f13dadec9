// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons as data: seven screens whose text fits the canvas and the area wiped between
// screens, and whose demonstration levers are the ones their words describe.
#include "sims/levers/lever_lessons.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int columns = 40;
constexpr int cellSize = 8;

TEST(LeverLessons, EveryLineFitsTheCanvasAndBodyTextLiesInTheWipedArea) {
    for (int screen = 1; screen <= lessonCount; ++screen) {
        int bodyLines = 0;
        for (const LessonStep &step : lessonScreen(screen).steps) {
            if (step.kind != LessonStep::Kind::Text) continue;
            const std::string where =
                "screen " + std::to_string(screen) + ": " + std::string(step.text);
            EXPECT_LE(step.x - 1 + static_cast<int>(step.text.size()), columns) << where;
            const int top = cellSize * (step.y - 1) - step.raise;
            if (step.y >= 14) {
                ++bodyLines;
                EXPECT_GE(top, lessonTextTop) << where;
                EXPECT_LE(top + cellSize - 1, lessonTextBottom) << where;
            } else {
                EXPECT_LT(top + cellSize, lessonTextTop) << where; // labels over the lever
            }
        }
        EXPECT_GE(bodyLines, 5) << "screen " << screen;
    }
}

TEST(LeverLessons, RowsHoldOneLineEachAndRunDownFromRowFourteen) {
    for (int screen = 1; screen <= lessonCount; ++screen) {
        int expectedRow = 14;
        int lastColumnEnd = 0;
        for (const LessonStep &step : lessonScreen(screen).steps) {
            if (step.kind != LessonStep::Kind::Text || step.y < 14) continue;
            if (step.y == expectedRow - 1 && step.x > lastColumnEnd - 1) {
                // The heading's continuation on the same row, right after it.
                EXPECT_EQ(step.x, lastColumnEnd) << "screen " << screen;
            } else {
                EXPECT_GE(step.y, expectedRow) << "screen " << screen << ": " << step.text;
                EXPECT_EQ(step.x, 3) << "screen " << screen << ": " << step.text;
                expectedRow = step.y + 1;
            }
            lastColumnEnd = step.x + static_cast<int>(step.text.size());
        }
    }
}

// Screens 5 to 7: the lever of the class the heading names, its distances as the words say.
struct ClassScreen {
    int screen;
    LeverClass leverClass;
    float effortToLoadRatio; // D Effort / D Load
};

TEST(LeverLessons, ClassScreensShowTheLeverTheyDescribe) {
    for (const ClassScreen c :
         {ClassScreen{5, LeverClass::First, 1.0f}, ClassScreen{6, LeverClass::Second, 2.0f},
          ClassScreen{7, LeverClass::Third, 0.5f}}) {
        const LessonScreen &screen = lessonScreen(c.screen);
        ASSERT_TRUE(screen.demonstration.has_value()) << c.screen;
        EXPECT_TRUE(screen.dimensions);
        const LeverSetup &lever = *screen.demonstration;
        EXPECT_EQ(classify(lever), c.leverClass) << c.screen;
        EXPECT_FLOAT_EQ(std::fabs(lever.effort) / std::fabs(lever.load), c.effortToLoadRatio);
        EXPECT_EQ(lever.weight, lessonLoad);
        // The heading names the class.
        const auto heading = std::find_if(screen.steps.begin(), screen.steps.end(),
                                          [](auto &s) { return s.kind == LessonStep::Kind::Text; });
        ASSERT_NE(heading, screen.steps.end());
        EXPECT_EQ(heading->text.substr(0, 3), className(c.leverClass));
        EXPECT_EQ(heading->text.substr(3), " Class Lever: ");
        // The lever lies on the lever's 10 units.
        for (float at : {lever.fulcrum, lever.fulcrum + lever.effort, lever.fulcrum + lever.load}) {
            EXPECT_GE(at, 0.0f);
            EXPECT_LE(at, LeverModel::leverLength);
        }
    }
}

TEST(LeverLessons, FirstScreenShowsTheFirstClassLeverAndTheNextKeepIt) {
    const LessonScreen &first = lessonScreen(1);
    ASSERT_TRUE(first.demonstration.has_value());
    EXPECT_FALSE(first.dimensions);
    EXPECT_EQ(classify(*first.demonstration), LeverClass::First);
    for (int screen = 2; screen <= 4; ++screen)
        EXPECT_FALSE(lessonScreen(screen).demonstration.has_value()) << screen;
    // Screen 5 shows screen 1's lever again, now with its distances.
    const LeverSetup &fifth = *lessonScreen(5).demonstration;
    EXPECT_EQ(fifth.fulcrum, first.demonstration->fulcrum);
    EXPECT_EQ(fifth.effort, first.demonstration->effort);
    EXPECT_EQ(fifth.load, first.demonstration->load);
}

TEST(LeverLessons, TheBalanceScreenMarksTheDistancesOfTheFirstLever) {
    // Ticks at the lever's left end, the fulcrum and the right end: those of screen 1's lever.
    const LeverModel lever(*lessonScreen(1).demonstration);
    int ticks = 0;
    for (const LessonStep &step : lessonScreen(2).steps) {
        if (step.kind != LessonStep::Kind::Line || step.x != step.x2) continue;
        ++ticks;
        EXPECT_TRUE(step.x == static_cast<int>(lever.effortX()) ||
                    step.x == static_cast<int>(lever.fulcrumX()) ||
                    step.x == static_cast<int>(lever.loadX()))
            << step.x;
    }
    EXPECT_EQ(ticks, 3);
}

} // namespace
