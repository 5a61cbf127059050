/*
 * Places the instruments by moving one running x from left to right, so a changed gap shifts
 * everything after it.
 */
#include "common/gauges/StripRow.h"

#include <algorithm>

#include "common/gauges/BarMeter.h"

namespace common::gauges {

StripRow LayOutStripRow(int clientWidth, int clientHeight, const StripRowShape& shape) {
  StripRow row;
  const int D = std::max(0, std::min(clientWidth, clientHeight));
  const int W = Trunc(D / 2.83);
  row.D = D;
  row.W = W;
  row.rpm = {0, D};
  row.afr = {D + 4, 2 * D + 4};
  row.dividers.push_back(row.afr.right + 4);
  // With D = 300, W is 106: the AFR dial ends at 604, the divider stands at 608 and the first bar
  // spans 613 to 719. If it is the only bar, the panel starts at 722, or at 728 behind a divider
  // at 723.
  int left = row.dividers.back() + 5;
  for (size_t g = 0; g < shape.groups.size(); ++g) {
    for (int k = 0; k < shape.groups[g]; ++k) {
      row.bars.push_back({left, left + W});
      left += W + 2;
    }
    const int lastRight = left - 2;  // the right edge of the group's last bar
    const bool lastGroup = g + 1 == shape.groups.size();
    if (lastGroup && !shape.dividerBeforePanel) {
      left = lastRight + 3;
    } else {
      row.dividers.push_back(lastRight + 4);
      left = lastRight + 9;
    }
  }
  row.panel = {left, left + W};
  row.width = row.panel.right + 4;
  return row;
}

}  // namespace common::gauges
