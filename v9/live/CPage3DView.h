#pragma once
// The 3D map view: the table of the current tab and map set as a surface
// coloured by height in a box with grid lines and axis labels, turned by
// dragging with the left button and zoomed with the wheel. The frame and
// the pages write Surface (through the frame's Page3DSurface) and repaint
// the view.
#include "common/view3d/SurfaceView.h"
#include "v9/core/SurfaceData.h"

namespace v9 {

class FrameModel;

// The view's initial data block: 15 columns 1000 .. 15000, 11 rows 100 .. 0,
// all heights 0, heights between 0 and ZSpan (UpdateFlag 0), ZMin -20,
// ZMax 10, ZSpan 20.
void ResetSurface(SurfaceData& surface);
// The block as the shared surface geometry reads it.
common::view3d::SurfaceSource SourceOf(const SurfaceData& surface);

class CPage3DView : public common::view3d::SurfaceView {
  Q_OBJECT
 public:
  CPage3DView(FrameModel& frame, QWidget* parent = nullptr);
  // Clears the frame's open flag (and its pointer to Surface).
  ~CPage3DView() override;

  common::view3d::SurfaceSource Source() const override { return SourceOf(Surface); }

  // Null once the main frame is going away (nothing to clear then).
  FrameModel* MainFrame;
  float HeightMin = -1, HeightMax = 1;
  int GridBlack = 1;
  SurfaceData Surface;
};

}  // namespace v9
