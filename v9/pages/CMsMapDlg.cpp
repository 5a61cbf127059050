#include "v9/pages/CMsMapDlg.h"

#include "v9/core/Tabs.h"

namespace v9 {

CPageDialog* CreateMapPage(int tab, FrameModel& frame, QWidget* parent) {
  switch (tab) {
    case kTabIgnitionTps: return new CMsMap1Dlg(frame, parent);
    case kTabInjectionTps: return new CMsMap2Dlg(frame, parent);
    case kTabInjectionKpa: return new CMsMap3Dlg(frame, parent);
    case kTabInjectionDegree: return new CMsMap4Dlg(frame, parent);
    case kTabSubThrottle: return new CMsMap6Dlg(frame, parent);
    case kTabAfrAnalyze: return new CMsMap7Dlg(frame, parent);
    default: return nullptr;  // the enrichment and trim pages come with their own grids
  }
}

}  // namespace v9
