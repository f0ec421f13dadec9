/*
 * Writes the magnitude with as many decimals as the pattern has characters after its point, drops
 * the zeros at either end that the pattern does not insist on, and puts the minus sign back last.
 */
#include "number_pattern.h"

#include <algorithm>
#include <cmath>

QString formatPattern(double value, QStringView pattern) {
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? pattern : pattern.left(point);
    const QStringView fraction = point < 0 ? QStringView() : pattern.mid(point + 1);
    const int wholeDigits = static_cast<int>(whole.count(QLatin1Char('0')));
    const int decimals = static_cast<int>(fraction.size());
    // The last 0 after the point fixes every decimal before it as well: in "0.##0" it is the
    // third, so 0.5 is written 0.500.
    const int fixedDecimals = static_cast<int>(fraction.lastIndexOf(QLatin1Char('0')) + 1);

    QString text = QString::number(std::fabs(value), 'f', decimals);
    if (decimals > fixedDecimals) {
        qsizetype end = text.size();
        while (end > 0 && text.size() - end < decimals - fixedDecimals &&
               text[end - 1] == QLatin1Char('0'))
            --end;
        text.truncate(end);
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
    const bool nonZero = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    // The sign goes by the rounded digits: -0.04 under "###0.0" has become 0.0 and gets no minus.
    if (value < 0 && nonZero) text.prepend(QLatin1Char('-'));
    return text;
}
