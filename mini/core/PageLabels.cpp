/*
 * Turns a tab's row of data and an optional table set into the labels its page shows.
 */
#include "mini/core/PageLabels.h"

#include "mini/core/Tabs.h"

namespace mini {

PageLabel PageLabelFor(int tab, std::optional<TableSet> set) {
  const TabInfo* row = TabInfoOf(tab);
  // An unknown tab gets the default labels: no captions, no status text, selector -1.
  if (!row) return {};
  PageLabel l;
  l.status = QString::fromUtf8(row->status);
  if (!set) return l;
  const bool b = *set == TableSet::B;
  for (const char* caption : row->captions)
    if (caption) l.captions.push_back(QString::fromUtf8(caption).arg(b ? QStringLiteral("B") : QStringLiteral("A")));
  l.gridValue = b ? row->gridValueB : row->gridValueA;
  l.selector = b ? row->selectorB : row->selectorA;
  return l;
}

}  // namespace mini
