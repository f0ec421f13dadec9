// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/levers/lever_lessons.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <array>

namespace {

constexpr int bodyColor = 11;    // light cyan
constexpr int headingColor = 14; // yellow: labels, headings, formulas
constexpr int markColor = 15;    // white: the distances of screen 2

// The demonstration levers, all carrying the lessons' load: first class with effort and load
// five units either side of the middle; second and third class on a fulcrum at the left end.
constexpr LeverSetup firstClass{
    .fulcrum = 5.0f, .effort = -5.0f, .load = 5.0f, .weight = lessonLoad};
// Effort and load are signed distances from the fulcrum, not places on the lever: the first-class
// lever has its effort at 5 - 5 = 0 and its load at 5 + 5 = 10. Here the effort is 10 away and the
// load 5, an advantage of 10 / 5 = 2.
constexpr LeverSetup secondClass{
    .fulcrum = 0.0f, .effort = 10.0f, .load = 5.0f, .weight = lessonLoad};
// Effort and load change places against the second class, so the advantage is 5 / 10 = 0.5, the
// disadvantage its lesson speaks of.
constexpr LeverSetup thirdClass{
    .fulcrum = 0.0f, .effort = 5.0f, .load = 10.0f, .weight = lessonLoad};

// A text of the lessons in the program's language (UTF-8).
std::string shown(const char *english) {
    // The context must be the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
    // the English text comes back. The result is in the language at the time of the call, which is
    // why screens() has to build again after a change.
    return QCoreApplication::translate("LeverLessons", english).toStdString();
}

// How many cells a text takes.
int cells(const std::string &text) {
    // Counts in QString and not in the UTF-8 bytes, where an accented letter takes two or more:
    // "é" is two bytes but one cell.
    return static_cast<int>(QString::fromStdString(text).size());
}

// Column and row count from 1 and stay in cells; raise is in canvas units and moves the line up
// from its row.
LessonStep text(int column, int row, int color, std::string line, int raise = 0) {
    return {.kind = LessonStep::Kind::Text,
            .x = column,
            .y = row,
            .raise = raise,
            .color = color,
            .text = std::move(line)};
}

// A label's place wiped: width x 8 from its cell.
LessonStep eraseCell(int column, int row, int width) {
    // Cells count from 1, so cell (34, 3) starts at x = 8 x 33 = 264, y = 8 x 2 = 16. The width is
    // in canvas units, so callers multiply their cell count by 8; x2 and y2 hold a size here, not
    // a corner.
    return {.kind = LessonStep::Kind::Erase,
            .x = 8 * (column - 1),
            .y = 8 * (row - 1),
            .x2 = width,
            .y2 = 8};
}

// Here x2 and y2 are the end point, unlike in an Erase step.
LessonStep line(int x1, int y1, int x2, int y2) {
    return {
        .kind = LessonStep::Kind::Line, .x = x1, .y = y1, .x2 = x2, .y2 = y2, .color = markColor};
}

// The kind has to be one of the two arrowhead kinds; x and y give the tip.
LessonStep arrowhead(LessonStep::Kind kind, int x, int y) {
    return {.kind = kind, .x = x, .y = y, .color = markColor};
}

// Lines of body text (parted by '\n' in the one text), one per row from firstRow, at column 3.
void addBody(std::vector<LessonStep> &steps, int firstRow, const char *english) {
    // The line breaks of the translated text decide the rows, so a translation with more lines
    // reaches further down. An empty line still takes up its row.
    int row = firstRow;
    for (const QString &l : QCoreApplication::translate("LeverLessons", english).split(u'\n'))
        steps.push_back(text(3, row++, bodyColor, l.toStdString()));
}

// The labels of the first screen, wiped on the second.
const char *const effortLabel = QT_TRANSLATE_NOOP("LeverLessons", "Effort");
// Kept as named constants because screen 2 measures the same text that screen 1 drew to know how
// much to wipe. The macro marks the text for translation and leaves the English pointer, which
// shown() translates later.
const char *const loadLabel = QT_TRANSLATE_NOOP("LeverLessons", "Load");
const char *const leverLabel = QT_TRANSLATE_NOOP("LeverLessons", "Lever");
const char *const dEffortLabel = QT_TRANSLATE_NOOP("LeverLessons", "D Effort");
const char *const dLoadLabel = QT_TRANSLATE_NOOP("LeverLessons", "D Load");

LessonScreen partsOfALever() {
    // Dimensions are off because screen 2 draws the distances itself, step by step.
    LessonScreen screen{firstClass, false, {}};
    screen.steps = {text(3, 4, headingColor, shown(effortLabel)),
                    text(34, 3, headingColor, shown(loadLabel)),
                    text(23, 10, headingColor, shown(QT_TRANSLATE_NOOP("LeverLessons", "Fulcrum"))),
                    text(18, 7, headingColor, shown(leverLabel))};
    // Eight lines from row 14 end on row 21. The labels above stand clear of the wiped strip:
    // "Fulcrum" on row 10 ends at y = 80, and wiping starts at 100.
    addBody(screen.steps, 14,
            QT_TRANSLATE_NOOP("LeverLessons", "Levers are simple devices that help\n"
                                              "you do work. By applying an effort,\n"
                                              "the lever rotates about a fulcrum to\n"
                                              "move a load. If the effort applied  \n"
                                              "is less than the load moved, you    \n"
                                              "have a \"mechanical advantage.\" The  \n"
                                              "farther from the fulcrum a force is \n"
                                              "applied, the greater the advantage. "));
    return screen;
}

LessonScreen balanceRule() {
    constexpr auto Right = LessonStep::Kind::ArrowheadRight;
    constexpr auto Left = LessonStep::Kind::ArrowheadLeft;
    // No demonstration is set, so the lever of screen 1 stays and the steps count on that screen
    // having been drawn. Order matters: "Lever" is wiped before the vertical at x = 160 crosses
    // its place, and the distance labels come after the horizontal at y = 11, where each erase
    // first cuts a gap in it. "D Effort" has 8 cells, so its gap runs from x = 64 to 128. The
    // arrow tips stop one unit short of the verticals at 40, 160 and 280.
    LessonScreen screen;
    // "Fulcrum" stays; the other labels go, the distances come.
    screen.steps = {eraseCell(3, 4, 8 * cells(shown(effortLabel))),
                    eraseCell(34, 3, 8 * cells(shown(loadLabel))),
                    eraseCell(18, 7, 8 * cells(shown(leverLabel))),
                    text(8, 7, headingColor, shown(effortLabel)),
                    text(28, 7, headingColor, shown(loadLabel)),
                    line(160, 3, 160, 56),
                    line(280, 3, 280, 33),
                    line(40, 3, 40, 36),
                    line(280, 11, 160, 11),
                    line(40, 11, 160, 11),
                    arrowhead(Right, 159, 11),
                    arrowhead(Right, 279, 11),
                    arrowhead(Left, 41, 11),
                    arrowhead(Left, 161, 11),
                    eraseCell(9, 2, 8 * cells(shown(dEffortLabel))),
                    text(9, 2, markColor, shown(dEffortLabel)),
                    eraseCell(25, 2, 8 * cells(shown(dLoadLabel))),
                    text(25, 2, markColor, shown(dLoadLabel))};
    addBody(screen.steps, 14,
            QT_TRANSLATE_NOOP("LeverLessons", "If we call the distance from the  \n"
                                              "effort to the fulcrum D Effort and\n"
                                              "the distance from the load to the \n"
                                              "fulcrum D Load, we find a lever is\n"
                                              "balanced when:"));
    // The formula has a fixed row. The five English lines end on row 18 and leave row 19 blank; a
    // translation of more than six lines would run into it.
    screen.steps.push_back(
        text(3, 20, headingColor,
             shown(QT_TRANSLATE_NOOP("LeverLessons", " Effort x D Effort = Load x D Load"))));
    return screen;
}

LessonScreen mechanicalAdvantage() {
    LessonScreen screen;
    // Nothing above the text changes. The raise of 4 centres the formula between its neighbours:
    // row 16 starts at y = 120, so it stands at 116 to 124, with 4 units free below row 14 and
    // above row 17.
    screen.steps = {
        text(3, 14, bodyColor,
             shown(QT_TRANSLATE_NOOP("LeverLessons", "Mechanical advantage is defined as:"))),
        text(3, 16, headingColor,
             shown(QT_TRANSLATE_NOOP("LeverLessons", "         D Effort / D Load")), 4)};
    addBody(screen.steps, 17,
            QT_TRANSLATE_NOOP("LeverLessons", "If this is equal to 1, there is no  \n"
                                              "advantage (Effort=Load), if greater \n"
                                              "than 1, an advantage (Effort<Load), \n"
                                              "and if less than 1, we call it a    \n"
                                              "disadvantage (Effort>Load)."));
    return screen;
}

LessonScreen threeClasses() {
    LessonScreen screen;
    // Again no demonstration: "the terms above" are the labels and distances that screen 2 left
    // standing.
    addBody(screen.steps, 14,
            QT_TRANSLATE_NOOP("LeverLessons", "There are three classes of levers\n"
                                              "(first, second, third), depending on\n"
                                              "location of the effort, fulcrum, and\n"
                                              "load. Study the terms above and then\n"
                                              "continue to see each lever class. In\n"
                                              "each example and throughout this\n"
                                              "program, the lever is 10 units long."));
    return screen;
}

// A class screen: the lever of that class with its distances, the heading and the first line
// of text on row 14, eight more lines under them.
LessonScreen classScreen(const LeverSetup &lever, const char *heading, const char *first,
                         const char *rest) {
    // Setting the lever has the scene drawn afresh, which also clears away the labels and
    // distances of the earlier screens.
    LessonScreen screen{lever, true, {}};
    std::string shownHeading = shown(heading);
    // Measured on the translated heading, and before the string is moved away below. "1st Class
    // Lever: " has 17 cells with its closing blank, so the text goes on at column 20. Heading and
    // first line share one row of 40 cells, which a translation has to respect.
    const int firstColumn = 3 + cells(shownHeading);
    screen.steps = {text(3, 14, headingColor, std::move(shownHeading)),
                    text(firstColumn, 14, bodyColor, shown(first))};
    addBody(screen.steps, 15, rest);
    return screen;
}

// The order is the order of the lessons, as lessonScreen() picks them by position. The texts are
// marked here at the literals because classScreen() receives mere pointers, from which the
// translation tools could not collect them.
std::array<LessonScreen, lessonCount> buildScreens() {
    return {
        partsOfALever(),
        balanceRule(),
        mechanicalAdvantage(),
        threeClasses(),
        classScreen(firstClass, QT_TRANSLATE_NOOP("LeverLessons", "1st Class Lever: "),
                    QT_TRANSLATE_NOOP("LeverLessons", "fulcrum between the"),
                    QT_TRANSLATE_NOOP("LeverLessons", "effort and the load. When load and\n"
                                                      "effort are the same distance from \n"
                                                      "the fulcrum, there is no mechanical\n"
                                                      "advantage. Applying the effort     \n"
                                                      "farther from the fulcrum, or the   \n"
                                                      "load nearer, creates an advantage. \n"
                                                      "Pliers, scissors, shears, and      \n"
                                                      "crowbars are all first class levers.")),
        classScreen(secondClass, QT_TRANSLATE_NOOP("LeverLessons", "2nd Class Lever: "),
                    QT_TRANSLATE_NOOP("LeverLessons", "load between the"),
                    QT_TRANSLATE_NOOP("LeverLessons", "effort and fulcrum.  Although load, \n"
                                                      "fulcrum, and effort are equal       \n"
                                                      "distances apart here, the effort is \n"
                                                      "twice as far from the fulcrum as the\n"
                                                      "load, giving it a mechanical      \n"
                                                      "advantage equal to 2. Screwdrivers,\n"
                                                      "nutcrackers, and wheel barrows are\n"
                                                      "all second-class levers.")),
        classScreen(thirdClass, QT_TRANSLATE_NOOP("LeverLessons", "3rd Class Lever: "),
                    QT_TRANSLATE_NOOP("LeverLessons", "effort between the"),
                    QT_TRANSLATE_NOOP("LeverLessons", "load and fulcrum. Again load, effort\n"
                                                      "and fulcrum are separated equally, \n"
                                                      "but this time the effort is half as\n"
                                                      "far from the fulcrum as the load,  \n"
                                                      "giving it a disadvantage. This is  \n"
                                                      "useful when you need a delicate    \n"
                                                      "grip. Your lower arm, tweezers, and\n"
                                                      "tongs are all third class levers.")),
    };
}

const std::array<LessonScreen, lessonCount> &screens() {
    // Plain data, built on first use and kept for the run; built again when the program's
    // language (which sets the default locale) has changed.
    static std::array<LessonScreen, lessonCount> all = buildScreens();
    // The language is recognised by the locale's name, so a new translation under an unchanged
    // default locale would not be noticed.
    static QString builtFor = QLocale().name();
    if (QLocale().name() != builtFor) {
        // The array is overwritten in place: a LessonScreen reference handed out earlier now shows
        // the new texts, but references to its steps or strings must not be kept across the
        // change.
        all = buildScreens();
        builtFor = QLocale().name();
    }
    return all;
}

} // namespace

const LessonScreen &lessonScreen(int screen) {
    // Numbers out of range go to the nearest screen, 0 to the first and 8 to the seventh, so the
    // index below stays within 0 to 6.
    if (screen < 1) screen = 1;
    if (screen > lessonCount) screen = lessonCount;
    return screens()[static_cast<std::size_t>(screen - 1)];
}
