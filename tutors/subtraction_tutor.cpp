// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/subtraction_tutor.h"

#include "frame/settings.h"
#include "glyphs/palette.h"
#include "platform/numbers.h"
#include "platform/surface.h"

#include <QCoreApplication>

namespace subtraction {

// Runs a column subtraction for the shared tutor logic: it gets the numbers, draws them, says
// which key is due and draws the reply. problem_ holds the numbers and columns_ the progress
// through them, and startWork builds the second from the first. After a right digit the base class
// calls acceptDigit and then advanceStep; after a right letter it calls acceptLetter and then
// showStep. showStep and advanceStep call each other until a key is awaited or the last column is
// done.
QString columnSubtractionText(int top, int bottom, int difference) {
    return spacedNumber(top) + QStringLiteral(" -") + spacedNumber(bottom) + QStringLiteral(" =") +
           spacedNumber(difference);
}

QString pressText(int digit) {
    return QCoreApplication::translate("Tutor", "Press %1").arg(digit);
}

} // namespace subtraction

namespace {

using namespace subtraction;

constexpr int cellUnits = 8;
// With three cells of 8 units to a column, the units column covers x = 152 to 175, which is also
// where the rule under the numbers ends.
constexpr int unitsX = 152;     // left edge of the units' big digits
constexpr int columnWidth = 24; // from one column's big digits to the next
constexpr double topNumberY = 24;
constexpr double bottomNumberY = 64;
constexpr double differenceY = 120;
constexpr int borrowTextRow = 2; // the small borrow digits, y = 8
// The big digits stand 3 to 21 units into their 24-unit column, so the borrow row's cells are
// moved right by half a cell: the "1" then stands over the left half of the big digit and the
// rewritten digit over its right half.
constexpr double borrowRowShift = 4;
constexpr int differenceRow = 18; // the "?" of a difference digit, y = 136
constexpr int strikeWidth = 3;
// Solution Help: the frame around the column (from just left of its digits, high enough for the
// borrow row and both numbers), the label with its underline, the column's subtraction, "Press".
constexpr const char *columnFrameGlyph = "c15r25d104l25u104";
// Differs from columnFrameGlyph only in its leading c number. advanceStep draws it from the start
// point that showColumnHelp uses, so a change of path or start must be made in both places.
constexpr const char *columnFrameEraser = "c0r25d104l25u104";
constexpr int labelCell = 23, labelRow = 8;
constexpr int subtractionCell = 25, subtractionRow = 10;
// Cell 26 of row 11 starts at x = 200, y = 80, the top-left corner of pressStrip. Moving the text
// means moving the strip too.
constexpr int pressCell = 26, pressRow = 11;
// Erased before each "Press" of the borrow walk.
constexpr CanvasRect pressStrip{200, 80, 319, 92};

} // namespace

TutorFrameValues SubtractionTutor::frameValues() {
    TutorFrameValues values;
    values.digitSet = DigitSet::B;
    // The reminder at cell (26, 10) starts at x = 200, y = 72, inside the rectangle given last.
    // keyPressed erases that rectangle once B is typed without help.
    values.stepLetters = {{'B', QCoreApplication::translate("Tutor", "Borrow"), 26, 10, 0,
                           palette::LightRed, CanvasRect{192, 72, 319, 84}}};
    return values;
}

// settings_ is kept as a reference and also written to, so the Settings object must outlive the
// tutor.
SubtractionTutor::SubtractionTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds,
                                   Random random, Settings &settings)
    : TutorLogic(surface, sound, std::move(sounds), std::move(random), frameValues()),
      settings_(settings) {}

int SubtractionTutor::mode() const {
    return settings_.SubMode;
}

// Worked out afresh from columns_ at each call. The test of problemActive() matters because
// columns_ keeps its last state after a problem has ended.
Expectation SubtractionTutor::expected() const {
    if (!problemActive() || !columns_) return Expectation::nothing();
    switch (columns_->step()) {
    case Step::Difference:
        return Expectation::answerDigit(columns_->expected());
    case Step::BorrowLetter:
        return Expectation::stepLetter('B');
    case Step::BorrowDigit:
        return Expectation::stepDigit(columns_->expected());
    case Step::Finished:
        break;
    }
    return Expectation::nothing();
}

// typed.value() gives an empty string for a missing entry, so a short list is refused like an
// empty box. A refusal leaves problem_ empty and the settings as they were. For 52 and 17 the
// units have 2 over 7, so SubBorrow becomes 1 and SubDigits 2.
QString SubtractionTutor::takeTypedProblem(const QStringList &typed) {
    problem_ = typedProblem(typed.value(0).toStdString(), typed.value(1).toStdString());
    // Handed back untranslated; startProblem takes a text that is not empty as a refusal.
    if (!problem_) return QString::fromLatin1(needTwoNumbersText);
    // The options follow the child's problem, and stay so.
    settings_.SubBorrow = problem_->needsBorrow() ? 1 : 0;
    settings_.SubDigits = static_cast<std::int16_t>(problem_->width());
    return {};
}

void SubtractionTutor::generateProblem() {
    // The namespace has to be written out, because the member of the same name hides the free
    // function.
    problem_ =
        subtraction::generateProblem(settings_.SubDigits, settings_.SubBorrow != 0, randomSource());
}

bugs::Operation SubtractionTutor::operation() const {
    return bugs::Operation::Subtraction;
}

// The larger number comes first, whichever box it was typed in.
bugs::Operands SubtractionTutor::workedNumbers() const {
    if (!problem_) return {};
    return {problem_->topValue, problem_->bottomValue};
}

// The numbers go through typedProblem, so the larger one lands on top here too. Unlike a typed
// problem, this leaves the settings alone. On false, startProblem falls back to generateProblem.
bool SubtractionTutor::takePracticeProblem(const bugs::Operands &operands) {
    if (operands.size() != 2) return false;
    problem_ = typedProblem(std::to_string(operands[0]), std::to_string(operands[1]));
    return problem_.has_value();
}

// Replaces the column work of the problem before. problem_ must be filled by now, as it is read
// without a test.
void SubtractionTutor::startWork() {
    columns_.emplace(*problem_);
}

void SubtractionTutor::drawProblem() {
    const Problem &p = *problem_;
    const int d = p.width();
    // Puts the units at x = 152 for any width: with d = 3 the columns start at 104, 128 and 152.
    const int firstX = cellUnits * (22 - 3 * d);
    for (int k = 0; k < d; ++k) {
        const double x = firstX + columnWidth * k;
        const char top = p.topText[static_cast<std::size_t>(k)];
        const char bottom = p.bottomText[static_cast<std::size_t>(k)];
        // The digit tests also pass over the blanks that pad the shorter bottom number.
        if (top >= '0' && top <= '9') drawDigit(topNumberY, x, top - '0');
        if (bottom >= '0' && bottom <= '9') drawDigit(bottomNumberY, x, bottom - '0');
    }
    // One column to the left of the first digit, which leaves room for the minus sign: with d = 3
    // this is 80, while the digits start at 104.
    const int left = unitsX - columnWidth * d;
    fillBox(left + 6, 83, left + 17, 84, palette::White); // the minus sign
    fillBox(left, 115, 175, 116, palette::White);         // the rule
}

void SubtractionTutor::printInBorrowRow(int cell, const QString &text) {
    locate(cell, borrowTextRow);
    // The shift is added to the point that locate has just set, so it must come after that call.
    surface().setCurrent(surface().currentX() + borrowRowShift, surface().currentY());
    setColor(palette::White);
    print(text);
}

void SubtractionTutor::showColumnHelp() {
    const int column = columns_->column();
    // The column's big digits start at 8 times columnCell(), so the frame begins one unit to their
    // left.
    drawGlyphAt(cellUnits * columns_->columnCell() - 1, 4, columnFrameGlyph);
    const QString label = columnLabelText(column);
    printAt(labelCell, labelRow, palette::LightCyan, label);
    // Underlined to the end of its last cell.
    fillBox(184, 67, 175 + cellUnits * static_cast<double>(label.size()), 68, palette::Yellow);
}

void SubtractionTutor::showStep() {
    Columns &columns = *columns_;
    if (helpOn()) showColumnHelp();
    // Run before step() is read below. One column can pass here several times: after the letter,
    // after each borrow digit and when help is switched on.
    columns.analyse();
    const int cell = columns.columnCell();

    if (columns.step() == Step::Difference) {
        const int expected = columns.expected();
        if (helpOn()) {
            // Without a bottom digit there is no subtraction to spell out, so just the "Press"
            // line is shown. Otherwise the borrowed ten is added to the top digit: top digit 3,
            // borrowed() 1 and bottom digit 7 give " 13 - 7 = 6".
            if (!columns.noBottomDigit())
                printAt(subtractionCell, subtractionRow, palette::White,
                        columnSubtractionText(columns.topDigit() + 10 * columns.borrowed(),
                                              columns.bottomDigit(), expected));
            printAt(pressCell, pressRow, palette::LightCyan, pressText(expected));
        }
        // Stands in the middle cell of the column, at x = 8 * (cell + 1), exactly where
        // acceptDigit erases it.
        printAt(cell + 2, differenceRow, palette::White, QStringLiteral("?"));
        return;
    }

    if (columns.step() == Step::BorrowLetter) {
        // Without help nothing is drawn here, and the reminder waits for a wrong key.
        if (helpOn()) showReminder('B');
        return;
    }

    // The walk through the borrow row: a cell with nothing to write is passed by.
    if (!columns.walkCellPending()) {
        // The step is still BorrowDigit, so advanceStep moves the walk on and comes back to
        // showStep. No key is used up, and the base class's step count stays put.
        advanceStep();
        return;
    }
    const int n = columns.currentWalkCell();
    // Walk columns are numbered from the left: 6 gives x = 152, the units, and 5 gives x = 128,
    // the tens. The thick line then strikes out the top digit there.
    const int x = cellUnits * (3 * columns.walkColumn() + 1);
    surface().setDrawWidth(strikeWidth);
    setColor(palette::White);
    surface().line(x + 3, 32, x + 20, 55);
    // The surface keeps its width, so later lines would come out thick without this.
    surface().setDrawWidth(1);
    playDing();
    printInBorrowRow(n, QStringLiteral("?"));
    if (helpOn()) {
        // The "Press" line of the previous walk cell may still be there, and the new digit would
        // be printed over it.
        erase(pressStrip);
        printAt(pressCell, pressRow, palette::LightCyan, pressText(columns.expected()));
    }
}

void SubtractionTutor::advanceStep() {
    Columns &columns = *columns_;
    if (columns.step() == Step::BorrowDigit) {
        // When advanceWalk() returns false the hint panel stays, and showStep renews the "Press"
        // line in place.
        if (columns.advanceWalk()) eraseHintPanel();
        showStep();
        return;
    }
    // Must come before advanceColumn(), since columnCell() still names the column being left. It
    // is drawn whether or not help is on.
    drawGlyphAt(cellUnits * columns.columnCell() - 1, 4, columnFrameEraser);
    eraseHintPanel();
    columns.advanceColumn();
    if (columns.step() == Step::Finished)
        showFinished();
    else
        showStep();
}

// Only draws. columns_ still stands at the step just answered, and advanceStep moves it on
// afterwards.
void SubtractionTutor::acceptDigit(int digit) {
    if (columns_->step() == Step::BorrowDigit) {
        const int n = columns_->currentWalkCell();
        const double left = cellUnits * (n - 1) + borrowRowShift;
        fillBox(left, cellUnits, left + cellUnits - 1, 2 * cellUnits, palette::Black);
        // The text starts one cell early because of its leading blank, so the digit lands where
        // the "?" stood. With n = 17 the box covers x = 132 to 139 and the digit starts at 132.
        printInBorrowRow(n - 1, QLatin1Char(' ') + QString::number(digit));
        return;
    }
    const int cell = columns_->columnCell();
    fillBox(cellUnits * (cell + 1), 136, cellUnits * (cell + 2), 148, palette::Black);
    drawDigit(differenceY, cellUnits * cell, digit);
}

// The letter can be ignored because B is the only one expected() asks for.
void SubtractionTutor::acceptLetter(char) {
    columns_->giveBorrowLetter();
}

work::StepPlace SubtractionTutor::stepPlace() const {
    using work::StepKind;
    if (!columns_) return {};
    // Columns count from 1 at the units, places from 0, so the tens give place 1.
    const int place = columns_->column() - 1;
    switch (columns_->step()) {
    case Step::BorrowLetter:
        return {StepKind::Letter, QStringLiteral("borrow"), 0, place};
    // The place is that of the digit being rewritten, not of the column that needs the borrow: a
    // digit above the tens gives 1.
    case Step::BorrowDigit:
        return {StepKind::Borrow, QStringLiteral("borrow"), 0,
                subtraction::problemColumnOfWalk(columns_->walkColumn()) - 1};
    default:
        return {StepKind::Digit, QStringLiteral("difference"), 0, place};
    }
}

void SubtractionTutor::describeProblem(work::WorkItem &item) const {
    // Filled in before the test of problem_, so the options are recorded even without a problem.
    item.options =
        work::keyValues({{QStringLiteral("mode"), QString::number(settings_.SubMode)},
                         {QStringLiteral("digits"), QString::number(settings_.SubDigits)},
                         {QStringLiteral("borrow"), QString::number(settings_.SubBorrow)}});
    if (!problem_) return;
    item.operands = {problem_->topValue, problem_->bottomValue};
    item.problem = QStringLiteral("%1 - %2").arg(problem_->topValue).arg(problem_->bottomValue);
}

QString SubtractionTutor::problemText() const {
    if (!problem_) return {};
    return QCoreApplication::translate("SubtractionTutor", "%1 minus %2")
        .arg(problem_->topValue)
        .arg(problem_->bottomValue);
}

QString SubtractionTutor::stepText() const {
    if (!problemActive() || !columns_) return {};
    const int column = columns_->column();
    const QString name = columnPhrase(column, ColumnPhrase::Opening);
    switch (columns_->step()) {
    case Step::Difference:
        if (columns_->noBottomDigit())
            return QCoreApplication::translate("SubtractionTutor", "%1: type the digit of %2.")
                .arg(name)
                .arg(columns_->topDigit());
        return QCoreApplication::translate("SubtractionTutor", "%1: type the digit of %2 minus %3.")
            .arg(name)
            .arg(columns_->topDigit())
            .arg(columns_->bottomDigit());
    case Step::BorrowLetter:
        // The lender is the next column to the left. For 2 over 7 in the units this reads "Units
        // column: 2 is less than 7, borrow from the tens: type B."
        return QCoreApplication::translate("SubtractionTutor",
                                           "%1: %2 is less than %3, borrow %4: type B.")
            .arg(name)
            .arg(columns_->topDigit())
            .arg(columns_->bottomDigit())
            .arg(columnPhrase(column + 1, ColumnPhrase::From));
    // Names the column the digit is written above, which moves with the walk while column() stays.
    case Step::BorrowDigit:
        return QCoreApplication::translate("SubtractionTutor",
                                           "Borrowing in the %1: type the digit written above it.")
            .arg(columnPhrase(problemColumnOfWalk(columns_->walkColumn()), ColumnPhrase::Inside));
    case Step::Finished:
        break;
    }
    return {};
}
