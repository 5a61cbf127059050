#include "common/grids/CommitRules.h"

#include "common/grids/CellText.h"
#include "common/grids/GridEngine.h"

namespace grids {

KeystrokeResult DataKeystroke(const QString& text, float v, ValueLimits lim, bool inclusiveMin,
                              bool stopBelowWithoutPoint) {
  KeystrokeResult r{text};
  const bool below = inclusiveMin ? v <= lim.min : v < lim.min;
  if (v >= lim.max) {
    r.text = FormatCellValue(lim.max);
    r.store = true;
  } else if (below) {
    if (text.contains(QLatin1Char('.'))) {
      if (text.size() >= 5) {
        r.text = FormatCellValue(lim.min);
        r.store = true;
      }
    } else {
      r.text = FormatCellValue(lim.min);
      r.store = true;
      r.stop = stopBelowWithoutPoint;
    }
  } else if (GridEngine::HasTwoDecimals(text)) {
    r.text = FormatCellValue(v);
    r.store = true;
    r.stop = true;
  }
  return r;
}

QString DataLeaving(float v, ValueLimits limits) { return FormatCellValue(limits.Clamp(v)); }

QString WholeWithin(float v, float lo, float hi) {
  if (v <= lo) v = lo;
  if (v >= hi) v = hi;
  return GridEngine::WholeText(v);
}

}  // namespace grids
