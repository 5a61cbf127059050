/*
 * Turns typed text into the text a cell keeps: DataKeystroke judges the value after a key press,
 * DataLeaving clamps it on the way out, and WholeWithin does so for whole numbers.
 */
#include "v9/grids/CommitRules.h"

#include "v9/core/TextForms.h"
#include "v9/grids/GridCore.h"

namespace v9 {

KeystrokeResult DataKeystroke(const QString& text, float v, ValueLimits lim, bool minInclusive,
                              bool stopBelowWithoutPoint) {
  KeystrokeResult r{text};
  const bool below = minInclusive ? v <= lim.min : v < lim.min;
  if (v >= lim.max) {
    r.text = FormatValue(lim.max);
    r.store = true;
  } else if (below) {
    // A text with a point may still be growing: with a minimum of -20, "-30." waits unstored,
    // while "-30.5" has five characters and becomes the minimum.
    if (text.contains(QLatin1Char('.'))) {
      if (text.size() >= 5) {
        r.text = FormatValue(lim.min);
        r.store = true;
      }
    } else {
      r.text = FormatValue(lim.min);
      r.store = true;
      r.stop = stopBelowWithoutPoint;
    }
  } else if (GridCore::HasTwoDecimals(text)) {
    r.text = FormatValue(v);
    r.store = true;
    r.stop = true;
  }
  return r;
}

QString DataLeaving(float v, ValueLimits limits) { return FormatValue(limits.Clamp(v)); }

QString WholeWithin(float v, float lo, float hi) {
  if (v <= lo) v = lo;
  if (v >= hi) v = hi;
  return GridCore::WholeText(v);
}

}  // namespace v9
