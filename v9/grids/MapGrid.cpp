#include "v9/grids/MapGrid.h"

#include <algorithm>

#include "platform/Gdi.h"
#include "platform/NumberText.h"
#include "v9/core/FrameModel.h"
#include "v9/core/TextForms.h"
#include "v9/grids/HeatBands.h"

namespace v9 {

using platform::COLORREF;
using platform::RGB;

MapGrid::MapGrid() { RowHeightOf = common::grids::RowHeightRule{15, 0, true}; }

MapGrid::~MapGrid() = default;

bool MapGrid::HeaderFill(COLORREF& colour) const {
  colour = HeaderColour(HeaderStyle);
  return true;
}

common::grids::KeystrokeResult MapGrid::AxisKeystroke(int row, const QString& text, float value) const {
  const float max = IsColumnAxis(row) ? kColumnAxisMax : kRowAxisMax;
  return common::grids::WholeKeystroke(text, value, 0, max);
}

QString MapGrid::LeavingText(float v, bool axis) const {
  if (axis) return platform::WholeNumber(v, platform::Halves::ToEven);
  if (v > ValueMax) v = ValueMax;
  else if (v < ValueMin) v = ValueMin;
  return platform::CutTwoDecimals(v, platform::Cut::TrimToZero);
}

void MapGrid::CommitCell(bool leaving) {
  QString& cell = Cell(EditRow, EditColumn);
  const QString typed = cell;
  float v = static_cast<float>(platform::TextToDouble(typed));
  const bool axis = EditRow == 0 || EditColumn == 0;

  if (leaving) {
    cell = LeavingText(v, axis);
    StorePage();
    return;
  }

  ApplyMinusRules(cell, ValueMin == 0.0f);
  if (axis)
    ApplyKeystroke(cell, AxisKeystroke(EditRow, cell, v));
  else
    ApplyKeystroke(cell, common::grids::DataKeystroke(cell, v, {ValueMin, ValueMax}, false, true, CellStep));
}

QString MapGrid::NormaliseCellText(const QString& text, bool leaving) {
  return NormaliseCellText(text, leaving, EditRow, EditColumn);
}

QString MapGrid::NormaliseCellText(const QString& text, bool leaving, int row, int column) {
  float v = static_cast<float>(platform::TextToDouble(text));
  const bool axis = row == 0 || column == 0;
  QString result = text;
  if (leaving) {
    result = LeavingText(v, axis);
  } else {
    if (ValueMin == 0.0f && IsMinusOnly(text)) KeyCount = kStopTyping;
    if (HasMisplacedMinus(text)) {
      KeyCount = kStopTyping;
      RefreshPage();
      return platform::CutTwoDecimals(0.0, platform::Cut::TrimToZero);
    }
    const common::grids::KeystrokeResult r =
        axis ? AxisKeystroke(row, text, v)
             : common::grids::DataKeystroke(text, v, {ValueMin, ValueMax}, true, false, CellStep);
    result = r.text;
    if (r.stop) KeyCount = kStopTyping;
  }
  RefreshPage();
  return result;
}

void MapGrid::CommitSelection(bool leaving) {
  const bool edited = EditRange([this, leaving](int row, int col, QString& cell) {
    cell = NormaliseCellText(cell, leaving, row, col);
  });
  if (edited) StorePage();
}

void MapGrid::StepSelection(double delta, float min, float max) {
  EditRange([delta, min, max](int row, int col, QString& cell) {
    if (row == 0 && col == 0) return;  // the caption
    double v = platform::TextToDouble(cell) + delta;
    if (row == 0 || col == 0) {
      const double axisMax = row == 0 ? kColumnAxisMax : kRowAxisMax;
      cell = platform::WholeNumber(std::clamp(v, 0.0, axisMax), platform::Halves::ToEven);
    } else {
      if (v > max) v = max;
      else if (v < min) v = min;
      cell = platform::CutTwoDecimals(v, platform::Cut::Trim);
    }
  });
}

}  // namespace v9
