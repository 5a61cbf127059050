#include "mini/core/PageLabels.h"

#include <array>

#include "mini/core/Tabs.h"

namespace mini {

namespace {

// A tab's labels: the header captions with %1 for the set letter, the grid
// value and the live poll's selector of set A and of set B, the status
// text.
struct TabLabels {
  TabId tab;
  std::array<const char*, 5> captions;
  int gridValueA, gridValueB;
  int selectorA, selectorB;
  const char* status;
};

constexpr int kLeave = -1;

constexpr std::array<TabLabels, kTabCount> kLabels = {{
    {kTabIgnitionTps, {"Tps-1%1"}, 0, 1, 0, 1, "  Ignition degree [Tps] adjust..."},
    {kTabInjectionKpa, {"Map-4%1"}, 4, 5, 6, 7, "  Injection VE [Map] adjust..."},
    {kTabInjectionTps, {"Tps-5%1"}, 4, 5, 8, 9, "  Injection VE [Tps] adjust..."},
    {kTabEnrichment,
     {"ECT 9-%1 [°c]", "IAT 9-%1 [°c]", "Humidity 9-%1 [%RH]", "Barometer 9-%1 [kPa]", "Tps 9-%1 [%]"},
     0,
     1,
     16,
     17,
     "  Enrichment correction adjust..."},
    {kTabAfrMonitor, {"Tps-10%1"}, 0, 1, 18, 19, "  Air fuel ratio data log mornitor"},
    {kTabTrimSetup, {}, 0, 0, kLeave, kLeave, "  [TRIM] Setup adjust..."},
    {kTabTrimTuning, {}, 0, 0, kLeave, kLeave, "  [TRIM] Tunning adjust..."},
    {kTabTrimDatalogger, {}, 0, 0, kLeave, kLeave, "  [TRIM] Datalogger adjust..."},
}};

static_assert(common::forms::InTabOrder(kLabels), "the label table lists the tabs in tab order");

}  // namespace

PageLabel PageLabelFor(int tab, int mapSet) {
  const TabLabels* row = common::forms::TabEntry(kLabels, tab);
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
