#include "mini/core/PageLabels.h"

namespace mini {

PageLabel PageLabelFor(int tab, int mapSet) {
  const bool b = mapSet == 1;
  const QString set = b ? QStringLiteral("B") : QStringLiteral("A");
  PageLabel l;
  switch (tab) {
    case 0:
      l = {{"Tps-1" + set}, b ? 1 : 0, b ? 1 : 0, "  Ignition degree [Tps] adjust..."};
      break;
    case 1:
      l = {{"Map-4" + set}, b ? 5 : 4, b ? 7 : 6, "  Injection VE [Map] adjust..."};
      break;
    case 2:
      l = {{"Tps-5" + set}, b ? 5 : 4, b ? 9 : 8, "  Injection VE [Tps] adjust..."};
      break;
    case 3:
      l = {{QString::fromUtf8("ECT 9-%1 [°c]").arg(set), QString::fromUtf8("IAT 9-%1 [°c]").arg(set),
            QStringLiteral("Humidity 9-%1 [%RH]").arg(set), QStringLiteral("Barometer 9-%1 [kPa]").arg(set),
            QStringLiteral("Tps 9-%1 [%]").arg(set)},
           b ? 1 : 0,
           b ? 17 : 16,
           "  Enrichment correction adjust..."};
      break;
    case 4:
      l = {{"Tps-10" + set}, b ? 1 : 0, b ? 19 : 18, "  Air fuel ratio data log mornitor"};
      break;
    case 5: l.status = "  [TRIM] Setup adjust..."; break;
    case 6: l.status = "  [TRIM] Tunning adjust..."; break;
    case 7: l.status = "  [TRIM] Datalogger adjust..."; break;
    default: break;
  }
  return l;
}

}  // namespace mini
