#pragma once
// The 3D map view: the table of the current tab and map set as a surface
// coloured by height in a box with grid lines and axis labels, turned by
// dragging with the left button and zoomed with the wheel. The frame and
// the pages write Surface (through the frame's Page3DSurface) and repaint
// the view.
#include "v9/core/SurfaceData.h"
#include "v9/live/CGraph3DView.h"
#include "v9/live/SurfaceGeometry.h"

namespace v9 {

class FrameModel;

class CPage3DView : public CGraph3DView {
  Q_OBJECT
 public:
  CPage3DView(FrameModel& frame, QWidget* parent = nullptr);
  // Clears the frame's open flag (and its pointer to Surface).
  ~CPage3DView() override;

  // Null once the main frame is going away (nothing to clear then).
  FrameModel* MainFrame;
  ViewTurn Turn;
  float HeightMin = 0, HeightMax = 0;
  int GridBlack = 1;
  SurfaceData Surface;
  SurfaceVertices Vertices;
  float Depth = 0;

 protected:
  void InitScene() override;
  void RenderScene() override;
  bool& PaintBusyFlag() override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void BuildVertices();
  void DrawBox();
  void DrawAxes();
  void DrawSurface();
};

}  // namespace v9
