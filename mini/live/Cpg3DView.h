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
// columns and 50 rows are placed (the view's vertex table).
using SurfaceLayout = common::view3d::SurfaceLayout<SurfaceData, int, float[SurfaceData::kMax][SurfaceData::kMax]>;
extern const SurfaceLayout kSurfaceLayout;

// The block as the surface geometry reads it.
common::view3d::SurfaceSource SourceOf(const SurfaceData& surface);

// Going away the view clears the frame's open flag and its pointer to
// Surface only while that pointer is its own.
using Map3DViewBase = common::view3d::FrameSurfaceView<FrameModel, SurfaceLayout, common::view3d::Release::OwnBlock>;

class Cpg3DView : public Map3DViewBase {
  Q_OBJECT
 public:
  static constexpr int kVertexColumns = 30;
  static constexpr int kVertexRows = 50;

  // `parent` is the window hosting the view.
  explicit Cpg3DView(FrameModel* frame, QWidget* parent = nullptr);
};

}  // namespace mini
