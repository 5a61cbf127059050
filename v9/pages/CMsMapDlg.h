#pragma once
// The page dialogs of the map pages: each hosts one page view that fills
// the page.
#include "v9/app/PageInterface.h"
#include "v9/pages/CMsMapView.h"

namespace v9 {

class CMsMapDlg : public CPageDialog {
  Q_OBJECT
 public:
  ~CMsMapDlg() override;
  v9::PageView* View() override { return PageView; }

  // The hosted view; null when none could be created.
  CMsMapView* PageView = nullptr;

 protected:
  explicit CMsMapDlg(QWidget* parent);
  // Creates the view over the whole page, shows it and runs its initial
  // update.
  template <class View>
  void CreatePageView(FrameModel& frame) {
    PageView = new View(frame, this);
    common::shell::HostPageView(*this, *PageView);
    PageView->OnInitialUpdate();
  }
};

class CMsMap1Dlg : public CMsMapDlg {
 public:
  CMsMap1Dlg(FrameModel& frame, QWidget* parent) : CMsMapDlg(parent) {
    CreatePageView<CMsMap1View>(frame);
  }
};
class CMsMap2Dlg : public CMsMapDlg {
 public:
  CMsMap2Dlg(FrameModel& frame, QWidget* parent) : CMsMapDlg(parent) {
    CreatePageView<CMsMap2View>(frame);
  }
};
class CMsMap3Dlg : public CMsMapDlg {
 public:
  CMsMap3Dlg(FrameModel& frame, QWidget* parent) : CMsMapDlg(parent) {
    CreatePageView<CMsMap3View>(frame);
  }
};
class CMsMap4Dlg : public CMsMapDlg {
 public:
  CMsMap4Dlg(FrameModel& frame, QWidget* parent) : CMsMapDlg(parent) {
    CreatePageView<CMsMap4View>(frame);
  }
};
class CMsMap6Dlg : public CMsMapDlg {
 public:
  CMsMap6Dlg(FrameModel& frame, QWidget* parent) : CMsMapDlg(parent) {
    CreatePageView<CMsMap6View>(frame);
  }
};
class CMsMap7Dlg : public CMsMapDlg {
 public:
  CMsMap7Dlg(FrameModel& frame, QWidget* parent) : CMsMapDlg(parent) {
    CreatePageView<CMsMap7View>(frame);
  }
};

// The map page dialog of a map tab (every tab but the enrichment and trim
// tabs); null for the other tabs.
CPageDialog* CreateMapPage(int tab, FrameModel& frame, QWidget* parent);

}  // namespace v9
