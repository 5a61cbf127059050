#include "v9/live/CMsDatalogCommands.h"

#include "platform/NumberText.h"
#include "v9/core/Defaults.h"
#include "v9/core/LiveDatalog.h"
#include "v9/core/WindowCommands.h"

namespace v9 {

namespace {

// New: the datalogger as it starts, with a live recording that holds
// nothing.
void New(FrameModel& frame) {
  ResetDatalog(frame);
  StartLiveRecording(frame);
}

void Capture(FrameModel& frame, bool on) {
  // Capture goes on behind the last record.
  if (on) frame.DatalogWriteIndex = frame.DatalogRecordCount;
  frame.DatalogRecording = on;
}

DatalogMemoryResult RunMemory(FrameModel& frame, MemoryOperation operation,
                              const common::datalog::MemorySettings& settings, QWidget* parent) {
  if (!frame.Window) return {0, -1, -1};
  return frame.Window->RunDatalogMemory(operation, settings, parent);
}

QString ShortFileNotice(const DatalogReadResult& result) {
  if (!result.Short()) return {};
  return platform::QFormat("The file is short: its header counts %d records, but it holds only %d. "
                           "The %d records were loaded.",
                           result.headerCount, result.recordsStored, result.recordsStored);
}

}  // namespace

const DatalogCommandFlow& V9DatalogCommands() {
  static const DatalogCommandFlow commands{
      &kDatalogFile,
      {QStringLiteral("QueltECM v9"), {}, {}},
      [](FrameModel& frame) -> DatalogStore& { return frame; },
      &New,
      &StartLiveRecording,
      &HoldsLiveRecording,
      &Capture,
      &ShortFileNotice,
      {[](FrameModel& frame, const common::datalog::MemorySettings& settings, QWidget* parent) {
         RunMemory(frame, MemoryOperation::EraseConfig, settings, parent);
       },
       [](FrameModel& frame, QWidget* parent) { return RunMemory(frame, MemoryOperation::Read, {}, parent); },
       // Records read from the ECU are shown from their end, as an opened log.
       &TakeMemoryRecords},
  };
  return commands;
}

}  // namespace v9
