/*
 * Narrows tab, active table and map set down to one table, then copies its heights, axes and z
 * scale; each refusal returns before the first write.
 */
#include "mini/core/SurfaceData.h"

#include "common/exchange/TableSurface.h"
#include "mini/core/ParameterImage.h"
#include "mini/core/TableSet.h"
#include "mini/core/Tabs.h"

namespace mini {

bool FillSurface(ParameterImage& image, int tab, int mapSet, int activeTable, SurfaceData& s) {
  const TabInfo* shown = TabInfoOf(tab);
  if (!shown) return false;
  const std::array<TabSurface, 2>& surfaces = shown->surfaces;
  const TabSurface* rule = &surfaces[0];
  // A tab with one surface ignores activeTable; with two, a value such as 2 picks none rather than
  // indexing past the array.
  if (surfaces[1].a) rule = activeTable == 0 || activeTable == 1 ? &surfaces[activeTable] : nullptr;
  if (!rule || !rule->a) return false;
  const auto* member = PickBySet(mapSet, rule->a, rule->b);
  if (!member) return false;
  // The inner star reads the chosen member pointer.
  const MapTable& table = image.**member;
  const common::exchange::SurfaceFill fill = common::exchange::FillTableSurface(
      table, rule->heights, {&s.Heights[0][0], s.ColumnAxis, s.RowAxis, &s.ColumnSpan, &s.RowSpan});
  s.ColumnCount = fill.columns;
  s.RowCount = s.RowCount2 = fill.rows;
  s.ZFrom = rule->zFrom;
  s.ZTo = rule->zTo;
  s.ZSpan = rule->zSpan;
  s.SurfaceMode = rule->mode;
  return true;
}

}  // namespace mini
