#pragma once
// The AFR monitor grid: the captured air-fuel ratios on the engine-speed
// and TPS axes, coloured by fixed AFR bands, with the live point framed in
// red. A display: clicks and keys change nothing, there is no overlay and
// no trail; the right button opens the table menu.
#include "mini/grids/CMapTableWnd.h"

namespace mini {

class MapTableLogGrid : public MapTableGrid {
 public:
  MapTableLogGrid();

  void OnLButtonDown(int, int) override {}
  void OnMouseMove(int, int) override {}
  void OnChar(int) override {}
  TrailRecord LiveMarkerRect() const override;

 protected:
  bool HeaderFill(platform::COLORREF& colour) const override;
  bool HeatFill(double value, platform::COLORREF& colour) const override;
};

class CMapTableLogWnd : public common::grids::GridWindowOf<GridWindow, MapTableLogGrid> {
  Q_OBJECT
 public:
  using GridWindowOf::GridWindowOf;
};

}  // namespace mini
