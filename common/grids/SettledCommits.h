#pragma once
// Commits that settle a typed text once, on Enter or a click: the text is
// read as a number, a data cell is clamped to the limits of its row, and
// the cell is rewritten with at most two decimals (an axis cell as a whole
// number where the grid says so); then the page is stored. Which cell is
// clamped and how follows the edit cell, the cell of the last click, not
// the cell a text came from.
#include "common/grids/CellText.h"
#include "common/grids/CommitRules.h"
#include "common/grids/GridEngine.h"
#include "platform/NumberText.h"

namespace common::grids {

struct SettleRules {
  // Axis cells settle as whole numbers; otherwise with two decimals.
  bool wholeAxis = true;
  // CommitSelection without a range still clears it and stores the page.
  bool storeWithoutRange = false;
  // CommitCell settles the edit cell of every block, each by its own
  // block's rows, not only that of the active block: a text typed into
  // one table and left by a click into another is settled all the same.
  bool everyBlockEditCell = false;
};

template <class Engine>
class Settled : public Engine {
 public:
  using Engine::Engine;
  SettleRules Settle;

  // The clamp limits of a data row of the active block.
  virtual ValueLimits RowLimits(int row) const = 0;
  // The clamp limits of a data row of any block; a grid whose commits
  // settle every block (everyBlockEditCell) gives each block its own.
  virtual ValueLimits BlockRowLimits(int, int row) const { return RowLimits(row); }

  void CommitCell(bool = true) override {
    if (Settle.everyBlockEditCell) {
      for (int b = 0; b < this->BlockCount(); ++b) SettleEditCell(b, BlockRowLimits(b, this->Block(b).EditRow));
    } else {
      const GridBlock& g = this->Active();
      SettleEditCell(GridBlock::Clamp(this->ActiveBlock, 0, this->BlockCount() - 1), RowLimits(g.EditRow));
    }
    this->StorePage();
  }

  QString NormaliseCellText(const QString& text) const {
    const GridBlock& g = const_cast<Settled*>(this)->Active();
    return SettledText(g, text, RowLimits(g.EditRow));
  }

  // Sets one cell of the active block as a commit would settle it, then
  // stores the page; a cell outside the shown rows and columns is ignored.
  void SetCell(int row, int column, const QString& text) {
    GridBlock& g = this->Active();
    if (row < 0 || column < 0 || row > g.Rows() || column > g.Columns()) return;
    double v = platform::TextToDouble(text);
    if (row > 0 && column > 0) {
      const ValueLimits lim = RowLimits(row);
      v = ClampValue(v, lim.min, lim.max);
      g.CellText[row][column] = platform::CutTwoDecimals(v, platform::Cut::TrimToZero);
    } else {
      g.CellText[row][column] = platform::WholeNumber(v, platform::Halves::ToEven);
    }
    this->StorePage();
  }

  void CommitSelection(bool = true) override {
    const bool edited = this->EditRange([this](int, int, QString& cell) { cell = NormaliseCellText(cell); });
    if (!edited && !Settle.storeWithoutRange) return;
    this->RangeSelected = false;
    this->StorePage();
  }

 private:
  // A text as it settles in block g: a number, clamped to `limits` when
  // g's edit cell is a data cell.
  QString SettledText(const GridBlock& g, const QString& text, const ValueLimits& limits) const {
    double v = platform::TextToDouble(text);
    const bool data = g.EditRow > 0 && g.EditColumn > 0;
    if (data) v = ClampValue(v, limits.min, limits.max);
    return !data && Settle.wholeAxis ? platform::WholeNumber(v, platform::Halves::ToEven)
                                     : platform::CutTwoDecimals(v, platform::Cut::TrimToZero);
  }
  void SettleEditCell(int block, const ValueLimits& limits) {
    GridBlock& g = this->Block(block);
    QString& cell = g.Cell(g.EditRow, g.EditColumn);
    cell = SettledText(g, cell, limits);
  }
};

}  // namespace common::grids
