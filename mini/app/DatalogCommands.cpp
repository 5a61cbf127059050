#include "mini/app/DatalogCommands.h"

#include <QDialog>

#include "mini/core/LiveDatalog.h"
#include "mini/core/WindowCommands.h"

namespace mini {

namespace {

// The flash datalog's transfers go out on the main window's port; a model
// without a window reaches no ECU.
void SendErase(FrameModel& frame, const common::datalog::MemorySettings& settings, QWidget* parent) {
  if (frame.Window) frame.Window->RunFlashDatalogErase(settings, parent);
}

common::datalog::MemoryRead ReadRecords(FrameModel& frame, QWidget* parent) {
  if (!frame.Window) return {0, -1, -1};
  return frame.Window->RunFlashDatalogRead(parent);
}

}  // namespace

const DatalogCommandFlow& MiniDatalogCommands() {
  static const DatalogCommandFlow commands{
      &kDatalogFile,
      {QStringLiteral("TORQUILL v2015"), QStringLiteral("Are you sure to erase all display...."),
       QStringLiteral("Datalogger v1.0 < Erase all data display >")},
      [](FrameModel& frame) -> DatalogStore& { return frame.Datalog; },
      &StartLiveRecording,
      &StartLiveRecording,
      &HoldsLiveRecording,
      [](FrameModel& frame, bool on) { frame.DatalogPaused = on ? 0 : 1; },
      nullptr,
      // Records read from the ECU are shown whole from their start.
      {&SendErase, &ReadRecords, &TakeMemoryRecords},
  };
  return commands;
}

int ReadFlashDatalog(FrameModel& frame, QWidget* parent) {
  const common::datalog::MemoryRead read = MiniDatalogCommands().ReadMemory(parent, frame);
  if (read.recordsRead <= 0) return QDialog::Rejected;
  // The panes show the records whole from their start, as after Open.
  frame.DatalogScrollTo(0);
  frame.DatalogRelayout();
  frame.RepaintDatalog();
  frame.RepaintDatalogValues();
  return QDialog::Accepted;
}

}  // namespace mini
