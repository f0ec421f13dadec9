// SPDX-License-Identifier: GPL-3.0-or-later
#include "sims/wheel/wheel_parameter_rows.h"

#include "platform/numbers.h"
#include "platform/units.h"
#include "sims/nearest.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// Length and Mass rows change their numbers, limits and caption with the units; Count and Plain
// rows are the same in both.
enum class Kind { Count, Length, Mass, Plain };

// The limits are in the units shown and each pair is round in its own units, so the two differ
// slightly: the shortest stick is 4 in, or 10.16 cm, but 10 cm in metric. A change of units can
// therefore move a value that sits at a limit.
struct RowSpec {
    const char *name; // the caption, before its unit for lengths and masses
    Kind kind;
    float usMin, usMax;
    float metricMin, metricMax;
    const char *pattern;
};

// Looked up directly by row number, so the order here has to follow the row constants.
constexpr std::array<RowSpec, WheelParameterRows::rowCount> specs = {{
    {QT_TRANSLATE_NOOP("WheelParameterRows", "N Cans"), Kind::Count, 2, 6, 2, 6, "#"},
    {QT_TRANSLATE_NOOP("WheelParameterRows", "L Stick"), Kind::Length, 4, 120, 10, 300, "###0.0"},
    {QT_TRANSLATE_NOOP("WheelParameterRows", "M Stick"), Kind::Mass, 1, 80, 30, 2300, "###0.0"},
    {QT_TRANSLATE_NOOP("WheelParameterRows", "D Can"), Kind::Length, 0.5f, 40, 1, 100, "###0.0"},
    {QT_TRANSLATE_NOOP("WheelParameterRows", "H Can"), Kind::Length, 0.5f, 40, 1, 100, "###0.0"},
    {QT_TRANSLATE_NOOP("WheelParameterRows", "M Can"), Kind::Mass, 1, 80, 30, 2300, "###0.0"},
    {QT_TRANSLATE_NOOP("WheelParameterRows", "T Empty (s)"), Kind::Plain, 0.1f, 1000, 0.1f, 1000,
     "###0.0"},
    {QT_TRANSLATE_NOOP("WheelParameterRows", "T Fill (s)"), Kind::Plain, 0.1f, 1000, 0.1f, 1000,
     "###0.0"},
    {QT_TRANSLATE_NOOP("WheelParameterRows", "Friction"), Kind::Plain, 0, 1, 0, 1, "0.##0"},
}};

const RowSpec &spec(int row) {
    return specs[static_cast<unsigned>(row)];
}

// The shortest decimal form, in English without the 0 before a fraction's point: 0.5 is ".5"
// (",5" would look odd to a child who writes 0,5: a decimal comma keeps it).
QString shortestText(float value) {
    // Seven significant digits hide the error of single precision: 0.1f widened to double is about
    // 0.1000000015, but is written 0.1.
    QString text = QString::number(static_cast<double>(value), 'g', 7);
    if (decimalSeparator() == QLatin1Char('.')) {
        // A plain 0 has no point and stays, so the friction limits read (0-1) while those of a can
        // in inches read (.5-40).
        if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    } else {
        text.replace(QLatin1Char('.'), decimalSeparator());
    }
    return text;
}

// Only the ASCII digits count, because leadingNumber() takes a digit's value from its distance to
// '0'.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The point as it may be typed: '.' or the language's decimal separator.
bool isPoint(QChar c) {
    return c == QLatin1Char('.') || c == decimalSeparator();
}

} // namespace

// Loading also writes back: a length or mass outside its limits is already corrected in stored_
// when the constructor ends.
WheelParameterRows::WheelParameterRows(const WheelParameters &stored, int units)
    : stored_(stored), units_(units == metric ? metric : us) {
    loadRows();
}

WheelParameterRows::KeyAction WheelParameterRows::keyAction(int characterCode) {
    // The range is tested before the code becomes a QChar, which holds 16 bits. Code 8 is
    // backspace; 13 and 9 below are Enter and Tab.
    if ((characterCode >= '0' && characterCode <= '9') ||
        (characterCode > 0 && characterCode <= 0xFFFF && isPoint(QChar(characterCode))) ||
        characterCode == 8)
        return KeyAction::Accept;
    if (characterCode == 13 || characterCode == 9) return KeyAction::NextRow;
    return KeyAction::Discard;
}

// Several points may stay in the text; leadingNumber() stops at the second, so 1.2.3 counts as
// 1.2.
QString WheelParameterRows::filtered(QStringView text) {
    QString kept;
    for (const QChar c : text)
        if (isDigit(c) || isPoint(c)) kept += c;
    return kept;
}

// Reads digits, then at most one point and its decimals, and ignores the rest: 12.5 builds 1, 12,
// then adds 5 * 0.1. Text without a leading number gives 0.
double WheelParameterRows::leadingNumber(QStringView text) {
    double value = 0;
    qsizetype i = 0;
    while (i < text.size() && isDigit(text[i]))
        value = 10 * value + (text[i++].unicode() - '0');
    if (i < text.size() && isPoint(text[i])) {
        ++i;
        double place = 0.1;
        while (i < text.size() && isDigit(text[i])) {
            value += place * (text[i++].unicode() - '0');
            place /= 10;
        }
    }
    return value;
}

// The rows are worked out again from the metric values in stored_, not from the numbers shown
// before, so switching back and forth adds no rounding. Only a value outside the new limits
// changes.
void WheelParameterRows::setUnits(int units) {
    units_ = units == metric ? metric : us;
    loadRows();
}

float WheelParameterRows::minimum(int row) const {
    return units_ == metric ? spec(row).metricMin : spec(row).usMin;
}

float WheelParameterRows::maximum(int row) const {
    return units_ == metric ? spec(row).metricMax : spec(row).usMax;
}

QString WheelParameterRows::caption(int row) const {
    const RowSpec &s = spec(row);
    const QString name = QCoreApplication::translate("WheelParameterRows", s.name);
    switch (s.kind) {
    case Kind::Length:
        return (units_ == metric ? QCoreApplication::translate("WheelParameterRows", "%1 (cm)")
                                 : QCoreApplication::translate("WheelParameterRows", "%1 (in)"))
            .arg(name);
    case Kind::Mass:
        return (units_ == metric ? QCoreApplication::translate("WheelParameterRows", "%1 (g)")
                                 : QCoreApplication::translate("WheelParameterRows", "%1 (oz)"))
            .arg(name);
    case Kind::Count:
    case Kind::Plain:
        // The times carry their (s) in the name itself, as seconds do not depend on the units.
        break;
    }
    return name;
}

QString WheelParameterRows::limitsText(int row) const {
    return QLatin1Char('(') + shortestText(minimum(row)) + QLatin1Char('-') +
           shortestText(maximum(row)) + QLatin1Char(')');
}

QString WheelParameterRows::valueText(int row) const {
    return formatPattern(value(row), QString::fromLatin1(spec(row).pattern));
}

// Stored values are metric, so only lengths and masses shown in US units need converting.
bool WheelParameterRows::converted(int row) const {
    const Kind kind = spec(row).kind;
    return units_ == us && (kind == Kind::Length || kind == Kind::Mass);
}

float WheelParameterRows::toShown(int row, float metricValue) const {
    if (!converted(row)) return metricValue;
    if (spec(row).kind == Kind::Length) return static_cast<float>(metricValue / centimetresPerInch);
    return static_cast<float>(ouncesPerGram * metricValue);
}

float WheelParameterRows::toMetric(int row, float shownValue) const {
    if (!converted(row)) return shownValue;
    if (spec(row).kind == Kind::Length) return static_cast<float>(centimetresPerInch * shownValue);
    return static_cast<float>(shownValue / ouncesPerGram);
}

float WheelParameterRows::storedValue(int row) const {
    switch (row) {
    case cansRow:
        return static_cast<float>(stored_.cans);
    case stickLengthRow:
        return stored_.stickLength;
    case stickMassRow:
        return stored_.stickMass;
    case canDiameterRow:
        return stored_.canDiameter;
    case canHeightRow:
        return stored_.canHeight;
    case canMassRow:
        return stored_.canMass;
    case emptyTimeRow:
        return stored_.emptyTime;
    case fillTimeRow:
        return stored_.fillTime;
    default:
        return stored_.friction;
    }
}

// Expects metric values. The can count is a whole number, hence the rounding.
void WheelParameterRows::setStored(int row, float metricValue) {
    switch (row) {
    case cansRow:
        stored_.cans = nearest(metricValue);
        break;
    case stickLengthRow:
        stored_.stickLength = metricValue;
        break;
    case stickMassRow:
        stored_.stickMass = metricValue;
        break;
    case canDiameterRow:
        stored_.canDiameter = metricValue;
        break;
    case canHeightRow:
        stored_.canHeight = metricValue;
        break;
    case canMassRow:
        stored_.canMass = metricValue;
        break;
    case emptyTimeRow:
        stored_.emptyTime = metricValue;
        break;
    case fillTimeRow:
        stored_.fillTime = metricValue;
        break;
    default:
        stored_.friction = metricValue;
        break;
    }
}

void WheelParameterRows::loadRows() {
    for (int row = 0; row < rowCount; ++row) {
        Row &r = rows_[index(row)];
        // Both forms are kept from before the clamping, so that storeRow() can tell whether the
        // row still holds what was loaded.
        r.loadedStored = storedValue(row);
        r.loadedValue = toShown(row, r.loadedStored);
        r.value = r.loadedValue;
        // Only the rows whose limits depend on the units are brought into them here.
        if (row >= stickLengthRow && row <= canMassRow)
            r.value = std::clamp(r.value, minimum(row), maximum(row));
    }
    for (int row = 0; row < rowCount; ++row)
        storeRow(row);
}

// Typed numbers are limited in the units shown and only then stored as metric. Empty text reads as
// 0 and so becomes the row's minimum, 4 for a stick in inches.
void WheelParameterRows::enterText(int row, QStringView text) {
    // A box left as it showed its value keeps that value: read back, its rounded text would
    // change it.
    if (text == valueText(row)) {
        storeRow(row);
        return;
    }
    const double number = leadingNumber(text);
    const double low = minimum(row);
    const double high = maximum(row);
    // Limiting comes before narrowing, so a number too long for a float simply ends at the
    // maximum.
    rows_[index(row)].value = static_cast<float>(std::clamp(number, low, high));
    storeRow(row);
}

// Brings one row's value into stored_; loading and typing both end here.
void WheelParameterRows::storeRow(int row) {
    Row &r = rows_[index(row)];
    if (row == cansRow)
        r.value = static_cast<float>(nearest(r.value)); // the box shows the cans there are
    // The exact comparison is intended: an untouched value puts back the very number it was loaded
    // from, since converting to inches or ounces and back in single precision could alter its last
    // digits. A stick of 10 cm raised to 4 in no longer matches, and is stored as 10.16 cm.
    setStored(row, r.value == r.loadedValue ? r.loadedStored : toMetric(row, r.value));
}
