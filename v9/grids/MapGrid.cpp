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

namespace {

float Limit(float v, float lo, float hi) {
  if (v <= lo) return lo;
  if (v >= hi) return hi;
  return v;
}

}  // namespace

MapGrid::MapGrid() { RowHeightOf = common::grids::RowHeightRule{15, 0, true}; }

MapGrid::~MapGrid() = default;

bool MapGrid::HeaderFill(COLORREF& colour) const {
  colour = HeaderColour(HeaderStyle);
  return true;
}

QString MapGrid::AxisText(int row, float value) const {
  const float max = IsColumnAxis(row) ? kColumnAxisMax : kRowAxisMax;
  return platform::WholeNumber(Limit(value, 0, max), platform::Halves::ToEven);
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
  if (axis) {
    cell = AxisText(EditRow, v);
    StorePage();
    RefreshPage();
    return;
  }
  if (v >= ValueMax) {
    cell = platform::CutTwoDecimals(ValueMax, platform::Cut::TrimToZero);
    StorePage();
    RefreshPage();
    return;
  }
  if (v < ValueMin) {
    if (cell.contains(QLatin1Char('.'))) {
      if (cell.size() >= 5) {
        cell = platform::CutTwoDecimals(ValueMin, platform::Cut::TrimToZero);
        StorePage();
      }
    } else {
      cell = platform::CutTwoDecimals(ValueMin, platform::Cut::TrimToZero);
      StorePage();
      KeyCount = kStopTyping;
    }
    RefreshPage();
    return;
  }
  if (HasTwoDecimals(cell)) {
    cell = platform::CutTwoDecimals(v, platform::Cut::TrimToZero);
    StorePage();
    KeyCount = kStopTyping;
  }
  RefreshPage();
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
    if (axis) {
      result = AxisText(row, v);
    } else if (v >= ValueMax) {
      result = platform::CutTwoDecimals(ValueMax, platform::Cut::TrimToZero);
    } else if (v <= ValueMin) {
      if (!(text.contains(QLatin1Char('.')) && text.size() < 5)) result = platform::CutTwoDecimals(ValueMin, platform::Cut::TrimToZero);
    } else if (HasTwoDecimals(text)) {
      result = platform::CutTwoDecimals(v, platform::Cut::TrimToZero);
      KeyCount = kStopTyping;
    }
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
