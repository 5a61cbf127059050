#pragma once
// The OpenGL view of a map surface: the table given by Source() as a
// surface coloured by height in a wire box with grid lines and axis
// labels, turned by dragging with the left button and zoomed with the
// wheel. A program's view supplies its data block through Source(). The
// view renders again only when its block, its turn or zoom, or its size
// changed: a live frame that leaves the map as it was costs nothing here.
#include "common/view3d/CGraph3DView.h"
#include "common/view3d/SurfaceGeometry.h"

namespace common::view3d {

class SurfaceView : public CGraph3DView {
  Q_OBJECT
 public:
  explicit SurfaceView(QWidget* parent = nullptr);

  // The block to draw, read at every paint.
  virtual SurfaceSource Source() const = 0;

  // Called after the block may have been written: asks for a render when
  // it differs from the block of the last render asked for (or none was
  // asked for yet), and does nothing otherwise.
  void Refresh();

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
  // The numbers of the block the last requested render draws.
  struct Drawn {
    bool valid = false;
    float columnCount = 0, rowCount = 0;
    int rangeMode = 0;
    float labelBase = 0, rangeTop = 0;
    float columnSpan = 0, rowSpan = 0, heightSpan = 0;
    int columnLimit = 0, rowLimit = 0;
    float columnAxis[SurfaceSource::kPoints] = {};
    float rowAxis[SurfaceSource::kPoints] = {};
    float heights[SurfaceSource::kPoints * SurfaceSource::kPoints] = {};
  };
  // True when `source` differs from drawn_ in any number, which it then
  // takes.
  bool TakeIfChanged(const SurfaceSource& source);

  Drawn drawn_;

  void DrawBox();
  void DrawAxes(const SurfaceSource& source);
  void DrawSurface();
};

}  // namespace common::view3d
