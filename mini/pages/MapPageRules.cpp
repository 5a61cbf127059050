#include "mini/pages/MapPageRules.h"

#include "mini/core/Tabs.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

using P = ParameterImage;

// page, tables, columns x rows, cell range, caption, header colour,
// decimal row axis, stored range, row-axis limit, colour start, live cursor,
// load.
const MapPageRules kPages[] = {
    {PageOf(kTabIgnitionTps), &P::IgnitionTpsMapA, &P::IgnitionTpsMapB, 25, 30, -60, 60, "Tps-1A", 0, false, -6000, 6000,
     100, true, 0, true, false},
    {kPageMap, &P::Page2TableA, &P::Page2TableB, 25, 30, -60, 60, "Map", 2, false, -6000, 6000, 250,
     true, 0, false, false},
    {kPageSpeed1, &P::Page3TableA, &P::Page3TableB, 25, 30, -60, 60, "Speed-1A", 0, false, -6000, 6000,
     250, true, 0, false, false},
    {PageOf(kTabInjectionKpa), &P::InjectionKpaMapA, &P::InjectionKpaMapB, 25, 30, -100, 150, "Map", 4, false, -10000,
     15000, 250, true, 0, true, true},
    {PageOf(kTabInjectionTps), &P::InjectionTpsMapA, &P::InjectionTpsMapB, 25, 30, -100, 150, "Tps", 6, false, -10000,
     15000, 100, true, 0, true, false},
    {kPageSpeed2, &P::Page6TableA, &P::Page6TableB, 25, 30, -100, 100, "Speed-2A", 0, false, -10000,
     10000, 250, true, 0, false, false},
    {kPageTps, &P::Page7TableA, &P::Page7TableB, 25, 30, 0, 50, "Tps", 8, false, 0, 5000, 100, true, 0,
     false, false},
    {kPageTpsFine, &P::Page8TableA, &P::Page8TableB, 15, 11, 50, 380, "Tps", 12, true, 5000, 38000, 100,
     true, 5000, false, false},
    {PageOf(kTabAfrMonitor), &P::AfrAnalyzeMapA, &P::AfrAnalyzeMapB, 25, 30, 0, 20, "Tps", 10, false, 0, 5000, 0, false,
     0, true, false},
};

constexpr auto kCutText = &platform::CutTwoDecimalsAs<platform::Cut::Trim>;
constexpr auto kWholeText = &platform::WholeNumberAs<platform::Halves::ToEven>;

const common::mapedit::CellFormats kFormats{kCutText, kWholeText, kWholeText};
const common::mapedit::CellFormats kDecimalRowAxisFormats{kCutText, kCutText, kWholeText};

// The values an axis word of an ECU page can carry.
constexpr double kAxisWordMax = 65535;

}  // namespace

const MapPageRules* PageRules(int page) {
  for (const MapPageRules& p : kPages)
    if (p.page == page) return &p;
  return nullptr;
}

const MapPageRules* PageRulesOfTab(int tab) {
  const TabInfo* info = TabInfoOf(tab);
  return info ? PageRules(info->pageNumber) : nullptr;
}

MapTable* PageTable(ParameterImage& image, const MapPageRules& page, int mapSet) {
  if (mapSet == 0) return &(image.*page.tableA);
  if (mapSet == 1) return &(image.*page.tableB);
  return nullptr;
}

const common::mapedit::CellFormats& EditFormats(const MapPageRules& page) {
  return page.decimalRowAxis ? kDecimalRowAxisFormats : kFormats;
}

common::mapedit::StepRules StepRulesOf(const MapPageRules& page) {
  const double rowMax = page.rowAxisLimited ? page.rowAxisLimit : kAxisWordMax;
  return common::mapedit::StepRules{{page.cellMin, page.cellMax}, {0, rowMax}, {0, kAxisWordMax}, EditFormats(page)};
}

}  // namespace mini
