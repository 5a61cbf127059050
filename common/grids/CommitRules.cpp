/*
 * Decides what a data cell holds after a keystroke or when it is left, and puts values onto
 * coarser steps. The functions keep no state: the caller passes the text with its value already
 * read, and acts on the store and stop flags itself.
 */
#include "common/grids/CommitRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/forms/FieldRules.h"
#include "common/grids/GridEngine.h"
#include "platform/NumberText.h"

namespace common::grids {

KeystrokeResult DataKeystroke(const QString& text, float v, ValueLimits lim, bool inclusiveMin,
                              bool stopBelowWithoutPoint, int step) {
  KeystrokeResult r{.text = text};
  // With `inclusiveMin` and a minimum of 0, a typed "0" is rewritten and stored, but typing goes
  // on because it is not below the minimum.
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
      r.stop = stopBelowWithoutPoint && v < lim.min;
    }
  } else if (GridEngine::HasTwoDecimals(text)) {
    // The step works on the hundredths in the text, not on the float `v`.
    r.text = step > 1 ? TextOnStep(text, step, StepRounding::Nearest)
                      : platform::CutTwoDecimals(v, platform::Cut::TrimToZero);
    r.store = true;
    r.stop = true;
  }
  return r;
}

KeystrokeResult WholeKeystroke(const QString& text, float v, float lo, float hi) {
  KeystrokeResult r{.text = WholeWithin(v, lo, hi), .store = true};
  r.stop = text.contains(QLatin1Char('.')) || (lo >= 0 && GridEngine::IsMinusOnly(text));
  // Cut before WholeWithin rounds: "1501.5" must give 1501, not 1502.
  if (r.stop && v > 0) r.text = WholeWithin(std::trunc(v), lo, hi);
  return r;
}

int OnStep(int h, int step, StepRounding rounding) {
  if (step < 2) return h;
  const long long v = h;
  // Division cuts toward zero, so negatives need the correction: -12345 on 10 first gives -12340,
  // then -12350. Both neighbours are 5 away, and Nearest takes -12350.
  long long down = v / step * step;  // toward zero
  if (down > v) down -= step;        // toward minus infinity
  const long long up = down == v ? v : down + step;
  long long result = down;
  switch (rounding) {
    case StepRounding::Up: result = up; break;
    case StepRounding::Down: result = down; break;
    case StepRounding::Nearest: {
      const long long below = v - down, above = up - v;
      result = below < above || (below == above && v < 0) ? down : up;
      break;
    }
  }
  // Near the ends of int the next step can lie outside it, hence the wider type and this clamp.
  return static_cast<int>(std::clamp<long long>(result, INT_MIN, INT_MAX));
}

QString TextOnStep(const QString& text, int step, StepRounding rounding) {
  if (step < 2) return text;
  return platform::FormatTableInt(OnStep(forms::ParseHundredths(text), step, rounding));
}

QString DataLeaving(float v, ValueLimits limits) { return platform::CutTwoDecimals(limits.Clamp(v), platform::Cut::TrimToZero); }

QString WholeWithin(float v, float lo, float hi) {
  if (v <= lo) v = lo;
  if (v >= hi) v = hi;
  return platform::WholeNumber(v, platform::Halves::ToEven);
}

}  // namespace common::grids
