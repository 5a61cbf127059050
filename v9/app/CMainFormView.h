#pragma once
// The main form: the live monitor view, the page tabs and the picture on a
// dark background.
#include "common/shell/MainForm.h"

namespace v9 {

class CMainFrame;
class CTabCtrlEx;
class CLiveViewBase;

class CMainFormView : public common::shell::MainForm {
  Q_OBJECT
 public:
  explicit CMainFormView(CMainFrame& frame, QWidget* parent = nullptr);

  // Registers with the frame and starts the one-shot layout timer.
  void OnInitialUpdate();

  CMainFrame* MainFrame = nullptr;
  CTabCtrlEx* TabControl = nullptr;
  CLiveViewBase* LiveView = nullptr;
};

}  // namespace v9
