#pragma once
// The frame of the oxygen-sensor setup dialog both programs run: the view
// under its own menu, "Setup" (send and read the characteristic through
// the main window) and "Table" (Interpolate). A program's dialog adds its
// view and says what each command does.
#include <QDialog>

class QAction;
class QVBoxLayout;

namespace common::oxygen {

class OxygenSetupDialog : public QDialog {
  Q_OBJECT
 public:
  // The command ids of the menu items.
  struct CommandIds {
    int send, read, interpolate;
  };
  OxygenSetupDialog(const QString& title, CommandIds ids, int width, int height, QWidget* parent = nullptr);

  // "Send data to Ecu...", "Read data from Ecu..." and "Interpolate".
  virtual void OnSendData() = 0;
  virtual void OnReadData() = 0;
  virtual void OnInterpolate() = 0;

  // The menu item of a command id, or null.
  QAction* MenuAction(int commandId) const;

 protected:
  // The client area under the menu, for the view.
  QVBoxLayout* ViewLayout() const { return layout_; }

 private:
  CommandIds ids_;
  QVBoxLayout* layout_ = nullptr;
  QAction* send_ = nullptr;
  QAction* read_ = nullptr;
  QAction* interpolate_ = nullptr;
};

}  // namespace common::oxygen
