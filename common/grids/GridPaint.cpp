#include "common/grids/GridPaint.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/NumberText.h"
#include "common/grids/GridEngine.h"
#include "platform/TextCache.h"

namespace common::grids {

using platform::COLORREF;

namespace {

// The last rules of a table are 2-pixel black lines that drop one pixel
// (the bottom rule) or move one pixel right (the right rule) halfway along
// and end one pixel further on. They are filled from the table's geometry
// alone, so that any part of them a paint covers shows the same pixels: a
// slanting line would be rasterised afresh against each paint's clip and
// step at another place.

// From (x0, y) to (x1, y + 1): rows y - 1 and y up to halfway, rows y and
// y + 1 from there, x0 - 1 to x1 inclusive.
void SteppedBottomRule(QPainter& p, int x0, int x1, int y) {
  const int step = (x0 + x1 + 1) / 2;
  platform::FillRect(p, x0 - 1, y - 1, step, y + 1, kGridBlack);
  platform::FillRect(p, step, y, x1 + 1, y + 2, kGridBlack);
}

// From (x, y0) to (x + 1, y1): columns x - 1 and x down to halfway,
// columns x and x + 1 from there, y0 - 1 to y1 inclusive.
void SteppedRightRule(QPainter& p, int x, int y0, int y1) {
  const int step = (y0 + y1 + 1) / 2;
  platform::FillRect(p, x - 1, y0 - 1, x + 1, step, kGridBlack);
  platform::FillRect(p, x, step, x + 2, y1 + 1, kGridBlack);
}

}  // namespace

void DrawRuling(QPainter& p, const Ruling& r) {
  const TableFrame& t = r.table;
  const int W = t.columnWidth, H = t.rowHeight;
  const int right = t.Right(), bottom = t.Bottom();
  const int firstBoundary = t.originX + W;
  // A rule at v covers at most v - 1 to v + 1 across its length.
  const QRect* clip = r.clip;
  const auto missesRows = [clip](int y) { return clip && (y + 1 < clip->top() || y - 1 > clip->bottom()); };
  const auto missesColumns = [clip](int x) { return clip && (x + 1 < clip->left() || x - 1 > clip->right()); };
  if (!missesRows(r.topRuleY)) GridEngine::HLine(p, r.left, right, r.topRuleY, kGridBlack, 2);
  for (int i = 0; i <= t.rows; ++i) {
    const int y = t.cellsTop + (i + 1) * H;
    if (missesRows(y)) continue;
    if (i == t.rows) {
      SteppedBottomRule(p, r.left, right + 1, y);
    } else if (r.greyDataRows && i != 0) {
      GridEngine::HLine(p, r.left, firstBoundary, y, kGridBlack, 2);
      GridEngine::HLine(p, firstBoundary, right, y, kGridInnerLine, 1);
    } else {
      GridEngine::HLine(p, r.left, right, y, kGridBlack, 2);
    }
  }
  if (!missesColumns(r.left + 1)) GridEngine::VLine(p, r.left + 1, r.lineTop, bottom, kGridBlack, 2);
  for (int i = 0; i <= t.columns; ++i) {
    const int x = t.originX + (i + 1) * W;
    if (missesColumns(x)) continue;
    if (i == 0) {
      GridEngine::VLine(p, x, r.lineTop, bottom, kGridBlack, 2);
    } else if (i == t.columns) {
      SteppedRightRule(p, x, r.lineTop, bottom + 1);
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
  // No character is wider than its font's widest: a text that cannot
  // reach the clip even so is not looked up for its width.
  const int widest = !clip || pass.widest > 0
                         ? pass.widest
                         : std::max(QFontMetrics(pass.cells->Font()).maxWidth(),
                                    pass.labels ? QFontMetrics(pass.labels->Font()).maxWidth() : 0);
  for (int r = 0; r <= t.rows; ++r) {
    const int y = t.cellsTop + r * t.rowHeight + pass.yShift;
    if (clip && (y - 3 > clip->bottom() || y + textHeight + 2 < clip->top())) continue;
    for (int c = 0; c <= t.columns; ++c) {
      if (clip && t.originX + c * t.columnWidth - TextPass::kClipReach > clip->right()) continue;
      const QString& text = g.CellText[r][c];
      COLORREF colour = kGridBlack;
      if (pass.highlight && r != 0 && c != 0 &&
          (g.IsAnchor(r, c) || (pass.rangeSelected && range.Contains(r, c))))
        colour = kGridWhite;
      platform::TextCache* cache = c == 0 && pass.labels ? pass.labels : pass.cells;
      const int x = pass.xOf(c, text);
      // A text that ends left of the clip is not drawn (its width is known
      // from its kept image).
      if (!clip || x + 2 >= clip->left() ||
          (x + widest * static_cast<int>(text.size()) + 2 >= clip->left() &&
           x + cache->Width(p, text, colour) + 2 >= clip->left()))
        cache->TextOut(p, x, y, text, colour);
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

std::vector<QRect> PaintBoxes(const QRegion& region) {
  // A region of many pieces (the texts of many cells changed) is painted
  // as one box.
  constexpr int kMostPieces = 48;
  if (region.rectCount() > kMostPieces) return {region.boundingRect()};
  std::vector<QRect> boxes(region.begin(), region.end());
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes.size() && !merged; ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        if (boxes[i].adjusted(-1, -1, 1, 1).intersects(boxes[j])) {
          boxes[i] |= boxes[j];
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
  }
  return boxes;
}

QRegion PaintBoxRegion(const QRegion& region) {
  QRegion covered;
  for (const QRect& box : PaintBoxes(region)) covered += box;
  return covered;
}

}  // namespace common::grids
