#include "mini/core/StaticTables.h"

#include "platform/NumberText.h"

namespace mini {

// The edition texts are product data of the ECU; these name the editions
// by number until the product list is supplied.
QString ModelTitle(int modelIndex) {
  if (modelIndex >= 1 && modelIndex <= 22)
    return platform::QFormat("TORQUILL v8 - edition %02d", modelIndex);
  return QStringLiteral("No Model found.");
}

QString IdentityModelText(int modelIndex) {
  if (modelIndex >= 1 && modelIndex <= 23) return platform::QFormat("Edition %02d", modelIndex);
  return {};
}

QString UnitTypeText() { return QStringLiteral("EFI-8 1 Cyl."); }

}  // namespace mini
