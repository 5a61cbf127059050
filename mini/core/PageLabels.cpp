#include "mini/core/PageLabels.h"

#include "mini/core/Tabs.h"

namespace mini {

PageLabel PageLabelFor(int tab, int mapSet) {
  const bool b = mapSet == 1;
  const QString set = b ? QStringLiteral("B") : QStringLiteral("A");
  PageLabel l;
  switch (tab) {
    case kTabIgnitionTps:
      l = {{"Tps-1" + set}, b ? 1 : 0, b ? 1 : 0, "  Ignition degree [Tps] adjust..."};
      break;
    case kTabInjectionKpa:
      l = {{"Map-4" + set}, b ? 5 : 4, b ? 7 : 6, "  Injection VE [Map] adjust..."};
      break;
    case kTabInjectionTps:
      l = {{"Tps-5" + set}, b ? 5 : 4, b ? 9 : 8, "  Injection VE [Tps] adjust..."};
      break;
    case kTabEnrichment:
      l = {{QString::fromUtf8("ECT 9-%1 [°c]").arg(set), QString::fromUtf8("IAT 9-%1 [°c]").arg(set),
            QStringLiteral("Humidity 9-%1 [%RH]").arg(set), QStringLiteral("Barometer 9-%1 [kPa]").arg(set),
            QStringLiteral("Tps 9-%1 [%]").arg(set)},
           b ? 1 : 0,
           b ? 17 : 16,
           "  Enrichment correction adjust..."};
      break;
    case kTabAfrMonitor:
      l = {{"Tps-10" + set}, b ? 1 : 0, b ? 19 : 18, "  Air fuel ratio data log mornitor"};
      break;
    case kTabTrimSetup: l.status = "  [TRIM] Setup adjust..."; break;
    case kTabTrimTuning: l.status = "  [TRIM] Tunning adjust..."; break;
    case kTabTrimDatalogger: l.status = "  [TRIM] Datalogger adjust..."; break;
    default: break;
  }
  return l;
}

}  // namespace mini
