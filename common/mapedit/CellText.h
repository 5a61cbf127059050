#pragma once
// The text forms of the edit commands' values.
#include <QString>

namespace common {

// A computed value as a cell text: printed with "%f", then at most two
// decimals, cut and not rounded, and ".00" dropped (12.345 -> "12.34",
// 12.0 -> "12", -0.004 -> "-0"). A value that is not finite reads as 0.
QString FormatCutValue(double value);

// The nearest whole number, a half away from zero ("%.0f").
QString FormatWholeValue(double value);

}  // namespace common
