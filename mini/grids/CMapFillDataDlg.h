#pragma once
// The step dialog "Enter data..." (resource 135) in which the user types
// the step of the table commands Increase and Decrease.
#include "common/grids/StepValueDialog.h"

namespace mini {

class CMapFillDataDlg : public grids::StepValueDialog {
  Q_OBJECT
 public:
  explicit CMapFillDataDlg(QWidget* parent = nullptr)
      : grids::StepValueDialog({132, 52, 131, 35, 41, 37, 50, 14}, QStringLiteral("QueltEFI8"),
                               parent) {}
};

}  // namespace mini
