#include "mini/grids/CTableU3Wnd.h"

#include <QPainter>

#include "common/grids/HeatBands.h"
#include "mini/grids/StackPaint.h"

namespace mini {

using platform::COLORREF;

TrimDatalogGrid::TrimDatalogGrid()
    : StackedFrameGrid(1), texts_(platform::MakeFont(QStringLiteral("Tahoma"), 13, 700)) {
  ColumnCount = 15;
  Typing = kFamilyTyping;
  GridBlock& g = Blocks[0];
  g.RowCount = 11;
  g.AnchorColumn = g.EditColumn = 1;
  // The edit cell starts on the anchor, so Enter commits the cell the keys
  // went into.
  g.AnchorRow = g.EditRow = 11;
  g.CurrentColumn = g.CurrentRow = 0;
  g.BlockTop = 20;
}

int TrimDatalogGrid::RowHeightFor(int top, int bottom) const {
  return bottom < 52 ? (bottom - top) / (Rows(0) + 1) : 16;
}

void TrimDatalogGrid::OnLButtonDown(int, int) { StorePage(); }

COLORREF TrimDatalogGrid::ColourRamp(float v, int) const {
  return grids::RampColour(v, ValueMin, ValueMax);
}

QRect TrimDatalogGrid::MarkerRect() const {
  const int W = ColumnWidth, H = RowHeight, T = Blocks[0].BlockTop;
  int left = LeftMargin + W, bottom = T + 12 * H;
  if (LiveValid()) {
    left = LeftMargin + Blocks[0].LiveMarkerX;
    bottom = T + Blocks[0].LiveMarkerY;
  }
  return QRect(QPoint(left, bottom - H - 1), QPoint(left + W, bottom));
}

void TrimDatalogGrid::DrawTable(QPainter& p, const QRect& client) {
  LayoutCells(client);
  const int left = client.left(), top = client.top(), W = ColumnWidth;
  const grids::TableFrame t = FrameOf(0);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  platform::DrawRectangle(p, left, 0, t.Right(), t.Bottom(), grids::kGridLightPen,
                          grids::kGridWhite);
  TableHeight = t.Bottom();
  PaintTableHead(p, t, texts_, Caption);
  grids::FillDataCells(p, t, Blocks[0], -1, [this](double v, COLORREF& colour) {
    const float f = static_cast<float>(v);
    colour = f == 0.0f ? platform::RGB(245, 245, 245) : ColourRamp(f);
    return true;
  });
  grids::DrawRuling(p, grids::Ruling{t, left, t.cellsTop, top + t.cellsTop, false});
  grids::DrawCellTexts(p, grids::TextPass{&t, &Blocks[0], false, false, 0, &texts_, nullptr,
                                          [W](int c, const QString&) {
                                            return c * W + (c == 0 ? 5 : 4);
                                          },
                                          {}});
  if (FirstPaintDone) PaintMarker(p, MarkerRect());
  p.restore();
  if (!FirstPaintDone) {
    FirstPaintDone = 1;
    if (RelayoutPanes) RelayoutPanes();
  }
}

}  // namespace mini
