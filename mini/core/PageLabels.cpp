#include "mini/core/PageLabels.h"

#include "mini/core/Tabs.h"

namespace mini {

PageLabel PageLabelFor(int tab, int mapSet) {
  const TabInfo* row = TabInfoOf(tab);
  if (!row) return {};
  const bool b = mapSet == 1;
  PageLabel l;
  for (const char* caption : row->captions)
    if (caption) l.captions.push_back(QString::fromUtf8(caption).arg(b ? QStringLiteral("B") : QStringLiteral("A")));
  l.gridValue = b ? row->gridValueB : row->gridValueA;
  l.selector = b ? row->selectorB : row->selectorA;
  l.status = QString::fromUtf8(row->status);
  return l;
}

}  // namespace mini
