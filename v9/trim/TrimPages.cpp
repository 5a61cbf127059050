#include "v9/trim/TrimPages.h"

#include "v9/core/Tabs.h"
#include "v9/pages/CMsMap5View.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/trim/CUsMap1View.h"
#include "v9/trim/CUsMap2View.h"
#include "v9/trim/CUsMap3View.h"

namespace v9 {

CPageDialog* CreateTabPage(int tab, FrameModel& frame, QWidget* parent) {
  if (!IsTab(tab)) return nullptr;
  // Every tab has its case: a tab added to the table without one does not
  // build.
  switch (static_cast<TabId>(tab)) {
    case kTabIgnitionTps:
    case kTabInjectionTps:
    case kTabInjectionKpa:
    case kTabInjectionDegree:
    case kTabSubThrottle:
    case kTabAfrAnalyze: return CreateMapPage(tab, frame, parent);
    case kTabEnrichment: return new CMsMap5Dlg(frame, parent);
    case kTabTrimParameter: return new CUsMap1Dlg(frame, parent);
    case kTabTrimTuning: return new CUsMap2Dlg(frame, parent);
    case kTabQuickShifter: return new CUsMap3Dlg(frame, parent);
    case kTabCount: break;
  }
  return nullptr;
}

}  // namespace v9
