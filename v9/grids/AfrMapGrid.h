#pragma once
// The read-only map grid of the AFR-Analyze page: the map grid with cells
// coloured by fixed air-fuel-ratio bands, and no selection or typing (a
// click sets no anchor and no range, a key edits nothing).
#include "v9/grids/MapGrid.h"

namespace v9 {

class AfrMapGrid : public MapGrid {
 public:
  void OnLButtonDown(int x, int y) override;
  void OnChar(int key) override;

 protected:
  bool HeatFill(double value, platform::COLORREF& colour) const override;
};

}  // namespace v9
