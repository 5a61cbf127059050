/*
 * Holds the fixed differences between the map pages as one constant table and answers lookups on
 * it. A tab leads to a page number, the number to a rules row, and the row with a map set to a
 * table inside a given parameter image. Edit formats and step limits are derived from the same
 * row.
 */
#include "mini/pages/MapPageRules.h"

#include "mini/core/AxisRange.h"
#include "mini/core/TableSet.h"
#include "mini/core/Tabs.h"
#include "platform/NumberText.h"

namespace mini {

namespace {

using P = ParameterImage;

// Each row names its set A and set B tables by pointer to member, so the constants need no image
// to exist. The AFR monitor is the one row without a row-axis limit, and the kPa injection page
// the one whose live load is the MAP reading instead of TPS.
constexpr MapPageRules kPages[] = {
    WithRanges({.page = PageOf(kTabIgnitionTps),
                .tableA = &P::IgnitionTpsMapA, .tableB = &P::IgnitionTpsMapB,
                .columns = 25, .rows = 30,
                .caption = "Tps-1A", .headerColourCode = 0,
                .rowAxisLimited = true, .loadIsMap = false}),
    WithRanges({.page = PageOf(kTabInjectionKpa),
                .tableA = &P::InjectionKpaMapA, .tableB = &P::InjectionKpaMapB,
                .columns = 25, .rows = 30,
                .caption = "Map", .headerColourCode = 4,
                .rowAxisLimited = true, .loadIsMap = true}),
    WithRanges({.page = PageOf(kTabInjectionTps),
                .tableA = &P::InjectionTpsMapA, .tableB = &P::InjectionTpsMapB,
                .columns = 25, .rows = 30,
                .caption = "Tps", .headerColourCode = 6,
                .rowAxisLimited = true, .loadIsMap = false}),
    WithRanges({.page = PageOf(kTabAfrMonitor),
                .tableA = &P::AfrAnalyzeMapA, .tableB = &P::AfrAnalyzeMapB,
                .columns = 25, .rows = 30,
                .caption = "Tps", .headerColourCode = 10,
                .rowAxisLimited = false, .loadIsMap = false}),
};

// Cells are cut, so 1.259 gives 1.25, while axis values round with halves to even: 2.5 gives 2 and
// 3.5 gives 4.
constexpr auto kCutText = &platform::CutTwoDecimalsAs<platform::Cut::Trim>;
constexpr auto kWholeText = &platform::WholeNumberAs<platform::Halves::ToEven>;

const common::mapedit::CellFormats kFormats{kCutText, kWholeText, kWholeText};

}  // namespace

// The result points into the constant table, so a page can keep a reference to it for good. A page
// number without a row gives null.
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
  // `member` points at the chosen pointer to member, hence the two stars; it is null when the set
  // picks neither table. The result lies inside `image` and lives only as long as it does.
  return member ? &(image.**member) : nullptr;
}

const common::mapedit::CellFormats& EditFormats(const MapPageRules&) { return kFormats; }

common::mapedit::StepRules StepRulesOf(const MapPageRules& page) {
  // Without its own limit, the row axis may step up to the same maximum as the column axis.
  const double rowMax = page.rowAxisLimited ? page.rowAxisLimit : kAxisMax;
  return common::mapedit::StepRules{
      {page.cellMin, page.cellMax}, {kAxisMin, rowMax}, {kAxisMin, kAxisMax}, EditFormats(page)};
}

}  // namespace mini
