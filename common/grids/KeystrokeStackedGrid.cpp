/*
 * Typed text is parsed to a float, classed as axis or data by its position, and rewritten by the
 * whole-number or the data rule. CommitCell does this to the edit cell in place; CommitSelection
 * goes over a range through EditRange, using NormaliseCellText after a key and its own settling
 * step on leaving. A single cell reaches StorePage only on leaving, an edited range after every
 * commit.
 */
#include "common/grids/KeystrokeStackedGrid.h"

#include "common/grids/CellText.h"
#include "platform/NumberText.h"

namespace common::grids {

KeystrokeResult KeystrokeStackedGrid::AxisKeystroke(int row, const QString& text, float v) const {
  // Row 0 is tested first, so the corner cell takes rowAxisMax even when column 0 is an axis too.
  return WholeKeystroke(text, v, 0, static_cast<float>(row == 0 ? Keys.rowAxisMax : Keys.columnAxisMax));
}

bool KeystrokeStackedGrid::LoneMinusStops(bool axis, const ValueLimits& limits) const {
  // An axis cell's own rule stops at a lone minus (WholeKeystroke).
  return limits.min == 0.0f && !axis;
}

void KeystrokeStackedGrid::CommitCell(bool leaving) {
  GridBlock& g = Active();
  const int row = g.EditRow, column = g.EditColumn;
  QString& cell = g.Cell(row, column);
  const float v = static_cast<float>(platform::TextToDouble(cell));
  const bool axis = IsAxisCell(row, column);
  const ValueLimits lim = CommitLimits(CommitBlock(), row);

  if (leaving) {
    cell = axis ? platform::WholeNumber(v, platform::Halves::ToEven) : DataLeaving(v, lim);
    StorePage();
    return;
  }
  ApplyMinusRules(cell, LoneMinusStops(axis, lim));
  if (axis) {
    ApplyKeystroke(cell, AxisKeystroke(row, cell, v));
    return;
  }
  ApplyKeystroke(cell, DataKeystroke(cell, v, lim, Keys.inclusiveMin, false));
}

QString KeystrokeStackedGrid::NormaliseCellText(const QString& text) {
  // The position is the edit cell's, not that of the cell the text came from: with the edit cell
  // in row 2, a range over rows 2 to 4 is held to row 2's limits until it is left.
  const GridBlock& g = Active();
  const int row = g.EditRow, column = g.EditColumn;
  const float v = static_cast<float>(platform::TextToDouble(text));
  const bool axis = IsAxisCell(row, column);
  const ValueLimits lim = CommitLimits(CommitBlock(), row);
  QString result;
  // This sets no result; the text still goes through the rules below.
  if (LoneMinusStops(axis, lim) && IsMinusOnly(text)) KeyCount = kStopTyping;
  if (HasMisplacedMinus(text)) {
    KeyCount = kStopTyping;
    result = QStringLiteral("0");
  } else if (axis) {
    const KeystrokeResult r = AxisKeystroke(row, text, v);
    result = r.text;
    if (r.stop) KeyCount = kStopTyping;
  } else {
    const KeystrokeResult r = DataKeystroke(text, v, lim, Keys.inclusiveMin, false);
    result = r.text;
    if (r.stop) KeyCount = kStopTyping;
  }
  RefreshPage();
  return result;
}

void KeystrokeStackedGrid::CommitSelection(bool leaving) {
  const bool edited = EditRange([this, leaving](int row, int col, QString& cell) {
    if (!leaving) {
      cell = NormaliseCellText(cell);
      return;
    }
    // Settled as the single cell's commit does, held to the range of the
    // cell's own row.
    const float v = static_cast<float>(platform::TextToDouble(cell));
    cell = IsAxisCell(row, col) ? platform::WholeNumber(v, platform::Halves::ToEven)
                                : DataLeaving(v, CommitLimits(CommitBlock(), row));
  });
  if (!edited) return;
  // After a key, NormaliseCellText has called RefreshPage for each cell, so only leaving needs it
  // here.
  if (leaving) RefreshPage();
  // The range reaches the tables now, so a change of tab or set that
  // reloads the page keeps it.
  StorePage();
}

}  // namespace common::grids
