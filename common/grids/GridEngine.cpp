/*
 * Turns presses, drags and keys into selection changes and text edits of the active block, leaving
 * the limits on values to the commit overrides. A press settles what was typed and moves the
 * anchor, a drag moves the range end, and a key goes into the selected range or else into the
 * anchor cell. KeyCount, CellEmptied and RangeSelected carry the typing state between these
 * events, so a typed cell has to be settled before the edit cell or the active block changes.
 */
#include "common/grids/GridEngine.h"

#include <QPainter>
#include <QRect>
#include <algorithm>

#include <utility>

#include "platform/Gdi.h"
#include "platform/NumberText.h"

namespace common::grids {

GridEngine::~GridEngine() = default;

QRegion GridEngine::ChangedRegion(const QRect& client) const { return client; }

void GridEngine::DrawParts(QPainter& painter, const QRect& client, const QRegion& region) {
  painter.setClipRegion(region);
  DrawTable(painter, client);
}

int RowHeightRule::For(int top, int bottom, int rows) const {
  // With 20 rows and no fixedBottom the threshold is 21 * 16 + 2 = 338; a client from 0 to 300
  // falls short and shares 300 / 21 = 14 pixels to a row. The added axis row also keeps the
  // divisor above zero for a table of 0 rows.
  const int threshold = fixedBottom > 0 ? fixedBottom : (rows + 1) * 16 + 2;
  if (bottom >= threshold) return height;
  const int shared = (bottom - top) / (rows + 1);
  return capped ? std::min(shared, height) : shared;
}

void GridEngine::OnLButtonUp(int, int) {
  Dragging = false;
  RefreshPage();
}

void GridEngine::BeginPress(bool commitRange) {
  if (commitRange && RangeSelected) CommitSelection(true);
  Dragging = true;
  RangeSelected = false;
  CellEmptied = false;
}

void GridEngine::EndCellTypingAtPress(int block, int row, int column, bool anchors) {
  const GridBlock& typed = Active();
  // ActiveBlock is clamped here as Active() clamps it, so both speak of the same table.
  const bool placesElsewhere = anchors && block == GridBlock::Clamp(ActiveBlock, 0, BlockCount() - 1) &&
                               (row != typed.EditRow || column != typed.EditColumn);
  if (!placesElsewhere) CommitPendingCell();
}

void GridEngine::PlaceAnchor(GridBlock& g, int row, int column) {
  g.AnchorColumn = column;
  g.AnchorRow = row;
  // The commit runs while EditRow and EditColumn still name the cell left behind; moving them
  // first would lose track of where the text was typed.
  if (column != g.EditColumn || row != g.EditRow) CommitCell(true);
  g.EditColumn = g.AnchorColumn;
  g.EditRow = g.AnchorRow;
}

bool GridEngine::DragEndOver(GridBlock& g, int x, int y, int rows, int columns, EndRaise raise) {
  const int column = ColumnAt(g, x, columns), row = RowAt(g, y, rows);
  if (column >= 0) g.CurrentColumn = column;
  if (row >= 0) g.CurrentRow = row;
  // Nothing here clears the flag again, so a drag that returns to the anchor leaves a range of one
  // cell.
  if (g.CurrentColumn != g.AnchorColumn || g.CurrentRow != g.AnchorRow) RangeSelected = true;
  if (!RangeSelected) return false;
  // The order matters: with both raises set, an end on row 0 goes to 1 and then on to 2.
  if (raise.rowZero && g.CurrentRow == 0) g.CurrentRow = 1;
  if (raise.rowOne && g.CurrentRow == 1) g.CurrentRow = 2;
  if (g.CurrentColumn == 0) g.CurrentColumn = 1;
  return true;
}

bool GridEngine::EditRange(const std::function<void(int, int, QString&)>& edit) {
  NormaliseSelection();
  if (!RangeSelected) return false;
  GridBlock& g = Active();
  const GridBlock::Range r = g.SelectionRange();
  for (int row = r.firstRow; row <= r.lastRow; ++row)
    for (int col = r.firstColumn; col <= r.lastColumn; ++col) edit(row, col, g.Cell(row, col));
  return true;
}

bool GridEngine::CommitPendingCell() {
  if (!CellEmptied || RangeSelected) return false;
  CommitCell(true);
  CellEmptied = false;
  KeyCount = 0;
  return true;
}

bool GridEngine::CommitPendingEdit() {
  if (!RangeSelected) return CommitPendingCell();
  if (KeyCount == 0) return false;
  CommitSelection(true);
  // Set again so that the range survives whatever the commit does to the flag; the zero count
  // makes the next key empty the cells first.
  RangeSelected = true;
  KeyCount = 0;
  return true;
}

void GridEngine::ReloadKeepingRange(const std::function<void()>& load) {
  const bool range = RangeSelected;
  load();
  RangeSelected = range;
}

void GridEngine::OnChar(int key) {
  // A decimal comma is typed as the point.
  key = platform::DecimalPointKey(key);
  GridBlock& b = Active();
  if (b.AnchorColumn == 0 && b.AnchorRow == 0) return;
  if (RangeSelected) {
    NormaliseSelection();
    // Normalising may drop the range, so the flag is read a second time and the key can still go
    // to the anchor cell.
    if (RangeSelected) {
      TypeIntoRange(key);
      return;
    }
  }
  TypeIntoCell(key);
}

void GridEngine::TypeIntoCell(int key) {
  GridBlock& b = Active();
  QString& cell = b.Cell(b.AnchorRow, b.AnchorColumn);
  if (!CellEmptied) {
    cell.clear();
    CellEmptied = true;
  }
  if (Typing.maxCellText > 0 && cell.size() >= Typing.maxCellText) return;
  if (Typing.countCellKeys) ++KeyCount;
  if (key == '\r') CommitCell(false);
  // The key is already counted, so the sixth still appends and the seventh does not. Where cell
  // keys are not counted, only StopTyping lifts the count past the limit.
  if (KeyCount <= kMaxKeys && IsValueKey(key)) {
    if (EndsTheNumber(cell, key))
      StopTyping();
    else
      cell += QChar(key);
  }
  CellKeyTyped(key);
}

void GridEngine::CellKeyTyped(int) {
  if (Typing.commitEveryKey)
    CommitCell(false);
  else
    StorePage();
}

void GridEngine::RangeKeyTyped(int key) {
  if (Typing.commitEveryKey) {
    CommitSelection(false);
    return;
  }
  if (key == '\r') CommitSelection(true);
  if (ActiveBlock == Typing.storeRangeKeysOfBlock)
    StorePage();
  else
    RefreshPage();
}

void GridEngine::TypeIntoRange(int key) {
  GridBlock& b = Active();
  const GridBlock::Range r = b.SelectionRange();
  if (KeyCount == 0) {
    for (int row = r.firstRow; row <= r.lastRow; ++row)
      for (int col = r.firstColumn; col <= r.lastColumn; ++col) b.Cell(row, col).clear();
  }
  ++KeyCount;
  if (KeyCount <= Typing.maxRangeKeys) {
    bool ended = false;
    // Commits may have left the cells with different texts, so the key is judged for each one. A
    // single cell that ends its number stops the typing for the whole range, while the others
    // still take this key.
    for (int row = r.firstRow; row <= r.lastRow; ++row) {
      for (int col = r.firstColumn; col <= r.lastColumn; ++col) {
        QString& cell = b.Cell(row, col);
        // A leading "0" gives way to the key (AppendKey) before the key
        // can end the number.
        if (EndsTheNumber(StartsWithZero(cell) ? QString() : cell, key))
          ended = true;
        else
          cell = AppendKey(cell, key);
      }
    }
    if (ended) StopTyping();
  }
  RangeKeyTyped(key);
}

bool GridEngine::StartsWithZero(const QString& text) { return text.startsWith(QLatin1Char('0')); }

QString GridEngine::AppendKey(QString text, int key) {
  // Typed with no commit between, 0, point and 5 give "0", "." and ".5".
  if (StartsWithZero(text)) text.clear();
  if (IsValueKey(key)) text += QChar(key);
  return text;
}

bool GridEngine::EndsTheNumber(const QString& text, int key) {
  return key == '.' && text.contains(QLatin1Char('.'));
}

bool GridEngine::IsMinusOnly(const QString& text) { return text == QLatin1String("-"); }

bool GridEngine::IsValueKey(int key) { return key == '-' || key == '.' || (key >= '0' && key <= '9'); }

bool GridEngine::HasMisplacedMinus(const QString& text, MinusPlace misplaced) {
  if (text.size() < 2) return false;
  // "5-" is misplaced under both rules; "-5-" only under AfterFirst, because the other search
  // finds the leading minus at 0.
  return misplaced == MinusPlace::AfterFirst ? text.indexOf(QLatin1Char('-'), 1) > 0
                                             : text.indexOf(QLatin1Char('-')) > 0;
}

bool GridEngine::HasTwoDecimals(const QString& text) {
  const int point = text.indexOf(QLatin1Char('.'));
  // "1.25" has its point at 1 and 4 - 1 - 1 = 2 characters after it; "1.2" has one.
  return point >= 0 && text.size() - point - 1 >= 2;
}

int GridEngine::ColumnAt(const GridBlock& block, int x, int last) const {
  // Only right edges are tested, so an x left of the block hits column 0. With BlockLeft 10 and
  // ColumnWidth 40, x = 50 is still column 0 and 51 is column 1.
  for (int k = 0; k <= last; ++k)
    if (x <= block.BlockLeft + (k + 1) * ColumnWidth) return k;
  return -1;
}

int GridEngine::RowAt(const GridBlock& block, int y, int last) const {
  for (int k = 0; k <= last; ++k)
    if (y <= block.BlockTop + (k + 1) * RowHeight) return k;
  return -1;
}

void GridEngine::ApplyMinusRules(QString& cell, bool minusAloneStops, MinusPlace misplaced) {
  if (minusAloneStops && IsMinusOnly(cell)) StopTyping();
  if (HasMisplacedMinus(cell, misplaced)) {
    StopTyping();
    // The text is replaced before the store, so that the page does not keep the misplaced minus.
    cell = platform::CutTwoDecimals(0.0, platform::Cut::TrimToZero);
    StorePage();
  }
}

void GridEngine::ApplyKeystroke(QString& cell, const KeystrokeResult& result) {
  cell = result.text;
  // An unchanged count after the store means that it asked for no repaint, so one is asked for
  // here.
  const int asked = RepaintsAsked;
  if (result.store) StorePage();
  if (result.stop) StopTyping();
  if (RepaintsAsked == asked) RefreshPage();
}

void GridEngine::StoreAndRefreshPage() {
  const int asked = RepaintsAsked;
  StorePage();
  if (RepaintsAsked == asked) RefreshPage();
}

void GridEngine::DrawOutline(QPainter& p, int x0, int y0, int x1, int y1, platform::COLORREF colour,
                           int width) {
  HLine(p, x0, x1, y0, colour, width);
  HLine(p, x0, x1, y1, colour, width);
  VLine(p, x0, y0, y1, colour, width);
  VLine(p, x1, y0, y1, colour, width);
}

void GridEngine::HLine(QPainter& p, int x1, int x2, int y, platform::COLORREF colour, int width) {
  if (x2 < x1) std::swap(x1, x2);
  // An odd width puts its extra pixel after the line: 3 splits into 1 and 2, while 1 fills just
  // the row y.
  const int before = width / 2, after = width - before;
  platform::FillRect(p, x1 - before, y - before, x2 + after, y + after, colour);
}

void GridEngine::VLine(QPainter& p, int x, int y1, int y2, platform::COLORREF colour, int width) {
  if (y2 < y1) std::swap(y1, y2);
  const int before = width / 2, after = width - before;
  platform::FillRect(p, x - before, y1 - before, x + after, y2 + after, colour);
}

}  // namespace common::grids
