/*
 * Formats a meter reading with its unit: codes 3 and 4 show one decimal, the others two, and
 * unlisted codes read as milliseconds.
 */
#include "mini/live/CInfoWnd.h"

#include "platform/NumberText.h"

namespace mini {

QString CInfoWnd::UnitText(double v, int unitCode) {
  switch (unitCode) {
    case 0: return platform::QFormat("%.2f", v);
    case 1: return platform::QFormat("%.2fv.", v);
    case 2: return platform::QFormat("%.2fd.", v);
    case 3: return platform::QFormat("%.1f\u00b0c", v);
    case 4: return platform::QFormat("%.1f%%", v);
    default: return platform::QFormat("%.2fms", v);
  }
}

}  // namespace mini
