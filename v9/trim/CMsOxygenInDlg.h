#pragma once
// The oxygen-sensor characteristic dialog: hosts the page's view under its
// own menu ("Setup": send and read the page, "Table": Interpolate). The
// main window runs a new one modally for each "Oxygen sensor
// characteristics".
#include <QDialog>

class QAction;

namespace v9 {

class FrameModel;
class CMsOxygenInView;

class CMsOxygenInDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CMsOxygenInDlg(FrameModel& frame, QWidget* parent = nullptr);

  // Menu commands: the main window's "Send Data..." and "Read Data...",
  // which move the oxygen page while the dialog is open, and the view's
  // Interpolate.
  void OnSendData();
  void OnReadData();
  void OnInterpolate();

  // The menu item of a command id (32823, 32824, 32771), or null.
  QAction* MenuAction(int commandId) const;

  // Closing the dialog (OK, Cancel, Esc, the close box) keeps a value
  // being typed: it is committed and the page stored first.
  void done(int result) override;

  FrameModel& Frame;
  CMsOxygenInView* View = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QAction* send_ = nullptr;
  QAction* read_ = nullptr;
  QAction* interpolate_ = nullptr;
};

}  // namespace v9
