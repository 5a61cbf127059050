#pragma once
// The data side of the trim tuning page: the injection and ignition
// trim maps of a map set in the two blocks of the trim tuning grid, the
// load and store between them, the live operating point, the 3D surface of
// the block being edited and the arithmetic of the table-menu commands.
//
// The grid keeps the counts it was created with; the loops follow each
// table's own counts, kept inside the grid's 29 data rows and columns.
#include "v9/core/ParameterImage.h"
#include "v9/core/SurfaceData.h"
#include "v9/core/ValueRanges.h"
#include "v9/grids/TrimTuningGrid.h"

namespace v9 {

inline constexpr int kTrimTuningMaxCount = 29;
// A throttle axis value above this is stored as it.
inline constexpr int kTrimTpsAxisLimit = RangesOf(&ParameterImage::TrimInjectionMapA).rowRange.max;

struct TrimTuningTables {
  MapTable* injection = nullptr;  // upper block
  MapTable* ignition = nullptr;   // lower block
  bool Valid() const { return injection && ignition; }
  MapTable* Block(int block) const { return block == 1 ? ignition : injection; }
};

// The tables of the set that `mapSet` picks (PickBySet); none for neither,
// and the page then loads, stores, marks, clears and copies nothing.
TrimTuningTables TrimTuningTablesOf(ParameterImage& image, int mapSet);

// The grid as the page creates it: counts, both blocks shown, the block
// limits, captions and titles.
void ConfigureTrimTuningGrid(TrimTuningGrid& grid);

// Cells (hundredths as text) and both axes ("%d") into the blocks' texts.
void LoadTrimTuning(const TrimTuningTables& tables, TrimTuningGrid& grid);
// The texts back into the tables: cells by their hundredths, held to the
// block's limits (the text is settled by the grid's commit), axes by their
// leading integer; a throttle value above 100 becomes 100 in the table and
// in its text.
void StoreTrimTuning(TrimTuningGrid& grid, const TrimTuningTables& tables);

// The live engine speed and throttle onto both blocks, each against its own
// table's axes: the AFR text "%.1f" into the cell of the operating point
// and the marker position.
void TrackTrimTuningLive(TrimTuningGrid& grid, const TrimTuningTables& tables, float rpm,
                         float tps, float afr);

// The surface of the table of `block` (0 injection, 1 ignition): heights
// limited to the block's range (-30..30 or -5..5), which is also the z
// range.
void FillTrimTuningSurface(SurfaceData& surface, const TrimTuningTables& tables, int block);

// Every AFR text of both blocks to "0" (none).
void ClearTrimTuningAfr(TrimTuningGrid& grid);

// Both trim tables of the set (ignition first, then injection) into those
// of the other set: all cells and both axes; the counts stay. Nothing for a
// set other than 0 or 1.
void CopyTrimTuningToOtherSet(ParameterImage& image, int mapSet);

// Interpolate on the active block's range (rows, columns, a rectangle, or
// a run of axis cells spaced evenly). Clears the range and returns true
// when there was one.
bool InterpolateTrimTuning(TrimTuningGrid& grid);

// Increase or Decrease on the active block's range: data cells limited to
// the block's range with two decimals, axis cells kept whole within the
// grid's axis limits (speed 0..17000, throttle 0..150). The range stays.
void StepTrimTuning(TrimTuningGrid& grid, double delta);

}  // namespace v9
