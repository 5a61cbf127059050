#include "mini/app/DatalogCommands.h"

#include "mini/app/CMainFrame.h"
#include "mini/app/PageTransferCommands.h"
#include "mini/core/LiveDatalog.h"

namespace mini {

namespace {

// The flash datalog's transfers run on the main frame's port.
void EraseMemory(FrameModel& frame, const common::datalog::MemorySettings& settings, QWidget*) {
  if (auto* main = dynamic_cast<CMainFrame*>(&frame))
    EraseFlashDatalog(*main, settings.recordMaxIndex, settings.sampleTimeIndex);
}

common::datalog::MemoryRead ReadMemory(FrameModel& frame, QWidget*) {
  auto* main = dynamic_cast<CMainFrame*>(&frame);
  if (!main) return {0, -1, -1};
  return RunFlashDatalogRead(*main);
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
      {&EraseMemory, &ReadMemory, &TakeMemoryRecords},
  };
  return commands;
}

}  // namespace mini
