#pragma once
// The 3D map view: the table of the current tab and map set as a surface
// coloured by height in a box with grid lines and axis labels, turned by
// dragging with the left button and zoomed with the wheel. The frame and
// the pages write Surface (through the frame's Page3DSurface) and repaint
// the view.
#include "common/view3d/SurfaceBlock.h"
#include "v9/core/FrameModel.h"
#include "v9/core/SurfaceData.h"

namespace v9 {

// Where SurfaceData keeps what the surface geometry reads: UpdateFlag is
// the range mode, ZMin the label base, ZMax the range top.
using SurfaceLayout =
    common::view3d::SurfaceLayout<SurfaceData, float, float[SurfaceData::kPoints * SurfaceData::kPoints]>;
extern const SurfaceLayout kSurfaceLayout;

// The view's initial data block: 15 columns 1000 .. 15000, 11 rows 100 .. 0,
// all heights 0, heights between 0 and ZSpan (UpdateFlag 0), ZMin -20,
// ZMax 10, ZSpan 20.
void ResetSurface(SurfaceData& surface);
// The block as the shared surface geometry reads it.
common::view3d::SurfaceSource SourceOf(const SurfaceData& surface);

// Going away the view clears the frame's open flag (and its pointer to
// Surface) unless a window opened since holds them.
using Page3DViewBase =
    common::view3d::FrameSurfaceView<FrameModel, SurfaceLayout, common::view3d::Release::OwnOrNoBlock>;

class CPage3DView : public Page3DViewBase {
  Q_OBJECT
 public:
  // `parent` is the window hosting the view.
  CPage3DView(FrameModel& frame, QWidget* parent = nullptr);

  float HeightMin = -1, HeightMax = 1;
  int GridBlack = 1;
};

}  // namespace v9
