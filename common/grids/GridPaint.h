#pragma once
// Drawing steps that the grid painters share: the ruling of a table, the
// anchor and range fills, the cell colour fills and the cell texts. All
// coordinates are client pixels; column k of a table spans originX + k * W
// to originX + (k + 1) * W and row k spans cellsTop + k * H to
// cellsTop + (k + 1) * H.
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <vector>

#include "common/grids/GridBlock.h"
#include "platform/Gdi.h"

class QPainter;

namespace platform {
class TextCache;
}

namespace common::grids {

inline constexpr platform::COLORREF kGridWhite = platform::RGB(255, 255, 255);
inline constexpr platform::COLORREF kGridBlack = platform::RGB(0, 0, 0);
inline constexpr platform::COLORREF kGridLightPen = platform::RGB(225, 225, 225);
inline constexpr platform::COLORREF kGridInnerLine = platform::RGB(200, 200, 200);
inline constexpr platform::COLORREF kGridSelection = platform::RGB(0, 128, 128);
inline constexpr platform::COLORREF kGridMarkerRed = platform::RGB(255, 0, 0);
inline constexpr platform::COLORREF kGridBlue = platform::RGB(0, 0, 255);

// A rectangle by its four edges (a live marker as drawn, a value box).
struct PixelBox {
  int left, top, right, bottom;
  bool operator==(const PixelBox&) const = default;
};

// Where one table sits.
struct TableFrame {
  int originX = 0, cellsTop = 0;
  int columnWidth = 0, rowHeight = 0;
  int rows = 1, columns = 1;
  int Right() const { return originX + (columns + 1) * columnWidth; }
  int Bottom() const { return cellsTop + (rows + 1) * rowHeight; }
};

// The ruling: a 2-pixel black top rule at topRuleY from `left`; under
// every row a black rule, the last one running one pixel further down and
// right; a black left rule at left + 1 from lineTop; the boundary after
// column 0 black, the last one running one pixel further, the others black
// through row 0 and light grey below. With greyDataRows the rules under
// the data rows are light grey right of column 0. With a `clip`, only the
// rules that reach it are drawn.
struct Ruling {
  TableFrame table;
  int left = 0;
  int topRuleY = 0;
  int lineTop = 0;
  bool greyDataRows = false;
  const QRect* clip = nullptr;
};
void DrawRuling(QPainter& p, const Ruling& r);

// The anchor cell: white pen, teal brush, one pixel inside the cell's
// top-left.
void FillAnchorCell(QPainter& p, const TableFrame& t, int row, int column);
// The range rectangle, leftInset and topInset pixels inside its top-left.
void FillRangeCells(QPainter& p, const TableFrame& t, const GridBlock::Range& range, int leftInset,
                    int topInset);
// 1 when the range's end lies below-right or above-left of the anchor (or
// on its row or column the same way), 0 when it lies below-left or
// above-right: the top inset of a range drawn from its anchor.
int DirectionalTopInset(const GridBlock& g);

// Fills every data cell of rows 1..rows (but skipRow) whose value `fill`
// gives a colour for; with a `clip`, only the cells that reach it.
void FillDataCells(QPainter& p, const TableFrame& t, const GridBlock& g, int skipRow,
                   const std::function<bool(double, platform::COLORREF&)>& fill,
                   const QRect* clip = nullptr);

// The texts of a table. A data cell's text is white when `highlight` and
// it is the anchor or lies in the range (with rangeSelected), else black;
// xOf gives the x of a column's text, yShift moves every text down.
struct TextPass {
  const TableFrame* table = nullptr;
  const GridBlock* block = nullptr;
  bool highlight = false;
  bool rangeSelected = false;
  int yShift = 0;
  platform::TextCache* cells = nullptr;
  // The font of column 0; null: the cell font.
  platform::TextCache* labels = nullptr;
  std::function<int(int column, const QString& text)> xOf;
  // Called after each cell's text (the AFR overlay of a data cell).
  std::function<void(int row, int column)> afterCell;
  // With a clip, the cells whose texts cannot reach it are skipped: those
  // whose left edge lies more than kClipReach pixels right of it, and those
  // whose texts start below it or end above it; and the texts that end
  // left of it are not drawn. Only for texts that start no further left
  // than kClipReach from their cell's left edge, and no higher than a
  // pixel above their row's text line (afterCell's texts included).
  const QRect* clip = nullptr;
  static constexpr int kClipReach = 24;
  // The widest character of the fonts, for a clip (0: measured here).
  int widest = 0;
};
void DrawCellTexts(QPainter& p, const TextPass& pass);
// x of a text of n characters centred at 8 pixels a character in column c.
int CentredTextX(const TableFrame& t, int column, const QString& text);
// The text places of a table whose label column starts 5 pixels in and
// whose data columns are centred (CentredTextX), for TextPass::xOf.
std::function<int(int column, const QString& text)> LabelThenCentredX(const TableFrame& t);

// The parts a repaint of `region` paints one by one, each under a clip of
// one rectangle (the raster engine fills and copies under a clip of one
// rectangle fast, under a clip of many slowly): the rectangles around the
// region's pieces that touch or overlap, merged until none touches
// another. The boxes of a region made of such boxes are those boxes; a
// region of very many pieces gives the one rectangle around it.
std::vector<QRect> PaintBoxes(const QRegion& region);
// The region the boxes of `region` cover.
QRegion PaintBoxRegion(const QRegion& region);

}  // namespace common::grids
