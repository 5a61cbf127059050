#pragma once
// What the main window does for the pieces that hold only the frame model
// (the pop-up editors, the 3D window, the datalogger): its commands, the
// repaint of its live view and the flash datalog's transfers on its port.
// The model hands it out as FrameModel::Window; a model without a window
// has none, and its pieces then reach no command and no ECU.
#include "common/datalog/DatalogOptions.h"

class QWidget;

namespace mini {

class WindowCommands {
 public:
  // Runs a command as its menu item or accelerator does.
  virtual void OnCommand(int commandId) = 0;
  // The main form's live view repaints (a pop-up moved off it).
  virtual void RepaintLiveView() = 0;
  // The flash datalog's transfers, which ask nothing: each stops the link,
  // lends the port to its transfer dialog over `parent` and takes it back
  // with LinkEngine::kCountdownAfterDialog polls of grace. The erase and
  // configure with `settings` gives the dialog's result; the read brings
  // the ECU's records into the PC datalog's samples only when all of them
  // came, and tells what it brought.
  virtual int RunFlashDatalogErase(const common::datalog::MemorySettings& settings, QWidget* parent) = 0;
  virtual common::datalog::MemoryRead RunFlashDatalogRead(QWidget* parent) = 0;

 protected:
  ~WindowCommands() = default;
};

}  // namespace mini
