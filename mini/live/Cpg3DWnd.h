#pragma once
// The pop-up window of the 3D map view ("EFI-Torquill v8.8 - 3D View..."),
// owned by the main window, with one Cpg3DView filling it. While it is open
// the frame's Page3DSurface points at the view's block.
#include <QWidget>

namespace mini {

class FrameModel;
class Cpg3DView;

class Cpg3DWnd : public QWidget {
  Q_OBJECT
 public:
  // `owner` is the main window (null in tests).
  Cpg3DWnd(FrameModel& frame, QWidget* owner);
  ~Cpg3DWnd() override;

  // Creates the view and hands its block to the frame; the wheel works
  // from then on.
  void CreateFrame();
  Cpg3DView* View() const { return view_; }

  int WheelEnabled = 0;
  FrameModel* MainFrame;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Cpg3DView* view_ = nullptr;
};

}  // namespace mini
