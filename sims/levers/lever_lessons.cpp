#include "sims/levers/lever_lessons.h"

#include <array>
#include <initializer_list>

namespace {

constexpr int bodyColor = 11;    // light cyan
constexpr int headingColor = 14; // yellow: labels, headings, formulas
constexpr int markColor = 15;    // white: the distances of screen 2

// The demonstration levers, all carrying the lessons' load: first class with effort and load
// five units either side of the middle; second and third class on a fulcrum at the left end.
constexpr LeverSetup firstClass{
    .fulcrum = 5.0f, .effort = -5.0f, .load = 5.0f, .weight = lessonLoad};
constexpr LeverSetup secondClass{
    .fulcrum = 0.0f, .effort = 10.0f, .load = 5.0f, .weight = lessonLoad};
constexpr LeverSetup thirdClass{
    .fulcrum = 0.0f, .effort = 5.0f, .load = 10.0f, .weight = lessonLoad};

LessonStep text(int column, int row, int color, std::string_view line, int raise = 0) {
    return {.kind = LessonStep::Kind::Text,
            .x = column,
            .y = row,
            .raise = raise,
            .color = color,
            .text = line};
}

// A label's place wiped: width x 8 from its cell.
LessonStep eraseCell(int column, int row, int width) {
    return {.kind = LessonStep::Kind::Erase,
            .x = 8 * (column - 1),
            .y = 8 * (row - 1),
            .x2 = width,
            .y2 = 8};
}

LessonStep line(int x1, int y1, int x2, int y2) {
    return {
        .kind = LessonStep::Kind::Line, .x = x1, .y = y1, .x2 = x2, .y2 = y2, .color = markColor};
}

LessonStep arrowhead(LessonStep::Kind kind, int x, int y) {
    return {.kind = kind, .x = x, .y = y, .color = markColor};
}

// Lines of body text, one per row from firstRow, at column 3.
void addBody(std::vector<LessonStep> &steps, int firstRow,
             std::initializer_list<std::string_view> lines) {
    int row = firstRow;
    for (std::string_view l : lines)
        steps.push_back(text(3, row++, bodyColor, l));
}

LessonScreen partsOfALever() {
    LessonScreen screen{firstClass, false, {}};
    screen.steps = {text(3, 4, headingColor, "Effort"), text(34, 3, headingColor, "Load"),
                    text(23, 10, headingColor, "Fulcrum"), text(18, 7, headingColor, "Lever")};
    addBody(screen.steps, 14,
            {
                "Levers are simple devices that help",
                "you do work. By applying an effort,",
                "the lever rotates about a fulcrum to",
                "move a load. If the effort applied  ",
                "is less than the load moved, you    ",
                "have a \"mechanical advantage.\" The  ",
                "farther from the fulcrum a force is ",
                "applied, the greater the advantage. ",
            });
    return screen;
}

LessonScreen balanceRule() {
    constexpr auto Right = LessonStep::Kind::ArrowheadRight;
    constexpr auto Left = LessonStep::Kind::ArrowheadLeft;
    LessonScreen screen;
    // "Fulcrum" stays; the other labels go, the distances come.
    screen.steps = {eraseCell(3, 4, 48),
                    eraseCell(34, 3, 32),
                    eraseCell(18, 7, 40),
                    text(8, 7, headingColor, "Effort"),
                    text(28, 7, headingColor, "Load"),
                    line(160, 3, 160, 56),
                    line(280, 3, 280, 33),
                    line(40, 3, 40, 36),
                    line(280, 11, 160, 11),
                    line(40, 11, 160, 11),
                    arrowhead(Right, 159, 11),
                    arrowhead(Right, 279, 11),
                    arrowhead(Left, 41, 11),
                    arrowhead(Left, 161, 11),
                    eraseCell(9, 2, 64),
                    text(9, 2, markColor, "D Effort"),
                    eraseCell(25, 2, 48),
                    text(25, 2, markColor, "D Load")};
    addBody(screen.steps, 14,
            {
                "If we call the distance from the  ",
                "effort to the fulcrum D Effort and",
                "the distance from the load to the ",
                "fulcrum D Load, we find a lever is",
                "balanced when:",
            });
    screen.steps.push_back(text(3, 20, headingColor, " Effort x D Effort = Load x D Load"));
    return screen;
}

LessonScreen mechanicalAdvantage() {
    LessonScreen screen;
    screen.steps = {text(3, 14, bodyColor, "Mechanical advantage is defined as:"),
                    text(3, 16, headingColor, "         D Effort / D Load", 4)};
    addBody(screen.steps, 17,
            {
                "If this is equal to 1, there is no  ",
                "advantage (Effort=Load), if greater ",
                "than 1, an advantage (Effort<Load), ",
                "and if less than 1, we call it a    ",
                "disadvantage (Effort>Load).",
            });
    return screen;
}

LessonScreen threeClasses() {
    LessonScreen screen;
    addBody(screen.steps, 14,
            {
                "There are three classes of levers",
                "(first, second, third), depending on",
                "location of the effort, fulcrum, and",
                "load. Study the terms above and then",
                "continue to see each lever class. In",
                "each example and throughout this",
                "program, the lever is 10 units long.",
            });
    return screen;
}

// A class screen: the lever of that class with its distances, the heading and the first line
// of text on row 14, eight more lines under them.
LessonScreen classScreen(const LeverSetup &lever, std::string_view heading, std::string_view first,
                         std::initializer_list<std::string_view> rest) {
    LessonScreen screen{lever, true, {}};
    screen.steps = {text(3, 14, headingColor, heading),
                    text(3 + static_cast<int>(heading.size()), 14, bodyColor, first)};
    addBody(screen.steps, 15, rest);
    return screen;
}

const std::array<LessonScreen, lessonCount> &screens() {
    // Plain data, built on first use and kept for the run.
    static const std::array<LessonScreen, lessonCount> all = {
        partsOfALever(),
        balanceRule(),
        mechanicalAdvantage(),
        threeClasses(),
        classScreen(firstClass, "1st Class Lever: ", "fulcrum between the",
                    {
                        "effort and the load. When load and",
                        "effort are the same distance from ",
                        "the fulcrum, there is no mechanical",
                        "advantage. Applying the effort     ",
                        "farther from the fulcrum, or the   ",
                        "load nearer, creates an advantage. ",
                        "Pliers, scissors, shears, and      ",
                        "crowbars are all first class levers.",
                    }),
        classScreen(secondClass, "2nd Class Lever: ", "load between the",
                    {
                        "effort and fulcrum.  Although load, ",
                        "fulcrum, and effort are equal       ",
                        "distances apart here, the effort is ",
                        "twice as far from the fulcrum as the",
                        "load, giving it a mechanical      ",
                        "advantage equal to 2. Screwdrivers,",
                        "nutcrackers, and wheel barrows are",
                        "all second-class levers.",
                    }),
        classScreen(thirdClass, "3rd Class Lever: ", "effort between the",
                    {
                        "load and fulcrum. Again load, effort",
                        "and fulcrum are separated equally, ",
                        "but this time the effort is half as",
                        "far from the fulcrum as the load,  ",
                        "giving it a disadvantage. This is  ",
                        "useful when you need a delicate    ",
                        "grip. Your lower arm, tweezers, and",
                        "tongs are all third class levers.",
                    }),
    };
    return all;
}

} // namespace

const LessonScreen &lessonScreen(int screen) {
    if (screen < 1) screen = 1;
    if (screen > lessonCount) screen = lessonCount;
    return screens()[static_cast<std::size_t>(screen - 1)];
}
