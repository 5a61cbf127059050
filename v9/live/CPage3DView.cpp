#include "v9/live/CPage3DView.h"

#include "v9/core/FrameModel.h"

namespace v9 {

void ResetSurface(SurfaceData& s) {
  s = SurfaceData{};
  s.UpdateFlag = 0;
  s.ColumnCount = 15;
  s.RowCount = 11;
  s.RowCountCopy = 11;
  for (int j = 0; j < 11; ++j) s.RowAxis[j] = static_cast<float>(100 - 10 * j);
  for (int i = 0; i < 15; ++i) s.ColumnAxis[i] = static_cast<float>(1000 * (i + 1));
  s.ZMin = -20;
  s.ZMax = 10;
  s.ColumnSpan = 14000;
  s.ZSpan = 20;
  s.RowSpan = 100;
}

common::view3d::SurfaceSource SourceOf(const SurfaceData& s) {
  common::view3d::SurfaceSource source;
  source.columnCount = s.ColumnCount;
  source.rowCount = s.RowCount;
  source.columnAxis = s.ColumnAxis;
  source.rowAxis = s.RowAxis;
  source.heights = s.Heights;
  source.rangeMode = s.UpdateFlag ? 1 : 0;
  source.labelBase = s.ZMin;
  source.rangeTop = s.ZMax;
  source.columnSpan = s.ColumnSpan;
  source.rowSpan = s.RowSpan;
  source.heightSpan = s.ZSpan;
  return source;
}

CPage3DView::CPage3DView(FrameModel& frame, QWidget* parent)
    : common::view3d::SurfaceView(parent), MainFrame(&frame) {
  ResetSurface(Surface);
}

CPage3DView::~CPage3DView() {
  if (!MainFrame) return;  // the frame is being destroyed itself
  // A window opened again meanwhile keeps its own fields.
  if (MainFrame->Page3DSurface && MainFrame->Page3DSurface != &Surface) return;
  MainFrame->Page3DWndOpen = false;
  MainFrame->Page3DSurface = nullptr;
}

}  // namespace v9
