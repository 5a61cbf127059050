#include "mini/live/Cpg3DView.h"

#include "mini/core/FrameModel.h"

namespace mini {

static_assert(sizeof(SurfaceData::Heights) ==
                  sizeof(float) * common::view3d::SurfaceSource::kPoints * common::view3d::SurfaceSource::kPoints,
              "heights are 50 per column, column after column");

void InitialSurface(SurfaceData& s) {
  s = SurfaceData{};
  s.SurfaceMode = 0;
  s.ColumnCount = 15;
  s.RowCount = s.RowCount2 = 11;
  for (int j = 0; j < 11; ++j) s.RowAxis[j] = static_cast<float>(100 - 10 * j);
  for (int i = 0; i < 15; ++i) s.ColumnAxis[i] = static_cast<float>(1000 * (i + 1));
  s.ZFrom = -20;
  s.ZTo = 10;
  s.ColumnSpan = 14000;
  s.ZSpan = 20;
  s.RowSpan = 100;
}

common::view3d::SurfaceSource SourceOf(const SurfaceData& s) {
  common::view3d::SurfaceSource source;
  source.columnCount = static_cast<float>(s.ColumnCount);
  source.rowCount = static_cast<float>(s.RowCount);
  source.columnAxis = s.ColumnAxis;
  source.rowAxis = s.RowAxis;
  source.heights = &s.Heights[0][0];
  source.rangeMode = s.SurfaceMode ? 1 : 0;
  source.labelBase = s.ZFrom;
  source.rangeTop = s.ZTo;
  source.columnSpan = s.ColumnSpan;
  source.rowSpan = s.RowSpan;
  source.heightSpan = s.ZSpan;
  source.columnLimit = Cpg3DView::kVertexColumns;
  source.rowLimit = Cpg3DView::kVertexRows;
  return source;
}

Cpg3DView::Cpg3DView(FrameModel* frame, QWidget* parent) : common::view3d::SurfaceView(parent), MainFrame(frame) {
  InitialSurface(Surface);
}

Cpg3DView::~Cpg3DView() {
  if (!MainFrame || MainFrame->Page3DSurface != &Surface) return;
  MainFrame->Page3DSurface = nullptr;
  MainFrame->Page3DWndOpen = 0;
}

}  // namespace mini
