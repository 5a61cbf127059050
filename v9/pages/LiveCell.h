#pragma once
// The live operating point on a map grid: the shared live-cell search with
// this program's arithmetic (single precision throughout) and its resting
// row 19 when no row breakpoint matches.
#include <QString>
#include <cstdint>

#include "common/mapedit/LiveCell.h"
#include "v9/core/ParameterImage.h"
#include "v9/grids/GridCore.h"

namespace v9 {

using LiveColumn = common::mapedit::LiveColumn;
using LiveRow = common::mapedit::LiveRow;

// Engine speed `s` on the rising column axis axis[0..n-1], cells `w` pixels
// wide; column 0 and x 0 when no breakpoint matches.
LiveColumn FindLiveColumn(float s, const std::int32_t* axis, int n, float w);
// Load `v` on the falling row axis axis[0..m-1], cells `h` pixels high;
// row 19 and y 0 when no breakpoint matches.
LiveRow FindLiveRow(float v, const std::int32_t* axis, int m, float h);

// Both searches on a table: the marker position goes into the block, and
// into the cell of the operating point the AFR text "%.1f" of `afr` (of the
// AFR texts). The AFR-analysis map instead gives `afrCell`, the cell the
// frame has written the measured AFR into (FrameModel::LiveAfrCell): that
// cell shows its value as a load of the page shows it, none when not found.
void PlaceLiveCell(GridBlock& grid, const MapTable& table, float rpm, float load, float afr,
                   int columnWidth, int rowHeight, const common::mapedit::LiveCell* afrCell = nullptr);
// The same with the AFR text of the reading given (LiveAfrText, kept by a
// page for its last reading).
void PlaceLiveCell(GridBlock& grid, const MapTable& table, float rpm, float load, const QString& afrText,
                   int columnWidth, int rowHeight, const common::mapedit::LiveCell* afrCell = nullptr);
// The AFR text "%.1f" of a reading.
QString LiveAfrText(float afr);

}  // namespace v9
