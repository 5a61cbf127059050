#include "mini/pages/CpgMapDlg.h"

#include "mini/core/Tabs.h"
#include "mini/pages/CpgMap9View.h"

namespace mini {

CPageDialog* CreateMapPage(int tab, FrameModel& frame, QWidget* parent) {
  switch (tab) {
    case kTabIgnitionTps: return new CpgMap1Dlg(frame, parent);
    case kTabInjectionKpa: return new CpgMap4Dlg(frame, parent);
    case kTabInjectionTps: return new CpgMap5Dlg(frame, parent);
    case kTabEnrichment: return new CpgMap9Dlg(frame, parent);
    case kTabAfrMonitor: return new CpgMap10Dlg(frame, parent);
    default: return nullptr;
  }
}

}  // namespace mini
