#include "mini/core/PageRoutines.h"

#include "mini/core/EcuPages.h"

namespace mini {

int PageIdOfRoutine(PageRoutine routine, int mapSet) {
  const int set = mapSet == 0 ? 0 : 1;
  switch (routine) {
    case PageRoutine::IgnPwCurve: return 19;
    case PageRoutine::InjDegCurve: return 20;
    case PageRoutine::OxygenSensor: return 21;
    case PageRoutine::IgnitionTps: return PageIdForSet(1, set);
    case PageRoutine::InjectionKpa: return PageIdForSet(7, set);
    case PageRoutine::InjectionTps: return PageIdForSet(9, set);
    case PageRoutine::Enrichment: return PageIdForSet(17, set);
    case PageRoutine::TrimSetup: return 22;
    case PageRoutine::TrimTuning: return PageIdForSet(24, set);
    case PageRoutine::None: break;
  }
  return -1;
}

}  // namespace mini
