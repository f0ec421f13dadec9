// Numbers written by a digit pattern such as "###0.0", "####0", "#" or "0.##0": a digit marked 0
// is always written, one marked # only when it is significant; the pattern's placeholders after
// the point give the decimals the value is rounded to.
#pragma once

#include <QString>
#include <QStringView>

QString formatPattern(double value, QStringView pattern);
