// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutors/addition_tutor.h"

#include "frame/settings.h"
#include "glyphs/palette.h"
#include "platform/numbers.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

using namespace addition;

constexpr int cellUnits = 8;
constexpr int carryRow = 2; // the carries are written in text row 2
// The big digits: addend i (0 = top) at y = 18 + 24i, the sum in the answer row.
constexpr double firstAddendY = 18;
// 24 units are three text rows of 8. answerRow() and ruleY() count on the same three rows for each
// addend, so the spacing has to change in all of them together.
constexpr double addendStep = 24;
// This is three text cells of 8, the distance columnCell() moves from one column to the next; the
// two must agree or the digits leave their columns.
constexpr double columnWidth = 24;
// Solution Help: the column's label with its underline, its addition, "Press".
constexpr int labelCell = 23, labelRow = 8;
constexpr int additionCell = 23, additionRow = 10;
constexpr int pressCell = 25, pressRow = 12, pressLift = 4;
constexpr int carryPressRow = 14;
constexpr int leadingPressRow = 8; // the leading digit's "Press" stands higher, unlifted

QString pressText(int digit) {
    return QCoreApplication::translate("Tutor", "Press %1").arg(digit);
}

} // namespace

TutorFrameValues AdditionTutor::frameValues() {
    TutorFrameValues v;
    v.digitPalette = {10, 11, 13, 14, 12};
    v.digitSet = DigitSet::A;
    // The letter given here is the one expected() asks for and showStep() passes to
    // showReminder().
    v.stepLetters = {{'C', QCoreApplication::translate("Tutor", "Carry"), 25, 13, 4,
                      palette::Yellow, CanvasRect{192, 92, 319, 108}}};
    return v;
}

AdditionTutor::AdditionTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds,
                             Random random, Settings &settings)
    : TutorLogic(surface, sound, std::move(sounds), std::move(random), frameValues()),
      settings_(settings) {}

int AdditionTutor::mode() const {
    return settings_.AddMode;
}

// The texts keep their padding blanks, so all have the same length; without a problem the list is
// empty.
std::vector<QString> AdditionTutor::addends() const {
    std::vector<QString> texts;
    if (problem_)
        for (const std::string &a : problem_->addends)
            texts.push_back(QString::fromStdString(a));
    return texts;
}

// A text row, not a canvas position: two addends give row 9, and acceptDigit() multiplies by 8 to
// put the sum digits at y = 74, below the rule at 66.
int AdditionTutor::answerRow() const {
    return problem_ ? 3 * problem_->count() + 3 : 0;
}

int AdditionTutor::ruleY() const {
    return problem_ ? 18 + 24 * problem_->count() : 0;
}

// Translates the step of columns_ into the key wanted now. The carry digit is a step digit, while
// the sum's digits and its leading digit are answer digits.
Expectation AdditionTutor::expected() const {
    if (!problemActive() || !columns_) return Expectation::nothing();
    switch (columns_->step()) {
    case Step::Sum:
    case Step::LeadingDigit:
        return Expectation::answerDigit(columns_->expected());
    case Step::CarryLetter:
        return Expectation::stepLetter('C');
    case Step::CarryDigit:
        return Expectation::stepDigit(columns_->expected());
    case Step::Finished:
        break;
    }
    return Expectation::nothing();
}

QString AdditionTutor::takeTypedProblem(const QStringList &typed) {
    std::vector<std::string> boxes;
    for (const QString &text : typed)
        boxes.push_back(text.toStdString());
    problem_ = typedProblem(boxes);
    // Here problem_ is already empty: a refused entry also drops the problem held before, but
    // leaves the settings alone.
    if (!problem_) return QString::fromLatin1(notEnoughAddendsText);
    // The size is kept in the settings, where generateProblem() reads it: after 7 and 345 it asks
    // for two numbers of three digits.
    settings_.AddCount = static_cast<std::int16_t>(problem_->count());
    settings_.AddDigits = static_cast<std::int16_t>(problem_->width());
    return {};
}

void AdditionTutor::generateProblem() {
    // Count and digits may be out of range in the settings, since the generator clamps them to 2
    // to 6 and 1 to 6. The namespace is spelled out because this method hides the function of the
    // same name.
    problem_ = addition::generateProblem(settings_.AddCount, settings_.AddDigits, randomSource());
}

bugs::Operation AdditionTutor::operation() const {
    return bugs::Operation::Addition;
}

// The numbers come in the order drawn, which differs from the order typed when typedProblem()
// moved a longer one to the top.
bugs::Operands AdditionTutor::workedNumbers() const {
    bugs::Operands numbers;
    if (problem_)
        for (int i = 0; i < problem_->count(); ++i)
            numbers.push_back(problem_->value(i));
    return numbers;
}

// Takes the same path as typed boxes, so the order and padding rules hold here too, but the count
// and digits in the settings stay as they were. Fewer than two numbers give false.
bool AdditionTutor::takePracticeProblem(const bugs::Operands &operands) {
    std::vector<std::string> boxes;
    for (const std::int32_t v : operands)
        boxes.push_back(std::to_string(v));
    problem_ = typedProblem(boxes);
    return problem_.has_value();
}

void AdditionTutor::startWork() {
    // Needs a problem to be set. Columns keeps its own copy of it and starts at the units without
    // a carry, so earlier progress is gone.
    columns_.emplace(*problem_);
}

void AdditionTutor::drawProblem() {
    const Problem &p = *problem_;
    const int d = p.width();
    // The left edge of the leftmost column, 8 * columnCell(d). With three digits it is 104, and
    // the units digit is drawn at 104 + 4 + 48 = 156, the same x that acceptDigit() uses for the
    // units of the sum.
    const int left = cellUnits * (22 - 3 * d);
    for (int i = 0; i < p.count(); ++i) {
        const std::string &addend = p.addends[static_cast<std::size_t>(i)];
        for (int k = 0; k < d; ++k) {
            const char c = addend[static_cast<std::size_t>(k)];
            // Padding blanks leave their place empty; a 0 that belongs to the number is drawn.
            if (c < '0' || c > '9') continue;
            drawDigit(firstAddendY + addendStep * i, left + 4 + columnWidth * k, c - '0');
        }
    }
    // The rule under the addends and the plus sign left of the last one.
    const int rule = ruleY();
    // The rule reaches one column further left than the addends, where a leading digit of the sum
    // may come; the two short bars after it cross to form the plus.
    fillBox(left - 24, rule + 1, 175, rule + 2, palette::White);
    fillBox(left - 24, rule - 16, left - 17, rule - 15, palette::White);
    fillBox(left - 21, rule - 19, left - 20, rule - 12, palette::White);
}

// Also takes the frame away: advanceStep() draws the same shape in black, so the cell has to be
// the one it was shown at.
void AdditionTutor::drawColumnFrame(int cell, int color) {
    drawGlyphAt(cellUnits * cell - 2, 5, boxGlyph(color, 26, ruleY() - 6));
}

// Called in the Sum step only, while carry() is still the carry coming in. In the tens of 58 + 7
// it prints the addition 1+5=6.
void AdditionTutor::showColumnHelp() {
    const Problem &p = *problem_;
    const Columns &columns = *columns_;
    const int column = columns.column();
    drawColumnFrame(columns.columnCell(), palette::White);
    const QString label = columnLabelText(column);
    printAt(labelCell, labelRow, palette::LightCyan, label);
    // Underlined to just short of its last cell.
    fillBox(184, 64, 172 + 8 * static_cast<int>(label.size()), 65, palette::Yellow);
    // The column's addition: the carry in, the top addend's digit, and the digits of the other
    // addends that reach this column. A column of one term shows no addition.
    QString text = spacedNumber(p.digit(0, column));
    // Set once a second term joins, be it the carry or another addend's digit.
    bool more = false;
    if (columns.carry() != 0) {
        text =
            spacedNumber(columns.carry()) + QLatin1Char('+') + QString::number(p.digit(0, column));
        more = true;
    }
    const auto place10 = powerOfTen(column - 1);
    for (int i = 1; i < p.count(); ++i) {
        const int digit = p.digit(i, column);
        // An addend that ends before this column is left out, but a 0 inside a number is shown: in
        // the tens, 7 adds nothing and 105 adds "+0". In the units each addend is shown, even a 0.
        if (column == 1 || p.value(i) >= place10 || digit != 0) {
            text += QLatin1Char('+') + QString::number(digit);
            more = true;
        }
    }
    text += QLatin1Char('=') + QString::number(columns.columnSum());
    // With 45 + 3 the tens hold just the 4, so nothing is printed for them.
    if (more) printAt(additionCell, additionRow, palette::White, text);
}

// Draws the prompt for the current step without changing it. The question marks come with or
// without help; the frame, the addition and the "Press" lines come with help only.
void AdditionTutor::showStep() {
    const Columns &columns = *columns_;
    const int cell = columns.columnCell();
    switch (columns.step()) {
    case Step::Sum:
        if (helpOn()) {
            showColumnHelp();
            printAt(pressCell, pressRow, palette::LightCyan, pressText(columns.expected()),
                    pressLift);
        }
        printAt(cell + 2, answerRow() + 2, palette::White, QStringLiteral("?"));
        return;
    case Step::CarryLetter:
        if (helpOn()) showReminder('C');
        return;
    case Step::CarryDigit:
        // The carry goes above the next column.
        if (helpOn())
            printAt(pressCell, carryPressRow, palette::LightCyan, pressText(columns.carry()),
                    pressLift);
        // columns still stands on the column that carried, so one cell to its left is already over
        // the next column.
        printAt(cell - 1, carryRow, palette::White, QStringLiteral("?"));
        return;
    case Step::LeadingDigit:
        if (helpOn())
            printAt(pressCell, leadingPressRow, palette::LightCyan, pressText(columns.carry()));
        // The column is now one past the width, which puts the question mark to the left of the
        // sum's other digits.
        printAt(cell + 2, answerRow() + 2, palette::White, QStringLiteral("?"));
        return;
    case Step::Finished:
        return;
    }
}

// Draws the digit while columns_ still stands on the step it answers; advanceStep() moves on only
// afterwards, and in the other order the digit would land one column too far left.
void AdditionTutor::acceptDigit(int digit) {
    const int cell = columns_->columnCell();
    if (columns_->step() == Step::CarryDigit) {
        const int next = cell - 3;
        // Clears the question mark of showStep() before the carry is written over the next column.
        // From the units, cell 19, next is 16 and the box runs from x = 136 to 144 and from y = 8
        // to 16.
        fillBox(cellUnits * (next + 1), cellUnits, cellUnits * (next + 2), 2 * cellUnits,
                palette::Black);
        printAt(next + 1, carryRow, palette::White, spacedNumber(digit));
        return;
    }
    // drawDigit() takes y before x, unlike fillBox(). The leading digit comes this way too: for 58
    // + 67 it stands at cell 13, so x = 108.
    drawDigit(cellUnits * answerRow() + 2, cellUnits * cell + 4, digit);
}

void AdditionTutor::acceptLetter(char) {
    // The step is now CarryDigit, and advanceStep() must not run until that digit is typed, or the
    // carry would be passed over. The letter itself is not looked at here.
    columns_->giveCarryLetter();
}

void AdditionTutor::advanceStep() {
    Columns &columns = *columns_;
    // Cell and step are read before columns moves on, because the frame to erase belongs to the
    // column just worked.
    const int cell = columns.columnCell();
    const Step done = columns.step();
    switch (done) {
    case Step::Sum:
        columns.sumTyped();
        // A column that carries is not finished yet: its frame and help stay up until the carry
        // digit is written.
        if (columns.step() == Step::CarryLetter) {
            showStep();
            return;
        }
        break;
    case Step::CarryDigit:
        columns.carryTyped();
        break;
    case Step::LeadingDigit:
        columns.leadingTyped();
        break;
    case Step::CarryLetter:
    case Step::Finished:
        return;
    }
    // The leading digit has no column frame to take away, since only the Sum step draws one.
    if (done != Step::LeadingDigit) {
        drawColumnFrame(cell, palette::Black);
        eraseHintPanel();
    }
    if (columns.step() == Step::Finished)
        showFinished();
    else
        showStep();
}

work::StepPlace AdditionTutor::stepPlace() const {
    using work::StepKind;
    const QString sum = QStringLiteral("sum"), carry = QStringLiteral("carry");
    if (!columns_) return {};
    // Places count from 0 at the units, whereas columns count from 1.
    const int place = columns_->column() - 1;
    switch (columns_->step()) {
    case Step::CarryLetter:
        return {StepKind::Letter, carry, 0, place};
    case Step::CarryDigit:
        // The digit is recorded over the column it is carried to: the carry out of the units has
        // place 1, while its letter C has place 0.
        return {StepKind::Carry, carry, 0, place + 1};
    default:
        // Sum and leading digit share this: for 58 + 67 the last 1 is a sum digit at place 2.
        return {StepKind::Digit, sum, 0, place};
    }
}

void AdditionTutor::describeProblem(work::WorkItem &item) const {
    // The settings are noted even when there is no problem to describe.
    item.options =
        work::keyValues({{QStringLiteral("mode"), QString::number(settings_.AddMode)},
                         {QStringLiteral("count"), QString::number(settings_.AddCount)},
                         {QStringLiteral("digits"), QString::number(settings_.AddDigits)}});
    if (!problem_) return;
    QStringList terms;
    for (int i = 0; i < problem_->count(); ++i) {
        // Operands and text both come from value(), so the padding is gone: 58 over " 7" is
        // recorded as "58 + 7".
        item.operands.push_back(problem_->value(i));
        terms << QString::number(problem_->value(i));
    }
    item.problem = terms.join(QStringLiteral(" + "));
}

namespace {

// The numbers of a sum as spoken: "47 plus 25 plus 8".
QString spokenSum(const QStringList &terms) {
    // value(0) gives an empty string for an empty list, where indexing would not be allowed.
    QString sum = terms.value(0);
    // Each round wraps the phrase so far as %1, so translators need only the form for two terms.
    for (qsizetype i = 1; i < terms.size(); ++i)
        sum = QCoreApplication::translate("AdditionTutor", "%1 plus %2").arg(sum, terms[i]);
    return sum;
}

} // namespace

QString AdditionTutor::problemText() const {
    if (!problem_) return {};
    QStringList terms;
    for (int i = 0; i < problem_->count(); ++i)
        terms << QString::number(problem_->value(i));
    return spokenSum(terms);
}

// Puts the current step into words, following the same steps as expected(); with no problem being
// worked the text is empty.
QString AdditionTutor::stepText() const {
    if (!problemActive() || !columns_ || !problem_) return {};
    const int column = columns_->column();
    switch (columns_->step()) {
    case Step::Sum: {
        QStringList terms;
        for (int i = 0; i < problem_->count(); ++i) {
            // The addend's own text is read because digit() gives 0 for a blank as well: a real 0
            // is spoken, a missing digit is not. In the tens of 58 + 7 this leaves "5 plus the
            // carried 1".
            const std::string &a = problem_->addends[static_cast<std::size_t>(i)];
            const std::size_t at = a.size() - static_cast<std::size_t>(column);
            // The length test has to come first, as the unsigned index would wrap round for a
            // column past the text.
            if (column <= static_cast<int>(a.size()) && a[at] != ' ')
                terms << QString(QChar::fromLatin1(a[at]));
        }
        QString sum = spokenSum(terms);
        if (columns_->carry() > 0)
            sum = terms.isEmpty()
                      ? QCoreApplication::translate("AdditionTutor", "the carried %1")
                            .arg(columns_->carry())
                      : QCoreApplication::translate("AdditionTutor", "%1 plus the carried %2")
                            .arg(sum)
                            .arg(columns_->carry());
        return QCoreApplication::translate("AdditionTutor", "%1: type the digit of %2.")
            .arg(columnPhrase(column, ColumnPhrase::Opening), sum);
    }
    case Step::CarryLetter:
        return QCoreApplication::translate("AdditionTutor", "Carry %1 %2: type C.")
            .arg(columns_->columnSum() / 10)
            .arg(columnPhrase(column + 1, ColumnPhrase::To));
    // The column has not moved on yet, so the carry's destination is column + 1.
    case Step::CarryDigit:
        return QCoreApplication::translate("AdditionTutor", "Type the digit carried %1.")
            .arg(columnPhrase(column + 1, ColumnPhrase::To));
    // Here column is already the new place on the left and the carry is itself the digit to type,
    // 1 for 58 + 67.
    case Step::LeadingDigit:
        return QCoreApplication::translate("AdditionTutor", "%1: type the carried %2.")
            .arg(columnPhrase(column, ColumnPhrase::Opening))
            .arg(columns_->carry());
    case Step::Finished:
        break;
    }
    return {};
}
