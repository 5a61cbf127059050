/*
 * Ties SurfaceData to the shared surface code: one table of member pointers, kSurfaceLayout,
 * serves to reset the block, to read it as a SurfaceSource and to set up the view, so all three
 * agree on where each value is kept.
 */
#include "v9/live/CPage3DView.h"

namespace v9 {

const SurfaceLayout kSurfaceLayout{
    .rangeMode = &SurfaceData::UpdateFlag, .columnCount = &SurfaceData::ColumnCount,
    .rowCount = &SurfaceData::RowCount, .rowCountCopy = &SurfaceData::RowCountCopy,
    .columnAxis = &SurfaceData::ColumnAxis, .rowAxis = &SurfaceData::RowAxis, .heights = &SurfaceData::Heights,
    .labelBase = &SurfaceData::ZMin, .rangeTop = &SurfaceData::ZMax, .columnSpan = &SurfaceData::ColumnSpan,
    .heightSpan = &SurfaceData::ZSpan, .rowSpan = &SurfaceData::RowSpan};

void ResetSurface(SurfaceData& surface) { kSurfaceLayout.Reset(surface); }

common::view3d::SurfaceSource SourceOf(const SurfaceData& surface) { return kSurfaceLayout.Read(surface); }

CPage3DView::CPage3DView(FrameModel& frame, QWidget* parent) : Page3DViewBase(&frame, kSurfaceLayout, parent) {}

}  // namespace v9
