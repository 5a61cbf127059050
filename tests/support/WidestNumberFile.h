#pragma once
// The size of the largest file a writer of a number-file format can make:
// every line of its shape, every integer as wide as a 32-bit one gets
// ("-2147483648") and every decimal as wide as a curve number of a double
// gets, lines ended by CR LF.
#include <cfloat>

#include "common/files/NumberFileCheck.h"
#include "common/files/NumberLines.h"

namespace testsupport {

inline long long WidestNumberFileBytes(const common::files::NumberFileFormat& format) {
  const long long integer = 11;
  const long long decimal = static_cast<long long>(common::files::FormatCurveNumber(-DBL_MAX).size());
  long long bytes = 0;
  for (int i = 0; i < format.lines; ++i) {
    const common::files::LineShape shape = format.shapeOfLine(i);
    const long long width = shape.numbers == common::files::LineNumbers::Decimals ? decimal : integer;
    bytes += shape.values * (width + 1) + 2;  // a TAB after each value at most, then CR LF
  }
  return bytes;
}

}  // namespace testsupport
