#include "mini/grids/CTableU3Wnd.h"

#include <QPainter>

#include "common/grids/HeatBands.h"
#include "common/grids/StackPaint.h"

namespace mini {

using platform::COLORREF;

TrimDatalogGrid::TrimDatalogGrid()
    : StackedFrameGrid(1), texts_(platform::MakeFont(QStringLiteral("Tahoma"), 13, 700)) {
  ColumnCount = 15;
  Typing = kFamilyTyping;
  // The edit cell starts on the anchor, so Enter commits the cell the keys
  // went into.
  StartTables(11, 11, 11);
  Blocks[0].BlockTop = 20;
}

void TrimDatalogGrid::OnLButtonDown(int, int) { StorePage(); }

COLORREF TrimDatalogGrid::ColourRamp(float v, int) const {
  return common::grids::RampColour(v, ValueMin, ValueMax);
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

QRect TrimDatalogGrid::LiveBoxArea(int) const {
  // The 3-pixel pen reaches past the box's edges.
  return FirstPaintDone ? MarkerRect().adjusted(-3, -3, 3, 3) : QRect();
}

QString TrimDatalogGrid::PaintedLook() const {
  return QString::number(ValueMin, 'g', 9) + QLatin1Char(' ') + QString::number(ValueMax, 'g', 9) +
         QLatin1Char(' ') + Caption;
}

QRegion TrimDatalogGrid::ChangedRegion(const QRect& client) const {
  QRegion region = StackedFrameGrid::ChangedRegion(client);
  if (region.isEmpty() || region == QRegion(client)) return region;
  // The last row rule and the last column rule rise one pixel over their
  // length: a clip that cuts one of them cuts it at a rounded point and
  // moves its step by a pixel, so a repaint that reaches one takes it
  // whole (pen included). The window repaints the bounding rectangle.
  const common::grids::TableFrame t = FrameOf(0);
  const QRect rules[] = {QRect(QPoint(client.left() - 3, t.Bottom() - 3),
                               QPoint(t.Right() + 4, t.Bottom() + 4)),
                         QRect(QPoint(t.Right() - 3, client.top() + t.cellsTop - 3),
                               QPoint(t.Right() + 4, t.Bottom() + 4))};
  for (int pass = 0; pass < 2; ++pass)
    for (const QRect& rule : rules)
      if (region.boundingRect().intersects(rule)) region += rule;
  return region & client;
}

void TrimDatalogGrid::DrawTable(QPainter& p, const QRect& client) {
  LayoutCells(client);
  // A clipped paint skips the cells that cannot reach the clip.
  const QRect clipRect = p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : QRect();
  const QRect* clip = p.hasClipping() ? &clipRect : nullptr;
  const int left = client.left(), top = client.top(), W = ColumnWidth;
  const common::grids::TableFrame t = FrameOf(0);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  platform::DrawRectangle(p, left, 0, t.Right(), t.Bottom(), common::grids::kGridLightPen,
                          common::grids::kGridWhite);
  TableHeight = t.Bottom();
  common::grids::PaintTableHead(p, t, texts_, Caption);
  common::grids::FillDataCells(p, t, Blocks[0], -1, [this](double v, COLORREF& colour) {
    const float f = static_cast<float>(v);
    colour = f == 0.0f ? platform::RGB(245, 245, 245) : ColourRamp(f);
    return true;
  }, clip);
  common::grids::DrawRuling(
      p, common::grids::Ruling{.table = t, .left = left,
                               .topRuleY = t.cellsTop, .lineTop = top + t.cellsTop});
  common::grids::DrawCellTexts(p, common::grids::TextPass{&t, &Blocks[0], false, false, 0, &texts_, nullptr,
                                          [W](int c, const QString&) {
                                            return c * W + (c == 0 ? 5 : 4);
                                          },
                                          {}, clip});
  if (FirstPaintDone) common::grids::PaintMarker(p, MarkerRect());
  p.restore();
  RememberShown(client, texts_.Font(), texts_.Height());
  if (!FirstPaintDone) {
    FirstPaintDone = 1;
    if (RelayoutPanes) RelayoutPanes();
  }
}

}  // namespace mini
