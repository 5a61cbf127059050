#pragma once
// Commits that settle a typed text once, on Enter or a click: the text is
// read as a number, a data cell is clamped to the limits of its row, and
// the cell is rewritten with at most two decimals (an axis cell as a whole
// number where the grid says so, within the limits of the grid's axes
// where it has them); then the page is stored. Which cell is
// clamped and how follows the edit cell, the cell of the last click, not
// the cell a text came from.
#include <optional>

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

// The values an axis cell can hold, in shown units.
struct AxisLimits {
  double min = 0, max = 0;
};

template <class Engine>
class SettledCommits : public Engine {
 public:
  using Engine::Engine;
  SettleRules Settle;

  // The clamp limits of a data row of the active block.
  virtual ValueLimits RowLimits(int row) const = 0;
  // The clamp limits of a data row of any block; a grid whose commits
  // settle every block (everyBlockEditCell) gives each block its own.
  virtual ValueLimits BlockRowLimits(int, int row) const { return RowLimits(row); }
  // The values the axis cells of a block can hold; none: any value.
  virtual std::optional<AxisLimits> BlockAxisLimits(int) const { return std::nullopt; }

  void CommitCell(bool = true) override {
    if (Settle.everyBlockEditCell) {
      for (int b = 0; b < this->BlockCount(); ++b) SettleEditCell(b, BlockRowLimits(b, this->Block(b).EditRow));
    } else {
      const GridBlock& g = this->Active();
      SettleEditCell(ActiveIndex(), RowLimits(g.EditRow));
    }
    this->StorePage();
  }

  QString NormaliseCellText(const QString& text) const {
    const GridBlock& g = const_cast<SettledCommits*>(this)->Active();
    return SettledText(ActiveIndex(), text, RowLimits(g.EditRow));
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
      g.CellText[row][column] = platform::WholeNumber(HeldOnAxis(ActiveIndex(), v), platform::Halves::ToEven);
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
  int ActiveIndex() const { return GridBlock::Clamp(this->ActiveBlock, 0, this->BlockCount() - 1); }
  // An axis value of a block held inside the block's axis limits.
  double HeldOnAxis(int block, double v) const {
    const std::optional<AxisLimits> axis = BlockAxisLimits(block);
    return axis ? ClampValue(v, axis->min, axis->max) : v;
  }
  // A text as it settles in a block: a number, clamped to `limits` when
  // the block's edit cell is a data cell, to the block's axis limits
  // otherwise.
  QString SettledText(int block, const QString& text, const ValueLimits& limits) const {
    const GridBlock& g = this->Block(block);
    double v = platform::TextToDouble(text);
    const bool data = g.EditRow > 0 && g.EditColumn > 0;
    v = data ? ClampValue(v, limits.min, limits.max) : HeldOnAxis(block, v);
    return !data && Settle.wholeAxis ? platform::WholeNumber(v, platform::Halves::ToEven)
                                     : platform::CutTwoDecimals(v, platform::Cut::TrimToZero);
  }
  void SettleEditCell(int block, const ValueLimits& limits) {
    GridBlock& g = this->Block(block);
    QString& cell = g.Cell(g.EditRow, g.EditColumn);
    cell = SettledText(block, cell, limits);
  }
};

}  // namespace common::grids
