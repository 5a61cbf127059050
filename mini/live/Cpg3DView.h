#pragma once
// The 3D map view of QueltEFI8: the shared surface view over the program's
// SurfaceData, which the frame fills from the map of the page on show
// (through its Page3DSurface) and the trim and AFR pages from their tables.
#include "common/view3d/SurfaceBlock.h"
#include "mini/core/FrameModel.h"
#include "mini/core/SurfaceData.h"

namespace mini {

// Where SurfaceData keeps what the surface geometry reads: SurfaceMode is
// the range mode, ZFrom the label base, ZTo the range top; at most 30
// columns and 50 rows are placed (the view's vertex table). The view starts
// with the layout's initial block.
using SurfaceLayout = common::view3d::SurfaceLayout<SurfaceData, int, float[SurfaceData::kMax][SurfaceData::kMax]>;
extern const SurfaceLayout kSurfaceLayout;

class Cpg3DView : public common::view3d::BlockSurfaceView<FrameModel, SurfaceLayout> {
  Q_OBJECT
 public:
  static constexpr int kVertexColumns = 30;
  static constexpr int kVertexRows = 50;

  // Going away it clears the frame's open flag and its pointer to Surface,
  // unless a window opened since holds them.
  explicit Cpg3DView(FrameModel* frame, QWidget* parent = nullptr);
};

}  // namespace mini
