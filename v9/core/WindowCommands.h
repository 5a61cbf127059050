#pragma once
// What the main window does for the pieces that hold only the frame model
// (the pop-up windows, the oxygen page, the datalogger): its commands, the
// repaint of its live view and the transfers with the ECU's datalog memory
// on its port. The model hands it out as FrameModel::Window; a model
// without a window has none, and its pieces then reach no command and no
// ECU.
#include "common/datalog/DatalogOptions.h"
#include "v9/core/DatalogMemoryConfig.h"

class QWidget;

namespace v9 {

class WindowCommands {
 public:
  // Runs a command as its menu item or accelerator does (after committing
  // a value being typed into the page on show).
  virtual void OnCommand(int commandId) = 0;
  // "Send Data..." and "Read Data..." themselves, without that commit.
  virtual void OnSendData() = 0;
  virtual void OnReadData() = 0;
  // The main form's live view repaints (a pop-up moved off it).
  virtual void RepaintLiveView() = 0;
  // The ECU's own datalog memory (erased and configured with `settings`,
  // or read into the PC datalog), in the one-page dialog's memory mode
  // over `parent`, with the port lent to the dialog for the time.
  virtual DatalogMemoryResult RunDatalogMemory(MemoryOperation operation,
                                               const common::datalog::MemorySettings& settings,
                                               QWidget* parent) = 0;

 protected:
  ~WindowCommands() = default;
};

}  // namespace v9
