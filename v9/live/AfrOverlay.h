#pragma once
// The logged air-fuel ratios laid over a map page: every record's AFR goes,
// as text, into the map cell nearest to its engine speed and load.
#include <QString>
#include <functional>

#include "v9/core/FrameModel.h"
#include "v9/core/ParameterImage.h"

namespace v9 {

// The map column (1..column count) of engine speed s over the rising column
// axis; `previous` when the axis gives no hit.
int OverlayColumn(const MapTable& table, int s, int previous);
// The map row (1..row count) of load x over the falling row axis;
// `previous` when the axis gives no hit.
int OverlayRow(const MapTable& table, int x, int previous);

// Receives an overlay text for the grid cell [row][column] (both from 1).
using OverlaySink = std::function<void(int row, int column, const QString& text)>;

// Runs over the store's records in order; a later record in the same cell
// overwrites the earlier one. The AFR is the wideband channel when
// DatalogAfrSource is 1, else the internal one, shown with one decimal; the
// engine speed picks the column.
void FillAfrOverlay(const DatalogStore& store, const MapTable& table, int rowChannel,
                    const OverlaySink& put);

}  // namespace v9
