#pragma once
// The oxygen-sensor characteristic dialog: hosts the page's view under its
// own menu ("Setup": send and read the page, "Table": Interpolate). The
// main window runs a new one modally for each "Oxygen sensor
// characteristics".
#include "common/oxygen/OxygenSetupDialog.h"

namespace v9 {

class FrameModel;
class CMsOxygenInView;

class CMsOxygenInDlg : public common::oxygen::OxygenSetupDialog {
  Q_OBJECT
 public:
  explicit CMsOxygenInDlg(FrameModel& frame, QWidget* parent = nullptr);

  // Menu commands: the main window's "Send Data..." and "Read Data...",
  // which move the oxygen page while the dialog is open, and the view's
  // Interpolate; MenuAction gives their items by command id (ID_OXYGEN_SEND,
  // ID_OXYGEN_READ, ID_INTERPOLATE).
  void OnSendData() override;
  void OnReadData() override;
  void OnInterpolate() override;

  // Closing the dialog (OK, Cancel, Esc, the close box) keeps a value
  // being typed: it is committed and the page stored first.
  void done(int result) override;

  FrameModel& Frame;
  CMsOxygenInView* View = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace v9
