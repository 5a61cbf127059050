#include "v9/pages/LiveCell.h"

#include "platform/NumberText.h"

namespace v9 {

LiveColumn FindLiveColumn(float s, const std::int32_t* a, int n, float w) {
  return common::mapedit::FindLiveColumn(s, a, n, w, common::mapedit::MarkerArithmetic::Single);
}

LiveRow FindLiveRow(float v, const std::int32_t* r, int m, float h) {
  return common::mapedit::FindLiveRow(v, r, m, h, LiveRow{19, 0, false});
}

void PlaceLiveCell(GridBlock& grid, const MapTable& table, float rpm, float load, float afr,
                   int columnWidth, int rowHeight, bool afrIntoCell) {
  const float w = static_cast<float>(columnWidth), h = static_cast<float>(rowHeight);
  const LiveColumn c = FindLiveColumn(rpm, table.ColumnAxis, table.Columns(), w);
  const LiveRow r = FindLiveRow(load, table.RowAxis, table.Rows(), h);
  const QString text = platform::QFormat("%.1f", static_cast<double>(afr));
  if (afrIntoCell)
    grid.Cell(r.row, c.column) = text;
  else
    grid.AfrOverlay[GridBlock::Index(r.row)][GridBlock::Index(c.column)] = text;
  grid.LiveMarkerX = c.x;
  grid.LiveMarkerY = r.y;
}

}  // namespace v9
