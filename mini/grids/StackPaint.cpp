#include "mini/grids/StackPaint.h"

#include "common/grids/GridEngine.h"
#include "common/grids/HeatBands.h"
#include "platform/TextCache.h"

namespace mini {

void PaintTableHead(QPainter& p, const grids::TableFrame& t, platform::TextCache& font,
                    const QString& caption) {
  const int firstBoundary = t.originX + t.columnWidth;
  platform::FillRect(p, firstBoundary, t.cellsTop, t.Right(), t.cellsTop + t.rowHeight, kAxisYellow);
  platform::FillRect(p, 0, t.cellsTop, firstBoundary, t.Bottom(), kLabelBlue);
  font.TextOut(p, 5, t.cellsTop - 18, caption, grids::kGridBlack);
}

void PaintSelection(QPainter& p, const grids::TableFrame& t, const grids::GridBlock& g,
                    bool rangeSelected) {
  grids::FillAnchorCell(p, t, g.AnchorRow, g.AnchorColumn);
  if (rangeSelected) grids::FillRangeCells(p, t, g.SelectionRange(), 0, grids::DirectionalTopInset(g));
}

void PaintHeatBands(QPainter& p, const grids::TableFrame& t, const grids::GridBlock& g) {
  grids::FillDataCells(p, t, g, 3, [&g](double v, platform::COLORREF& colour) {
    const int band = grids::HeatBandPrecise(v, g.ColourMin, g.ColourMax);
    if (band != 0) colour = grids::HeatBandColour(band);
    return band != 0;
  });
}

void PaintMarker(QPainter& p, const QRect& r) {
  grids::GridEngine::DrawOutline(p, r.left(), r.top(), r.right(), r.bottom(), grids::kGridMarkerRed,
                                 3);
}

}  // namespace mini
