#pragma once
// Commits that run at every keystroke, for a grid of one table or of
// several stacked ones: a single cell is rewritten by the keystroke rules
// as it is typed and settled when a click or a command leaves it; a range
// is rewritten cell by cell at every key and, when left, each of its cells
// is settled with the limits of its own row; the page is stored after
// every commit of a range. Axis cells (row 0, and column 0 where the grid
// says so) hold whole numbers from 0 up to their axis' maximum. A grid
// supplies the limits of its data rows and its few rules as data.
#include <QString>

#include "common/grids/CommitRules.h"
#include "common/grids/GridBlock.h"
#include "common/grids/GridEngine.h"
#include "platform/NumberText.h"

namespace common::grids {

// How the keystroke rules take a data value at or below the minimum
// (DataKeystroke).
struct BelowMinimum {
  // A value at the minimum is below it.
  bool inclusive = true;
  // A value below it typed without a point stops the typing.
  bool stopsWithoutPoint = false;
};

struct KeystrokeCommitRules {
  // The largest whole number of the row-0 axis.
  int rowAxisMax = 0;
  // Column 0 is an axis of whole numbers 0..columnAxisMax too (otherwise
  // it holds the row captions).
  bool columnAxis = false;
  int columnAxisMax = 0;
  // The rule below the minimum of a single cell and of a range's cells.
  BelowMinimum cell, range;
  // A click that leaves a single cell stores the page and keeps the text
  // as typed.
  bool leavingKeepsText = false;
  // Where a '-' is misplaced: it turns the cell to 0 and stops typing.
  GridEngine::MinusPlace misplacedMinus = GridEngine::MinusPlace::AfterFirst;
};

template <class Engine>
class KeystrokeCommits : public Engine {
 public:
  using Engine::Engine;
  KeystrokeCommitRules Keys;

  // The clamp limits of a data row of a block.
  virtual ValueLimits CommitLimits(int block, int row) const = 0;
  // The hundredths a typed data value settles on (1: every hundredth).
  virtual int DataStep() const { return 1; }
  // Whether a lone "-" typed into a data cell of `row` stops the typing:
  // where the row's values start at 0.
  virtual bool LoneMinusStops(int row) const { return CommitLimits(CommitBlock(), row).min == 0.0f; }

  // With `leaving`, settles the edit cell of the active block and stores
  // the page; otherwise applies the keystroke rules to it.
  void CommitCell(bool leaving) override {
    GridBlock& g = this->Active();
    const int row = g.EditRow, column = g.EditColumn;
    QString& cell = g.Cell(row, column);
    const float v = static_cast<float>(platform::TextToDouble(cell));
    const bool axis = IsAxisCell(row, column);
    const ValueLimits limits = CommitLimits(CommitBlock(), row);
    if (leaving) {
      if (!Keys.leavingKeepsText) cell = LeavingText(v, axis, limits);
      this->StorePage();
      return;
    }
    // An axis cell's own rule stops at a lone minus (WholeKeystroke).
    this->ApplyMinusRules(cell, !axis && LoneMinusStops(row), Keys.misplacedMinus);
    this->ApplyKeystroke(cell, Keystroke(row, cell, v, axis, limits, Keys.cell));
  }

  // Rewrites every cell of the active block's range, repaints and stores
  // the page: after a key with the keystroke rules of the edit cell's
  // position (the cell of the last click, where a range dragged from a row
  // caption has its keys), with `leaving` each cell settled by its own
  // position and its own row's limits. Nothing without a range.
  void CommitSelection(bool leaving) override {
    const GridBlock& g = this->Active();
    const bool edited = this->EditRange([&](int row, int column, QString& cell) {
      cell = leaving ? NormaliseCellText(cell, true, row, column)
                     : NormaliseCellText(cell, false, g.EditRow, g.EditColumn);
    });
    if (!edited) return;
    // The range reaches the tables now, so a change of tab or set that
    // reloads the page keeps it.
    this->StoreAndRefreshPage();
  }

  // The commit rules of a range's cell applied to one text, by the given
  // cell's position; and by the position of the edit cell. After a key a
  // rule may stop the typing; nothing is repainted or stored (the caller
  // does both once for the whole range).
  QString NormaliseCellText(const QString& text, bool leaving, int row, int column) {
    const float v = static_cast<float>(platform::TextToDouble(text));
    const bool axis = IsAxisCell(row, column);
    const ValueLimits limits = CommitLimits(CommitBlock(), row);
    if (leaving) return LeavingText(v, axis, limits);
    QString result;
    if (!axis && LoneMinusStops(row) && this->IsMinusOnly(text)) this->StopTyping();
    if (this->HasMisplacedMinus(text, Keys.misplacedMinus)) {
      this->StopTyping();
      result = platform::CutTwoDecimals(0.0, platform::Cut::TrimToZero);
    } else {
      const KeystrokeResult r = Keystroke(row, text, v, axis, limits, Keys.range);
      result = r.text;
      if (r.stop) this->StopTyping();
    }
    return result;
  }
  QString NormaliseCellText(const QString& text, bool leaving) {
    const GridBlock& g = this->Active();
    return NormaliseCellText(text, leaving, g.EditRow, g.EditColumn);
  }

 protected:
  bool IsAxisCell(int row, int column) const { return row == 0 || (Keys.columnAxis && column == 0); }
  int CommitBlock() const { return GridBlock::Clamp(this->ActiveBlock, 0, this->BlockCount() - 1); }

 private:
  // The keystroke rule of a cell: an axis cell's whole number (row 0 holds
  // the row-0 axis, any other row's cell the column axis), a data cell's
  // rule below its minimum as `below` says.
  KeystrokeResult Keystroke(int row, const QString& text, float v, bool axis, const ValueLimits& limits,
                            BelowMinimum below) const {
    if (axis) return WholeKeystroke(text, v, 0, static_cast<float>(row == 0 ? Keys.rowAxisMax : Keys.columnAxisMax));
    return DataKeystroke(text, v, limits, below.inclusive, below.stopsWithoutPoint, DataStep());
  }
  // The text a cell settles to when the edit leaves it: an axis value
  // whole, a data value held to its limits with at most two decimals.
  static QString LeavingText(float v, bool axis, const ValueLimits& limits) {
    return axis ? platform::WholeNumber(v, platform::Halves::ToEven) : DataLeaving(v, limits);
  }
};

}  // namespace common::grids
