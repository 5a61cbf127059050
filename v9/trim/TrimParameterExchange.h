#pragma once
// The data side of the trim parameter page: the cold-start,
// idle-start and wideband-AFR tables in the three blocks of the trim
// parameter grid, the load and store between them, the live engine
// temperature on the markers of the first two blocks and the arithmetic of
// the table-menu commands on the block of the last click.
//
// These three tables hold both their cells and their column axis in
// hundredths; they have no A and B set.
#include <cstdint>

#include "v9/core/ParameterImage.h"
#include "v9/grids/TrimParameterGrid.h"

namespace v9 {

// The table shown in block 0 (cold start), 1 (idle start) or 2 (wideband
// AFR).
MapTable& TrimParameterTable(ParameterImage& image, int block);
const MapTable& TrimParameterTable(const ParameterImage& image, int block);

// The grid as the page creates it: counts, row captions, row limits.
void ConfigureTrimParameterGrid(TrimParameterGrid& grid);

// Cells and column axes into the texts of the three blocks; the cold-start
// table's counts become the grid's column count and block 0's row count;
// each block's colour range spans its two data rows and 0.
void LoadTrimParameters(const ParameterImage& image, TrimParameterGrid& grid);
// The texts back into the three tables (hundredths, each data row held to
// its range; each table's own counts) and the colour ranges from the
// stored values.
void StoreTrimParameters(TrimParameterGrid& grid, ParameterImage& image);

// Left edge, from the label column, of a one-column marker for the engine
// temperature `ectHundredths` on the rising axis axis[0..n-1]: it slides
// from column to column in proportion and stays between column 1 and
// column n whatever the axis holds.
int TemperatureMarkerX(float ectHundredths, const std::int32_t* axis, int n, float columnWidth);

// The live engine temperature (degrees) onto the markers of blocks 0 and 1,
// from the cell size of the grid's last layout.
void TrackTrimParameterLive(TrimParameterGrid& grid, const ParameterImage& image, float liveEct);

// Interpolate on the active block's range: a run of data cells follows its
// two end cells over the axis values, a run of axis cells is spaced evenly.
// A cell whose value would not be a number (equal axis values at the two
// ends) keeps its text. Clears the range and returns true when there was
// one.
bool InterpolateTrimParameters(TrimParameterGrid& grid);

// Increase (delta > 0) or Decrease on the active block's range: data cells
// limited to their row's range with two decimals, engine-temperature axis
// cells kept whole within 0..140; the captions and the point numbers of
// the wideband block are left alone. The range stays selected.
void StepTrimParameters(TrimParameterGrid& grid, double delta);

}  // namespace v9
