#include "mini/pages/MapLiveCursor.h"

#include <cmath>

#include "common/mapedit/LiveCell.h"
#include "mini/pages/MapPageExchange.h"
#include "platform/NumberText.h"

namespace mini {

LiveCellPlace LocateLiveCell(const MapTable& t, float rpm, float load, int columnWidth, int rowHeight) {
  const float w = static_cast<float>(columnWidth), h = static_cast<float>(rowHeight);
  const common::mapedit::LiveColumn c = common::mapedit::FindLiveColumn(rpm, t.ColumnAxis, GridCount(t.ColumnCount), w,
                                                      common::mapedit::MarkerArithmetic::Double);
  const common::mapedit::LiveRow r = common::mapedit::FindLiveRow(load, t.RowAxis, GridCount(t.RowCount), h);
  LiveCellPlace place;
  place.found = c.found && r.found;
  if (!place.found) return place;
  place.row = r.row;
  place.column = c.column;
  place.left = c.x;
  place.bottom = r.y;
  return place;
}

QString AfrOverlayText(float afr) { return platform::QFormat("%.1f", static_cast<double>(afr)); }

std::int32_t AfrCellValue(float afr) {
  const double v = static_cast<double>(afr) * 100.0;
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(v);
}

}  // namespace mini
