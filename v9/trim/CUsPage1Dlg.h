#pragma once
// "Voltage Input Setup": the voltage ranges of the throttle and the
// sub-throttle sensor, with their present voltages beside them.
#include <QDialog>
#include <QFont>

#include "common/forms/widgets/SetupControls.h"
#include "platform/WindowTimers.h"

class QLabel;
class QLineEdit;

namespace v9 {

class FrameModel;

class CUsPage1Dlg : public QDialog {
  Q_OBJECT
 public:
  explicit CUsPage1Dlg(FrameModel& frame, QWidget* parent = nullptr);
  ~CUsPage1Dlg() override;

  void LoadControls();
  void StoreControls();
  // The edit of voltage field `index` (0 TPS min, 1 TPS max, 2 sub min,
  // 3 sub max) changed: its value goes into the frame at once.
  void OnChangeVoltage(int index);
  // The live-voltage tick of timer 0.
  void OnTimer(int id);
  void accept() override;
  // Cancel, Escape and the close box put back the values the dialog found.
  void reject() override;

  QLineEdit* VoltageEdit(int index) const;
  QLabel* TpsNow() const { return Controls.LabelAt(6); }
  QLabel* SubTpsNow() const { return Controls.LabelAt(10); }

  FrameModel* MainFrame = nullptr;
  QFont LabelFont, GroupFont, EditFont;
  common::forms::SetupControls Controls{this};
  platform::WindowTimers Timers;

 private:
  void OnInitDialog();
  std::int32_t opened_[4] = {};
};

}  // namespace v9
