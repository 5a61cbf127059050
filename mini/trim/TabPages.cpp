#include "mini/trim/TabPages.h"

#include "mini/core/Tabs.h"
#include "mini/pages/CpgMap9View.h"
#include "mini/pages/CpgMapDlg.h"
#include "mini/pages/MapPageRules.h"
#include "mini/trim/TrimPageViews.h"

namespace mini {

CPageDialog* CreateTabPage(int tab, FrameModel& frame, QWidget* parent) {
  if (!IsTab(tab)) return nullptr;
  // Every tab has its case: a tab added to the table without one does not
  // build.
  switch (static_cast<TabId>(tab)) {
    case kTabIgnitionTps:
    case kTabInjectionKpa:
    case kTabInjectionTps:
    case kTabAfrMonitor: return new MapPageDlg(*PageRulesOfTab(tab), frame, parent);
    case kTabEnrichment: return new CpgMap9Dlg(frame, parent);
    case kTabTrimSetup: return new CpgMap11Dlg(frame, parent);
    case kTabTrimTuning: return new CpgMap12Dlg(frame, parent);
    case kTabTrimDatalogger: return new CpgMap13Dlg(frame, parent);
    case kTabCount: break;
  }
  return nullptr;
}

}  // namespace mini
