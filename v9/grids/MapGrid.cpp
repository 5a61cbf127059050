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

MapGrid::MapGrid() {
  RowHeightOf = common::grids::RowHeightRule{.height = 15, .fixedBottom = 0, .capped = true};
  // Row 0 is the engine-speed axis, column 0 the load axis. A single
  // cell's value at the minimum may still grow (the "0" that starts 0.5);
  // one below it typed without a point stops the typing.
  Keys.rowAxisMax = kColumnAxisMax;
  Keys.columnAxis = true;
  Keys.columnAxisMax = kRowAxisMax;
  Keys.cell = {.inclusive = false, .stopsWithoutPoint = true};
  Keys.range = {.inclusive = true, .stopsWithoutPoint = false};
}

MapGrid::~MapGrid() = default;

bool MapGrid::HeaderFill(COLORREF& colour) const {
  colour = HeaderColour(HeaderStyle);
  return true;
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
