#pragma once
// The numbers the parameter files write that are not plain integers.
#include <string>

namespace common::files {

// A curve number: "%f", then cut (not rounded) two characters after the
// "." (1026.666666 -> "1026.66", -0.004 -> "-0.00", 2.9999996 -> "3.00").
// A value that is not finite is written as 0.00 so that the file holds
// nothing but numbers.
std::string FormatCurveNumber(double value);
// The same appended to `out`, without a text of its own.
void AppendCurveNumber(std::string& out, double value);

}  // namespace common::files
