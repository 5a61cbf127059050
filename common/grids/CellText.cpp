#include "common/grids/CellText.h"

#include <cmath>

#include "platform/NumberText.h"

namespace grids {

QString FormatCellValue(double value) {
  if (value == 0.0 || !std::isfinite(value)) return QStringLiteral("0");
  const QString printed = platform::QFormat("%f", value);
  const int point = static_cast<int>(printed.indexOf(QLatin1Char('.')));
  const QString whole = printed.left(point);
  const QString digits = printed.mid(point + 1, 2);
  if (digits != QLatin1String("00")) return whole + QLatin1Char('.') + digits;
  return platform::CAtoi(whole) == 0 ? QStringLiteral("0") : whole;
}

double TextToDouble(const QString& text) { return platform::CAtof(text); }

double ClampValue(double v, double lo, double hi) {
  if (v > hi) return hi;
  if (v < lo) return lo;
  return v;
}

}  // namespace grids
