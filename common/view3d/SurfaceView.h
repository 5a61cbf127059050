#pragma once
// The OpenGL view of a map surface: the table given by Source() as a
// surface coloured by height in a wire box with grid lines and axis
// labels, turned by dragging with the left button and zoomed with the
// wheel. A program's view supplies its data block through Source().
#include "common/view3d/CGraph3DView.h"
#include "common/view3d/SurfaceGeometry.h"

namespace common {

class SurfaceView : public CGraph3DView {
  Q_OBJECT
 public:
  explicit SurfaceView(QWidget* parent = nullptr);

  // The block to draw, read at every paint.
  virtual SurfaceSource Source() const = 0;

  ViewTurn Turn;
  SurfaceVertices Vertices;
  float Depth = 0;

  void ZoomIn();
  void ZoomOut();

 protected:
  // White background, smooth shading, the "Arial" 13 font lists.
  void InitScene() override;
  void RenderScene() override;
  // One paint flag for the surface views, apart from the base's.
  bool& PaintBusyFlag() override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void DrawBox();
  void DrawAxes(const SurfaceSource& source);
  void DrawSurface();
};

}  // namespace common
