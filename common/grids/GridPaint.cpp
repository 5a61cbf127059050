#include "common/grids/GridPaint.h"

#include <QPainter>
#include <algorithm>

#include "platform/NumberText.h"
#include "common/grids/GridEngine.h"
#include "platform/TextCache.h"

namespace common::grids {

using platform::COLORREF;

void DrawRuling(QPainter& p, const Ruling& r) {
  const TableFrame& t = r.table;
  const int W = t.columnWidth, H = t.rowHeight;
  const int right = t.Right(), bottom = t.Bottom();
  const int firstBoundary = t.originX + W;
  GridEngine::HLine(p, r.left, right, r.topRuleY, kGridBlack, 2);
  for (int i = 0; i <= t.rows; ++i) {
    const int y = t.cellsTop + (i + 1) * H;
    if (i == t.rows) {
      platform::DrawLine(p, r.left, y, right + 1, y + 1, kGridBlack, 2);
    } else if (r.greyDataRows && i != 0) {
      GridEngine::HLine(p, r.left, firstBoundary, y, kGridBlack, 2);
      GridEngine::HLine(p, firstBoundary, right, y, kGridInnerLine, 1);
    } else {
      GridEngine::HLine(p, r.left, right, y, kGridBlack, 2);
    }
  }
  GridEngine::VLine(p, r.left + 1, r.lineTop, bottom, kGridBlack, 2);
  for (int i = 0; i <= t.columns; ++i) {
    const int x = t.originX + (i + 1) * W;
    if (i == 0) {
      GridEngine::VLine(p, x, r.lineTop, bottom, kGridBlack, 2);
    } else if (i == t.columns) {
      platform::DrawLine(p, x, r.lineTop, x + 1, bottom + 1, kGridBlack, 2);
    } else {
      GridEngine::VLine(p, x, r.lineTop, t.cellsTop + H, kGridBlack, 2);
      GridEngine::VLine(p, x, t.cellsTop + H, bottom, kGridInnerLine, 1);
    }
  }
}

void FillAnchorCell(QPainter& p, const TableFrame& t, int row, int column) {
  const int r = GridBlock::Index(row), c = GridBlock::Index(column);
  const int W = t.columnWidth, H = t.rowHeight;
  platform::DrawRectangle(p, t.originX + c * W + 1, t.cellsTop + r * H + 1, t.originX + (c + 1) * W,
                          t.cellsTop + (r + 1) * H, kGridWhite, kGridSelection);
}

void FillRangeCells(QPainter& p, const TableFrame& t, const GridBlock::Range& range, int leftInset,
                    int topInset) {
  const int W = t.columnWidth, H = t.rowHeight;
  platform::DrawRectangle(p, t.originX + range.firstColumn * W + leftInset,
                          t.cellsTop + range.firstRow * H + topInset,
                          t.originX + (range.lastColumn + 1) * W,
                          t.cellsTop + (range.lastRow + 1) * H, kGridWhite, kGridSelection);
}

int DirectionalTopInset(const GridBlock& g) {
  const bool belowLeft = g.CurrentRow >= g.AnchorRow && g.CurrentColumn < g.AnchorColumn;
  const bool aboveRight = g.CurrentRow < g.AnchorRow && g.CurrentColumn > g.AnchorColumn;
  return belowLeft || aboveRight ? 0 : 1;
}

void FillDataCells(QPainter& p, const TableFrame& t, const GridBlock& g, int skipRow,
                   const std::function<bool(double, COLORREF&)>& fill, const QRect* clip) {
  const int W = t.columnWidth, H = t.rowHeight;
  for (int r = 1; r <= t.rows; ++r) {
    if (r == skipRow) continue;
    const int top = t.cellsTop + r * H;
    if (clip && (top > clip->bottom() || top + H <= clip->top())) continue;
    for (int c = 1; c <= t.columns; ++c) {
      const int left = t.originX + c * W;
      if (clip && (left > clip->right() || left + W <= clip->left())) continue;
      COLORREF colour;
      if (fill(platform::TextToDouble(g.CellText[r][c]), colour))
        platform::FillRect(p, t.originX + c * W, t.cellsTop + r * H, t.originX + (c + 1) * W,
                           t.cellsTop + (r + 1) * H, colour);
    }
  }
}

void DrawCellTexts(QPainter& p, const TextPass& pass) {
  const TableFrame& t = *pass.table;
  const GridBlock& g = *pass.block;
  const GridBlock::Range range = g.SelectionRange();
  const QRect* clip = pass.clip;
  const int textHeight =
      std::max(pass.cells->Height(), pass.labels ? pass.labels->Height() : 0);
  for (int r = 0; r <= t.rows; ++r) {
    const int y = t.cellsTop + r * t.rowHeight + pass.yShift;
    if (clip && (y - 2 > clip->bottom() || y + textHeight + 2 < clip->top())) continue;
    for (int c = 0; c <= t.columns; ++c) {
      if (clip && t.originX + c * t.columnWidth - TextPass::kClipReach > clip->right()) continue;
      const QString& text = g.CellText[r][c];
      COLORREF colour = kGridBlack;
      if (pass.highlight && r != 0 && c != 0 &&
          (g.IsAnchor(r, c) || (pass.rangeSelected && range.Contains(r, c))))
        colour = kGridWhite;
      platform::TextCache* cache = c == 0 && pass.labels ? pass.labels : pass.cells;
      cache->TextOut(p, pass.xOf(c, text), y, text, colour);
      if (pass.afterCell) pass.afterCell(r, c);
    }
  }
}

int CentredTextX(const TableFrame& t, int column, const QString& text) {
  return t.originX + column * t.columnWidth + t.columnWidth / 2 - 4 * static_cast<int>(text.size());
}

std::function<int(int, const QString&)> LabelThenCentredX(const TableFrame& t) {
  return [t](int c, const QString& text) { return c == 0 ? 5 : CentredTextX(t, c, text); };
}

}  // namespace common::grids
