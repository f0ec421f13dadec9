#include "numbers.h"

std::int64_t powerOfTen(int exponent) {
    std::int64_t p = 1;
    for (int i = 0; i < exponent && i < 18; ++i)
        p *= 10;
    return p;
}

int digitOf(long long value, int c) {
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
