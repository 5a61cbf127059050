#pragma once
// The trim setup page without its window, on its grid's engine:
// ColdStartTable, IdleStartTable and WidebandAfrTable in the three blocks
// of the trim setup grid; the live marker follows the engine temperature;
// Increase and Decrease clamp every cell to the range of its own row.
#include <cstdint>

#include "mini/core/ParameterImage.h"
#include "mini/grids/CTableU1Wnd.h"
#include "mini/pages/TablePage.h"

namespace mini {

class FrameModel;

// The range of data row 1 and 2 of each trim setup block, in shown units.
struct RowRange {
  double min, max;
};
RowRange TrimSetupRowRange(int block, int dataRow);

// The left edge of the trim setup page's live marker for temperature t
// (hundredths) on the axis a[0..n-1], columns w pixels wide.
int TrimSetupMarkerX(float t, const std::int32_t* axis, int n, float w);

class TrimSetupPage : public TablePage {
 public:
  TrimSetupPage(FrameModel& frame, TrimSetupGrid& grid);
  // Captions, row counts and row ranges of the three blocks.
  void SetUpGrid() override;
  void LoadTables() override;
  void StoreTables() override;
  void TrackLiveCell() override;
  void OnInterpolate() override;

  TrimSetupGrid& Grid;

 protected:
  void StepCells(double delta) override;

 private:
  MapTable& TableOf(int block);
};

}  // namespace mini
