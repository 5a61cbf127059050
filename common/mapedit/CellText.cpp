/*
 * Turns computed numbers into cell texts, one form cutting the printed decimals and the other
 * rounding to a whole number.
 */
#include "common/mapedit/CellText.h"

#include <cmath>

#include "platform/NumberText.h"

namespace common {

QString FormatCutValue(double x) {
  if (!std::isfinite(x)) x = 0.0;
  const QString printed = platform::QFormat("%f", x);
  const int point = printed.indexOf('.');
  const QString integerPart = printed.left(point);
  // The cut follows the six-decimal print: 2.9999999 prints as 3.000000 and gives "3".
  const QString digits = printed.mid(point + 1, 2);
  if (digits == QLatin1String("00")) return integerPart;
  return integerPart + '.' + digits;
}

QString FormatWholeValue(double value) { return platform::FormatRounded(value); }

}  // namespace common
