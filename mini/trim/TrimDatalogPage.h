#pragma once
// The trim datalogger page without its window, on its grid's engine: the
// AFR captured at each operating point; the grid is a display, its store
// rewrites the texts from the table.
#include "mini/core/ParameterImage.h"
#include "mini/grids/CTableU3Wnd.h"
#include "mini/pages/TablePage.h"

namespace mini {

class FrameModel;

// No range is ever selected on this grid: Interpolate changes nothing,
// Increase and Decrease only store.
class TrimDatalogPage : public TablePage {
 public:
  TrimDatalogPage(FrameModel& frame, TrimDatalogGrid& grid);
  void SetUpGrid() override;
  void LoadTables() override;
  void StoreTables() override;
  void TrackLiveCell() override;
  void OnInterpolate() override {}
  // The frame's New: the page's tables of the current set back to their
  // defaults, reloaded.
  void OnClearAfrDisplay() override;

  TrimDatalogGrid& Grid;

 protected:
  void StepCells(double) override { StoreTables(); }

 private:
  MapTable* Table();
};

}  // namespace mini
