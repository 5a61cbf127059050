/*
 * Paints the layers of one stacked table straight onto the painter: its coloured head areas and
 * caption, then on separate calls its selection, heat bands and marker. No state is kept here;
 * positions come from the table frame or rectangle passed in.
 */
#include "mini/grids/StackPaint.h"

#include "common/grids/GridEngine.h"
#include "common/grids/HeatBands.h"
#include "platform/TextCache.h"

namespace mini {

void PaintTableHead(QPainter& p, const common::grids::TableFrame& t, platform::TextCache& font,
                    const QString& caption) {
  // Both fills meet at this x without overlapping, and the blue one starts at 0 rather than at
  // originX.
  const int firstBoundary = t.originX + t.columnWidth;
  platform::FillRect(p, firstBoundary, t.cellsTop, t.Right(), t.cellsTop + t.rowHeight, kAxisYellow);
  platform::FillRect(p, 0, t.cellsTop, firstBoundary, t.Bottom(), kLabelBlue);
  font.TextOut(p, 5, t.cellsTop - 18, caption, common::grids::kGridBlack);
}

void PaintSelection(QPainter& p, const common::grids::TableFrame& t, const common::grids::GridBlock& g,
                    bool rangeSelected) {
  // The range is filled after the anchor, so it lies on top where the two overlap.
  common::grids::FillAnchorCell(p, t, g.AnchorRow, g.AnchorColumn);
  if (rangeSelected) common::grids::FillRangeCells(p, t, g.SelectionRange(), 0, common::grids::DirectionalTopInset(g));
}

void PaintHeatBands(QPainter& p, const common::grids::TableFrame& t, const common::grids::GridBlock& g) {
  common::grids::FillDataCells(p, t, g, 3, [&g](double v, platform::COLORREF& colour) {
    // Band 0 means no colour: the callback then returns false and leaves colour untouched.
    const int band = common::grids::HeatBandPrecise(v, g.ColourMin, g.ColourMax);
    if (band != 0) colour = common::grids::HeatBandColour(band);
    return band != 0;
  });
}

void PaintMarker(QPainter& p, const QRect& r) {
  common::grids::GridEngine::DrawOutline(p, r.left(), r.top(), r.right(), r.bottom(), common::grids::kGridMarkerRed,
                                 3);
}

}  // namespace mini
