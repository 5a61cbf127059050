#include "v9/trim/TrimPages.h"

#include "v9/trim/CUsMap1View.h"
#include "v9/trim/CUsMap2View.h"
#include "v9/trim/CUsMap3View.h"

namespace v9 {

CPageDialog* CreateTrimPage(int tab, FrameModel& frame, QWidget* parent) {
  switch (tab) {
    case 7: return new CUsMap1Dlg(frame, parent);
    case 8: return new CUsMap2Dlg(frame, parent);
    case 9: return new CUsMap3Dlg(frame, parent);
    default: return nullptr;
  }
}

}  // namespace v9
