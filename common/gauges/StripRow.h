#pragma once
// Where the instruments of a live strip go along its row, worked out
// without a window: the engine-speed dial and the AFR dial, each as wide as
// the strip is high, then groups of bar meters with a divider line before
// each group, then the status panel. Every instrument spans y = 0 to D.
#include <vector>

namespace common::gauges {

struct StripSpan {
  int left = 0, right = 0;
  bool operator==(const StripSpan&) const = default;
};

// The groups of a strip's bar meters and whether a divider also stands
// between the last group and the panel.
struct StripRowShape {
  std::vector<int> groups;  // bar meters per group, left to right
  bool dividerBeforePanel = false;
};

struct StripRow {
  int D = 0;  // the smaller client side
  int W = 0;  // D / 2.83 cut: the width of a bar meter and of the panel
  StripSpan rpm, afr;
  std::vector<StripSpan> bars;  // left to right, all groups
  std::vector<int> dividers;    // x of the vertical lines
  StripSpan panel;
  int width = 0;  // the width the instruments need
};

// The dials 4 pixels apart, a divider 4 pixels after the AFR dial and the
// first bar 5 after it; bars of a group 2 apart, a group's divider 4 after
// its last bar and the next bar 5 after the divider. Without a divider
// before it the panel stands 3 after the last bar. The row needs 4 pixels
// after the panel.
StripRow LayOutStripRow(int clientWidth, int clientHeight, const StripRowShape& shape);

}  // namespace common::gauges
