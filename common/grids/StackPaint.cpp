/*
 * Paints the layers of a table in a stack of tables: head, heat colours, selection and live
 * marker. Each function draws straight onto the painter and keeps no state, so the caller's order
 * decides what lies on top.
 */
#include "common/grids/StackPaint.h"

#include "common/grids/GridEngine.h"
#include "common/grids/HeatBands.h"
#include "platform/TextCache.h"

namespace common::grids {

void PaintTableHead(QPainter& p, const TableFrame& t, platform::TextCache& font, const QString& caption) {
  const int firstBoundary = t.originX + t.columnWidth;
  platform::FillRect(p, firstBoundary, t.cellsTop, t.Right(), t.cellsTop + t.rowHeight, kGridAxisYellow);
  // Starts at 0, not originX, so the strip left of the table and the corner cell turn blue too.
  platform::FillRect(p, 0, t.cellsTop, firstBoundary, t.Bottom(), kGridLabelBlue);
  font.TextOut(p, 5, t.cellsTop - 18, caption, kGridBlack);
}

void PaintSelection(QPainter& p, const TableFrame& t, const GridBlock& g, bool rangeSelected) {
  FillAnchorCell(p, t, g.AnchorRow, g.AnchorColumn);
  if (rangeSelected) FillRangeCells(p, t, g.SelectionRange(), 0, DirectionalTopInset(g));
}

void PaintHeatBands(QPainter& p, const TableFrame& t, const GridBlock& g, int skipRow) {
  FillDataCells(p, t, g, skipRow, [&g](double v, platform::COLORREF& colour) {
    // Band 0 leaves the cell unfilled and colour unset.
    const int band = HeatBandPrecise(v, g.ColourMin, g.ColourMax);
    if (band != 0) colour = HeatBandColour(band);
    return band != 0;
  });
}

void PaintMarker(QPainter& p, const QRect& r) {
  PaintMarker(p, PixelBox{r.left(), r.top(), r.right(), r.bottom()});
}

void PaintMarker(QPainter& p, const PixelBox& b) {
  GridEngine::DrawOutline(p, b.left, b.top, b.right, b.bottom, kGridMarkerRed, 3);
}

// Both corners are inclusive: edges 10 and 20 give 7 to 23, leaving room for the 3-pixel pen.
QRect MarkerArea(const PixelBox& b) {
  return QRect(QPoint(b.left, b.top), QPoint(b.right, b.bottom)).adjusted(-3, -3, 3, 3);
}

}  // namespace common::grids
