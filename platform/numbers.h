// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the program writes and reads them: powers of ten for place values, the digits of
// a number, a number as text with the leading blank of a non-negative number, numbers written by
// a digit pattern, and the digits of a typed text.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>

// 10 to the power of exponent (0 to 18; 1 below 0).
std::int64_t powerOfTen(int exponent);

// Digit c of a non-negative number (c = 1 for the units; 0 beyond its digits).
int digitOf(long long value, int c);
// How many digits a non-negative number has written without leading zeros (0 has one).
int digitCount(long long value);

// A number as text: one leading blank when it is not negative (" 42"), else the minus sign.
QString spacedNumber(long long value);

// The digits of a text in their order, at most maxLength of them; everything else is left out.
QString digitsOnly(const QString &text, int maxLength);
std::string digitsOnly(std::string_view text, int maxLength);

// The decimal separator the program writes numbers with and reads them with besides '.': '.' in
// English, the language's own (',') once setDecimalSeparator has been given it.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);

// A number written by a digit pattern such as "##0", "#0.#0", "###0.0" or "0.#0 V": a digit
// marked 0 is always written, one marked # only when it is significant; the placeholders after
// the point give the decimals the value is rounded to. Text before and after the placeholders
// is kept as it stands. A value that rounds to zero shows without a minus sign; "#" writes 0 as
// nothing. The point is written as decimalSeparator().
QString formatPattern(double value, QStringView pattern);
