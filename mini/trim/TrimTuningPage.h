#pragma once
// The trim tuning page without its window, on its grid's engine: the
// injection and ignition trims of the current set in two blocks, with the
// captured AFR over the cells; the commands work on the data cells of the
// active block only.
#include "mini/core/ParameterImage.h"
#include "mini/grids/CTableU2Wnd.h"
#include "mini/pages/TablePage.h"

namespace mini {

class FrameModel;

class TrimTuningPage : public TablePage {
 public:
  TrimTuningPage(FrameModel& frame, TrimTuningTablesGrid& grid);
  void SetUpGrid() override;
  void LoadTables() override;
  void StoreTables() override;
  void TrackLiveCell() override;
  void OnInterpolate() override;
  // The captured AFR of the current set back to its default.
  void OnClearAfrDisplay() override;

  TrimTuningTablesGrid& Grid;

 protected:
  void StepCells(double delta) override;

 private:
  // Block 0: injection trim, block 1: ignition trim, of the current set;
  // null for a set other than 0 or 1.
  MapTable* TableOf(int block);
  MapTable* OverlayOf(int block);
};

}  // namespace mini
