#include "v9/trim/TrimPages.h"

#include "v9/trim/CUsMap1View.h"
#include "v9/trim/CUsMap2View.h"
#include "v9/trim/CUsMap3View.h"
#include "v9/core/Tabs.h"

namespace v9 {

CPageDialog* CreateTrimPage(int tab, FrameModel& frame, QWidget* parent) {
  switch (tab) {
    case kTabTrimParameter: return new CUsMap1Dlg(frame, parent);
    case kTabTrimTuning: return new CUsMap2Dlg(frame, parent);
    case kTabQuickShifter: return new CUsMap3Dlg(frame, parent);
    default: return nullptr;
  }
}

}  // namespace v9
