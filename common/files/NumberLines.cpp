/*
 * Formats curve numbers through one appending function; the variant that returns a string starts
 * empty and calls it.
 */
#include "common/files/NumberLines.h"

#include "platform/NumberText.h"

namespace common::files {

void AppendCurveNumber(std::string& out, double value) { platform::AppendCutFixed(out, value, 2); }

std::string FormatCurveNumber(double value) {
  std::string text;
  AppendCurveNumber(text, value);
  return text;
}

}  // namespace common::files
