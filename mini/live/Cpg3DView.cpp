/*
 * Tells the shared 3D view base where a surface's counts, axes, heights and ranges lie, through a
 * table of member pointers that the view and SourceOf both use.
 */
#include "mini/live/Cpg3DView.h"

namespace mini {

// Holds member pointers and limits but no surface data, so one table serves any SurfaceData passed
// to Read.
const SurfaceLayout kSurfaceLayout{
    .rangeMode = &SurfaceData::SurfaceMode, .columnCount = &SurfaceData::ColumnCount,
    .rowCount = &SurfaceData::RowCount, .rowCountCopy = &SurfaceData::RowCount2,
    .columnAxis = &SurfaceData::ColumnAxis, .rowAxis = &SurfaceData::RowAxis, .heights = &SurfaceData::Heights,
    .labelBase = &SurfaceData::ZFrom, .rangeTop = &SurfaceData::ZTo, .columnSpan = &SurfaceData::ColumnSpan,
    .heightSpan = &SurfaceData::ZSpan, .rowSpan = &SurfaceData::RowSpan,
    .columnLimit = Cpg3DView::kVertexColumns, .rowLimit = Cpg3DView::kVertexRows};

common::view3d::SurfaceSource SourceOf(const SurfaceData& surface) { return kSurfaceLayout.Read(surface); }

Cpg3DView::Cpg3DView(FrameModel* frame, QWidget* parent) : Map3DViewBase(frame, kSurfaceLayout, parent) {}

}  // namespace mini
