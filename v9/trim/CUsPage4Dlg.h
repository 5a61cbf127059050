#pragma once
// "Sw-Mode Setup": what the mode switch selects, the launch control and
// pit lane limits, the shift light and the VVA engine speeds.
#include <QDialog>
#include <QFont>

#include "common/forms/widgets/SetupControls.h"
#include "v9/trim/SetupForms.h"

class QLineEdit;
class QRadioButton;

namespace v9 {

class FrameModel;

class CUsPage4Dlg : public QDialog {
  Q_OBJECT
 public:
  // The control id of the Map1-and-Map2 radio button.
  static constexpr int kMapSwitchRadio = 16;
  static constexpr int kCancelButton = 1028;
  static constexpr int kEditIds[kSwitchEditCount] = {6, 9, 12, 15};

  explicit CUsPage4Dlg(FrameModel& frame, QWidget* parent = nullptr);
  ~CUsPage4Dlg() override;

  void LoadControls();
  void StoreControls();
  SwitchModeForm Form() const;
  void OnSelectMapSwitchMode();
  void OnSelectLaunchPitLaneMode();
  void accept() override;

  QRadioButton* MapRadio() const { return Controls.RadioAt(kMapSwitchRadio); }
  QRadioButton* LaunchRadio() const { return Controls.RadioAt(3); }
  QLineEdit* EditAt(int index) const { return Controls.EditAt(kEditIds[index]); }

  FrameModel* MainFrame = nullptr;
  QFont NormalFont, BoldFont;
  common::forms::SetupControls Controls{this};

 private:
  void OnInitDialog();
};

}  // namespace v9
