#pragma once
// The number forms of grid cells: what a commit writes back into a cell
// and how a cell text reads as a number.
#include <QString>

namespace grids {

// A value as a committed cell shows it: "%f" cut (not rounded) after two
// decimals; ".00" is dropped, and 0 or an integer part that reads as 0
// with ".00" give "0" (12.345 -> "12.34", 5.5 -> "5.50", -0.004 -> "0",
// -5 -> "-5").
QString FormatCellValue(double value);

// A text's leading number as atof reads it in the C locale; 0 when there
// is none.
double TextToDouble(const QString& text);

// A value clamped to lo..hi (above hi gives hi, below lo gives lo).
double ClampValue(double v, double lo, double hi);

}  // namespace grids
