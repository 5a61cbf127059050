/*
 * Describes the map pages in one constant table and resolves a page to the live table behind it. A
 * caller gets its page from the tab with MapPageOf, then asks PageTable for the table of the
 * current map set. The entries hold member pointers, not tables, so the same description works on
 * whichever ParameterImage is passed in.
 */
#include "v9/pages/MapPageTable.h"

#include "v9/core/MapSets.h"

namespace v9 {

namespace {

using P = ParameterImage;

// Each entry passes through WithRanges, which fills in the value range and the row-axis limit, so
// neither is written here. Naming the same table for A and B is what makes a page count as having
// no sets, as "Tps-4" and "Tps-6" do. The style at creation need not be that of set A: the
// "Map-3A" page starts with header 3 and has 5 for set A and 6 for set B.
constexpr MapPageInfo kPages[] = {
    WithRanges({.tab = kTabIgnitionTps,
                .captionAtCreation = "Tps-1A", .captionA = "Tps-1A", .captionB = "Tps-1B",
                .headerAtCreation = 0, .headerA = 0, .headerB = 1,
                .columns = 25, .rows = 30,
                .tableA = &P::IgnitionTpsMapA, .tableB = &P::IgnitionTpsMapB,
                .loadIsMap = false, .afrAnalyze = false, .showsLogAfr = true,
                .storedZ = StoredZRule::SetAMinOrZero}),
    WithRanges({.tab = kTabInjectionTps,
                .captionAtCreation = "Tps-2A", .captionA = "Tps-2A", .captionB = "Tps-2B",
                .headerAtCreation = 3, .headerA = 3, .headerB = 4,
                .columns = 25, .rows = 30,
                .tableA = &P::InjectionTpsMapA, .tableB = &P::InjectionTpsMapB,
                .loadIsMap = false, .afrAnalyze = false, .showsLogAfr = true,
                .storedZ = StoredZRule::MinToMax}),
    WithRanges({.tab = kTabInjectionKpa,
                .captionAtCreation = "Map-3A", .captionA = "Map-3A", .captionB = "Map-3B",
                .headerAtCreation = 3, .headerA = 5, .headerB = 6,
                .columns = 25, .rows = 30,
                .tableA = &P::InjectionKpaMapA, .tableB = &P::InjectionKpaMapB,
                .loadIsMap = true, .afrAnalyze = false, .showsLogAfr = true,
                .storedZ = StoredZRule::MinToMax}),
    WithRanges({.tab = kTabInjectionDegree,
                .captionAtCreation = "Tps-4", .captionA = "Tps-4", .captionB = "Tps-4",
                .headerAtCreation = 2, .headerA = 2, .headerB = 2,
                .columns = 15, .rows = 11,
                .tableA = &P::InjectionTimingMap, .tableB = &P::InjectionTimingMap,
                .loadIsMap = false, .afrAnalyze = false, .showsLogAfr = false,
                .storedZ = StoredZRule::MinToMaxSpanMax}),
    WithRanges({.tab = kTabSubThrottle,
                .captionAtCreation = "Tps-6", .captionA = "Tps-6", .captionB = "Tps-6",
                .headerAtCreation = 9, .headerA = 9, .headerB = 9,
                .columns = 25, .rows = 30,
                .tableA = &P::SubThrottleMap, .tableB = &P::SubThrottleMap,
                .loadIsMap = false, .afrAnalyze = false, .showsLogAfr = false,
                .storedZ = StoredZRule::MinToMax}),
    WithRanges({.tab = kTabAfrAnalyze,
                .captionAtCreation = "Tps-7", .captionA = "Tps-7A", .captionB = "Tps-7B",
                .headerAtCreation = 0, .headerA = 0, .headerB = 1,
                .columns = 25, .rows = 30,
                .tableA = &P::AfrAnalyzeMapA, .tableB = &P::AfrAnalyzeMapB,
                .loadIsMap = false, .afrAnalyze = true, .showsLogAfr = false,
                .storedZ = StoredZRule::SetAMinOrZero}),
};

}  // namespace

// A tab missing from the tab table counts like one without an ECU page: the step is 1, a single
// hundredth.
int MapPageInfo::CellStep() const {
  const TabInfo* info = TabInfoOf(tab);
  return info && info->ecuPageA != kNoEcuPage ? CellHundredthsPerWord(info->ecuPageA) : 1;
}

// Returns a pointer into the constant table, so it stays valid and the caller does not own it.
// Tabs without a map page give null, which callers have to check.
const MapPageInfo* MapPageOf(int tab) {
  for (const MapPageInfo& p : kPages)
    if (p.tab == tab) return &p;
  return nullptr;
}

MapTable* PageTable(ParameterImage& image, const MapPageInfo& page, int mapSet) {
  // A page with one table never looks at `mapSet`, so even a set that is neither A nor B gets the
  // table.
  if (!page.HasSets()) return &(image.*page.tableA);
  return PickBySet(mapSet, image.*page.tableA, image.*page.tableB);
}

MapTable* OtherSetTable(ParameterImage& image, const MapPageInfo& page, int mapSet) {
  // On a page without sets this is the very table PageTable gives for the current set, so the two
  // results are not always different tables.
  return PageTable(image, page, OtherMapSet(mapSet));
}

}  // namespace v9
