#pragma once
// The oxygen-sensor setup dialog: hosts its view under the menu "Setup"
// (send and read the characteristic, ECU page 21, through the main
// window's Send data and Read data) and "Table" (Interpolate). Keys go to
// the grid: Enter settles the value being typed and Esc does not close the
// dialog; the close box does.
#include <functional>

#include "common/oxygen/OxygenSetupDialog.h"

namespace mini {

class CMainFrame;
class FrameModel;
class CSetupOxygenView;

class CSetupOxygenDlg : public common::oxygen::OxygenSetupDialog {
  Q_OBJECT
 public:
  // `read` and `send` are the main window's Read data and Send data.
  CSetupOxygenDlg(FrameModel& frame, std::function<void()> read, std::function<void()> send,
                  QWidget* parent = nullptr);
  ~CSetupOxygenDlg() override;

  // Makes the view over the client area; null when it cannot be made.
  CSetupOxygenView* CreateView();

  // Menu commands: a value being typed is settled first, then the main
  // window's Send data or Read data, which move the oxygen page while the
  // dialog is open; and the view's Interpolate.
  // MenuAction gives their items by command id (32798, 32799, 32771).
  void OnSendData() override;
  void OnReadData() override;
  void OnInterpolate() override;

  // Closing keeps a value being typed: it is settled into the table.
  void done(int result) override;

  FrameModel* MainFrame = nullptr;
  CSetupOxygenView* View = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  FrameModel& frame_;
  std::function<void()> read_data_, send_data_;
};

// The frame's command "Oxygen sensor characteristics setup": runs the
// dialog modally; the oxygen page is the one Read and Send move until it
// returns.
void OnOxygenSensorSetup(CMainFrame& frame);

}  // namespace mini
