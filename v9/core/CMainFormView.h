#pragma once
// The main form: the live monitor view, the page tabs and the picture on a
// dark background.
#include <QWidget>

#include "platform/WindowTimers.h"

namespace v9 {

class CMainFrame;
class CTabCtrlEx;
class CLiveViewBase;

class CMainFormView : public QWidget {
  Q_OBJECT
 public:
  explicit CMainFormView(CMainFrame& frame, QWidget* parent = nullptr);
  ~CMainFormView() override;

  // Sizes the children from the client size and the live view's width.
  void LayoutChildren();
  // Registers with the frame and starts the one-shot layout timer.
  void OnInitialUpdate();

  CMainFrame* MainFrame = nullptr;
  CTabCtrlEx* TabControl = nullptr;
  CLiveViewBase* LiveView = nullptr;
  QWidget* Picture = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  platform::WindowTimers timers_;
};

}  // namespace v9
