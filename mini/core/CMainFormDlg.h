#pragma once
// The main form: the live view strip and the program's picture at the
// top, the page tabs below, on a dark background.
#include <QWidget>

#include "platform/WindowTimers.h"

namespace mini {

class CMainFrame;
class CTabCtrlEx;
class CLiveViewBase;

class CMainFormDlg : public QWidget {
  Q_OBJECT
 public:
  explicit CMainFormDlg(CMainFrame& frame, QWidget* parent = nullptr);
  ~CMainFormDlg() override;

  // Registers with the frame and starts the one-shot layout timer.
  void OnInitialUpdate();
  // Places the live view, the tabs and the picture; nothing before the
  // tabs exist.
  void Layout();

  CMainFrame* MainFrame = nullptr;
  CTabCtrlEx* PageTabs = nullptr;
  CLiveViewBase* LiveView = nullptr;
  QWidget* Picture = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  platform::WindowTimers timers_;
};

}  // namespace mini
