#pragma once
// The pop-up window of the 3D map view: an owned top-level window of the
// main window ("ECM-Torquill v9 - 3D View...") hosting one CPage3DView that
// fills it. While it is open the frame's Page3DSurface and Page3DView point
// at its view; closing it clears them and the open flag.
#include <QWidget>
#include <functional>

namespace v9 {

class FrameModel;
class CPage3DView;

class CPage3DWnd : public QWidget {
  Q_OBJECT
 public:
  // `owner` is the main window (may be null in tests).
  CPage3DWnd(FrameModel& frame, QWidget* owner);
  ~CPage3DWnd() override;

  // Creates the view and hands its data block to the frame.
  void CreateFrame();
  CPage3DView* View() const { return view_; }

  FrameModel* MainFrame;
  int Created = 0;
  // Run when the window closes, after the frame's fields were cleared.
  std::function<void()> Closed;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ReleaseFrame();
  CPage3DView* view_ = nullptr;
};

}  // namespace v9
