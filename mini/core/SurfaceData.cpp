#include "mini/core/SurfaceData.h"

#include <algorithm>

#include "mini/core/ParameterImage.h"
#include "mini/core/Tabs.h"

namespace mini {

namespace {
struct SurfaceRule {
  MapTable* table = nullptr;
  bool afr = false;  // cell / 100 (integer division) - 10, else cell / 100
  float low = 0, high = 0;
  float zFrom = 0, zTo = 0, zSpan = 0;
  int mode = 1;
};

SurfaceRule RuleFor(ParameterImage& m, int tab, int set, int activeTable) {
  auto pick = [set](MapTable& a, MapTable& b) { return set == 0 ? &a : &b; };
  switch (tab) {
    case kTabIgnitionTps: return {pick(m.IgnitionTpsMapA, m.IgnitionTpsMapB), false, -50, 50, -50, 50, 100, 1};
    case kTabInjectionKpa: return {pick(m.InjectionKpaMapA, m.InjectionKpaMapB), false, -100, 150, -100, 150, 250, 1};
    case kTabInjectionTps: return {pick(m.InjectionTpsMapA, m.InjectionTpsMapB), false, -100, 150, -100, 150, 250, 1};
    case kTabAfrMonitor: return {pick(m.AfrAnalyzeMapA, m.AfrAnalyzeMapB), true, 0, 10, 10, 0, 10, 0};
    case kTabTrimTuning:
      if (activeTable == 0)
        return {pick(m.TrimInjectionMapA, m.TrimInjectionMapB), false, -30, 30, -30, 30, 60, 1};
      if (activeTable == 1)
        return {pick(m.TrimIgnitionMapA, m.TrimIgnitionMapB), false, -5, 5, -5, 5, 10, 1};
      return {};
    case kTabTrimDatalogger: return {pick(m.AfrDatalogTableA, m.AfrDatalogTableB), true, 0, 10, 10, 0, 10, 0};
    default: return {};
  }
}
}  // namespace

bool FillSurface(ParameterImage& image, int tab, int mapSet, int activeTable, SurfaceData& s) {
  if (mapSet != 0 && mapSet != 1) return false;
  const SurfaceRule rule = RuleFor(image, tab, mapSet, activeTable);
  if (!rule.table) return false;
  const MapTable& t = *rule.table;
  const int columns = t.Columns();
  const int rows = t.Rows();
  for (int c = 0; c < columns; ++c) {
    for (int r = 0; r < rows; ++r) {
      const std::int32_t cell = t.Cells[r][c];
      const float h = rule.afr ? static_cast<float>(cell / 100 - 10) : static_cast<float>(cell) / 100.0f;
      s.Heights[c][r] = std::clamp(h, rule.low, rule.high);
    }
    s.ColumnAxis[c] = static_cast<float>(t.ColumnAxis[c]);
  }
  for (int r = 0; r < rows; ++r) s.RowAxis[r] = static_cast<float>(t.RowAxis[r]);
  s.ColumnCount = columns;
  s.RowCount = s.RowCount2 = rows;
  s.ZFrom = rule.zFrom;
  s.ZTo = rule.zTo;
  s.ColumnSpan = static_cast<float>(t.ColumnAxis[columns - 1] - t.ColumnAxis[0]);
  s.RowSpan = static_cast<float>(t.RowAxis[0] - t.RowAxis[rows - 1]);
  s.ZSpan = rule.zSpan;
  s.SurfaceMode = rule.mode;
  return true;
}

}  // namespace mini
