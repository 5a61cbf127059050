#include "mini/pages/MapPageRules.h"

#include "mini/core/AxisRange.h"
#include "mini/core/TableSet.h"
#include "mini/core/Tabs.h"
#include "mini/core/ValueRanges.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

using P = ParameterImage;

const MapPageRules kPages[] = {
    {.page = PageOf(kTabIgnitionTps),
     .tableA = &P::IgnitionTpsMapA, .tableB = &P::IgnitionTpsMapB,
     .columns = 25, .rows = 30,
     .cellMin = ShownMin(kIgnitionCells), .cellMax = ShownMax(kIgnitionCells),
     .caption = "Tps-1A", .headerColourCode = 0, .decimalRowAxis = false,
     .storedMin = kIgnitionCells.min, .storedMax = kIgnitionCells.max,
     .rowAxisLimit = kTpsAxisRange.max, .rowAxisLimited = true,
     .colourStart = 0,
     .liveCursor = true, .loadIsMap = false},
    {.page = kPageMap,
     .tableA = &P::Page2TableA, .tableB = &P::Page2TableB,
     .columns = 25, .rows = 30,
     .cellMin = -60, .cellMax = 60,
     .caption = "Map", .headerColourCode = 2, .decimalRowAxis = false,
     .storedMin = -6000, .storedMax = 6000,
     .rowAxisLimit = 250, .rowAxisLimited = true,
     .colourStart = 0,
     .liveCursor = false, .loadIsMap = false},
    {.page = kPageSpeed1,
     .tableA = &P::Page3TableA, .tableB = &P::Page3TableB,
     .columns = 25, .rows = 30,
     .cellMin = -60, .cellMax = 60,
     .caption = "Speed-1A", .headerColourCode = 0, .decimalRowAxis = false,
     .storedMin = -6000, .storedMax = 6000,
     .rowAxisLimit = 250, .rowAxisLimited = true,
     .colourStart = 0,
     .liveCursor = false, .loadIsMap = false},
    {.page = PageOf(kTabInjectionKpa),
     .tableA = &P::InjectionKpaMapA, .tableB = &P::InjectionKpaMapB,
     .columns = 25, .rows = 30,
     .cellMin = ShownMin(kInjectionCells), .cellMax = ShownMax(kInjectionCells),
     .caption = "Map", .headerColourCode = 4, .decimalRowAxis = false,
     .storedMin = kInjectionCells.min, .storedMax = kInjectionCells.max,
     .rowAxisLimit = kKpaAxisRange.max, .rowAxisLimited = true,
     .colourStart = 0,
     .liveCursor = true, .loadIsMap = true},
    {.page = PageOf(kTabInjectionTps),
     .tableA = &P::InjectionTpsMapA, .tableB = &P::InjectionTpsMapB,
     .columns = 25, .rows = 30,
     .cellMin = ShownMin(kInjectionCells), .cellMax = ShownMax(kInjectionCells),
     .caption = "Tps", .headerColourCode = 6, .decimalRowAxis = false,
     .storedMin = kInjectionCells.min, .storedMax = kInjectionCells.max,
     .rowAxisLimit = kTpsAxisRange.max, .rowAxisLimited = true,
     .colourStart = 0,
     .liveCursor = true, .loadIsMap = false},
    {.page = kPageSpeed2,
     .tableA = &P::Page6TableA, .tableB = &P::Page6TableB,
     .columns = 25, .rows = 30,
     .cellMin = -100, .cellMax = 100,
     .caption = "Speed-2A", .headerColourCode = 0, .decimalRowAxis = false,
     .storedMin = -10000, .storedMax = 10000,
     .rowAxisLimit = 250, .rowAxisLimited = true,
     .colourStart = 0,
     .liveCursor = false, .loadIsMap = false},
    {.page = kPageTps,
     .tableA = &P::Page7TableA, .tableB = &P::Page7TableB,
     .columns = 25, .rows = 30,
     .cellMin = 0, .cellMax = 50,
     .caption = "Tps", .headerColourCode = 8, .decimalRowAxis = false,
     .storedMin = 0, .storedMax = 5000,
     .rowAxisLimit = 100, .rowAxisLimited = true,
     .colourStart = 0,
     .liveCursor = false, .loadIsMap = false},
    {.page = kPageTpsFine,
     .tableA = &P::Page8TableA, .tableB = &P::Page8TableB,
     .columns = 15, .rows = 11,
     .cellMin = 50, .cellMax = 380,
     .caption = "Tps", .headerColourCode = 12, .decimalRowAxis = true,
     .storedMin = 5000, .storedMax = 38000,
     .rowAxisLimit = 100, .rowAxisLimited = true,
     .colourStart = 5000,
     .liveCursor = false, .loadIsMap = false},
    {.page = PageOf(kTabAfrMonitor),
     .tableA = &P::AfrAnalyzeMapA, .tableB = &P::AfrAnalyzeMapB,
     .columns = 25, .rows = 30,
     .cellMin = 0, .cellMax = 20,
     .caption = "Tps", .headerColourCode = 10, .decimalRowAxis = false,
     .storedMin = kAfrMonitorCells.min, .storedMax = kAfrMonitorCells.max,
     .rowAxisLimit = 0, .rowAxisLimited = false,
     .colourStart = 0,
     .liveCursor = true, .loadIsMap = false},
};

constexpr auto kCutText = &platform::CutTwoDecimalsAs<platform::Cut::Trim>;
constexpr auto kWholeText = &platform::WholeNumberAs<platform::Halves::ToEven>;

const common::mapedit::CellFormats kFormats{kCutText, kWholeText, kWholeText};
const common::mapedit::CellFormats kDecimalRowAxisFormats{kCutText, kCutText, kWholeText};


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
  const auto* member = PickBySet(mapSet, page.tableA, page.tableB);
  return member ? &(image.**member) : nullptr;
}

const common::mapedit::CellFormats& EditFormats(const MapPageRules& page) {
  return page.decimalRowAxis ? kDecimalRowAxisFormats : kFormats;
}

common::mapedit::StepRules StepRulesOf(const MapPageRules& page) {
  const double rowMax = page.rowAxisLimited ? page.rowAxisLimit : kAxisMax;
  return common::mapedit::StepRules{
      {page.cellMin, page.cellMax}, {kAxisMin, rowMax}, {kAxisMin, kAxisMax}, EditFormats(page)};
}

}  // namespace mini
