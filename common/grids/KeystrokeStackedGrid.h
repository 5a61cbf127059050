#pragma once
// A stacked grid whose cell commits run at every keystroke: a single cell
// is rewritten by the keystroke rules as it is typed and settled when a
// click or a command leaves it; a range is rewritten cell by cell at every
// key and, when left, each of its cells is settled with the limits of its
// own row. Axis cells (row 0, and column 0 where the grid says so) hold
// whole numbers from 0 up to their axis' maximum. A grid supplies the
// limits of its data rows and its few rules as data.
#include <QString>

#include "common/grids/CommitRules.h"
#include "common/grids/StackedGrid.h"

namespace common::grids {

struct KeystrokeCommitRules {
  // The largest whole number of the row-0 axis.
  int rowAxisMax = 0;
  // Column 0 is an axis of whole numbers 0..columnAxisMax too (otherwise
  // it holds the row captions).
  bool columnAxis = false;
  int columnAxisMax = 0;
  // A data value at the minimum is below it for the keystroke rules.
  bool inclusiveMin = true;
};

class KeystrokeStackedGrid : public StackedGrid {
 public:
  using StackedGrid::StackedGrid;
  KeystrokeCommitRules Keys;

  // The clamp limits of a data row of a block.
  virtual ValueLimits CommitLimits(int block, int row) const = 0;

  // With `leaving`, settles the edit cell of the active block and stores
  // the page; otherwise applies the keystroke rules to it.
  void CommitCell(bool leaving) override;
  // Rewrites every cell of the active block's range and stores the page:
  // after a key with the keystroke rules of the edit cell, with `leaving`
  // each cell settled with its own row's limits. Nothing without a range.
  void CommitSelection(bool leaving) override;
  // The keystroke rules applied to one text, by the edit cell's position.
  QString NormaliseCellText(const QString& text);

 protected:
  bool IsAxisCell(int row, int column) const { return row == 0 || (Keys.columnAxis && column == 0); }
  // The keystroke rule of an axis cell of `row` (WholeKeystroke): row 0
  // holds the row-0 axis, any other row's cell the column axis.
  KeystrokeResult AxisKeystroke(int row, const QString& text, float v) const;

 private:
  int CommitBlock() const { return GridBlock::Clamp(ActiveBlock, 0, BlockCount() - 1); }
  bool LoneMinusStops(bool axis, const ValueLimits& limits) const;
};

}  // namespace common::grids
