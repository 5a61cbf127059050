#include "mini/pages/CpgMapDlg.h"

#include "mini/core/Tabs.h"
#include "mini/pages/CpgMap9View.h"

namespace mini {

MapPageDlg::MapPageDlg(const MapPageRules& rules, FrameModel& frame, QWidget* parent) : CpgMapDlg(parent) {
  HostView(new CpgMapView(rules, frame, this));
}

CPageDialog* CreateMapPage(int tab, FrameModel& frame, QWidget* parent) {
  if (tab == kTabEnrichment) return new CpgMap9Dlg(frame, parent);
  const MapPageRules* rules = PageRulesOfTab(tab);
  return rules ? new MapPageDlg(*rules, frame, parent) : nullptr;
}

}  // namespace mini
