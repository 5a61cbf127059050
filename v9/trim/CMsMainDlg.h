#pragma once
// "Parameter setup...": the engine parameters, the start-injection tables
// of Mode 1 and Mode 2, the ignition and injection offsets and the ten
// "Enable Process" switches, edited in the frame's image; SEND and READ
// move them to and from the ECU as page 0.
#include <QDialog>
#include <QFont>
#include <functional>

#include "common/forms/widgets/SetupControls.h"
#include "platform/WindowTimers.h"
#include "v9/trim/SetupForms.h"

class QPushButton;

namespace v9 {

class FrameModel;

class CMsMainDlg : public QDialog {
  Q_OBJECT
 public:
  // `sendPage0` and `readPage0` run the frame's page-0 transfers; each
  // hands the port to its own modal transfer dialog and returns when it
  // ends. A failed read leaves the image as it was.
  CMsMainDlg(FrameModel& frame, std::function<void()> sendPage0, std::function<void()> readPage0,
             QWidget* parent = nullptr);
  ~CMsMainDlg() override;

  // Frame fields to controls, and controls to frame fields (clamped).
  void LoadControls();
  void StoreControls();
  // The dialog's controls as a form, and a form into the controls.
  EngineParamForm Form() const;

  void OnSendParameters();
  void OnReadParameters();
  // The reload tick of timer 0, started by READ.
  void OnTimer(int id);
  // OK and Enter store, then close.
  void accept() override;

  QLineEdit* EditFor(int editId) const { return Controls.EditAt(editId); }
  QCheckBox* ProcessBox(int i) const { return Controls.CheckAt(78 + i); }

  FrameModel* MainFrame = nullptr;
  QFont LabelFont, GroupFont, EditFont;
  common::forms::SetupControls Controls{this};
  QPushButton* SendButton = nullptr;
  QPushButton* OkButton = nullptr;
  QPushButton* ReadButton = nullptr;
  platform::WindowTimers Timers;

 private:
  void OnInitDialog();
  std::function<void()> sendPage0_;
  std::function<void()> readPage0_;
};

}  // namespace v9
