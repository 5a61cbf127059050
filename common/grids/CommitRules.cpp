#include "common/grids/CommitRules.h"

#include "platform/NumberText.h"
#include "common/grids/GridEngine.h"

namespace common::grids {

KeystrokeResult DataKeystroke(const QString& text, float v, ValueLimits lim, bool inclusiveMin,
                              bool stopBelowWithoutPoint) {
  KeystrokeResult r{text};
  const bool below = inclusiveMin ? v <= lim.min : v < lim.min;
  if (v >= lim.max) {
    r.text = platform::CutTwoDecimals(lim.max, platform::Cut::TrimToZero);
    r.store = true;
  } else if (below) {
    if (text.contains(QLatin1Char('.'))) {
      if (text.size() >= 5) {
        r.text = platform::CutTwoDecimals(lim.min, platform::Cut::TrimToZero);
        r.store = true;
      }
    } else {
      r.text = platform::CutTwoDecimals(lim.min, platform::Cut::TrimToZero);
      r.store = true;
      r.stop = stopBelowWithoutPoint;
    }
  } else if (GridEngine::HasTwoDecimals(text)) {
    r.text = platform::CutTwoDecimals(v, platform::Cut::TrimToZero);
    r.store = true;
    r.stop = true;
  }
  return r;
}

QString DataLeaving(float v, ValueLimits limits) { return platform::CutTwoDecimals(limits.Clamp(v), platform::Cut::TrimToZero); }

QString WholeWithin(float v, float lo, float hi) {
  if (v <= lo) v = lo;
  if (v >= hi) v = hi;
  return platform::WholeNumber(v, platform::Halves::ToEven);
}

}  // namespace common::grids
