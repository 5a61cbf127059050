#pragma once
// The step dialog "Enter data..." (resource 135) in which the user types
// the step of the table commands Increase and Decrease.
#include "common/grids/StepValueDialog.h"

namespace mini {

struct CMapFillDataDlg : common::grids::StepValueDialog {
  explicit CMapFillDataDlg(QWidget* parent = nullptr);
};

}  // namespace mini
