#pragma once
// The three trim pages without their windows, each on its grid's engine:
// the load and store between the frame's tables and the grid texts, the
// live marker and the table commands.
//
// Trim setup: ColdStartTable, IdleStartTable and WidebandAfrTable
// in the three blocks of the trim setup grid; the live marker follows the
// engine temperature; Increase and Decrease clamp every cell to the range
// of its own row.
// Trim tuning: the injection and ignition trims of the current set
// in two blocks, with the captured AFR over the cells; the commands work
// on the data cells of the active block only.
// Trim datalogger: the AFR captured at each operating point; the
// grid is a display, its store rewrites the texts from the table.
#include "common/mapedit/CellBlock.h"
#include "mini/core/ParameterImage.h"
#include "mini/grids/CTableU1Wnd.h"
#include "mini/grids/CTableU2Wnd.h"
#include "mini/grids/CTableU3Wnd.h"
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
