#include "mini/pages/CpgMapDlg.h"

#include "mini/pages/CpgMap9View.h"

namespace mini {

CpgMapDlg::CpgMapDlg(QWidget* parent) : CPageDialog(parent) {}

CpgMapDlg::~CpgMapDlg() = default;

CPageDialog* CreateMapPage(int tab, FrameModel& frame, QWidget* parent) {
  switch (tab) {
    case 0: return new CpgMap1Dlg(frame, parent);
    case 1: return new CpgMap4Dlg(frame, parent);
    case 2: return new CpgMap5Dlg(frame, parent);
    case 3: return new CpgMap9Dlg(frame, parent);
    case 4: return new CpgMap10Dlg(frame, parent);
    default: return nullptr;
  }
}

}  // namespace mini
