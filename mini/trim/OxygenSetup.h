#pragma once
// The oxygen-sensor setup without its window: OxygenSensorTable into the
// characteristic grid's texts and back, the Interpolate command on the
// grid's range and the chart of the table.
#include <QPoint>
#include <array>

#include "common/oxygen/OxygenPage.h"
#include "mini/core/ParameterImage.h"
#include "mini/core/ValueRanges.h"

namespace mini {

class OxygenTableGrid;

// The top of each row's range in hundredths, from 0: volts and AFR, as the
// table is held.
inline constexpr std::int32_t kOxygenRowMax[2] = {RangesOf(&ParameterImage::OxygenSensorTable).Row(0).max,
                                                  RangesOf(&ParameterImage::OxygenSensorTable).Row(1).max};

// Table to grid: the cells as hundredths texts, the row labels " Volt."
// and " AFR", the point numbers on the point row, the counts; the range
// is dropped.
void LoadOxygenGrid(const MapTable& table, OxygenTableGrid& grid);
// Grid to table: the cells and the point numbers read back as hundredths,
// each row's cells held inside its range; the table takes the grid's
// counts.
void StoreOxygenGrid(OxygenTableGrid& grid, MapTable& table);
// Interpolate: false without a range; otherwise each selected data row
// is filled along its columns and the range is dropped.
bool InterpolateOxygenSelection(OxygenTableGrid& grid);
// The chart's points of the table in the frame (left, top, right, bottom).
using common::oxygen::OxygenChartPoints;

}  // namespace mini
