#pragma once
// The oxygen-sensor page without its window: the table into the grid's
// texts and back, the interpolation of a selected run of points and the
// pixel positions of the characteristic chart.
#include <QPoint>
#include <array>

#include "common/oxygen/OxygenPage.h"
#include "v9/core/ParameterImage.h"

namespace v9 {

class OxygenGrid;

using common::oxygen::kOxygenPoints;

// Table to grid: the cells as hundredths texts, the row labels " Volt."
// and " AFR", the point numbers on the axis row, the counts; the range
// selection is dropped.
void LoadOxygenGrid(const MapTable& table, OxygenGrid& grid);
// Grid to table: the cells and the point numbers parsed back as
// hundredths; the table takes the grid's counts.
void StoreOxygenGrid(const OxygenGrid& grid, MapTable& table);

// The Interpolate command: without a range it does nothing and returns
// false. Otherwise every selected data row is filled in a straight line
// between its two end columns, in proportion to the point numbers, the
// range is dropped and it returns true (the page then stores itself).
// A row whose end columns have the same point number keeps its cells.
bool InterpolateOxygenSelection(OxygenGrid& grid);

// Where the page draws the dial, the bar and the chart.
using common::oxygen::LayOutOxygenPage;
using common::oxygen::OxygenPageLayout;

// The chart of the table's characteristic inside the frame (left, top,
// right, bottom): cell row 0 the voltages, row 1 the AFRs.
using common::oxygen::OxygenChartPoints;

}  // namespace v9
