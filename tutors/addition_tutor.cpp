#include "addition_tutor.h"

#include "palette.h"
#include "settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int unitsCell = 19; // text-cell column of the units
constexpr int cellsPerColumn = 3;
constexpr int carryRow = 2; // the carries are written in text row 2

// The computer's problems, by digit count 1 to 6.
constexpr std::array<AddendRange, 6> ranges = {{
    {0, 9},
    {0, 99},
    {0, 999},
    {10, 9999},
    {100, 99999},
    {1000, 999999},
}};

int powerOfTen(int exponent) {
    int p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

// A number as the program writes it: a leading blank for a non-negative number.
QString spaced(int value) {
    return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value);
}

} // namespace

AddendRange addendRange(int digits) {
    return ranges[static_cast<std::size_t>(std::clamp(digits, 1, 6) - 1)];
}

TutorFrameValues AdditionTutor::frameValues() {
    TutorFrameValues v;
    v.digitPalette = {10, 11, 13, 14, 12};
    v.digitSet = DigitSet::A;
    v.stepLetters = {
        {'C', QStringLiteral("Carry"), 25, 13, 4, palette::Yellow, CanvasRect{192, 92, 319, 108}}};
    return v;
}

AdditionTutor::AdditionTutor(Surface &surface, SoundOutput &sound, TutorSounds sounds,
                             Random random, Settings &settings)
    : TutorLogic(surface, sound, std::move(sounds), std::move(random), frameValues()),
      settings_(settings) {}

int AdditionTutor::mode() const {
    return settings_.AddMode;
}

int AdditionTutor::count() const {
    return std::clamp<int>(settings_.AddCount, 2, maxAddends);
}

int AdditionTutor::digits() const {
    return std::clamp<int>(settings_.AddDigits, 1, maxDigits);
}

std::vector<QString> AdditionTutor::addends() const {
    return {Addends.begin() + 1, Addends.begin() + 1 + count()};
}

Expectation AdditionTutor::expected() const {
    if (!problemActive()) return Expectation::nothing();
    if (DigitStep) return Expectation::answerDigit(expected_);
    if (CarryStep)
        return CarryLetterGiven ? Expectation::stepDigit(expected_) : Expectation::stepLetter('C');
    return Expectation::nothing();
}

QString AdditionTutor::takeTypedProblem(const QStringList &typed) {
    // The child's addends, in the order of the boxes; empty boxes are left out.
    std::vector<QString> found;
    int widest = 0;
    for (const QString &text : typed) {
        QString digitsOnly;
        for (const QChar c : text)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digitsOnly += c;
        digitsOnly.truncate(maxDigits);
        if (digitsOnly.isEmpty()) continue;
        if (static_cast<int>(found.size()) == maxAddends) break;
        found.push_back(digitsOnly);
        widest = std::max(widest, static_cast<int>(digitsOnly.size()));
    }
    if (found.size() < 2) return QStringLiteral("Not enough non-blank addends.");
    // The first addend has the full width: swap in the first later one that has it.
    if (found[0].size() < widest)
        for (std::size_t i = 1; i < found.size(); ++i)
            if (found[i].size() == widest) {
                std::swap(found[0], found[i]);
                break;
            }
    for (std::size_t i = 0; i < found.size(); ++i)
        Addends[i + 1] = found[i].rightJustified(widest, QLatin1Char(' '));
    settings_.AddCount = static_cast<std::int16_t>(found.size());
    settings_.AddDigits = static_cast<std::int16_t>(widest);
    return {};
}

void AdditionTutor::generateProblem() {
    const int n = count();
    const int d = digits();
    const AddendRange range = addendRange(d);
    for (int i = 1; i <= n; ++i) {
        QString text;
        for (;;) {
            const int v =
                static_cast<int>(std::floor(random() * (range.highest - range.lowest + 1))) +
                range.lowest;
            text = QString::number(std::min(v, range.highest));
            if (text.size() == d) break;
            if (i > 1) {
                text = text.rightJustified(d, QLatin1Char(' '));
                break;
            }
        }
        Addends[static_cast<std::size_t>(i)] = text;
    }
}

void AdditionTutor::startWork() {
    Column = 1;
    ColumnCell = unitsCell;
    CarryIn = 0;
    AnswerRow = 3 * count() + 3;
    DigitStep = true;
    CarryStep = false;
    CarryLetterGiven = false;
    FinalDigit = false;
    finalDigitTaken_ = false;
}

void AdditionTutor::drawProblem() {
    const int n = count();
    const int d = digits();
    RuleY = 18 + 24 * n;
    const int left = 8 * (22 - 3 * d);
    for (int i = 1; i <= n; ++i) {
        const QString &addend = Addends[static_cast<std::size_t>(i)];
        for (int k = 1; k <= d && k <= addend.size(); ++k) {
            const QChar c = addend[k - 1];
            if (c == QLatin1Char(' ')) continue;
            drawDigit(18 + 24 * (i - 1), left + 4 + 24 * (k - 1), c.digitValue());
        }
    }
    // The rule under the addends and the plus sign left of the last one.
    fillBox(left - 24, RuleY + 1, 175, RuleY + 2, palette::White);
    fillBox(left - 24, RuleY - 16, left - 17, RuleY - 15, palette::White);
    fillBox(left - 21, RuleY - 19, left - 20, RuleY - 12, palette::White);
}

void AdditionTutor::drawColumnFrame(int cell, int color) {
    const int h = RuleY - 6;
    drawGlyphAt(8 * cell - 2, 5, boxGlyph(color, 26, h));
}

void AdditionTutor::showStep() {
    // Solution Help while the leading digit is still expected shows that step again.
    if (FinalDigit) {
        showFinalStep();
        return;
    }
    const int n = count();
    const int d = digits();
    if (DigitStep) {
        int sum = CarryIn;
        for (int i = 1; i <= n; ++i) {
            const QString &addend = Addends[static_cast<std::size_t>(i)];
            const qsizetype at = d - Column;
            const QChar c = at >= 0 && at < addend.size() ? addend[at] : QLatin1Char(' ');
            ColumnDigit[static_cast<std::size_t>(i)] = c == QLatin1Char(' ') ? 0 : c.digitValue();
            sum += ColumnDigit[static_cast<std::size_t>(i)];
        }
        if (helpOn()) {
            drawColumnFrame(ColumnCell, palette::White);
            const QString place = spaced(powerOfTen(Column - 1));
            printAt(23, 8, palette::LightCyan, place + QStringLiteral("'s Column:"));
            fillBox(184, 64, 188 + 8 * (8 + static_cast<int>(place.size())), 65, palette::Yellow);
            // The column's addition; addends without a digit here are left out.
            QString text = spaced(ColumnDigit[1]);
            bool more = false;
            if (CarryIn != 0) {
                text = spaced(CarryIn) + QStringLiteral("+") + QString::number(ColumnDigit[1]);
                more = true;
            }
            const int place10 = powerOfTen(Column - 1);
            for (int i = 2; i <= n; ++i) {
                const int value = Addends[static_cast<std::size_t>(i)].trimmed().toInt();
                const int digit = ColumnDigit[static_cast<std::size_t>(i)];
                if (Column == 1 || value >= place10 || digit != 0) {
                    text += QStringLiteral("+") + QString::number(digit);
                    more = true;
                }
            }
            text += QStringLiteral("=") + QString::number(sum);
            if (more) printAt(23, 10, palette::White, text);
        }
        NextCarry = 0;
        if (sum >= 10) {
            NextCarry = sum / 10;
            sum -= 10 * NextCarry;
        }
        expected_ = sum;
        if (helpOn())
            printAt(25, 12, palette::LightCyan, QStringLiteral("Press ") + QString::number(sum), 4);
        printAt(ColumnCell + 2, AnswerRow + 2, palette::White, QStringLiteral("?"));
    } else if (CarryStep) {
        if (helpOn() && !CarryLetterGiven)
            printAt(25, 13, palette::Yellow, QStringLiteral("Carry"), 4);
        if (helpOn() && CarryLetterGiven)
            printAt(25, 14, palette::LightCyan, QStringLiteral("Press ") + QString::number(CarryIn),
                    4);
        if (CarryLetterGiven) {
            expected_ = CarryIn;
            printAt(ColumnCell + 2, carryRow, palette::White, QStringLiteral("?"));
        }
    }
}

void AdditionTutor::acceptDigit(int digit) {
    if (CarryStep) {
        fillBox(8 * (ColumnCell + 1), 8, 8 * (ColumnCell + 2), 16, palette::Black);
        printAt(ColumnCell + 1, carryRow, palette::White, spaced(digit));
        return;
    }
    drawDigit(8 * AnswerRow + 2, 8 * ColumnCell + 4, digit);
    if (FinalDigit) finalDigitTaken_ = true;
}

void AdditionTutor::acceptLetter(char) {
    CarryLetterGiven = true;
}

void AdditionTutor::advanceStep() {
    if (!FinalDigit && DigitStep) {
        CarryIn = NextCarry;
        ColumnCell -= cellsPerColumn;
        if (CarryIn != 0) {
            DigitStep = false;
            CarryStep = true;
            CarryLetterGiven = false;
            showStep();
            return;
        }
        drawColumnFrame(ColumnCell + cellsPerColumn, palette::Black);
        eraseHintPanel();
        ++Column;
    } else if (!FinalDigit && CarryStep) {
        CarryStep = false;
        DigitStep = true;
        drawColumnFrame(ColumnCell + cellsPerColumn, palette::Black);
        eraseHintPanel();
        ++Column;
    }
    if (Column > digits())
        showFinished();
    else
        showStep();
}

void AdditionTutor::showFinalStep() {
    expected_ = CarryIn;
    DigitStep = true;
    if (helpOn())
        printAt(25, 8, palette::LightCyan, QStringLiteral("Press ") + QString::number(CarryIn));
    printAt(ColumnCell + 2, AnswerRow + 2, palette::White, QStringLiteral("?"));
}

void AdditionTutor::showFinished() {
    if (!FinalDigit && CarryIn != 0) {
        FinalDigit = true;
        showFinalStep();
        return;
    }
    finishProblem();
}
