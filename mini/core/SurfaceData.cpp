#include "mini/core/SurfaceData.h"

#include "common/exchange/TableSurface.h"
#include "mini/core/ParameterImage.h"
#include "mini/core/Tabs.h"

namespace mini {

namespace {
struct SurfaceRule {
  MapTable* table = nullptr;
  common::exchange::HeightRule heights;
  float zFrom = 0, zTo = 0, zSpan = 0;
  int mode = 1;
};

constexpr auto kShown = common::exchange::HeightForm::Shown;
// The AFR tables: whole units less 10.
constexpr auto kAfr = common::exchange::HeightForm::AfrOver10;

SurfaceRule RuleFor(ParameterImage& m, int tab, int set, int activeTable) {
  auto pick = [set](MapTable& a, MapTable& b) { return set == 0 ? &a : &b; };
  switch (tab) {
    case kTabIgnitionTps: return {pick(m.IgnitionTpsMapA, m.IgnitionTpsMapB), {kShown, -50, 50}, -50, 50, 100, 1};
    case kTabInjectionKpa: return {pick(m.InjectionKpaMapA, m.InjectionKpaMapB), {kShown, -100, 150}, -100, 150, 250, 1};
    case kTabInjectionTps: return {pick(m.InjectionTpsMapA, m.InjectionTpsMapB), {kShown, -100, 150}, -100, 150, 250, 1};
    case kTabAfrMonitor: return {pick(m.AfrAnalyzeMapA, m.AfrAnalyzeMapB), {kAfr, 0, 10}, 10, 0, 10, 0};
    case kTabTrimTuning:
      if (activeTable == 0)
        return {pick(m.TrimInjectionMapA, m.TrimInjectionMapB), {kShown, -30, 30}, -30, 30, 60, 1};
      if (activeTable == 1)
        return {pick(m.TrimIgnitionMapA, m.TrimIgnitionMapB), {kShown, -5, 5}, -5, 5, 10, 1};
      return {};
    case kTabTrimDatalogger: return {pick(m.AfrDatalogTableA, m.AfrDatalogTableB), {kAfr, 0, 10}, 10, 0, 10, 0};
    default: return {};
  }
}
}  // namespace

bool FillSurface(ParameterImage& image, int tab, int mapSet, int activeTable, SurfaceData& s) {
  if (mapSet != 0 && mapSet != 1) return false;
  const SurfaceRule rule = RuleFor(image, tab, mapSet, activeTable);
  if (!rule.table) return false;
  const common::exchange::SurfaceFill fill = common::exchange::FillTableSurface(
      *rule.table, rule.heights, {&s.Heights[0][0], s.ColumnAxis, s.RowAxis, &s.ColumnSpan, &s.RowSpan});
  s.ColumnCount = fill.columns;
  s.RowCount = s.RowCount2 = fill.rows;
  s.ZFrom = rule.zFrom;
  s.ZTo = rule.zTo;
  s.ZSpan = rule.zSpan;
  s.SurfaceMode = rule.mode;
  return true;
}

}  // namespace mini
