/*
 * Adds one delta to each cell of a block except the caption, holding the result inside the limits
 * for data, row axis or column axis before formatting it over the old text.
 */
#include "common/mapedit/Steps.h"

#include "platform/NumberText.h"

namespace common::mapedit {

double HoldInside(double v, const StepLimits& l) {
  if (v > l.max) return l.max;
  if (v < l.min) return l.min;
  return v;
}

void StepBlock(GridTexts& t, const BlockCorners& b, double delta, const StepRules& rules) {
  for (int row = b.FirstRow(); row <= b.LastRow(); ++row) {
    for (int column = b.FirstColumn(); column <= b.LastColumn(); ++column) {
      if (row == 0 && column == 0) continue;  // the caption
      // Direct indexing stays in bounds because the corner functions already keep both indexes
      // within 0..39.
      QString& cell = t[row][column];
      const double v = platform::TextToDouble(cell) + delta;
      if (row == 0)
        cell = rules.formats.columnAxis(HoldInside(v, rules.columnAxis));
      else if (column == 0)
        cell = rules.formats.rowAxis(HoldInside(v, rules.rowAxis));
      else
        cell = rules.formats.data(HoldInside(v, rules.data));
    }
  }
}

}  // namespace common::mapedit
