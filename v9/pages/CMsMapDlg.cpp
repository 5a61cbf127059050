#include "v9/pages/CMsMapDlg.h"

namespace v9 {

CMsMapDlg::CMsMapDlg(QWidget* parent) : CPageDialog(parent) {}

CMsMapDlg::~CMsMapDlg() = default;

CPageDialog* CreateMapPage(int tab, FrameModel& frame, QWidget* parent) {
  switch (tab) {
    case 0: return new CMsMap1Dlg(frame, parent);
    case 1: return new CMsMap2Dlg(frame, parent);
    case 2: return new CMsMap3Dlg(frame, parent);
    case 3: return new CMsMap4Dlg(frame, parent);
    case 5: return new CMsMap6Dlg(frame, parent);
    case 6: return new CMsMap7Dlg(frame, parent);
    default: return nullptr;  // tab 4 and the trim pages come with their own grids
  }
}

}  // namespace v9
