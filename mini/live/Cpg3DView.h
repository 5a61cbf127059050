#pragma once
// The 3D map view of QueltEFI8: the shared surface view over the program's
// SurfaceData, which the frame fills from the map of the page on show
// (through its Page3DSurface) and the trim and AFR pages from their tables.
#include "common/view3d/SurfaceView.h"
#include "mini/core/SurfaceData.h"

namespace mini {

class FrameModel;

// The view's initial block: 15 columns 1000 .. 15000, 11 rows 100 .. 0, all
// heights 0, range mode 0 over a height span of 20 labelled from -20, range
// top 10, column span 14000, row span 100.
void InitialSurface(SurfaceData& surface);
// The block as the surface geometry reads it: at most 30 columns and 50
// rows are placed (the view's vertex table).
common::view3d::SurfaceSource SourceOf(const SurfaceData& surface);

class Cpg3DView : public common::view3d::SurfaceView {
  Q_OBJECT
 public:
  static constexpr int kVertexColumns = 30;
  static constexpr int kVertexRows = 50;

  explicit Cpg3DView(FrameModel* frame, QWidget* parent = nullptr);
  // Clears the frame's open flag and its pointer to Surface, unless a
  // window opened since holds them.
  ~Cpg3DView() override;

  common::view3d::SurfaceSource Source() const override { return SourceOf(Surface); }

  // Null while the main frame is going away (nothing to clear then).
  FrameModel* MainFrame;
  SurfaceData Surface;
};

}  // namespace mini
