#include "mini/core/PageRoutines.h"

#include "mini/core/EcuPages.h"

namespace mini {

int PageIdOfRoutine(PageRoutine routine, int mapSet) {
  // A page of a group with sets A and B; none for a MapSet that picks no
  // set.
  const std::optional<TableSet> set = TableSetOf(mapSet);
  const auto ofSet = [&](EcuPageId setAPage) { return set ? PageIdOfSet(setAPage, *set) : -1; };
  switch (routine) {
    case PageRoutine::IgnPwCurve: return kIgnPwCurvePageId;
    case PageRoutine::InjDegCurve: return kInjDegCurvePageId;
    case PageRoutine::OxygenSensor: return kOxygenSensorPageId;
    case PageRoutine::IgnitionTps: return ofSet(kIgnitionTpsPageIdA);
    case PageRoutine::InjectionKpa: return ofSet(kInjectionKpaPageIdA);
    case PageRoutine::InjectionTps: return ofSet(kInjectionTpsPageIdA);
    case PageRoutine::Enrichment: return ofSet(kEnrichmentPageIdA);
    case PageRoutine::TrimSetup: return kTrimSetupPageId;
    case PageRoutine::TrimTuning: return ofSet(kTrimTuningPageIdA);
    case PageRoutine::None: break;
  }
  return -1;
}

}  // namespace mini
