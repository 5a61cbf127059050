#include "v9/live/CInfoMeterWnd.h"

#include "platform/NumberText.h"

namespace v9 {

QString CInfoMeterWnd::UnitText(double v, int unitKind) {
  // This program's meters add speed, a one-decimal time and pressure.
  switch (unitKind) {
    case 5: return platform::QFormat("%.0fkm", v);
    case 6: return platform::QFormat("%.1fms", v);
    case 7: return platform::QFormat("%.0fkPa", v);
    default: return common::gauges::SharedUnitText(v, unitKind);
  }
}

}  // namespace v9
