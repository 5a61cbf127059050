#include "v9/live/CInfoMeterWnd.h"

#include "platform/NumberText.h"

namespace v9 {

QString CInfoMeterWnd::UnitText(double v, int unitKind) {
  switch (unitKind) {
    case 0: return platform::QFormat("%.2f", v);
    case 1: return platform::QFormat("%.2fv.", v);
    case 2: return platform::QFormat("%.2fd.", v);
    case 3: return platform::QFormat("%.1f\u00b0c", v);
    case 4: return platform::QFormat("%.1f%%", v);
    case 5: return platform::QFormat("%.0fkm", v);
    case 6: return platform::QFormat("%.1fms", v);
    case 7: return platform::QFormat("%.0fkPa", v);
    default: return platform::QFormat("%.2fms", v);
  }
}

}  // namespace v9
