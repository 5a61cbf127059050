#pragma once
// The main form: the live view strip and the program's picture at the
// top, the page tabs below, on a dark background.
#include "common/shell/MainForm.h"

namespace mini {

class CMainFrame;
class CTabCtrlEx;
class CLiveViewBase;

class CMainFormDlg : public common::shell::MainForm {
  Q_OBJECT
 public:
  explicit CMainFormDlg(CMainFrame& frame, QWidget* parent = nullptr);

  // Registers with the frame and starts the one-shot layout timer.
  void OnInitialUpdate();
  // Places the live view, the tabs and the picture; nothing before the
  // tabs exist.
  void Layout() { LayoutChildren(); }

  CMainFrame* MainFrame = nullptr;
  CTabCtrlEx* PageTabs = nullptr;
  CLiveViewBase* LiveView = nullptr;
};

}  // namespace mini
