#include "mini/core/PageRoutines.h"

#include "mini/core/EcuPages.h"

namespace mini {

int PageIdOfRoutine(PageRoutine routine, int mapSet) {
  // The page of a group with sets A and B that MapSet picks; none for a
  // MapSet that picks no set.
  const auto ofSet = [mapSet](int setAPage, int setBPage) {
    const int* page = common::mapedit::PickBySet(mapSet, setAPage, setBPage);
    return page ? *page : -1;
  };
  switch (routine) {
    case PageRoutine::IgnPwCurve: return kIgnPwCurvePageId;
    case PageRoutine::InjDegCurve: return kInjDegCurvePageId;
    case PageRoutine::OxygenSensor: return kOxygenSensorPageId;
    case PageRoutine::IgnitionTps: return ofSet(kIgnitionTpsPageIdA, kIgnitionTpsPageIdB);
    case PageRoutine::InjectionKpa: return ofSet(kInjectionKpaPageIdA, kInjectionKpaPageIdB);
    case PageRoutine::InjectionTps: return ofSet(kInjectionTpsPageIdA, kInjectionTpsPageIdB);
    case PageRoutine::Enrichment: return ofSet(kEnrichmentPageIdA, kEnrichmentPageIdB);
    case PageRoutine::TrimSetup: return kTrimSetupPageId;
    case PageRoutine::TrimTuning: return ofSet(kTrimTuningPageIdA, kTrimTuningPageIdB);
    case PageRoutine::None: break;
  }
  return -1;
}

}  // namespace mini
