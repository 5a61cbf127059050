#pragma once
// The step dialog "Enter data..." of the table menu's Setup
// Increase/Decrease.
#include "common/grids/StepValueDialog.h"

namespace v9 {

class CTBFillDlg : public common::grids::StepValueDialog {
  Q_OBJECT
 public:
  explicit CTBFillDlg(QWidget* parent = nullptr)
      : common::grids::StepValueDialog({133, 52, 132, 36, 41, 38, 50, 14}, QStringLiteral("QueltECM9"),
                               parent) {}
};

}  // namespace v9
