#include "mini/pages/CpgMapDlg.h"

#include <QResizeEvent>

namespace mini {

CpgMapDlg::CpgMapDlg(QWidget* parent) : CPageDialog(parent) {}

CpgMapDlg::~CpgMapDlg() = default;

void CpgMapDlg::resizeEvent(QResizeEvent* event) {
  CPageDialog::resizeEvent(event);
  if (PageView) PageView->setGeometry(0, 0, event->size().width(), event->size().height());
}

CPageDialog* CreateMapPage(int tab, FrameModel& frame, QWidget* parent) {
  switch (tab) {
    case 0: return new CpgMap1Dlg(frame, parent);
    case 1: return new CpgMap4Dlg(frame, parent);
    case 2: return new CpgMap5Dlg(frame, parent);
    case 4: return new CpgMap10Dlg(frame, parent);
    default: return nullptr;
  }
}

}  // namespace mini
