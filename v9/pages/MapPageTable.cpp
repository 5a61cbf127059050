#include "v9/pages/MapPageTable.h"

#include <array>

namespace v9 {

namespace {

using P = ParameterImage;

const std::array<MapPageInfo, 6> kPages = {{
    {kTabIgnitionTps, "Tps-1A", "Tps-1A", "Tps-1B", 0, 0, 1, 25, 30, 0, 60, 100, 100,
     &P::IgnitionTpsMapA, &P::IgnitionTpsMapB, false, false, true, 0, 60,
     StoredZRule::SetAMinOrZero},
    {kTabInjectionTps, "Tps-2A", "Tps-2A", "Tps-2B", 3, 3, 4, 25, 30, -100, 150, 100, 100,
     &P::InjectionTpsMapA, &P::InjectionTpsMapB, false, false, true, -100, 150,
     StoredZRule::MinToMax},
    // The manifold-pressure axis reaches 200 kPa in both sets.
    {kTabInjectionKpa, "Map-3A", "Map-3A", "Map-3B", 3, 5, 6, 25, 30, -100, 150, 200, 200,
     &P::InjectionKpaMapA, &P::InjectionKpaMapB, true, false, true, -100, 150,
     StoredZRule::MinToMax},
    {kTabInjectionDegree, "Tps-4", "Tps-4", "Tps-4", 2, 2, 2, 15, 11, 0, 720, 100, 100,
     &P::InjectionTimingMap, &P::InjectionTimingMap, false, false, false, 0, 720,
     StoredZRule::MinToMaxSpanMax},
    {kTabSubThrottle, "Tps-6", "Tps-6", "Tps-6", 9, 9, 9, 25, 30, 0, 100, 100, 100,
     &P::SubThrottleMap, &P::SubThrottleMap, false, false, false, 0, 100,
     StoredZRule::MinToMax},
    {kTabAfrAnalyze, "Tps-7", "Tps-7A", "Tps-7B", 0, 0, 1, 25, 30, 0, 60, 100, 100,
     &P::AfrAnalyzeMapA, &P::AfrAnalyzeMapB, false, true, false, 0, 60,
     StoredZRule::SetAMinOrZero},
}};

}  // namespace

const MapPageInfo* MapPageOf(int tab) {
  for (const MapPageInfo& p : kPages)
    if (p.tab == tab) return &p;
  return nullptr;
}

MapTable& PageTable(ParameterImage& image, const MapPageInfo& page, int mapSet) {
  return mapSet == 1 ? image.*page.tableB : image.*page.tableA;
}

MapTable& OtherSetTable(ParameterImage& image, const MapPageInfo& page, int mapSet) {
  return mapSet == 1 ? image.*page.tableA : image.*page.tableB;
}

int RowAxisLimit(const MapPageInfo& page, int mapSet) {
  return mapSet == 1 ? page.rowAxisLimitB : page.rowAxisLimitA;
}

}  // namespace v9
