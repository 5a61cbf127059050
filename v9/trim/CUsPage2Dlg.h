#pragma once
// "Acceleration Setup": the two modes of injection acceleration, of which
// one is selected, and their settings.
#include <QDialog>
#include <QFont>

#include "common/forms/widgets/SetupControls.h"
#include "v9/trim/SetupForms.h"

class QCheckBox;
class QLineEdit;

namespace v9 {

class FrameModel;

class CUsPage2Dlg : public QDialog {
  Q_OBJECT
 public:
  explicit CUsPage2Dlg(FrameModel& frame, QWidget* parent = nullptr);
  ~CUsPage2Dlg() override;

  void LoadControls();
  void StoreControls();
  AccelForm Form() const;
  void OnSelectMode1();
  void OnSelectMode2();
  void accept() override;

  QCheckBox* Mode1Box() const { return Controls.CheckAt(3); }
  QCheckBox* Mode2Box() const { return Controls.CheckAt(7); }
  QLineEdit* EditFor(int id) const { return Controls.EditAt(id); }

  FrameModel* MainFrame = nullptr;
  QFont NormalFont, BoldFont;
  common::forms::SetupControls Controls{this};

 private:
  void OnInitDialog();
  void ShowMode(bool mode1);
};

}  // namespace v9
