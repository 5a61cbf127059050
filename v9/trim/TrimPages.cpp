#include "v9/trim/TrimPages.h"

#include "v9/core/Tabs.h"
#include "v9/pages/CMsMap5View.h"
#include "v9/pages/CMsMapDlg.h"
#include "v9/trim/CUsMap1View.h"
#include "v9/trim/CUsMap2View.h"
#include "v9/trim/CUsMap3View.h"

namespace v9 {

CPageDialog* CreateTrimPage(int tab, FrameModel& frame, QWidget* parent) {
  switch (tab) {
    case kTabEnrichment: return new CMsMap5Dlg(frame, parent);
    case kTabTrimParameter: return new CUsMap1Dlg(frame, parent);
    case kTabTrimTuning: return new CUsMap2Dlg(frame, parent);
    case kTabQuickShifter: return new CUsMap3Dlg(frame, parent);
    default: return nullptr;
  }
}

CPageDialog* CreateTabPage(int tab, FrameModel& frame, QWidget* parent) {
  if (CPageDialog* page = CreateTrimPage(tab, frame, parent)) return page;
  return CreateMapPage(tab, frame, parent);
}

}  // namespace v9
