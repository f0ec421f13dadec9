#include "subtraction_tutor.h"

#include "palette.h"
#include "settings.h"
#include "surface.h"

namespace subtraction {

namespace {

// A number as text: a leading blank for a non-negative number.
QString numberText(long long value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

long long placeValue(int column) {
    long long p = 1;
    for (int i = 1; i < column; ++i)
        p *= 10;
    return p;
}

} // namespace

QString columnLabelText(int column) {
    return numberText(placeValue(column)) + QStringLiteral("'s Column:");
}

QString columnSubtractionText(int top, int bottom, int difference) {
    return numberText(top) + QStringLiteral(" -") + numberText(bottom) + QStringLiteral(" =") +
           numberText(difference);
}

QString pressText(int digit) {
    return QStringLiteral("Press") + numberText(digit);
}

} // namespace subtraction

namespace {

using namespace subtraction;

constexpr int cellUnits = 8;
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
constexpr const char *columnFrameEraser = "c0r25d104l25u104";
constexpr int labelCell = 23, labelRow = 8;
constexpr int subtractionCell = 25, subtractionRow = 10;
constexpr int pressCell = 26, pressRow = 11;
// Erased before each "Press" of the borrow walk.
constexpr CanvasRect pressStrip{200, 80, 319, 92};

} // namespace

TutorFrameValues SubtractionTutor::frameValues() {
    TutorFrameValues values;
    values.digitSet = DigitSet::B;
    values.stepLetter = 'B';
    values.reminderWord = QStringLiteral("Borrow");
    values.reminderColumn = 26;
    values.reminderRow = 10;
    values.reminderLift = 0;
    values.reminderColor = palette::LightRed;
    values.reminderStrip = {192, 72, 319, 84};
    return values;
}

SubtractionTutor::SubtractionTutor(Surface &surface, SoundOutput &sound, Random random,
                                   Settings &settings)
    : TutorLogic(surface, sound, std::move(random), frameValues()), settings_(settings) {}

int SubtractionTutor::mode() const {
    return settings_.SubMode;
}

StepKind SubtractionTutor::stepKind() const {
    if (!ProblemActive || !columns_) return StepKind::None;
    switch (columns_->step()) {
    case Step::Difference:
        return StepKind::Digit;
    case Step::BorrowLetter:
        return StepKind::Letter;
    case Step::BorrowDigit:
        return StepKind::StepDigit;
    case Step::Finished:
        break;
    }
    return StepKind::None;
}

QString SubtractionTutor::StartProblem(const QStringList &typed) {
    std::optional<Problem> problem;
    if (mode() == 0) {
        problem = typedProblem(typed.value(0).toStdString(), typed.value(1).toStdString());
        if (!problem) return QString::fromLatin1(NeedTwoNumbersText);
        // The options follow the child's problem, and stay so.
        settings_.SubBorrow = problem->needsBorrow() ? 1 : 0;
        settings_.SubDigits = static_cast<std::int16_t>(problem->width());
    }
    BeginProblem();
    if (!problem)
        problem = generateProblem(settings_.SubDigits, settings_.SubBorrow != 0,
                                  [this] { return random(); });
    problem_ = problem;
    drawProblem();
    columns_.emplace(*problem_);
    HelpOn = false;
    ProblemActive = true;
    ShowStep();
    return {};
}

void SubtractionTutor::drawProblem() {
    const Problem &p = *problem_;
    const int d = p.width();
    const int firstX = cellUnits * (22 - 3 * d);
    for (int k = 0; k < d; ++k) {
        const double x = firstX + columnWidth * k;
        const char top = p.topText[static_cast<std::size_t>(k)];
        const char bottom = p.bottomText[static_cast<std::size_t>(k)];
        if (top >= '0' && top <= '9') DrawDigit(topNumberY, x, top - '0');
        if (bottom >= '0' && bottom <= '9') DrawDigit(bottomNumberY, x, bottom - '0');
    }
    const int left = unitsX - columnWidth * d;
    FillBox(left + 6, 83, left + 17, 84, palette::White); // the minus sign
    FillBox(left, 115, 175, 116, palette::White);         // the rule
}

void SubtractionTutor::printInBorrowRow(int cell, const QString &text) {
    Locate(cell, borrowTextRow);
    surface().setCurrent(surface().currentX() + borrowRowShift, surface().currentY());
    SetColor(palette::White);
    Print(text);
}

void SubtractionTutor::showColumnHelp() {
    const int column = columns_->column();
    DrawGlyphAt(cellUnits * columns_->columnCell() - 1, 4, columnFrameGlyph);
    PrintAt(labelCell, labelRow, palette::LightCyan, columnLabelText(column));
    const auto placeLength = QString::number(placeValue(column)).size() + 1;
    FillBox(184, 67, 255 + cellUnits * static_cast<double>(placeLength), 68, palette::Yellow);
}

void SubtractionTutor::ShowStep() {
    Columns &columns = *columns_;
    if (HelpOn) showColumnHelp();
    columns.analyse();
    const int cell = columns.columnCell();

    if (columns.step() == Step::Difference) {
        Expected = columns.expected();
        if (HelpOn) {
            if (!columns.noBottomDigit())
                PrintAt(subtractionCell, subtractionRow, palette::White,
                        columnSubtractionText(columns.topDigit() + 10 * columns.borrowed(),
                                              columns.bottomDigit(), Expected));
            PrintAt(pressCell, pressRow, palette::LightCyan, pressText(Expected));
        }
        PrintAt(cell + 2, differenceRow, palette::White, QStringLiteral("?"));
        return;
    }

    if (columns.step() == Step::BorrowLetter) {
        if (HelpOn) ShowReminder();
        return;
    }

    // The walk through the borrow row: a cell with nothing to write is passed by.
    if (!columns.walkCellPending()) {
        AdvanceStep();
        return;
    }
    const int n = columns.currentWalkCell();
    Expected = columns.expected();
    const int x = cellUnits * (3 * columns.walkColumn() + 1);
    surface().setDrawWidth(strikeWidth);
    SetColor(palette::White);
    surface().line(x + 3, 32, x + 20, 55);
    surface().setDrawWidth(1);
    PlayDing();
    printInBorrowRow(n, QStringLiteral("?"));
    if (HelpOn) {
        Erase(pressStrip);
        PrintAt(pressCell, pressRow, palette::LightCyan, pressText(Expected));
    }
}

void SubtractionTutor::AdvanceStep() {
    Columns &columns = *columns_;
    if (columns.step() == Step::BorrowDigit) {
        if (columns.advanceWalk()) EraseHintPanel();
        ShowStep();
        return;
    }
    DrawGlyphAt(cellUnits * columns.columnCell() - 1, 4, columnFrameEraser);
    EraseHintPanel();
    columns.advanceColumn();
    if (columns.step() == Step::Finished)
        ShowFinished();
    else
        ShowStep();
}

void SubtractionTutor::AcceptDigit(int digit) {
    const int cell = columns_->columnCell();
    FillBox(cellUnits * (cell + 1), 136, cellUnits * (cell + 2), 148, palette::Black);
    DrawDigit(differenceY, cellUnits * cell, digit);
}

void SubtractionTutor::AcceptStepDigit(int digit) {
    const int n = columns_->currentWalkCell();
    const double left = cellUnits * (n - 1) + borrowRowShift;
    FillBox(left, cellUnits, left + cellUnits - 1, 2 * cellUnits, palette::Black);
    printInBorrowRow(n - 1, QLatin1Char(' ') + QString::number(digit));
}

void SubtractionTutor::AcceptLetter() {
    columns_->giveBorrowLetter();
}
