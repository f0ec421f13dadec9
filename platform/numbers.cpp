// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

// Breaks numbers into decimal digits, picks digits out of text and writes numbers by a pattern.
// digitOf takes its place values from powerOfTen, whose loop stops at 18 because the next power
// does not fit in a signed 64-bit integer. formatPattern splits a pattern into leading text,
// placeholders and trailing text, and formatDigits rounds, trims and signs the middle part. The
// separator is one value for the whole process, read afresh at each formatting, so setting it
// changes only later results.
std::int64_t powerOfTen(int exponent) {
    std::int64_t p = 1;
    for (int i = 0; i < exponent && i < 18; ++i)
        p *= 10;
    return p;
}

int digitOf(long long value, int c) {
    // Without the lower bound, c = 0 would return the units digit again. For 472 and c = 2, 472 /
    // 10 % 10 gives 7.
    if (c < 1 || c > 18) return 0;
    return static_cast<int>(value / powerOfTen(c - 1) % 10);
}

int digitCount(long long value) {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

QString spacedNumber(long long value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString digitsOnly(const QString &text, int maxLength) {
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits.size() < maxLength)
            digits += c;
    return digits;
}

std::string digitsOnly(std::string_view text, int maxLength) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9' && static_cast<int>(digits.size()) < maxLength) digits += c;
    return digits;
}

namespace {

QChar separator = QLatin1Char('.');

} // namespace

QChar decimalSeparator() {
    return separator;
}

void setDecimalSeparator(QChar c) {
    separator = c;
}

namespace {

QString formatDigits(double value, QStringView pattern) {
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? pattern : pattern.left(point);
    const QStringView fraction = point < 0 ? QStringView() : pattern.mid(point + 1);
    const int wholeDigits = static_cast<int>(whole.count(QLatin1Char('0')));
    const int decimals = static_cast<int>(fraction.size());
    // lastIndexOf is -1 when the fraction has no 0, which makes this 0. "#0" gives 2, because a #
    // before a 0 must be written too; "0#" gives 1.
    const int fixedDecimals = static_cast<int>(fraction.lastIndexOf(QLatin1Char('0')) + 1);

    QString text = QString::number(std::fabs(value), 'f', decimals);
    if (decimals > fixedDecimals) {
        qsizetype end = text.size();
        // Only the optional decimals may go: 2.5 by "0.0##" is first "2.500", then "2.5".
        while (end > 0 && text.size() - end < decimals - fixedDecimals &&
               text[end - 1] == QLatin1Char('0'))
            --end;
        text.truncate(end);
        // 3 by "#.#" is trimmed to "3.", which must not keep its point.
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    // Leading zeros beyond what the pattern asks for go ("#" writes 0 as nothing, "0.0" keeps
    // the 0 of 0.5).
    qsizetype digitsBeforePoint = text.indexOf(QLatin1Char('.'));
    if (digitsBeforePoint < 0) digitsBeforePoint = text.size();
    qsizetype drop = 0;
    while (drop < digitsBeforePoint - wholeDigits && text[drop] == QLatin1Char('0'))
        ++drop;
    text.remove(0, drop);
    // The sign depends on the rounded text, since -0.04 by "0.0" is still negative as a value but
    // shows "0.0".
    const bool nonZero = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    if (value < 0 && nonZero) text.prepend(QLatin1Char('-'));
    // The separator goes in last, because the steps above look for '.'.
    text.replace(QLatin1Char('.'), separator);
    return text;
}

} // namespace

QString formatPattern(double value, QStringView pattern) {
    const auto isPlaceholder = [](QChar c) {
        return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('.');
    };
    qsizetype first = 0;
    while (first < pattern.size() && !isPlaceholder(pattern[first]))
        ++first;
    qsizetype end = pattern.size();
    while (end > first && !isPlaceholder(pattern[end - 1]))
        --end;
    return pattern.left(first).toString() + formatDigits(value, pattern.mid(first, end - first)) +
           pattern.mid(end).toString();
}
